#include "game/scene/HiddenUnderPanels.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/graphics/Graphic.h"
#include "ui/hud/ScreenArea.h"

namespace Torvane {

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
        const ScreenArea square = ScreenArea::of(*panel);
        // The widget's own rectangle, and those of its shown parts: a marker's badge, its arrow and its distance.
        if (const Ref<RectTransform> rect = widget.object()->getComponent<RectTransform>();
            rect && ScreenArea::of(*rect).meets(square))
            return true;
        for (const Ref<Transform>& child : widget.children()) {
            if (!child->object()->activeSelf()) continue;
            const Ref<RectTransform> rect = child->object()->getComponent<RectTransform>();
            if (rect && ScreenArea::of(*rect).meets(square)) return true;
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
