#pragma once
#include "platform/base/List.h"

namespace Torvane::Strings {

/// Only ASCII letters change case.
std::string lower(std::string_view text);
std::string upper(std::string_view text);
bool equalIgnoringCase(std::string_view a, std::string_view b);

bool contains(std::string_view text, std::string_view part);
std::string_view trim(std::string_view text);
std::string replace(std::string_view text, std::string_view from, std::string_view to);

/// Keeps empty pieces.
List<std::string> split(std::string_view text, char separator);
std::string join(const List<std::string>& pieces, std::string_view separator);

/// Nothing unless the whole text is a number.
std::optional<int> toInt(std::string_view text);
std::optional<float> toFloat(std::string_view text);

/// The longest prefix of `text` of at most `bytes` bytes that ends on a whole UTF-8 character.
std::string_view cutToCharacters(std::string_view text, size_t bytes);

/// For messages that quote what came from outside: the text itself, or when it is longer than `bytes`, its start
/// and how long it is: "abcd… (10,485,760 bytes)". A log line never grows with a file's or a setting's size.
std::string excerpt(std::string_view text, size_t bytes = 200);

/// For error messages: "; did you mean 'x'?" with the nearest of the known names, or nothing when there are none or
/// the name is over twice as long as every one of them.
std::string suggestion(std::string_view unknown, const std::vector<std::string>& known);

}
