#pragma once
#include <cstddef>
#include <string_view>

namespace Torvane::Utf8 {

inline constexpr char32_t replacementCharacter = 0xFFFD;

/// Decodes the character at `offset` and moves past it. A malformed sequence gives the replacement character.
char32_t next(std::string_view text, std::size_t& offset);

/// The offset of the character before the one at `offset`; 0 at the start.
std::size_t previous(std::string_view text, std::size_t offset);

/// The number of characters.
int length(std::string_view text);

}
