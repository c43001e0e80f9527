#pragma once

#include "platform/core.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

namespace Torvane {

/// The state of the keyboard, mouse, gamepads and touch screen. It changes only at the start of a frame.
class Input {
public:
    // Keys and buttons: held; went down this frame; went up this frame.
    static bool key(KeyCode key);
    static bool keyDown(KeyCode key);
    static bool keyUp(KeyCode key);

    // The same by name: a key code's name in any letter case, "0" to "9", or "joystick 1 button 0" for a button
    // of one gamepad (gamepads count from 1). A name that means nothing is never pressed.
    static bool key(std::string_view name);
    static bool keyDown(std::string_view name);
    static bool keyUp(std::string_view name);

    /// Went down this frame, or repeats because it is held. For editing text.
    static bool keyRepeat(KeyCode key);
    /// The text typed this frame, in UTF-8, without control characters.
    static const std::string& typedText();

    /// Some key or button is held, or a finger is on the screen.
    static bool anyKey();
    /// Some key or button went down this frame, or a finger did.
    static bool anyKeyDown();

    /// A named axis; docs/input.md lists them. An unknown name is a fault.
    /// "Horizontal" and "Vertical" ease towards their keys' value, in unscaled time.
    static float axis(std::string_view name);
    /// The same without the easing.
    static float axisRaw(std::string_view name);

    // The mouse. Button 0 is the left one, 1 the right, 2 the middle.
    static bool mouseButton(int button);
    static bool mouseButtonDown(int button);
    static bool mouseButtonUp(int button);
    /// Pixels from the bottom left corner; the screen's centre while the cursor is locked.
    /// On a phone it follows the first finger.
    static Vec2 mousePosition();
    /// Wheel notches turned this frame; y is positive away from the user.
    static Vec2 mouseScroll();

    // Fingers, oldest first. A bad index is a fault.
    static int touchCount();
    static Touch touch(int index);

    /// What the phone's accelerometer feels, in g: (0, -1, 0) held upright, (0, 0, -1) lying face up.
    static Vec3 acceleration();

    /// Entry 0 names gamepad 1. A gamepad that was unplugged before a later one leaves an empty name.
    static const List<std::string>& gamepadNames();
};

}
