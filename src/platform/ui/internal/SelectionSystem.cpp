#include "platform/ui/internal/SelectionSystem.h"

#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/controls/Selectable.h"
#include "platform/ui/internal/dispatch.h"

namespace Torvane {
namespace {

constexpr float stickThreshold = 0.5f;
constexpr float firstRepeatDelay = 0.4f;
constexpr float repeatDelay = 0.12f;

// What makes a neighbour seem further away, besides the gap to it in the direction of the move.
constexpr float sidewaysGapWeight = 3;
constexpr float offCenterWeight = 0.1f;

float gamepadAxis(std::string_view name, int gamepad)
{
    return Input::axisRaw(fmt::format("{}{}", name, gamepad));
}

/// Up, down, left, right or zero, from the arrow keys and every gamepad's left stick and D-pad.
Vec2 readDirection()
{
    Vec2 sum(Input::key(KeyCode::RightArrow) - Input::key(KeyCode::LeftArrow),
             Input::key(KeyCode::UpArrow) - Input::key(KeyCode::DownArrow));
    for (int gamepad = 1; gamepad <= Input::gamepadNames().size(); ++gamepad) {
        sum.x += gamepadAxis("Horizontal X", gamepad) + gamepadAxis("DPad X", gamepad);
        sum.y += gamepadAxis("Vertical Y", gamepad) - gamepadAxis("DPad Y", gamepad);
    }
    if (sum.length() < stickThreshold) return Vec2::zero;
    return Math::abs(sum.x) > Math::abs(sum.y) ? Vec2(Math::sign(sum.x), 0) : Vec2(0, Math::sign(sum.y));
}

bool isSubmitPressed()
{
    return Input::keyDown(KeyCode::Return) || Input::keyDown(KeyCode::KeypadEnter) ||
           Input::keyDown(KeyCode::JoystickButton0);
}

Rect screenBounds(const Selectable& control, const Canvas& canvas)
{
    const std::array<Vec3, 4> corners = control.rectTransform()->worldCorners();
    const Vec2 first = canvas.worldToScreen(corners[0]);
    const Vec2 opposite = canvas.worldToScreen(corners[2]);
    return Rect::fromMinMax(Vec2::min(first, opposite), Vec2::max(first, opposite));
}

/// Another widget lies over the control's middle, as the pause menu's blur over the HUD's weapons bar: a click there
/// would not reach it. Its own parts and the panels that hold it do not count, so that a list's rows scrolled out of
/// its viewport can still be reached.
bool isCovered(const Selectable& control, const Canvas& canvas)
{
    const Ref<SceneObject> top = Widgets::objectAt(screenBounds(control, canvas).center());
    if (!top) return false;
    const Ref<Transform> over = top->transform();
    return !over->isChildOf(control.transform()) && !control.transform()->isChildOf(over);
}

/// Infinite for a rectangle that does not lie in that direction.
float moveCost(Rect from, Rect to, Vec2 direction)
{
    const int along = direction.x != 0 ? 0 : 1;
    const int across = 1 - along;
    const Vec2 offset = to.center() - from.center();
    if (Vec2::dot(offset, direction) <= from.size()[along] / 2) return Math::infinity;

    const Vec2 gap = Vec2::max(Vec2::abs(offset) - (from.size() + to.size()) / 2, Vec2::zero);
    return gap[along] + sidewaysGapWeight * gap[across] + offCenterWeight * Math::abs(offset[across]);
}

}

void SelectionSystem::select(Ref<SceneObject> object)
{
    if (object == selected_) return;

    dispatchSelection(std::exchange(selected_, object), false);
    // A listener may have selected something else meanwhile.
    if (object == selected_) dispatchSelection(object, true);
}

void SelectionSystem::beginFrame()
{
    handOnFromHiddenControl();
    if (const Vec2 step = takeStep(); step != Vec2::zero) {
        const Selectable* from = selectedControl();
        const bool fromAControl = from && from->isUsable();
        const Ref<SceneObject> before = selected_;
        move(step);
        if (fromAControl || selected_ != before) pressTakenFrame_ = Time::frameCount();
    }
    if (!isSubmitPressed()) return;

    Selectable* control = selectedControl();
    // With nothing selected, A or Return presses where the menu starts, which is where the player looks first.
    if (!control) {
        control = findFirstSelected();
        if (!control) return;
        select(control->object());
    }
    if (control->isUsable()) {
        pressTakenFrame_ = Time::frameCount();
        guarded(*control, [&] { control->submit(); });
    }
}

void SelectionSystem::handOnFromHiddenControl()
{
    // A control hidden or switched off while it held the selection, as a menu's buttons are when a question takes
    // their place, hands it on to where the menu shown now starts: the control that A or Return presses is then the
    // one that shows it. Where no menu starts, it is kept, for the menu that shows it again.
    const Ref<Selectable> held = selected_ ? selected_->getComponent<Selectable>() : Ref<Selectable>();
    if (!held || held->isActiveAndEnabled()) return;
    if (Selectable* start = findFirstSelected()) select(start->object());
}

Vec2 SelectionSystem::takeStep()
{
    const Vec2 direction = readDirection();
    const bool isRepeat = direction == std::exchange(heldDirection_, direction);
    if (isRepeat && Time::unscaledNow() < nextStepTime_) return Vec2::zero;

    nextStepTime_ = Time::unscaledNow() + (isRepeat ? repeatDelay : firstRepeatDelay);
    return direction;
}

void SelectionSystem::move(Vec2 direction)
{
    Selectable* from = selectedControl();
    // With nothing selected, the first press moves on from where the menu starts, as if that had been selected, so
    // that three presses down reach the fourth row. Where nothing of the same menu lies that way, it stays there: a
    // press that the player made without seeing where it starts does not leave the menu for the HUD under it.
    if (!from) {
        from = findFirstSelected();
        if (!from) return;
        select(from->object());
        Selectable* to = findNeighbour(*from, direction);
        if (to && sameTopGroup(*from, *to)) select(to->object());
        return;
    }
    bool consumed = false;
    if (from->isUsable()) guarded(*from, [&] { consumed = from->consumeMove(direction); });
    if (consumed) return;

    if (Selectable* to = findNeighbour(*from, direction)) select(to->object());
}

/// Whether the two lie under the same child of their canvas: the same menu, panel or layer of the HUD.
bool SelectionSystem::sameTopGroup(const Selectable& one, const Selectable& other)
{
    const Ref<Canvas> canvas = Canvas::rootOf(one.transform());
    if (!canvas || canvas != Canvas::rootOf(other.transform())) return false;
    const auto topGroup = [&](Ref<Transform> at) {
        while (at->parent() && at->parent() != canvas->transform()) at = at->parent();
        return at;
    };
    return topGroup(one.transform()) == topGroup(other.transform());
}

Selectable* SelectionSystem::selectedControl() const
{
    Selectable* control = selected_ ? selected_->getComponent<Selectable>().get() : nullptr;
    return control && control->isActiveAndEnabled() ? control : nullptr;
}

bool SelectionSystem::canMoveTo(const Selectable& control) const
{
    if (!control.navigable || !control.isUsable() || (scope_ && !control.transform()->isChildOf(scope_))) return false;
    const Ref<Canvas> canvas = Canvas::rootOf(control.transform());
    return !canvas || !isCovered(control, *canvas);
}

Selectable* SelectionSystem::findFirstSelected() const
{
    // The latest to be enabled belongs to the menu that was opened last.
    const auto found = std::find_if(controls_.rbegin(), controls_.rend(), [&](const Selectable* control) {
        return control->firstSelected && canMoveTo(*control);
    });
    return found != controls_.rend() ? *found : nullptr;
}

Selectable* SelectionSystem::findNeighbour(const Selectable& from, Vec2 direction) const
{
    const Ref<Canvas> canvas = Canvas::rootOf(from.transform());
    if (!canvas) return nullptr;

    const Rect start = screenBounds(from, *canvas);
    Selectable* best = nullptr;
    float bestCost = Math::infinity;
    for (Selectable* control : controls_) {
        if (!canMoveTo(*control) || !control->transform()->isChildOf(canvas->transform())) continue;

        const float cost = moveCost(start, screenBounds(*control, *canvas), direction);
        if (cost < bestCost) {
            best = control;
            bestCost = cost;
        }
    }
    return best;
}

}
