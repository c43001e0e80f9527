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
    /// Where a table of that bare name lies among the assets.
    static std::string resourcePath(const std::string& fileName);

    /// What is wrong with a table's text, or nothing when it is sound: a header that begins with "Key" and names a
    /// language, and as many fields on each row as the header has.
    static std::optional<std::string> damageIn(std::string_view text);
    /// What is wrong with the table read last, as `damageIn` says; "it is missing" when there was none to read.
    std::optional<std::string> damage() const;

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
