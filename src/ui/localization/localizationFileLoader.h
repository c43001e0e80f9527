#pragma once
#include "platform/gameplay.h"

#include <map>

namespace Torvane {

/// From the text that a designer wrote to its translation.
using localizationDictionary = std::map<std::string, std::string, std::less<>>;

/// Reads a translation table: a header of quoted column names, then a row for each key, with a column for each
/// language. docs/menus.md has the format.
class localizationFileLoader {
public:
    /// With `useResourcesPath`, the path is the bare name of a table under assets/localization/.
    void loadFile(const std::string& filePath, bool useResourcesPath);
    static bool resourceExists(const std::string& fileName);

    /// Nothing when no column's name contains the language's.
    std::optional<localizationDictionary> GetDictionaryValues(std::string_view attributeID) const;

    // Design time: these change the file, and do nothing while the game plays.
    void addKey(const std::string& filePath, const std::string& key, const std::string& value,
                const std::string& languageName);
    void removeKey(const std::string& filePath, const std::string& key);
    void addLanguage(const std::string& filePath, const std::string& languageName);
    void addLanguageListToNewLocalizationFile(const std::string& filePath);

private:
    std::optional<std::string> mainFileText;
};

}
