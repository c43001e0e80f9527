#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;

namespace Torvane {

class Typeface;

/// One character's shape in a typeface. Lengths are fractions of the font size.
struct Glyph {
    Typeface* typeface = nullptr;  ///< The one that has the shape, which may be the fallback.
    unsigned index = 0;
    float advance = 0;
};

/// A glyph drawn at one size: a byte of coverage per pixel, top row first.
struct GlyphBitmap {
    int left = 0;  ///< Pixels from the pen to the left edge.
    int top = 0;  ///< Pixels from the baseline up to the top edge.
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

/// An open font file. Metrics are unhinted, so text breaks into the same lines on every screen.
class Typeface {
public:
    /// Null when the file is missing or is no scalable font. A file is opened once and stays open.
    static Typeface* open(const std::string& file);

    /// The game's own typeface. With no font installed at all it is an empty one, which draws boxes.
    static Typeface& standard(bool bold);

    /// A character that this typeface lacks comes from the fallback typeface.
    const Glyph& glyph(char32_t character);
    void rasterize(unsigned glyphIndex, int pixelSize, GlyphBitmap& bitmap);

    float ascent() const { return ascent_; }
    float descent() const { return descent_; }
    float lineHeight() const { return ascent_ + descent_; }

private:
    explicit Typeface(FT_FaceRec_* face);
    Glyph findGlyph(char32_t character);

    FT_FaceRec_* face_ = nullptr;
    float ascent_ = 0.93f;
    float descent_ = 0.24f;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

}
