#include "platform/base/Strings.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <numeric>

namespace Torvane::Strings {
namespace {

char lowerLetter(char letter)
{
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

template <class Number> std::optional<Number> parse(std::string_view text)
{
    text = trim(text);
    if (text.starts_with('+')) text.remove_prefix(1);

    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

/// The distance, or `limit` as soon as it cannot be less: no row's least value is ever less than the last's.
size_t editDistance(std::string_view a, std::string_view b, size_t limit)
{
    std::vector<size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : a) {
        size_t diagonal = row[0]++;
        size_t least = row[0];
        for (size_t column = 1; column < row.size(); ++column) {
            const size_t substitution = diagonal + (lowerLetter(letter) != lowerLetter(b[column - 1]));
            diagonal = row[column];
            row[column] = std::min({substitution, row[column] + 1, row[column - 1] + 1});
            least = std::min(least, row[column]);
        }
        if (least >= limit) return limit;
    }
    return std::min(row.back(), limit);
}

}

std::string lower(std::string_view text)
{
    std::string result(text);
    for (char& letter : result) letter = lowerLetter(letter);
    return result;
}

std::string upper(std::string_view text)
{
    std::string result(text);
    for (char& letter : result)
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    return result;
}

bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, {}, lowerLetter, lowerLetter);
}

bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

std::string_view trim(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n";
    const size_t start = text.find_first_not_of(blanks);
    if (start == std::string_view::npos) return {};
    return text.substr(start, text.find_last_not_of(blanks) + 1 - start);
}

std::string replace(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    for (size_t found; !from.empty() && (found = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

List<std::string> split(std::string_view text, char separator)
{
    List<std::string> pieces;
    for (size_t found; (found = text.find(separator)) != std::string_view::npos;) {
        pieces.add(std::string(text.substr(0, found)));
        text.remove_prefix(found + 1);
    }
    pieces.add(std::string(text));
    return pieces;
}

std::string join(const List<std::string>& pieces, std::string_view separator)
{
    std::string result;
    for (int index = 0; index < pieces.size(); ++index) result.append(index > 0 ? separator : "").append(pieces[index]);
    return result;
}

std::optional<int> toInt(std::string_view text)
{
    return parse<int>(text);
}

std::optional<float> toFloat(std::string_view text)
{
    return parse<float>(text);
}

std::string_view cutToCharacters(std::string_view text, size_t bytes)
{
    if (text.size() <= bytes) return text;
    // A byte 10xxxxxx continues the character before it.
    while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) --bytes;
    return text.substr(0, bytes);
}

std::string excerpt(std::string_view text, size_t bytes)
{
    if (text.size() <= bytes) return std::string(text);
    std::string size = std::to_string(text.size());
    for (int at = static_cast<int>(size.size()) - 3; at > 0; at -= 3) size.insert(at, ",");
    return fmt::format("{}\u2026 ({} bytes)", cutToCharacters(text, bytes), size);
}

std::string suggestion(std::string_view unknown, const std::vector<std::string>& known)
{
    // A name over twice as long as every known one is further from each than that one is long: no mistyping of
    // any. Refusing it here bounds the work, which grows with the product of the lengths, whatever a file holds.
    if (known.empty() || unknown.size() > 2 * std::ranges::max(known, {}, &std::string::size).size()) return {};

    // The very name asked for is no suggestion: it is known, yet was not found as what was wanted.
    const std::string* nearest = nullptr;
    size_t nearestDistance = 0;
    for (const std::string& name : known) {
        if (name == unknown) continue;
        // The difference in length is the least that the distance can be.
        const size_t lengthDifference = std::max(unknown.size(), name.size()) - std::min(unknown.size(), name.size());
        if (nearest && lengthDifference >= nearestDistance) continue;
        const size_t distance = editDistance(unknown, name, nearest ? nearestDistance : SIZE_MAX);
        if (!nearest || distance < nearestDistance) {
            nearest = &name;
            nearestDistance = distance;
        }
    }
    return nearest ? fmt::format("; did you mean '{}'?", *nearest) : std::string();
}

}
