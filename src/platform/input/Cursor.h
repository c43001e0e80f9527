#pragma once

#include "platform/math/Vec2.h"

namespace Torvane {

enum class CursorLockMode {
    None,
    Locked,  ///< Hidden at the screen's centre; the mouse only gives motion.
    Confined,  ///< Cannot leave the window.
};

/// The mouse cursor. `Input::mousePosition` tells where it is.
class Cursor {
public:
    static bool visible();
    static void setVisible(bool visible);

    static CursorLockMode lockMode();
    static void setLockMode(CursorLockMode mode);

    /// Puts an unlocked cursor at the nearest pixel inside the screen (from the bottom left corner), at once.
    /// The mouse axes do not count this as motion.
    static void warp(Vec2 position);

    /// Presses or releases a mouse button as the user would; it is seen in the next frame.
    static void postButton(int button, bool down);
};

}
