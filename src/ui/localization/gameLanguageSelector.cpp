/*
 * Passes a change of language on to the scene and, if set to, offers the device's language soon
 * after the start. `setGameLanguage` stores the choice and then runs `updateLocalizationFile`,
 * which goes through the managers before the elements, since interface elements take their
 * translations from a table that a manager reads again.
 */
#include "ui/localization/gameLanguageSelector.h"

#include "core/utilities/TVN_Utils.h"
#include "ui/localization/languageElementChecker.h"
#include "ui/localization/languageLocalizationManager.h"

namespace Torvane {

namespace {

/// Long enough for saved options to choose a language first.
constexpr float systemLanguageDelay = 0.4f;

}

void gameLanguageSelector::onCreate()
{
    *checkLanguageActiveValue = checkLanguageActive;
}

void gameLanguageSelector::onStart()
{
    if (checkSystemLanguageOnStart) startRoutine(offerSystemLanguage());
}

Routine gameLanguageSelector::offerSystemLanguage()
{
    co_await Wait::seconds(systemLanguageDelay);
    // `setGameLanguage` sets this flag, so a choice made during the delay ends the offer.
    if (languageUpdatedBySettings) co_return;

    const std::string language = Services::device().language();
    if (language == currentLanguage) co_return;

    if (updateUIDropDownOnLanguageOnStart) selectInDropDown(language);
    eventOnLanguageCheckAtStart(language);
}

void gameLanguageSelector::selectInDropDown(const std::string& language)
{
    if (showDebugPrint) Log::info("setting default language {}", language);

    // The place in the list doubles as the option's number, so the drop-down must hold the same
    // languages in the same order, as `updateLanguageDropDown` fills it: with English, French and
    // Spanish, French selects option 1.
    const int index = languageNameList.indexOf(language);
    if (index < 0 || !languageDropDown) return;

    if (showDebugPrint) Log::info("language found on list, setting {}", language);
    languageDropDown->setValue(index);
}

void gameLanguageSelector::setGameLanguage(std::string languageSelected)
{
    if (!languageSelectionEnabled || languageSelected.empty()) return;

    TVN_Utils::setCurrentLanguage(languageSelected);
    languageUpdatedBySettings = true;
    updateLocalizationFile();
}

void gameLanguageSelector::updateLocalizationFile()
{
    if (showDebugPrint) Log::info("UPDATE LOCALIZATION {}", currentLanguage);

    for (const auto& manager : findAllInScene<languageLocalizationManager>())
        manager->updateLocalizationFileExternally();

    // With this off, the tables are still read again, but the elements keep the texts they show.
    if (!TVN_Utils::isUpdateElementsOnLanguageChangeActive()) return;

    const std::string language = TVN_Utils::getCurrentLanguage();
    for (const auto& element : findAllInScene<languageElementChecker>(Inactive::include))
        element->updateLanguageOnElement(language);
}

void gameLanguageSelector::updateLanguageDropDown()
{
    if (!languageDropDown) return;

    languageDropDown->clearOptions();
    for (const std::string& language : languageNameList) languageDropDown->addOption(language);
}

}
