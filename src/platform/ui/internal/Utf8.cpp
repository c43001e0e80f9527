/*
 * Steps through UTF-8 text by byte offset, forwards by decoding and backwards by skipping
 * continuation bytes.
 */
#include "platform/ui/internal/Utf8.h"

#include <bit>

namespace Torvane::Utf8 {
namespace {

bool isContinuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}

// The offset must be below the text's size. For E2 82 AC the lead byte leaves 2, then 0x82, then
// 0x20AC.
char32_t next(std::string_view text, std::size_t& offset)
{
    const auto lead = static_cast<unsigned char>(text[offset++]);
    const int byteCount = std::countl_one(lead);
    if (byteCount == 0) return lead;
    // One leading 1 bit is a stray continuation byte.
    if (byteCount == 1 || byteCount > 4) return replacementCharacter;

    char32_t character = lead & (0x7F >> byteCount);
    for (int i = 1; i < byteCount; ++i) {
        // The offending byte is not consumed, so the next call starts with it.
        if (offset == text.size() || !isContinuation(text[offset])) return replacementCharacter;
        character = character << 6 | (text[offset++] & 0x3F);
    }
    return character;
}

std::size_t previous(std::string_view text, std::size_t offset)
{
    while (offset > 0) {
        if (!isContinuation(text[--offset])) break;
    }
    return offset;
}

int length(std::string_view text)
{
    int count = 0;
    for (std::size_t offset = 0; offset < text.size(); ++count) next(text, offset);
    return count;
}

}
