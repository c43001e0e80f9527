/*
 * Looks texts up in one language's column of a table file, which is loaded on the first enabled
 * lookup. translate() first asks the language selector and then goes through GetLocalizedValue(),
 * which checks that the file exists, loads it and from then on reads currentLocalization. A key
 * without an entry comes back unchanged.
 */
#include "ui/localization/localizationTable.h"

#include "core/utilities/TVN_Utils.h"
#include "ui/localization/gameLanguageSelector.h"
#include "ui/localization/languageLocalizationManager.h"

namespace Torvane {

std::string localizationTable::GetLocalizedValue(std::string_view key)
{
    // A missing file is remembered, so the check and its warning are not repeated for each text.
    if (!localizationEnabledValue || languageFileNotFound) return std::string(key);

    if (!localizationInitialized) {
        languageFileNotFound =
            !languageLocalizationManager::languageFileExists(tablePath(), useResourcesPathValue, fileNameValue);
        if (languageFileNotFound) {
            Log::warning("WARNING: the localization table {} is missing; its texts show untranslated", shownPath());
            return std::string(key);
        }
        updateLocalizationFile();
    }

    const auto found = currentLocalization.find(key);
    return found != currentLocalization.end() ? found->second : std::string(key);
}

std::string localizationTable::translate(std::string_view text)
{
    const bool wanted = gameLanguageSelector::isCheckLanguageActive() && !text.empty();
    return wanted ? GetLocalizedValue(text) : std::string(text);
}

void localizationTable::updateLocalizationFile()
{
    newLocalizationFileLoader = {};
    newLocalizationFileLoader.loadFile(tablePath(), useResourcesPathValue);
    if (const auto damage = newLocalizationFileLoader.damage())
        Log::warning("WARNING: the localization table {} is damaged ({}); what it cannot give shows untranslated",
                     shownPath(), *damage);
    updateDictionary(TVN_Utils::getCurrentLanguage());
    localizationInitialized = true;
}

void localizationTable::updateDictionary(std::string_view currentLanguage)
{
    auto dictionary = newLocalizationFileLoader.GetDictionaryValues(currentLanguage);
    languageLocated = dictionary.has_value();
    // A damaged file was already reported when it was loaded, so a missing column is not reported
    // on top of that.
    if (!languageLocated && !currentLanguage.empty() && !newLocalizationFileLoader.damage())
        Log::warning("WARNING: the localization table {} has no column for {}; its texts show untranslated",
                     shownPath(), Strings::excerpt(currentLanguage));
    // Without a column the dictionary becomes empty instead of keeping the former language's
    // texts, so lookups fall back to their keys.
    currentLocalization = std::move(dictionary).value_or(localizationDictionary());
}

std::string localizationTable::shownPath() const
{
    return useResourcesPathValue ? localizationFileLoader::resourcePath(fileNameValue) : tablePath();
}

std::string localizationTable::tablePath() const
{
    // The parts are joined as they stand: "a/", "b" and ".c" give "a/b.c", so the path must bring
    // its own separator and the format its own dot.
    return useResourcesPathValue ? fileNameValue : currentFilePathValue + fileNameValue + fileFormatValue;
}

}
