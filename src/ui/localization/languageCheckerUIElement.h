#pragma once
#include "ui/localization/languageElementChecker.h"

namespace Torvane {

/// Keeps a text widget, or a caption or sign in the world, in the current language. With no settings, what the text
/// says at first is its key in the table of interface texts. A text of several lines is translated a line at a time,
/// since a row of the table cannot hold a line break.
class languageCheckerUIElement : public languageElementChecker {
public:
    // Settings
    Ref<Text> mainText;  ///< Missing: the first text on this object or below it.
    Ref<TextMesh> mainTextMesh;  ///< Where there is no `mainText`: missing, the first on this object or below it.
    bool useLanguageLocalizationManager = true;  ///< Otherwise the texts come from the element's own list.
    std::string localizationKey;
    bool checkEmptyKey = true;  ///< With no key, take the widget's text.
    bool setFullTextWithCapsEnabled = false;
    bool showDebugPrint = false;

    // State
    bool localizationKeyAssigned = false;

    using languageElementChecker::updateLanguageOnElement;
    void updateLanguageOnElement(std::string currentLanguage) override;

    /// Shows a text that the code sets: a widget that keeps itself in the current language takes it as its key, and
    /// so shows its translation now and again after a change of language; any other shows it as given.
    static void showKeyed(const Ref<Text>& text, std::string_view key);

private:
    void settleKey();
    bool findText();
    std::string shownText() const;
    void showText(std::string_view text);
};

}
