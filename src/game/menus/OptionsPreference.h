#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerOptionsEditorSystem;

/// Keeps the options that the player changed in the pause menu (the volume, the graphics, the HUD shown or not) in
/// preferences, so that each level, the same level started again and the game launched again start with them; the
/// campaign loads every level anew and has no save slot to keep the options in. It sits beside the player's options
/// editor: once the editor has shown its values, the kept ones are shown and sent as if chosen again, and from then on
/// each change is kept as it is made. An option that was never changed keeps what the scene gives it.
class OptionsPreference : public Component {
public:
    // Settings
    Ref<playerOptionsEditorSystem> optionsEditor;
    std::string prefsPrefix = "Option ";  ///< Before the option's name, in the key of its preference.
    List<std::string> notKept = {"Language"};  ///< Options kept elsewhere: the language has `LanguagePreference`.

    // State
    bool restored = false;  ///< The kept values are in the options, and changes are now watched.

protected:
    void onStart() override;
    void onUpdate() override;

private:
    struct Shown {
        bool switchedOn = false;
        float amount = 0;
        bool ticked = false;
        int choice = 0;
    };

    Routine restoreOnceShown();
    void restoreOptions();
    void keepChangedOptions();
    std::vector<Shown> lastKept;  ///< The options' values when last kept or restored, in the editor's order.
};

}
