/*
 * Turns names and mouse button numbers into events and key codes. A name is tried first as a
 * button of a numbered gamepad and only then as a key code, so both spellings end in a
 * `DeviceEvent`.
 */
#include "platform/input/internal/DeviceEvent.h"

#include <charconv>

namespace Torvane {

namespace {

/// Takes a label and the number after it off the front of the text.
std::optional<int> takeLabelledNumber(std::string_view& text, std::string_view label)
{
    // Failure leaves the text as it was; success leaves only what follows the number.
    if (!text.starts_with(label)) return std::nullopt;

    int number = 0;
    const auto [end, error] = std::from_chars(text.data() + label.size(), text.data() + text.size(), number);
    if (error != std::errc()) return std::nullopt;

    text.remove_prefix(end - text.data());
    return number;
}

}

std::optional<GamepadButtonEvent> parseGamepadButton(std::string_view name)
{
    const auto gamepad = takeLabelledNumber(name, "joystick ");
    if (!gamepad || *gamepad < 1 || *gamepad > maxGamepads) return std::nullopt;

    const auto button = takeLabelledNumber(name, " button ");
    // "joystick 2 button 0" has shrunk to " button 0" and now to nothing; leftover text, as in
    // "joystick 2 button 0x", makes the name invalid.
    if (!button || *button < 0 || *button >= gamepadButtonCount || !name.empty()) return std::nullopt;

    return GamepadButtonEvent{.gamepad = *gamepad, .button = static_cast<GamepadButton>(*button)};
}

std::optional<DeviceEvent> namedButtonEvent(std::string_view name, bool down)
{
    if (auto event = parseGamepadButton(name)) {
        event->down = down;
        return *event;
    }

    const auto key = findKeyCode(name);
    if (!key) return std::nullopt;

    // Codes from `JoystickButton0` up go to gamepad 1: `JoystickButton0` + 3 gives its button 3,
    // `Y`.
    const int gamepadButton = static_cast<int>(*key) - static_cast<int>(KeyCode::JoystickButton0);
    if (gamepadButton >= 0) return GamepadButtonEvent{1, static_cast<GamepadButton>(gamepadButton), down};
    return KeyEvent{*key, down};
}

KeyCode mouseButtonKey(int button)
{
    constexpr int first = static_cast<int>(KeyCode::Mouse0);
    constexpr int last = static_cast<int>(KeyCode::Mouse4);
    return button >= 0 && button <= last - first ? static_cast<KeyCode>(first + button) : KeyCode::None;
}

}
