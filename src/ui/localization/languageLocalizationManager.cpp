/*
 * Connects a manager's settings with the table of its class. `onCreate` hands the settings over,
 * and after a change of language `updateLocalizationFileExternally` has the table read again,
 * refreshes the displays and raises the event. At design time, the table is read for the language
 * being edited, while keys and languages are changed directly in the file that `tableFile` names.
 */
#include "ui/localization/languageLocalizationManager.h"

#include "input/touch/touchJoystick.h"

namespace Torvane {

void languageLocalizationManager::onCreate()
{
    localizationTable* table = classTable();
    if (!table) return;

    // The table belongs to the class and not to this component, so its flags are cleared before it
    // gets these settings.
    table->localizationInitialized = false;
    table->languageFileNotFound = false;
    checkFilePathValues();
}

void languageLocalizationManager::checkFilePathValues()
{
    localizationTable* table = classTable();
    if (!table) return;

    table->fileNameValue = fileName;
    table->fileFormatValue = fileFormat;
    table->localizationEnabledValue = localizationEnabled;
    table->useResourcesPathValue = isUseResourcesPathActive();
    table->currentFilePathValue = getCurrentFilePath();
}

void languageLocalizationManager::updateLocalizationFileExternally()
{
    if (!localizationEnabled || !classTable()) return;
    if (!tableExists()) {
        if (showDebugPrint) Log::info("localization file not found, cancelling action");
        return;
    }

    classTable()->updateLocalizationFile();
    // The displays come after the table, or they would fetch the old texts, and the event comes
    // last, so that its listeners find both up to date.
    updateSystemElements();
    checkEventsOnLanguageChange();
}

void languageLocalizationManager::checkEventsOnLanguageChange()
{
    if (useEventsOnLanguageChange) eventOnLanguageChange();
}

bool languageLocalizationManager::isUseResourcesPathActive() const
{
    return useResourcesPath || touchJoystick::checkTouchPlatform();
}

std::string languageLocalizationManager::getCurrentFilePath() const
{
    return isPlaying() || useLocalFilePath ? filePathBuild : filePath;
}

bool languageLocalizationManager::languageFileExists(const std::string& newFilePath, bool useResourcesPathValue,
                                                     const std::string& fileNameValue)
{
    return (useResourcesPathValue && localizationFileLoader::resourceExists(fileNameValue)) ||
           Files::exists(newFilePath);
}

std::string languageLocalizationManager::tableFile() const
{
    // Joined as they stand, so the folder must end with a slash and the format begin with a dot:
    // in play, the default folder and a `fileName` of "menu" give "./Localization/menu.csv".
    return getCurrentFilePath() + fileName + fileFormat;
}

bool languageLocalizationManager::tableExists() const
{
    const bool builtIn = isUseResourcesPathActive();
    // A built-in table goes by its bare name, since `resourcePath` adds the folder and the
    // extension.
    return languageFileExists(builtIn ? fileName : tableFile(), builtIn, fileName);
}

void languageLocalizationManager::checkIfLanguageFileExists()
{
    // Tests the file itself as well, so that an existing one is not overwritten with an empty
    // text.
    if (!tableExists() && !Files::exists(tableFile())) Files::write(tableFile(), "");
}

void languageLocalizationManager::updateFileName()
{
    checkFilePathValues();
}

void languageLocalizationManager::updateLocalizationFileFromEditor()
{
    if (!classTable() || !tableExists()) return;

    // The settings go first, since they tell the table which file to read; the dictionary is then
    // made from the text just read.
    checkFilePathValues();
    classTable()->updateLocalizationFile();
    classTable()->updateDictionary(currentLanguageToEdit);

    // The game must not take the language being edited for its own.
    classTable()->localizationInitialized = false;
}

const localizationDictionary* languageLocalizationManager::getDictionaryForEditor()
{
    updateLocalizationFileFromEditor();
    // When the file is missing, the call above changes nothing, and the dictionary is the one that
    // the table already held.
    return classTable() ? &classTable()->dictionary() : nullptr;
}

std::string languageLocalizationManager::GetLocalizedValueFromEditor(std::string key)
{
    const localizationDictionary* dictionary = getDictionaryForEditor();
    if (!dictionary) return {};
    // A key without a translation stands for itself.
    return dictionary->contains(key) ? dictionary->at(key) : key;
}

void languageLocalizationManager::addKey(std::string key, std::string value)
{
    // Changes the file alone: the class's dictionary takes the new text when the table is next
    // read.
    if (classTable()) localizationFileLoader().addKey(tableFile(), key, value, currentLanguageToEdit);
}

void languageLocalizationManager::removeKey(std::string key)
{
    if (classTable()) localizationFileLoader().removeKey(tableFile(), key);
}

void languageLocalizationManager::addLanguage(std::string languageName)
{
    if (classTable()) localizationFileLoader().addLanguage(tableFile(), languageName);
}

void languageLocalizationManager::addLanguageListToNewLocalizationFile()
{
    if (classTable()) localizationFileLoader().addLanguageListToNewLocalizationFile(tableFile());
}

}
