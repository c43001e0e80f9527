#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace Torvane {

/// A key, mouse button or gamepad button. A key that types a character has that character's code.
/// Bindings files store these names and numbers, so neither may change.
enum class KeyCode {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Pause = 19,
    Escape = 27,
    Space = 32,
    Quote = 39,
    Comma = 44,
    Minus,
    Period,
    Slash,

    // The digit row
    Alpha0 = 48,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,

    // Punctuation and letters
    Semicolon = 59,
    Equals = 61,
    LeftBracket = 91,
    Backslash,
    RightBracket,
    BackQuote = 96,
    A = 97,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Delete = 127,

    // The keypad
    Keypad0 = 256,
    Keypad1,
    Keypad2,
    Keypad3,
    Keypad4,
    Keypad5,
    Keypad6,
    Keypad7,
    Keypad8,
    Keypad9,
    KeypadPeriod,
    KeypadDivide,
    KeypadMultiply,
    KeypadMinus,
    KeypadPlus,
    KeypadEnter,
    KeypadEquals,

    // Navigation
    UpArrow = 273,
    DownArrow,
    RightArrow,
    LeftArrow,
    Insert,
    Home,
    End,
    PageUp,
    PageDown,

    // Function keys
    F1 = 282,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,

    // Locks and modifiers
    Numlock = 300,
    CapsLock,
    ScrollLock,
    RightShift,
    LeftShift,
    RightControl,
    LeftControl,
    RightAlt,
    LeftAlt,

    // Mouse buttons: left, right, middle, back, forward
    Mouse0 = 323,
    Mouse1,
    Mouse2,
    Mouse3,
    Mouse4,

    // The buttons of any gamepad, in the order of GamepadButton
    JoystickButton0 = 330,
    JoystickButton1,
    JoystickButton2,
    JoystickButton3,
    JoystickButton4,
    JoystickButton5,
    JoystickButton6,
    JoystickButton7,
    JoystickButton8,
    JoystickButton9,
};

/// Every key code in ascending order, `None` included.
std::span<const KeyCode> allKeyCodes();

/// The name as it is spelled above ("LeftShift"); empty for a number that is no key code.
std::string_view keyCodeName(KeyCode key);

/// The key of that name, in any letter case. A lone digit names a key of the digit row.
std::optional<KeyCode> findKeyCode(std::string_view name);

}
