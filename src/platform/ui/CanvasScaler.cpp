/*
 * Picks one scale for both axes from the tighter screen ratio, and refits the canvas when the
 * reference changes.
 */
#include "platform/ui/CanvasScaler.h"

#include "platform/ui/Canvas.h"

namespace Torvane {

void CanvasScaler::setReferenceResolution(Vec2 resolution)
{
    referenceResolution_ = resolution;
    if (const auto canvas = getComponent<Canvas>()) canvas->fitToScreen();
}

float CanvasScaler::scaleFor(Vec2 pixels) const
{
    const Vec2 ratio = pixels / referenceResolution_;
    // 1920x1440 against 1280x720 gives ratios 1.5 and 2, so 1.5.
    const float scale = Math::min(ratio.x, ratio.y);
    return Math::isFinite(scale) && scale > 0 ? scale : 1;
}

}
