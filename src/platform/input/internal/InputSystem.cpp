#include "platform/input/internal/InputSystem.h"

#include "platform/input/input.h"
#include "platform/input/internal/sendToScene.h"
#include "platform/scene/internal/Runtime.h"

namespace Torvane {

void InputSystem::beginFrame()
{
    const bool hadFocus = devices_.focused;

    devices_.beginFrame();
    takePendingEvents();
    updateCursor();
    axes_.ease(devices_, Time::unscaledDelta());

    if (devices_.focused != hadFocus) announceFocus();
}

void InputSystem::placeCursor(Vec2 position)
{
    devices_.mousePosition = Vec2::max(Vec2::zero, Vec2::min(position, Screen::size() - Vec2::one));
}

void InputSystem::takePendingEvents()
{
    auto next = pending_.begin();
    while (next != pending_.end() && !devices_.mustWait(*next)) devices_.apply(*next++);
    pending_.erase(pending_.begin(), next);
}

void InputSystem::updateCursor()
{
    if (Application::isPhone()) {
        if (!devices_.touches.empty()) placeCursor(devices_.touches.front().position);
    } else {
        placeCursor(Cursor::lockMode() == CursorLockMode::Locked ? Screen::size() / 2 : devices_.mousePosition);
    }
}

void InputSystem::announceFocus() const
{
    const bool focused = devices_.focused;
    // An app in the background gets no time, a phone's sent away as a desktop's window that lost the focus: whatever
    // was under way waits for the user's return, from the next frame on.
    runtime().clock.inBackground = !focused;
    sendToScene(Callback::onApplicationFocus, &Component::onApplicationFocus, focused);
    if (Application::isPhone()) sendToScene(Callback::onApplicationPause, &Component::onApplicationPause, !focused);
}

}
