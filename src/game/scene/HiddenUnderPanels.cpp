#include "game/scene/HiddenUnderPanels.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/graphics/Graphic.h"

namespace Torvane {

namespace {

struct Area {
    Vec2 min, max;

    bool meets(const Area& other) const
    {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
};

Area areaOf(const RectTransform& rect)
{
    const auto corners = rect.worldCorners();
    Area area{corners[0].xy(), corners[0].xy()};
    for (const Vec3& corner : corners) {
        area.min = Vec2::min(area.min, corner.xy());
        area.max = Vec2::max(area.max, corner.xy());
    }
    return area;
}

/// A panel whose canvas is switched off, as the Show HUD option does to the minimap, hides nothing.
bool panelShows(const RectTransform& panel)
{
    if (!panel.object()->activeInHierarchy()) return false;
    const Ref<Canvas> canvas = panel.object()->getComponent<Canvas>();
    return !canvas || canvas->enabled();
}

}

bool HiddenUnderPanels::isHidden(const Ref<Transform>& widget) const
{
    if (widgetsAreGrandchildren) {
        const Ref<Graphic> graphic = widget ? widget->object()->getComponent<Graphic>() : nullptr;
        return graphic && !graphic->enabled();
    }
    const Ref<CanvasGroup> group = widget ? widget->object()->getComponent<CanvasGroup>() : nullptr;
    return group && group->alpha() == 0;
}

bool HiddenUnderPanels::liesUnderAPanel(const Transform& widget) const
{
    for (const Ref<RectTransform>& panel : panels) {
        if (!panel || !panelShows(*panel)) continue;
        const Area square = areaOf(*panel);
        // The widget's own rectangle, and those of its shown parts: a marker's badge, its arrow and its distance.
        if (const Ref<RectTransform> rect = widget.object()->getComponent<RectTransform>();
            rect && areaOf(*rect).meets(square))
            return true;
        for (const Ref<Transform>& child : widget.children()) {
            if (!child->object()->activeSelf()) continue;
            const Ref<RectTransform> rect = child->object()->getComponent<RectTransform>();
            if (rect && areaOf(*rect).meets(square)) return true;
        }
    }
    return false;
}

void HiddenUnderPanels::apply()
{
    for (const Ref<Transform>& child : transform()->children()) {
        if (!widgetsAreGrandchildren) {
            apply(child);
            continue;
        }
        if (!child->object()->activeSelf()) continue;
        for (const Ref<Transform>& widget : child->children()) apply(widget);
    }
}

void HiddenUnderPanels::apply(const Ref<Transform>& widget)
{
    if (!widget->object()->activeSelf()) return;
    const bool hide = liesUnderAPanel(*widget);
    if (widgetsAreGrandchildren) {
        if (const Ref<Graphic> graphic = widget->object()->getComponent<Graphic>();
            graphic && graphic->enabled() == hide)
            graphic->setEnabled(!hide);
        return;
    }
    Ref<CanvasGroup> group = widget->object()->getComponent<CanvasGroup>();
    if (!group) {
        if (!hide) return;
        group = widget->object()->addComponent<CanvasGroup>();
    }
    const float alpha = hide ? 0.0f : 1.0f;
    if (group->alpha() != alpha) group->setAlpha(alpha);
}

void HiddenUnderPanels::onDisable()
{
    const auto showAgain = [this](const Ref<Transform>& widget) {
        if (widgetsAreGrandchildren) {
            if (const Ref<Graphic> graphic = widget->object()->getComponent<Graphic>()) graphic->setEnabled(true);
        } else if (const Ref<CanvasGroup> group = widget->object()->getComponent<CanvasGroup>()) {
            group->setAlpha(1);
        }
    };
    for (const Ref<Transform>& child : transform()->children()) {
        if (!widgetsAreGrandchildren) {
            showAgain(child);
            continue;
        }
        for (const Ref<Transform>& widget : child->children()) showAgain(widget);
    }
}

}
