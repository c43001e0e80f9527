/*
 * Rasterizes a glyph the first time it is asked for at a given pixel size, packs it into the last
 * texture page and remembers where it went. Pages fill in rows called shelves, and earlier pages
 * are not revisited. Nothing is evicted singly: pages and entries are dropped together, and only
 * between frames.
 */
#include "platform/ui/internal/GlyphAtlas.h"

#include "platform/rendering/Texture.h"

namespace Torvane {
namespace {

constexpr int pageSize = 1024;
constexpr size_t maxPages = 4;

/// Clear texels around each glyph, so that filtering never reaches its neighbours. Quads take in half of them.
constexpr int margin = 2;

}

const GlyphAtlas::Entry& GlyphAtlas::find(const Glyph& glyph, int pixelSize)
{
    // Keyed by the glyph's address, so glyphs must stay where they are in memory. Map nodes do not
    // move, which keeps earlier references good while more glyphs are added.
    auto [entry, isNew] = entries_.try_emplace({&glyph, pixelSize});
    if (isNew) entry->second = add(glyph, pixelSize);
    return entry->second;
}

void GlyphAtlas::beginFrame()
{
    if (pages_.size() <= maxPages) return;

    for (Ref<Texture> page : pages_) destroy(page);
    pages_.clear();
    entries_.clear();
}

GlyphAtlas::Entry GlyphAtlas::add(const Glyph& glyph, int pixelSize)
{
    glyph.typeface->rasterize(glyph.index, pixelSize, bitmap_);
    const int width = bitmap_.width + 2 * margin;
    const int height = bitmap_.height + 2 * margin;
    // The empty entry is stored too, so an oversized glyph is not rasterized again on the next
    // request; its texture is null.
    if (width > pageSize || height > pageSize) return {};

    makeRoom(width, height);
    upload(*pages_.back(), width, height);

    // A 10 by 12 bitmap takes a 14 by 16 block, and its quad covers the middle 12 by 14, one texel
    // beyond the bitmap on each side.
    const Vec2 inset = Vec2::one * margin / 2;
    const Vec2 size = Vec2(width, height) - 2 * inset;
    const Entry entry{
        .texture = pages_.back().get(),
        .area = {Vec2(bitmap_.left, bitmap_.top - bitmap_.height) - inset, size},
        .uv = {(Vec2(shelfX_, shelfY_) + inset) / pageSize, size / pageSize},
    };
    shelfX_ += width;
    shelfHeight_ = std::max(shelfHeight_, height);
    return entry;
}

void GlyphAtlas::makeRoom(int width, int height)
{
    if (shelfX_ + width > pageSize) {
        shelfX_ = 0;
        shelfY_ += std::exchange(shelfHeight_, 0);
    }
    // Also reached without a new shelf, when a taller glyph would make the current one overrun the
    // page.
    if (pages_.empty() || shelfY_ + height > pageSize) {
        pages_.push_back(Texture::create(pageSize, pageSize));
        shelfX_ = shelfY_ = shelfHeight_ = 0;
    }
}

void GlyphAtlas::upload(Texture& page, int width, int height)
{
    constexpr int channels = 4;

    pixels_.assign(width * height * channels, 255);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int column = x - margin;
            // Flips the rows: with a height of 16, y = 13 reads bitmap row 0 and y = 2 reads row
            // 11.
            const int row = height - 1 - y - margin;
            const bool inside = column >= 0 && column < bitmap_.width && row >= 0 && row < bitmap_.height;
            pixels_[(y * width + x) * channels + 3] = inside ? bitmap_.coverage[row * bitmap_.width + column] : 0;
        }
    }
    page.setPixels(shelfX_, shelfY_, width, height, pixels_.data());
}

}
