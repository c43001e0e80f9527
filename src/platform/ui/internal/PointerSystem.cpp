/*
 * Feeds the mouse and then each touch into pointer records once a frame. A record is looked up by
 * id, begun if there is none, moved, and only then pressed or released, because a press acts on
 * what the move found under it. Ended records stay in the list for reuse.
 */
#include "platform/ui/internal/PointerSystem.h"

#include "platform/input/Application.h"
#include "platform/input/Cursor.h"
#include "platform/input/Input.h"

namespace Torvane {
namespace {

constexpr int leftButton = 0;

/// On a phone the mouse position only trails the last finger, and must not keep hovering where that was lifted.
bool isMousePointing()
{
    if (Cursor::lockMode() == CursorLockMode::Locked || Input::touchCount() > 0) return false;
    // The frame in which the button goes up still counts, so the release can complete a click
    // before the mouse is ended on a later frame.
    return !Application::isPhone() || Input::mouseButton(leftButton) || Input::mouseButtonUp(leftButton);
}

}

bool PointerSystem::isOverWidget(std::optional<int> pointerId) const
{
    return std::ranges::any_of(pointers_, [&](const Pointer& pointer) {
        // Without an id, each pointer is compared with its own. Ended records need no check, since
        // ending clears what they hover.
        return pointer.isOverWidget() && pointer.id() == pointerId.value_or(pointer.id());
    });
}

void PointerSystem::beginFrame()
{
    followMouse();
    for (int index = 0; index < Input::touchCount(); ++index) followFinger(Input::touch(index));
}

void PointerSystem::followMouse()
{
    if (!isMousePointing()) {
        // Ending rather than releasing: a press interrupted by a touch or a locked cursor gives no
        // click.
        if (Pointer* mouse = find(PointerEvent::mouseId)) mouse->end();
        return;
    }

    Pointer& mouse = findOrBegin(PointerEvent::mouseId, Input::mousePosition());
    mouse.moveTo(Input::mousePosition());
    if (Input::mouseButtonDown(leftButton)) mouse.press();
    // Runs on each frame with the button up, and has an effect only after a press. A button that
    // went down and up within one frame is pressed above and released here.
    if (!Input::mouseButton(leftButton)) mouse.release();
    if (Input::mouseScroll() != Vec2::zero) mouse.scroll(Input::mouseScroll());
}

void PointerSystem::followFinger(const Touch& touch)
{
    Pointer& finger = findOrBegin(touch.fingerId, touch.position);
    finger.moveTo(touch.position);
    if (touch.phase == TouchPhase::Began) finger.press();
    if (touch.phase == TouchPhase::Ended) finger.release();
    // A finger that ended has been released above and may have clicked; a cancelled one comes
    // straight here and cannot.
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) finger.end();
}

Pointer* PointerSystem::find(int id)
{
    for (Pointer& pointer : pointers_) {
        if (pointer.inUse() && pointer.id() == id) return &pointer;
    }
    return nullptr;
}

Pointer& PointerSystem::findOrBegin(int id, Vec2 position)
{
    if (Pointer* known = find(id)) return *known;

    const auto spare = std::ranges::find(pointers_, false, &Pointer::inUse);
    // Adding a record may move the others, so a reference from here holds only until the next new
    // pointer.
    Pointer& pointer = spare != pointers_.end() ? *spare : pointers_.emplace_back();
    pointer.begin(id, position);
    return pointer;
}

}
