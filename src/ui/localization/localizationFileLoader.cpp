/*
 * Turns a translation table into a dictionary for one language, and edits such tables at design
 * time. `loadFile` keeps the table's text in the loader, and `GetDictionaryValues` and `damage`
 * then work on that text, so it has to come first. The editing methods use no stored text: each
 * reads the whole file into rows, changes them and writes the whole file back. Both paths split
 * their rows with `splitRow`, as does the asset check, so all of them agree on what a field is.
 */
#include "ui/localization/localizationFileLoader.h"

#include "core/utilities/TVN_Utils.h"
#include "platform/assets/loading.h"

namespace Torvane {

namespace {

constexpr char lineSeparator = '\n';
constexpr char surround = '"';
constexpr std::string_view fieldSeparator = "\",\"";
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

/// Bytes of the longest text that a table may give: some eight times the longest that the game's own tables hold.
/// The text is drawn a glyph at a time, so one huge cell would take the machine's memory.
constexpr size_t longestText = 2048;

/// -1 when no column's name contains the language's.
int findColumn(std::string_view header, std::string_view language)
{
    // Cutting at the separators leaves a quote on the outer names, which a test for containment
    // tolerates: "Key","English","French" gives 2 for French. The first match wins, so a column
    // named "English (US)" is taken for English if it comes before the plain one.
    for (int column = 0;; ++column) {
        const size_t end = header.find(fieldSeparator);
        if (Strings::contains(header.substr(0, end), language)) return column;
        if (end == std::string_view::npos) return -1;
        header.remove_prefix(end + fieldSeparator.size());
    }
}

// Strips spaces and quotes in front, but only quotes and the carriage return of a Windows line
// ending behind, so a space that ends a quoted text, as in "Name: ", survives.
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
    // In the row "Hi, you","Hola" there are four quotes. Three follow the first comma, so it
    // belongs to the text; two follow the second, so it separates. In a row without quotes, every
    // comma separates.
    auto quotesAhead = std::ranges::count(row, surround);
    size_t start = 0;
    for (size_t at = 0; at < row.size(); ++at) {
        if (row[at] == surround) --quotesAhead;
        if (row[at] != ',' || quotesAhead % 2 != 0) continue;

        fields.add(cleanField(row.substr(start, at - start)));
        start = at + 1;
    }
    // What follows the last comma is added even when empty, so a row has at least one field and
    // `first()` can be called on it.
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
    // A missing or empty file thus starts with a header of its own, and callers can count on
    // `rows.first()`.
    if (rows.empty()) rows.add({"Key"});
    return rows;
}

void writeRows(const std::string& filePath, tableRows rows)
{
    std::string text;
    for (List<std::string>& row : rows) {
        // Short rows are filled up to the header's width, and longer ones keep their fields: under
        // Key, English and Spanish, a row of just "yes" is written as "yes","","".
        row.resize(std::max(row.size(), rows.first().size()));
        text += surround + Strings::join(row, fieldSeparator) + surround + lineSeparator;
    }
    Files::write(filePath, text);
}

/// The tables that a localization manager names in a scene or template, as "fileName" beside "useResourcesPath: true".
void collectNamedTables(const YamlNode& node, std::map<std::string, std::string>& named)
{
    if (node.isSequence()) {
        for (const YamlNode& item : node.items()) collectNamedTables(item, named);
        return;
    }
    if (!node.isMapping()) return;
    const YamlNode* file = node.find("fileName");
    const YamlNode* builtIn = node.find("useResourcesPath");
    if (node.key().ends_with("LocalizationManager") && file && file->isScalar() && builtIn && builtIn->isScalar() &&
        builtIn->toBool())
        named.try_emplace(file->text(), node.where());
    // Goes on below a manager as well, since a match does not end the search.
    for (const YamlNode& entry : node.entries()) collectNamedTables(entry, named);
}

/// For --check-assets: a table that is damaged, or that a manager names and is missing, is a fault.
void checkTables()
{
    for (const std::string& path : Assets::list("localization", ".csv")) {
        if (const auto damage = localizationFileLoader::damageIn(Assets::readFile(path)))
            Log::fault(fmt::format("{}: the localization table is damaged: {}", path, *damage));
    }

    // Keeps the first place that names a table, so one that is missing is reported once, however
    // many scenes use it.
    std::map<std::string, std::string> named;
    for (const std::string& path : Assets::list("", ".yaml", true)) collectNamedTables(YamlNode::load(path), named);
    for (const auto& [table, where] : named)
        if (!localizationFileLoader::resourceExists(table))
            Log::fault(fmt::format("{}: the localization table {} is missing", where,
                                   localizationFileLoader::resourcePath(table)));
}

const AssetCheck localizationTables(&checkTables);

}

