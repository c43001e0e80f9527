/*
 * Turns a string into positioned characters grouped into lines. An update first shapes the text,
 * giving each code point a glyph and an advance, then breaks the characters into lines and sets
 * their x. Lines refer to characters by index, and characters to the kept copy of the text by byte
 * offset, so all three change together.
 */
#include "platform/ui/internal/TextLayout.h"

#include "platform/base/BlockPool.h"
#include "platform/ui/internal/Typeface.h"
#include "platform/ui/internal/Utf8.h"

#include <algorithm>

namespace Torvane {
namespace {

constexpr float spacesPerTab = 4;

/// Keeps a text from wrapping in a box that was sized to it, despite rounding.
constexpr float wrapTolerance = 0.01f;

}

void TextLayout::update(std::string_view text, const Style& style)
{
    if (style == style_ && text == text_) return;

    text_ = text;
    style_ = style;
    shape();
    breakLines();
}

std::span<const TextLayout::Character> TextLayout::characters(const Line& line) const
{
    return std::span(characters_).subspan(line.first, line.count);
}

float TextLayout::lineAdvance() const
{
    return style_.typeface->lineHeight() * style_.fontSize * style_.lineSpacing;
}

float TextLayout::height() const
{
    // The spacing applies only between lines: three lines of height 20 at spacing 1.5 give 20 + 2
    // * 30 = 80. There is at least one line after an update, even for an empty text.
    return style_.typeface->lineHeight() * style_.fontSize + static_cast<float>(lines_.size() - 1) * lineAdvance();
}

void TextLayout::shape()
{
    const float spaceAdvance = style_.typeface->glyph(' ').advance * style_.fontSize;

    characters_.clear();
    for (std::size_t offset = 0; offset < text_.size();) {
        Character& character = characters_.emplace_back();
        character.offset = offset;

        const char32_t code = Utf8::next(text_, offset);
        if (code == ' ') {
            character.advance = spaceAdvance;
        } else if (code == '\t') {
            character.advance = spaceAdvance * spacesPerTab;
        } else if (code > ' ') {
            // Control characters other than tab get neither glyph nor advance, so a new-line takes
            // no width.
            character.glyph = &style_.typeface->glyph(code);
            character.advance = character.glyph->advance * style_.fontSize;
        }
    }
}

void TextLayout::breakLines()
{
    lines_.clear();
    width_ = 0;

    std::size_t first = 0;
    while (first < characters_.size()) {
        const std::size_t end = findLineEnd(first);
        addLine(first, end);
        first = end;
    }
    // An empty text, or one ending in a new-line, gets an empty last line: "a" and a new-line make
    // two lines.
    if (characters_.empty() || isNewLine(characters_.size() - 1)) addLine(first, first);
}

std::size_t TextLayout::findLineEnd(std::size_t first) const
{
    std::size_t wordStart = first;
    float x = 0;
    for (std::size_t i = first; i < characters_.size(); ++i) {
        if (isNewLine(i)) return i + 1;

        x += characters_[i].advance;
        // White space never causes a wrap itself; it may hang over the edge.
        if (!characters_[i].glyph) {
            wordStart = i + 1;
        } else if (i > first && x > style_.wrapWidth + wrapTolerance) {
            // With a wrap width of 50 and advances of 10, "abc defg" overflows at the "e" and
            // breaks before the "d". "abcdefgh" has no earlier word start and breaks after five
            // letters. Requiring i > first leaves at least one character on a line, however narrow
            // the box, so the caller's loop advances.
            return wordStart > first ? wordStart : i;
        }
    }
    return characters_.size();
}

void TextLayout::addLine(std::size_t first, std::size_t end)
{
    Line line{.first = first, .count = end - first};
    float x = 0;
    for (Character& character : std::span(characters_).subspan(first, line.count)) {
        character.x = x;
        x += character.advance;
        // Updated at glyphs only, which leaves trailing white space out of the width.
        if (character.glyph) line.width = x;
    }
    width_ = std::max(width_, line.width);
    lines_.push_back(line);
}

}
