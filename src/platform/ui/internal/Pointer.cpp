/*
 * Turns positions and button changes into enter, exit, press, click, drag and drop callbacks. One
 * event record is carried through them all and holds what is hovered, pressed and dragged. A move
 * refreshes the hovered object first, and presses, scrolls and drops then take their targets from
 * it, so the pointer has to be moved before it is pressed or released.
 */
#include "platform/ui/internal/Pointer.h"

#include "platform/input/Screen.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/internal/dispatch.h"

namespace Torvane {
namespace {

/// How far a press may wander and still be a click, in screen heights.
constexpr float dragThreshold = 0.014f;

Ref<SceneObject> findPressHandler(Ref<SceneObject> object)
{
    return findHandler(object, {Callback::onPointerDown, Callback::onPointerUp, Callback::onPointerClick});
}

bool contains(const std::vector<Ref<SceneObject>>& objects, Ref<SceneObject> wanted)
{
    return std::find(objects.begin(), objects.end(), wanted) != objects.end();
}

}

void Pointer::begin(int id, Vec2 position)
{
    event_ = {.pointerId = id, .position = position};
    inUse_ = true;
}

void Pointer::moveTo(Vec2 position)
{
    event_.delta = position - event_.position;
    event_.position = position;
    hover(Widgets::objectAt(position));
    if (down_ && event_.delta != Vec2::zero) drag();
}

void Pointer::press()
{
    // Finishes a press that is still held, so that its handlers get their closing events; does
    // nothing otherwise.
    release();
    down_ = true;
    event_.pressPosition = event_.position;
    event_.pressed = findPressHandler(event_.hovered);
    draggable_ = findHandler(event_.hovered, {Callback::onBeginDrag, Callback::onDrag, Callback::onEndDrag});

    // Pressing anything but the selected widget clears the selection, before the pressed widget
    // hears of it and may select itself.
    if (event_.pressed != Widgets::selected()) Widgets::select(nullptr);
    dispatch(event_.pressed, Callback::onPointerDown, event_);
}

void Pointer::release()
{
    letGo(true);
}

void Pointer::scroll(Vec2 notches)
{
    event_.scrollDelta = notches;
    dispatch(findHandler(event_.hovered, {Callback::onScroll}), Callback::onScroll, event_);
    event_.scrollDelta = Vec2::zero;
}

void Pointer::end()
{
    letGo(false);
    hover(nullptr);
    inUse_ = false;
}

void Pointer::hover(Ref<SceneObject> target)
{
    event_.hovered = target;
    std::swap(entered_, previouslyEntered_);
    entered_.clear();
    // The target and its ancestors, innermost first. Moving from a button to the panel that holds
    // it sends an exit to the button alone, as the panel is in both lists.
    for (; target; target = parentOf(target)) entered_.push_back(target);

    for (Ref<SceneObject> object : previouslyEntered_) {
        if (!contains(entered_, object)) dispatch(object, Callback::onPointerExit, event_);
    }
    for (Ref<SceneObject> object : entered_) {
        if (!contains(previouslyEntered_, object)) dispatch(object, Callback::onPointerEnter, event_);
    }
}

void Pointer::drag()
{
    if (!event_.dragged) {
        if (!draggable_ || !hasDragStarted()) return;

        event_.dragged = draggable_;
        // The drag takes the press over from another widget, such as a row inside a scrolled list:
        // that one gets its pointer-up now and no click later.
        if (event_.pressed != event_.dragged) {
            dispatch(event_.pressed, Callback::onPointerUp, event_);
            event_.pressed = nullptr;
        }
        dispatch(event_.dragged, Callback::onBeginDrag, event_);
    }
    dispatch(event_.dragged, Callback::onDrag, event_);
}

bool Pointer::hasDragStarted() const
{
    // A slider or stick follows at once, as there is no other widget's click to spoil.
    if (draggable_ == event_.pressed) return true;
    // On a screen 1000 pixels high, the pointer must be more than 14 pixels from where it was
    // pressed.
    return Vec2::distance(event_.position, event_.pressPosition) > dragThreshold * Screen::height();
}

void Pointer::letGo(bool completed)
{
    // Cleared before any callback, so a second call for the same press does nothing.
    if (!std::exchange(down_, false)) return;

    dispatch(event_.pressed, Callback::onPointerUp, event_);
    // A click needs the release to resolve to the same handler as the press, though the object
    // right under the pointer may differ.
    if (completed && findPressHandler(event_.hovered) == event_.pressed) {
        dispatch(event_.pressed, Callback::onPointerClick, event_);
    }
    if (completed && event_.dragged)
        dispatch(findHandler(event_.hovered, {Callback::onDrop}), Callback::onDrop, event_);
    // Comes after the drop, and the dragged object is cleared only afterwards, so both callbacks
    // can still read it from the event.
    dispatch(event_.dragged, Callback::onEndDrag, event_);

    event_.pressed = nullptr;
    event_.dragged = nullptr;
}

}
