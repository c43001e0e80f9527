/*
 * Each late update, measures the button and the place afresh and tries six positions around the
 * button in order of preference. A candidate must lie wholly on the screen, and clearAt then tests
 * it against the panels and the other buttons. Nothing is kept between frames, so the place
 * returns to its preferred side once that is free.
 */
#include "ui/hud/PlacedBesideButton.h"

#include "input/touch/touchButtonListener.h"
#include "platform/ui/Canvas.h"
#include "ui/hud/KeptClearOfPanels.h"
#include "ui/hud/ScreenArea.h"

#include <array>
#include <optional>

namespace Torvane {

void PlacedBesideButton::onLateUpdate()
{
    const Ref<RectTransform> place = object()->getComponent<RectTransform>();
    if (!place || !button) return;
    const Ref<Canvas> canvas = Canvas::rootOf(place);
    const Ref<RectTransform> screenRect = canvas ? canvas->getComponent<RectTransform>() : nullptr;
    if (!screenRect) return;
    const ScreenArea screen = ScreenArea::of(*screenRect);
    // Areas are in world units while the offset and margin are in canvas units, so both are scaled
    // before they are added.
    const float scale = canvas->scaleFactor();

    const ScreenArea at = ScreenArea::of(*button);
    const Vec2 centre = (at.min + at.max) * 0.5f;
    const ScreenArea own = ScreenArea::of(*place);
    const Vec2 half = (own.max - own.min) * 0.5f;
    const Vec2 by = offset * scale;
    // Half of each height plus the gap: a button 100 high and a place 40 high, with a scaled
    // margin of 8, give 78 between centres.
    const float above = (at.max.y - at.min.y) * 0.5f + half.y + margin * scale;
    const std::array<Vec2, 6> tried{Vec2(by.x, by.y),   Vec2(-by.x, by.y), Vec2(by.x, -by.y),
                                    Vec2(-by.x, -by.y), Vec2(0, above),    Vec2(0, -above)};

    // The first place tried that is on the screen and clear; else the first on the screen; else the designer's.
    std::optional<Vec2> chosen;
    for (const Vec2 way : tried) {
        const Vec2 middle = centre + way;
        const ScreenArea area{middle - half, middle + half};
        if (!screen.holds(area)) continue;
        if (clearAt(area)) {
            chosen = middle;
            break;
        }
        // Remembers just the first on-screen candidate, while the search goes on for a clear one.
        if (!chosen) chosen = middle;
    }
    const Vec2 middle = chosen.value_or(centre + by);
    if (Vec2::distance(middle, place->position().xy()) > 0.01f) place->setPosition(Vec3(middle, place->position().z));
}

bool PlacedBesideButton::clearAt(const ScreenArea& area) const
{
    if (panelsOf && panelsOf->panelMet(area)) return false;
    if (!otherButtons) return true;
    bool clear = true;
    otherButtons->forEachComponentInChildren<touchButtonListener>([&](touchButtonListener& other) {
        // The button itself may be among these children and must not rule out positions beside it.
        const Ref<RectTransform> rect = other.object()->getComponent<RectTransform>();
        if (rect && rect != button && ScreenArea::of(*rect).meets(area)) clear = false;
    });
    return clear;
}

}
