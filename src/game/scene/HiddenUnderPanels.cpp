/*
 * Hides each active widget of its layer that meets a showing panel, and shows it again once clear.
 * Every pass first finds the settings frame of the driven vehicle, then walks the children or
 * grandchildren and tests each against that frame and the listed panels. Children are hidden
 * through a canvas group's alpha, grandchildren by disabling their graphic, and `isHidden` reads
 * those same two states.
 */
#include "game/scene/HiddenUnderPanels.h"

#include "character/controller/playerController.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/graphics/Graphic.h"
#include "ui/hud/ScreenArea.h"
#include "vehicles/panels/vehicleInterface.h"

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

Ref<RectTransform> HiddenUnderPanels::drivenVehiclesSettings()
{
    if (!driver || !driver->isPlayerDriving()) return nullptr;
    const Ref<SceneObject> vehicle = driver->getCurrentVehicle();
    // The component search runs only when the vehicle changes, as this is called in both update
    // and late update. A vehicle without the component is remembered too, with a null result.
    if (vehicle != vehicleSeen_) {
        vehicleSeen_ = vehicle;
        // Inactive objects are included because the result is cached, and the panel may be closed
        // when the vehicle is first seen.
        settings_ = vehicle ? vehicle->getComponentInChildren<vehicleInterface>(Inactive::include) : nullptr;
    }
    if (!settings_ || !settings_->interfaceCanvas || !settings_->interfaceCanvas->activeInHierarchy()) return nullptr;
    // The canvas covers the screen; its frame is the panel.
    for (const Ref<Transform>& child : settings_->interfaceCanvas->transform()->children()) {
        // The first active child with a rectangle is taken as the frame, so the order of the
        // canvas's children matters.
        if (!child->object()->activeSelf()) continue;
        if (const Ref<RectTransform> frame = child->object()->getComponent<RectTransform>()) return frame;
    }
    return nullptr;
}

bool HiddenUnderPanels::liesUnderAPanel(const Transform& widget) const
{
    const auto meets = [&widget](const RectTransform& panel) {
        const ScreenArea square = ScreenArea::of(panel);
        // The widget's own rectangle, and those of its shown parts: a marker's badge, its arrow and its distance.
        if (const Ref<RectTransform> rect = widget.object()->getComponent<RectTransform>();
            rect && ScreenArea::of(*rect).meets(square))
            return true;
        for (const Ref<Transform>& child : widget.children()) {
            if (!child->object()->activeSelf()) continue;
            const Ref<RectTransform> rect = child->object()->getComponent<RectTransform>();
            if (rect && ScreenArea::of(*rect).meets(square)) return true;
        }
        return false;
    };
    // Needs no test of whether it shows, since `drivenVehiclesSettings` returns null unless the
    // canvas is active.
    if (settingsFrame_ && meets(*settingsFrame_)) return true;
    for (const Ref<RectTransform>& panel : panels) {
        if (!panel || !panelShows(*panel)) continue;
        if (meets(*panel)) return true;
    }
    return false;
}

void HiddenUnderPanels::apply()
{
    // Must come before the walk, as `liesUnderAPanel` reads it for each widget.
    settingsFrame_ = drivenVehiclesSettings();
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
        // `enabled() == hide` holds just when the state is wrong: drawn but to be hidden, or
        // hidden but to be drawn.
        if (const Ref<Graphic> graphic = widget->object()->getComponent<Graphic>();
            graphic && graphic->enabled() == hide)
            graphic->setEnabled(!hide);
        return;
    }
    Ref<CanvasGroup> group = widget->object()->getComponent<CanvasGroup>();
    if (!group) {
        // A widget without a group has not been faded, so one is added only at the first hiding.
        if (!hide) return;
        group = widget->object()->addComponent<CanvasGroup>();
    }
    const float alpha = hide ? 0.0f : 1.0f;
    // The alpha is driven from here: a 0.5 set elsewhere on a clear widget becomes 1 at the next
    // pass.
    if (group->alpha() != alpha) group->setAlpha(alpha);
}

void HiddenUnderPanels::onDisable()
{
    // Inactive widgets are restored as well, unlike in `apply`: one hidden and then switched off
    // would otherwise return unseen, with no pass running to show it.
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