std::string localizationFileLoader::resourcePath(const std::string& fileName)
{
    return "localization/" + fileName + ".csv";
}

std::optional<std::string> localizationFileLoader::damageIn(std::string_view text)
{
    // Left in place, the mark would stand before the first quote, and the first field would not
    // equal "Key".
    if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
    List<std::string> lines = Strings::split(text, lineSeparator);
    // Blank lines go before the rows are counted, so the number in a message is that of the row
    // among the filled ones, with the header as row 1.
    lines.removeIf([](const std::string& line) { return Strings::trim(line).empty(); });
    if (lines.empty()) return "it is empty";

    const List<std::string> header = splitRow(lines.first());
    if (header.first() != "Key" || header.size() < 2)
        return "its first row is not a header of \"Key\" and the languages";
    for (int index = 1; index < lines.size(); ++index) {
        const int fields = splitRow(lines[index]).size();
        // Under a header of three fields, a first row with two gives "row 2 has 2 fields, and the
        // header 3".
        if (fields != header.size())
            return fmt::format("row {} has {} fields, and the header {}", index + 1, fields, header.size());
    }
    return std::nullopt;
}

std::optional<std::string> localizationFileLoader::damage() const
{
    // A missing built-in table was loaded as an empty text, so it comes out here as "it is empty".
    return mainFileText ? damageIn(*mainFileText) : std::optional<std::string>("it is missing");
}

bool localizationFileLoader::resourceExists(const std::string& fileName)
{
    return !Assets::locate(resourcePath(fileName)).empty();
}

void localizationFileLoader::loadFile(const std::string& filePath, bool useResourcesPath)
{
    // A missing built-in table reads as an empty text, which names no language; a missing file is no text at all.
    if (useResourcesPath)
        mainFileText = resourceExists(filePath) ? Assets::readFile(resourcePath(filePath)) : std::string();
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
    // An empty table ends here too, without the warning above.
    if (column < 0) return std::nullopt;

    localizationDictionary dictionary;
    for (int index = 1; index < lines.size(); ++index) {
        const List<std::string> fields = splitRow(lines[index]);
        // A row too short for the column, such as a blank line, adds no key, so a lookup can tell
        // it from an empty translation.
        if (!fields.hasIndex(column)) continue;
        std::string_view text = fields[column];
        if (text.size() > longestText) {
            Log::warning("WARNING: the text of {} in {} is {} bytes long, more than any the game shows; its first {} "
                         "are kept",
                         Strings::excerpt(fields.first()), attributeID, text.size(), longestText);
            text = Strings::cutToCharacters(text, longestText);
        }
        // The first row with a key wins; later ones with the same key are ignored.
        dictionary.try_emplace(fields.first(), text);
    }
    return dictionary;
}

void localizationFileLoader::addKey(const std::string& filePath, const std::string& key, const std::string& value,
                                    const std::string& languageName)
{
    if (isPlaying()) return;

    tableRows rows = readRows(filePath);
    rows.first().addOnce(languageName);
    // Looked up after `addOnce`, so the language has a column by now, be it an old one or a new
    // one at the end.
    const int column = rows.first().indexOf(languageName);

    const auto hasKey = [&](const List<std::string>& row) { return row.first() == key; };
    if (!rows.any(hasKey)) rows.add({key});

    // The reference is taken only after a row may have been added, since adding can move the rows.
    // For a new key and a third column, the row grows from one field to three, and the middle one
    // stays empty.
    List<std::string>& row = rows[rows.findIndex(hasKey)];
    row.resize(std::max(row.size(), column + 1));
    row[column] = value;
    writeRows(filePath, rows);
}

void localizationFileLoader::removeKey(const std::string& filePath, const std::string& key)
{
    if (isPlaying()) return;

    tableRows rows = readRows(filePath);
    // Goes backwards so that a removal does not shift rows still to be tested, and stops before 0
    // to keep the header. Every row with the key goes, duplicates included.
    for (int index = rows.size() - 1; index > 0; --index)
        if (rows[index].first() == key) rows.removeAt(index);
    writeRows(filePath, rows);
}

void localizationFileLoader::addLanguage(const std::string& filePath, const std::string& languageName)
{
    if (isPlaying()) return;

    tableRows rows = readRows(filePath);
    rows.first().addOnce(languageName);
    // Only the header has grown; `writeRows` gives the other rows an empty field for the new
    // language.
    writeRows(filePath, rows);
}

void localizationFileLoader::addLanguageListToNewLocalizationFile(const std::string& filePath)
{
    // Each call reads and writes the file by itself. Languages already in the header are not added
    // twice, so this also works on a table that has some of them.
    for (const std::string& language : TVN_Utils::getCurrentLanguageList()) addLanguage(filePath, language);
}

}
