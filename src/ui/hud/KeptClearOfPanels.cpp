#include "ui/hud/KeptClearOfPanels.h"

#include "platform/ui/Canvas.h"
#include "ui/hud/ScreenArea.h"

#include <array>
#include <optional>

namespace Torvane {
namespace {

/// How many panels in a row a widget may be moved off, one after the other, to find a place clear of them all: off
/// the grenade counter and then the compass above it, say.
constexpr int movesInARow = 3;
/// Every move tried: none, four ways off the first panel, four off each next one.
constexpr int movesTried = 1 + 4 + 4 * 4 + 4 * 4 * 4;

/// The shortest move that brings the area onto the screen along each axis: none along one where it is on it already,
/// or wider than the screen.
Vec2 ontoTheScreen(const ScreenArea& area, const ScreenArea& screen)
{
    const auto along = [](float low, float high, float screenLow, float screenHigh) {
        if (high - low > screenHigh - screenLow) return 0.f;
        if (low < screenLow) return screenLow - low;
        if (high > screenHigh) return screenHigh - high;
        return 0.f;
    };
    return {along(area.min.x, area.max.x, screen.min.x, screen.max.x),
            along(area.min.y, area.max.y, screen.min.y, screen.max.y)};
}

}

void KeptClearOfPanels::onLateUpdate()
{
    for (const Ref<RectTransform>& widget : widgets)
        if (widget && widget->object()->activeInHierarchy()) keepClear(*widget);
}

const RectTransform* KeptClearOfPanels::panelMet(const ScreenArea& area) const
{
    for (const Ref<RectTransform>& panel : panels)
        if (panel && panelShows(*panel) && ScreenArea::of(*panel).meets(area)) return panel.get();
    return nullptr;
}

void KeptClearOfPanels::keepClear(RectTransform& widget) const
{
    const Ref<Canvas> canvas = Canvas::rootOf(widget.transform());
    const Ref<RectTransform> screenRect = canvas ? canvas->getComponent<RectTransform>() : nullptr;
    if (!screenRect) return;
    const ScreenArea screen = ScreenArea::of(*screenRect);
    const ScreenArea placed = ScreenArea::of(widget);
    const Vec2 onto = ontoTheScreen(placed, screen);
    const ScreenArea start = placed.moved(onto);
    if (!panelMet(start)) {
        if (onto != Vec2::zero) widget.setPosition(widget.position() + Vec3(onto));
        return;
    }

    // Off the panel met, each way, and from there off the next one met: the shortest move that ends clear of every
    // panel and on the screen. Where there is none, the widget stays where it was placed.
    struct Move {
        Vec2 by;
        int count = 0;
    };
    // In a fixed array: the prompt may be kept off a panel every frame.
    std::array<Move, movesTried> moves{};
    int count = 1;
    std::optional<Vec2> best;
    for (int next = 0; next < count; ++next) {
        const Move move = moves[next];
        if (best && move.by.length() >= best->length()) continue;
        const ScreenArea area = start.moved(move.by);
        // Wider or taller than the screen, it may stand partly off it where it was placed; moved, it is on it.
        if (move.count > 0 && !screen.holds(area)) continue;
        const RectTransform* met = panelMet(area);
        if (!met) {
            best = move.by;
            continue;
        }
        if (move.count == movesInARow) continue;
        const ScreenArea in = ScreenArea::of(*met);
        for (const Vec2 way : {Vec2(in.min.x - area.max.x - margin, 0), Vec2(in.max.x - area.min.x + margin, 0),
                               Vec2(0, in.min.y - area.max.y - margin), Vec2(0, in.max.y - area.min.y + margin)})
            moves[count++] = {move.by + way, move.count + 1};
    }
    const Vec2 by = onto + best.value_or(Vec2::zero);
    if (by != Vec2::zero) widget.setPosition(widget.position() + Vec3(by));
}

}
