#pragma once

#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"
#include "platform/math/Vec3.h"

#include <optional>
#include <string>
#include <variant>

namespace Torvane {

/// Gamepads are numbered from 1 to this.
constexpr int maxGamepads = 8;

enum class GamepadButton { A, B, X, Y, LeftBumper, RightBumper, Back, Start, LeftStickClick, RightStickClick };
constexpr int gamepadButtonCount = 10;

/// Sticks run from -1 to 1, right and up being positive; triggers from 0 to 1. On the D-pad, *down* is positive.
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, DPadX, DPadY };
constexpr int gamepadAxisCount = 8;

/// A key or a mouse button. Going down while it is down is a repeat.
struct KeyEvent {
    KeyCode key = KeyCode::None;
    bool down = false;
};

struct TextEvent {
    std::string text;
};

/// In pixels, y up.
struct MouseMoveEvent {
    Vec2 motion;
    std::optional<Vec2> position;  ///< Without it, the cursor moves by the motion.
};

struct MouseScrollEvent {
    Vec2 notches;
};

/// A finger that begins, moves, ends or is cancelled.
struct TouchEvent {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
};

struct TiltEvent {
    Vec3 acceleration;
};

struct GamepadConnectionEvent {
    int gamepad = 1;
    std::string name;  ///< Empty when it is unplugged.
};

struct GamepadButtonEvent {
    int gamepad = 1;
    GamepadButton button = GamepadButton::A;
    bool down = false;
};

struct GamepadAxisEvent {
    int gamepad = 1;
    GamepadAxis axis = GamepadAxis::LeftX;
    float value = 0;
};

struct FocusEvent {
    bool focused = true;
};

/// Something that a device did. The window, scripts and tests all post these to the `InputSystem`.
using DeviceEvent = std::variant<KeyEvent, TextEvent, MouseMoveEvent, MouseScrollEvent, TouchEvent, TiltEvent,
                                 GamepadConnectionEvent, GamepadButtonEvent, GamepadAxisEvent, FocusEvent>;

/// The event for a key or button named as `Input::key` names them; none for an unknown name.
std::optional<DeviceEvent> namedButtonEvent(std::string_view name, bool down);

/// Reads "joystick 2 button 0"; none for any other name, or for numbers that no gamepad has.
std::optional<GamepadButtonEvent> parseGamepadButton(std::string_view name);

/// `Mouse0` for 0, and so on; `None` for a button that no mouse has.
KeyCode mouseButtonKey(int button);

}
