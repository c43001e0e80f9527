/*
 * Draws a texture, or plain colour, as one quad.
 */
#include "platform/ui/graphics/RawImage.h"

#include "platform/rendering/Texture.h"
#include "platform/ui/graphics/WidgetPainter.h"

namespace Torvane {

void RawImage::paint(WidgetPainter& painter) const
{
    if (!texture_ && hideWhenEmpty) return;

    Rect area = rectTransform()->rect();
    // The shape is that of the shown part: half the width of a 200 by 100 texture counts as
    // square.
    if (texture_ && preserveAspect) area = fitAspect(area, texture_->size() * uvRect_.size());
    painter.setTexture(texture_.get());
    painter.quad(area, uvRect_, color());
}

}
