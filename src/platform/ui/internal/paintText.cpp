/*
 * Turns laid-out text into textured quads, one per visible glyph. A raster size is chosen from the
 * font size and the painter's scale, then each glyph's bitmap is fetched from the current
 * GlyphAtlas and its texel measures are scaled back to the painter's units. The shadow is a
 * complete earlier pass over the same layout, so no glyph's shadow falls on top of a neighbouring
 * letter.
 */
#include "platform/ui/internal/paintText.h"

#include "platform/ui/graphics/WidgetPainter.h"
#include "platform/ui/internal/GlyphAtlas.h"
#include "platform/ui/internal/TextLayout.h"

#include <bit>

namespace Torvane {
namespace {

constexpr Vec2 shadowOffset{0.05f, -0.07f};  ///< In font sizes.
constexpr int minLoosePixelSize = 8;
constexpr int maxLoosePixelSize = 128;

/// The size that glyphs are rasterised at, and how large one of their texels is then drawn.
struct Raster {
    int pixelSize = 0;
    float unitsPerTexel = 0;
};

/// Upright text on the screen gets a texel for each pixel. Other text keeps changing its size, so it shares a few.
Raster chooseRaster(const WidgetPainter& painter, float fontSize)
{
    const float pixelsPerUnit = painter.pixelsPerUnit();
    const int exactSize = Math::roundToInt(fontSize * pixelsPerUnit);
    // Size 18 at 1.5 pixels per unit gives 27 pixels and 0.667 units per texel, one texel per
    // pixel.
    if (painter.isPixelAligned() && exactSize >= 1 && exactSize <= GlyphAtlas::maxPixelSize) {
        return {exactSize, 1 / pixelsPerUnit};
    }
    // Rounds up to 8, 16, 32, 64 or 128, so a changing scale does not ask the atlas for ever new
    // sizes. With 27 this gives 32, and size 18 then draws each texel 0.5625 units wide.
    const int looseSize = std::bit_ceil<unsigned>(std::clamp(exactSize, minLoosePixelSize, maxLoosePixelSize));
    return {looseSize, fontSize / looseSize};
}

void paintLines(WidgetPainter& painter, const TextLayout& layout, Rect area, Vec2 alignment, Color color)
{
    const TextLayout::Style& style = layout.style();
    const Raster raster = chooseRaster(painter, style.fontSize);
    GlyphAtlas& atlas = GlyphAtlas::current();

    const Vec2 anchor = area.pointAt(alignment);
    // The anchor is the aligned point of the area and y grows upwards. In an area from 0 to 100,
    // centred text 40 high has its anchor at 50 and its top at 70; the first baseline lies one
    // ascent below that.
    float baseline = anchor.y + layout.height() * (1 - alignment.y) - style.typeface->ascent() * style.fontSize;
    for (const TextLayout::Line& line : layout.lines()) {
        // Only the drawn position is snapped. The running baseline stays exact, so rounding does
        // not add up over the lines.
        const Vec2 start(anchor.x - line.width * alignment.x, painter.snapToRow(baseline));
        for (const TextLayout::Character& character : layout.characters(line)) {
            if (!character.glyph) continue;

            const GlyphAtlas::Entry& entry = atlas.find(*character.glyph, raster.pixelSize);
            const Vec2 corner = start + Vec2(character.x, 0) + entry.area.position() * raster.unitsPerTexel;
            painter.setTexture(entry.texture);
            painter.quad({corner, entry.area.size() * raster.unitsPerTexel}, entry.uv, color);
        }
        baseline -= layout.lineAdvance();
    }
}

}

void paintText(WidgetPainter& painter, const TextLayout& layout, Rect area, Alignment alignment, Color color,
               Color shadow)
{
    if (layout.style().fontSize <= 0) return;

    if (shadow.a > 0) {
        const Rect shifted(area.position() + shadowOffset * layout.style().fontSize, area.size());
        // The shadow fades with the text: 0.5 of its own under a colour of 0.5 gives 0.25.
        paintLines(painter, layout, shifted, normalizedPoint(alignment), shadow.withAlpha(shadow.a * color.a));
    }
    paintLines(painter, layout, area, normalizedPoint(alignment), color);
}

}
