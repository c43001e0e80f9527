/*
 * Measures widgets as upright rectangles, and tells whether a panel is showing.
 */
#include "ui/hud/ScreenArea.h"

#include "platform/ui/Canvas.h"

namespace Torvane {

ScreenArea ScreenArea::of(const RectTransform& rect)
{
    const auto corners = rect.worldCorners();
    // Starting from a corner instead of zero keeps the origin out of the bounds.
    ScreenArea area{corners[0].xy(), corners[0].xy()};
    for (const Vec3& corner : corners) {
        area.min = Vec2::min(area.min, corner.xy());
        area.max = Vec2::max(area.max, corner.xy());
    }
    return area;
}

bool panelShows(const RectTransform& panel)
{
    if (!panel.object()->activeInHierarchy()) return false;
    const Ref<Canvas> canvas = panel.object()->getComponent<Canvas>();
    // A panel without a canvas of its own needs only to be active.
    return !canvas || canvas->enabled();
}

}
