/*
 * Keeps the cursor's visibility and lock mode in the current `Host`, and passes moves and button
 * presses to the input system.
 */
#include "platform/input/Cursor.h"

#include "platform/input/Input.h"
#include "platform/input/internal/Host.h"
#include "platform/input/internal/InputSystem.h"

namespace Torvane {

bool Cursor::visible()
{
    return Host::current().cursorVisible;
}

void Cursor::setVisible(bool visible)
{
    Host::current().cursorVisible = visible;
}

CursorLockMode Cursor::lockMode()
{
    return Host::current().cursorLockMode;
}

void Cursor::setLockMode(CursorLockMode mode)
{
    Host::current().cursorLockMode = mode;
}

void Cursor::warp(Vec2 position)
{
    // An infinite or NaN position has no nearest pixel.
    if (lockMode() == CursorLockMode::Locked || !position.isFinite()) return;

    InputSystem::current().placeCursor(position);
    // Read back after the move, so that the request holds the position the devices now report, not
    // the raw argument.
    Host::current().requestedCursorPosition = Input::mousePosition();
}

void Cursor::postButton(int button, bool down)
{
    InputSystem::current().post(KeyEvent{mouseButtonKey(button), down});
}

}
