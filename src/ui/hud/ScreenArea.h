#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// The rectangle that a widget covers, in its canvas's world units: pixels on a screen's canvas.
struct ScreenArea {
    Vec2 min, max;

    static ScreenArea of(const RectTransform& rect);

    bool meets(const ScreenArea& other) const
    {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    bool holds(const ScreenArea& other) const
    {
        return other.min.x >= min.x && other.max.x <= max.x && other.min.y >= min.y && other.max.y <= max.y;
    }
    ScreenArea moved(Vec2 by) const { return {min + by, max + by}; }
};

/// Whether a panel of the HUD shows: a panel whose canvas is switched off, as the Show HUD option does to the minimap,
/// is not on the screen.
bool panelShows(const RectTransform& panel);

}
