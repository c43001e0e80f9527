#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class gameLanguageSelector;
class playerOptionsEditorSystem;

/// Keeps the language that the player chose in a preference, so that the home menu, the loading screen and every
/// level, each a scene of its own, start in it; the campaign has no save slot to keep the options in. It sits beside
/// the scene's language selector, and chooses the language as the start ends. Where the player's options offer it, it
/// also becomes that option's value, as a saved game's options would, so that the options do not choose another.
class LanguagePreference : public Component {
public:
    // Settings
    std::string prefsName = "Language";
    Ref<playerOptionsEditorSystem> optionsEditor;  ///< Missing where the scene has no options.
    std::string optionName = "Language";  ///< The options editor's dropdown of languages.

    /// Wired to the option's text event, beside the selector's `setGameLanguage`.
    void keepLanguage(std::string language);

protected:
    void onCreate() override;
    void onStart() override;

private:
    std::string keptLanguage() const;
    void chooseInOptions(const std::string& language);
};

}
