#pragma once
#include "ui/localization/localizationTable.h"

namespace Torvane {

/// The base of the managers that each translate one kind of text from a table of their own. The component only holds
/// the settings: the table belongs to the manager's class, so callers need no reference to a component.
class languageLocalizationManager : public Component {
public:
    std::string currentLanguageToEdit = "English";  ///< For the design-time operations.
    std::string filePath = "Assets/Torvane/Scripts/Editor/Resources/";  ///< The table's folder at design time.
    std::string filePathBuild = "./Localization/";  ///< Its folder in play, from the working directory.
    std::string fileFormat = ".csv";
    std::string fileName;
    bool useLocalFilePath = false;  ///< Use `filePathBuild` at design time too.
    bool useResourcesPath = false;  ///< Read assets/localization/ instead, as phones always do.
    bool localizationEnabled = true;
    bool showDebugPrint = false;
    bool useEventsOnLanguageChange = false;
    Event<> eventOnLanguageChange;

    /// Reads the table again after a change of language, and refreshes what shows its texts.
    virtual void updateLocalizationFileExternally();
    virtual void checkEventsOnLanguageChange();

    /// Hands this component's settings to its class's table.
    void checkFilePathValues();
    bool isUseResourcesPathActive() const;
    std::string getCurrentFilePath() const;
    static bool languageFileExists(const std::string& newFilePath, bool useResourcesPathValue,
                                   const std::string& fileNameValue);

    // Design time
    virtual void updateFileName();
    virtual void updateLocalizationFileFromEditor();
    virtual std::string GetLocalizedValueFromEditor(std::string key);
    virtual void addKey(std::string key, std::string value);
    virtual void removeKey(std::string key);
    virtual void addLanguage(std::string languageName);
    virtual void addLanguageListToNewLocalizationFile();
    /// Creates an empty file where the table is missing.
    void checkIfLanguageFileExists();

protected:
    void onCreate() override;

    /// The class's table. A manager without one translates nothing.
    virtual localizationTable* classTable() { return nullptr; }
    virtual const localizationDictionary* getDictionaryForEditor();

    /// Refreshes the displays of this kind of text.
    virtual void updateSystemElements() {}

private:
    std::string tableFile() const;
    bool tableExists() const;
};

}
