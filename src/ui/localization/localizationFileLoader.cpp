#include "ui/localization/localizationFileLoader.h"

#include "core/utilities/TVN_Utils.h"
#include "platform/assets/loading.h"

namespace Torvane {

namespace {

constexpr char lineSeparator = '\n';
constexpr char surround = '"';
constexpr std::string_view fieldSeparator = "\",\"";
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

std::string resourcePath(const std::string& fileName)
{
    return "localization/" + fileName + ".csv";
}

/// -1 when no column's name contains the language's.
int findColumn(std::string_view header, std::string_view language)
{
    for (int column = 0;; ++column) {
        const size_t end = header.find(fieldSeparator);
        if (Strings::contains(header.substr(0, end), language)) return column;
        if (end == std::string_view::npos) return -1;
        header.remove_prefix(end + fieldSeparator.size());
    }
}

std::string cleanField(std::string_view field)
{
    while (!field.empty() && (field.front() == ' ' || field.front() == surround)) field.remove_prefix(1);
    while (!field.empty() && (field.back() == '\r' || field.back() == surround)) field.remove_suffix(1);
    return std::string(field);
}

/// A comma separates when an even number of quotes follows it on its line.
List<std::string> splitRow(std::string_view row)
{
    List<std::string> fields;
    auto quotesAhead = std::ranges::count(row, surround);
    size_t start = 0;
    for (size_t at = 0; at < row.size(); ++at) {
        if (row[at] == surround) --quotesAhead;
        if (row[at] != ',' || quotesAhead % 2 != 0) continue;

        fields.add(cleanField(row.substr(start, at - start)));
        start = at + 1;
    }
    fields.add(cleanField(row.substr(start)));
    return fields;
}

// Editing, at design time. The first row is the header.

using tableRows = List<List<std::string>>;

tableRows readRows(const std::string& filePath)
{
    tableRows rows;
    for (const std::string& line : Strings::split(Files::read(filePath).value_or(""), lineSeparator))
        if (!Strings::trim(line).empty()) rows.add(splitRow(line));
    if (rows.empty()) rows.add({"Key"});
    return rows;
}

void writeRows(const std::string& filePath, tableRows rows)
{
    std::string text;
    for (List<std::string>& row : rows) {
        row.resize(std::max(row.size(), rows.first().size()));
        text += surround + Strings::join(row, fieldSeparator) + surround + lineSeparator;
    }
    Files::write(filePath, text);
}

}

bool localizationFileLoader::resourceExists(const std::string& fileName)
{
    return !Assets::locate(resourcePath(fileName)).empty();
}

void localizationFileLoader::loadFile(const std::string& filePath, bool useResourcesPath)
{
    if (useResourcesPath)
        mainFileText = resourceExists(filePath) ? Assets::readFile(resourcePath(filePath)) : "";
    else
        mainFileText = Files::read(filePath);

    if (mainFileText && mainFileText->starts_with(byteOrderMark)) mainFileText->erase(0, byteOrderMark.size());
}

std::optional<localizationDictionary> localizationFileLoader::GetDictionaryValues(std::string_view attributeID) const
{
    if (!mainFileText) {
        Log::warning(
            "WARNING: Dictionary not found when updating file, make sure to create a localization file before");
        return std::nullopt;
    }

    const List<std::string> lines = Strings::split(*mainFileText, lineSeparator);
    const int column = lines.empty() ? -1 : findColumn(lines.first(), attributeID);
    if (column < 0) return std::nullopt;

    localizationDictionary dictionary;
    for (int index = 1; index < lines.size(); ++index) {
        const List<std::string> fields = splitRow(lines[index]);
        if (fields.hasIndex(column)) dictionary.try_emplace(fields.first(), fields[column]);
    }
    return dictionary;
}

void localizationFileLoader::addKey(const std::string& filePath, const std::string& key, const std::string& value,
                                    const std::string& languageName)
{
    if (isPlaying()) return;

    tableRows rows = readRows(filePath);
    rows.first().addOnce(languageName);
    const int column = rows.first().indexOf(languageName);

    const auto hasKey = [&](const List<std::string>& row) { return row.first() == key; };
    if (!rows.any(hasKey)) rows.add({key});

    List<std::string>& row = rows[rows.findIndex(hasKey)];
    row.resize(std::max(row.size(), column + 1));
    row[column] = value;
    writeRows(filePath, rows);
}

void localizationFileLoader::removeKey(const std::string& filePath, const std::string& key)
{
    if (isPlaying()) return;

    tableRows rows = readRows(filePath);
    for (int index = rows.size() - 1; index > 0; --index)
        if (rows[index].first() == key) rows.removeAt(index);
    writeRows(filePath, rows);
}

void localizationFileLoader::addLanguage(const std::string& filePath, const std::string& languageName)
{
    if (isPlaying()) return;

    tableRows rows = readRows(filePath);
    rows.first().addOnce(languageName);
    writeRows(filePath, rows);
}

void localizationFileLoader::addLanguageListToNewLocalizationFile(const std::string& filePath)
{
    for (const std::string& language : TVN_Utils::getCurrentLanguageList()) addLanguage(filePath, language);
}

}
