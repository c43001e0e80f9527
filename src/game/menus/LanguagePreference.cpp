#include "game/menus/LanguagePreference.h"

#include "ui/localization/gameLanguageSelector.h"
#include "ui/menus/playerOptionsEditorSystem.h"

namespace Torvane {

// Before anything shows a text: what is translated during the start is then in the kept language too.
void LanguagePreference::onCreate()
{
    const std::string language = keptLanguage();
    if (language.empty()) return;
    if (const auto selector = getComponent<gameLanguageSelector>()) selector->setCurrentLanguage(language);
}

void LanguagePreference::onStart()
{
    const std::string language = keptLanguage();
    if (language.empty()) return;

    // Chosen as by the player, so that the device's language, offered a moment after the start, gives way to it.
    if (const auto selector = getComponent<gameLanguageSelector>()) selector->setGameLanguage(language);
    if (optionsEditor) chooseInOptions(language);
}

void LanguagePreference::keepLanguage(std::string language)
{
    if (!language.empty()) Preferences::setString(prefsName, language);
}

std::string LanguagePreference::keptLanguage() const
{
    return Preferences::has(prefsName) ? Preferences::getString(prefsName) : std::string();
}

/// The options show, and may send, their values just after the start; a saved game's options, loaded by then, keep
/// theirs.
void LanguagePreference::chooseInOptions(const std::string& language)
{
    if (optionsEditor->isLoadingGameState()) return;

    for (const auto& option : optionsEditor->optionInfoList) {
        if (option->Name != optionName || !option->useDropDown || !option->dropDown) continue;
        const int index = option->dropDown->options().indexOf(language);
        if (index >= 0) option->currentDropDownValue = index;
        return;
    }
}

}
