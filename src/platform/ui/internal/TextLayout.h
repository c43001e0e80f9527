#pragma once
#include <cstddef>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Torvane {

class Typeface;
struct Glyph;

/// A text broken into lines. Lengths are in the unit of the font size.
class TextLayout : public BlocksOf<TextLayout> {
public:
    static constexpr float noWrapping = std::numeric_limits<float>::infinity();

    struct Style {
        Typeface* typeface = nullptr;
        float fontSize = 0;
        float lineSpacing = 1;
        float wrapWidth = noWrapping;

        bool operator==(const Style&) const = default;
    };

    struct Character {
        const Glyph* glyph = nullptr;  ///< Null for white space.
        float x = 0;  ///< From the start of its line.
        float advance = 0;
        std::size_t offset = 0;  ///< In bytes from the start of the text.
    };

    struct Line {
        std::size_t first = 0;
        std::size_t count = 0;
        float width = 0;  ///< Without trailing white space.
    };

    /// Lays the text out, unless it is the same text in the same style as last time. Lines break at new-line
    /// characters, between words, and inside a word only when it is wider than a line.
    void update(std::string_view text, const Style& style);

    const Style& style() const { return style_; }
    std::span<const Line> lines() const { return lines_; }
    std::span<const Character> characters(const Line& line) const;
    float lineAdvance() const;
    float width() const { return width_; }
    float height() const;

private:
    void shape();
    void breakLines();
    std::size_t findLineEnd(std::size_t first) const;
    void addLine(std::size_t first, std::size_t end);
    bool isNewLine(std::size_t index) const { return text_[characters_[index].offset] == '\n'; }

    std::string text_;
    Style style_;
    std::vector<Character> characters_;
    std::vector<Line> lines_;
    float width_ = 0;
};

}
