#pragma once
#include "platform/core.h"
#include "platform/ui/internal/Typeface.h"

namespace Torvane {

class Texture;

/// Keeps the glyphs that have been drawn, at each pixel size, in a few textures.
class GlyphAtlas : public System {
public:
    static constexpr int maxPixelSize = 160;

    struct Entry {
        const Texture* texture = nullptr;
        Rect area;  ///< In pixels, from the pen on the baseline.
        Rect uv;
    };

    static GlyphAtlas& current() { return World::current().system<GlyphAtlas>(); }

    /// Good until the next frame begins.
    const Entry& find(const Glyph& glyph, int pixelSize);

    /// Starts afresh when sizes that were used once have filled too many pages.
    void beginFrame() override;

private:
    Entry add(const Glyph& glyph, int pixelSize);
    void makeRoom(int width, int height);
    void upload(Texture& page, int width, int height);

    std::map<std::pair<const Glyph*, int>, Entry> entries_;
    std::vector<Ref<Texture>> pages_;
    GlyphBitmap bitmap_;
    std::vector<uint8_t> pixels_;

    // The last page is filled shelf by shelf.
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
};

}
