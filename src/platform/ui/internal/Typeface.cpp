/*
 * Opens font files through FreeType, looks up the glyph for a character and draws glyphs into
 * coverage bitmaps. A caller takes a shared Typeface from open or standard, asks it for a Glyph,
 * and calls rasterize on the typeface named in that Glyph, since an index has meaning only within
 * its own face. Lookups fill caches and drawing changes the face's current size, with no lock, so
 * calls on one typeface must not overlap.
 */
#include "platform/ui/internal/Typeface.h"

#include "platform/core.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <span>

namespace Torvane {
namespace {

// Where Debian and Android keep the fonts, best first.
constexpr const char* regularFiles[] = {
    "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf",
    "/system/fonts/Roboto-Regular.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};
constexpr const char* boldFiles[] = {
    "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Bold.ttf",
    "/system/fonts/Roboto-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
};
constexpr const char* fallbackFiles[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/system/fonts/NotoSansCJK-Regular.ttc",
};

constexpr float placeholderAdvance = 0.6f;

FT_Library library()
{
    static const FT_Library instance = [] {
        FT_Library created = nullptr;
        FT_Init_FreeType(&created);
        return created;
    }();
    return instance;
}

Typeface* openFirst(std::span<const char* const> files)
{
    for (const char* file : files) {
        if (Typeface* typeface = Typeface::open(file)) return typeface;
    }
    return nullptr;
}

// A half-covered box that stands on the baseline. At 30 pixels it is 15 wide and 20 high, its top
// is 20 above the baseline, and it takes 300 bytes.
void drawPlaceholder(int pixelSize, GlyphBitmap& bitmap)
{
    bitmap.left = 0;
    bitmap.width = pixelSize / 2;
    bitmap.height = pixelSize * 2 / 3;
    bitmap.top = bitmap.height;
    bitmap.coverage.assign(bitmap.width * bitmap.height, 128);
}

}

Typeface* Typeface::open(const std::string& file)
{
    // Never freed: glyphs in laid-out text and in the atlas point here from any world.
    static auto& opened = *new std::unordered_map<std::string, Typeface*>;

    // The null goes in before the file is tried, so a failure is remembered too: the next call
    // with the same path returns null without another attempt.
    auto [entry, isNew] = opened.try_emplace(file, nullptr);
    if (!isNew) return entry->second;

    FT_Face face = nullptr;
    if (FT_New_Face(library(), file.c_str(), 0, &face) != 0) return nullptr;
    // The metrics are divided by units_per_EM, which FreeType gives a meaning only for scalable
    // faces.
    if (!FT_IS_SCALABLE(face)) {
        FT_Done_Face(face);
        return nullptr;
    }
    entry->second = new Typeface(face);
    return entry->second;
}

Typeface& Typeface::standard(bool bold)
{
    // Runs once, so the message is logged at most once and all callers share the one empty
    // typeface.
    static Typeface* const regularTypeface = [] {
        if (Typeface* found = openFirst(regularFiles)) return found;
        Log::error("No font is installed, so text is drawn as boxes: install fonts-roboto-unhinted");
        return new Typeface(nullptr);
    }();
    static Typeface* const boldTypeface = openFirst(boldFiles);
    return bold && boldTypeface ? *boldTypeface : *regularTypeface;
}

Typeface::Typeface(FT_FaceRec_* face) : face_(face)
{
    // Without a face the default metrics stay, so boxes still get a usable line height.
    if (!face) return;
    // FreeType's descender is negative below the baseline. At 2048 units per em, -512 becomes a
    // descent of 0.25.
    ascent_ = static_cast<float>(face->ascender) / face->units_per_EM;
    descent_ = static_cast<float>(-face->descender) / face->units_per_EM;
}

const Glyph& Typeface::glyph(char32_t character)
{
    // Elements of an unordered_map keep their address when it grows, so references handed out
    // earlier stay valid.
    auto [entry, isNew] = glyphs_.try_emplace(character);
    if (isNew) entry->second = findGlyph(character);
    return entry->second;
}

Glyph Typeface::findGlyph(char32_t character)
{
    if (!face_) return {.typeface = this, .advance = placeholderAdvance};

    static Typeface* const fallback = openFirst(fallbackFiles);
    const unsigned index = FT_Get_Char_Index(face_, character);
    // Index 0 means that the face lacks the character. The test against this ends the recursion:
    // the fallback answers with its own glyph 0.
    if (index == 0 && fallback && fallback != this) return fallback->glyph(character);

    FT_Fixed advance = 0;
    // Unscaled, so the result does not depend on the size that rasterize set last.
    FT_Get_Advance(face_, index, FT_LOAD_NO_SCALE, &advance);
    return {.typeface = this, .index = index, .advance = static_cast<float>(advance) / face_->units_per_EM};
}

void Typeface::rasterize(unsigned glyphIndex, int pixelSize, GlyphBitmap& bitmap)
{
    // Light hinting sharpens horizontal strokes and leaves the widths alone.
    const bool drawn = face_ && FT_Set_Pixel_Sizes(face_, 0, pixelSize) == 0 &&
                       FT_Load_Glyph(face_, glyphIndex, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) == 0;
    if (!drawn) return drawPlaceholder(pixelSize, bitmap);

    const FT_Bitmap& source = face_->glyph->bitmap;
    bitmap.left = face_->glyph->bitmap_left;
    bitmap.top = face_->glyph->bitmap_top;
    bitmap.width = static_cast<int>(source.width);
    bitmap.height = static_cast<int>(source.rows);
    bitmap.coverage.resize(source.width * source.rows);
    for (int row = 0; row < bitmap.height; ++row) {
        // FreeType's rows lie pitch bytes apart, which can exceed the width, so each row is copied
        // alone to pack them.
        std::copy_n(source.buffer + row * source.pitch, bitmap.width, bitmap.coverage.begin() + row * bitmap.width);
    }
}

}
