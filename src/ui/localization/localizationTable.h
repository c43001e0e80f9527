#pragma once
#include "ui/localization/localizationFileLoader.h"

namespace Torvane {

/// What one class of localization manager knows: where its table is, and the current language's column of it.
/// It outlasts scenes, and is read on first use.
class localizationTable {
public:
    // Where the table is, as the last manager to be created said
    std::string fileNameValue;
    std::string fileFormatValue;
    std::string currentFilePathValue;
    bool localizationEnabledValue = false;
    bool useResourcesPathValue = false;

    // State
    bool localizationInitialized = false;
    bool languageFileNotFound = false;
    bool languageLocated = false;

    /// The key's text in the current language, which may be empty; the key itself when there is none.
    std::string GetLocalizedValue(std::string_view key);

    /// The same while the scene's language selector has translation on; otherwise the text as it is.
    std::string translate(std::string_view text);

    /// Reads the file again, for the current language.
    void updateLocalizationFile();
    void updateDictionary(std::string_view currentLanguage);

    const localizationDictionary& dictionary() const { return currentLocalization; }

private:
    std::string tablePath() const;
    /// What messages call the table: its asset path when it is one of the game's own.
    std::string shownPath() const;

    localizationDictionary currentLocalization;
    localizationFileLoader newLocalizationFileLoader;
};

}
