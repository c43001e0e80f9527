#pragma once

namespace Torvane {

/// Moves and clicks the mouse cursor as the user would. Positions are pixels from the screen's TOP left corner.
class MouseOperations {
public:
    enum class MouseEventFlags {
        Move = 1,
        LeftDown = 2,
        LeftUp = 4,
        RightDown = 8,
        RightUp = 16,
        MiddleDown = 32,
        MiddleUp = 64,
        Absolute = 32768,
    };

    struct MousePoint {
        int X = 0;
        int Y = 0;
    };

    /// Presses or releases buttons where the cursor is.
    static void MouseEvent(MouseEventFlags value);
    static void SetCursorPosition(int x, int y);
    static void SetCursorPosition(MousePoint point);
    static MousePoint GetCursorPosition();
};

}
