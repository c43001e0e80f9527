/*
 * Posts mouse button events and moves or reads the cursor, in coordinates whose y counts down from
 * the top, while the engine's counts up from the bottom.
 */
#include "input/gamepad/MouseOperations.h"

#include "platform/gameplay.h"

namespace Torvane {

void MouseOperations::MouseEvent(MouseEventFlags value)
{
    // Down goes before up, so a value with both flags of a button makes a full click.
    const auto post = [&](int button, MouseEventFlags down, MouseEventFlags up) {
        if (static_cast<int>(value) & static_cast<int>(down)) Cursor::postButton(button, true);
        if (static_cast<int>(value) & static_cast<int>(up)) Cursor::postButton(button, false);
    };
    post(0, MouseEventFlags::LeftDown, MouseEventFlags::LeftUp);
    post(1, MouseEventFlags::RightDown, MouseEventFlags::RightUp);
    post(2, MouseEventFlags::MiddleDown, MouseEventFlags::MiddleUp);
}

void MouseOperations::SetCursorPosition(int x, int y)
{
    // On a screen 1080 high, y 0 becomes 1079; GetCursorPosition applies the same flip to get
    // back.
    Cursor::warp(Vec2(x, Screen::height() - 1 - y));
}

void MouseOperations::SetCursorPosition(MousePoint point)
{
    SetCursorPosition(point.X, point.Y);
}

MouseOperations::MousePoint MouseOperations::GetCursorPosition()
{
    const Vec2 position = Input::mousePosition();
    return {Math::toInt(position.x), Screen::height() - 1 - Math::toInt(position.y)};
}

}
