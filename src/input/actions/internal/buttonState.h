#pragma once
#include "input/actions/inputManager.h"

namespace Torvane {

/// Whether a key, given by code or by name, is held, pressed or released. False for the wheel's types.
template <class Key> bool isKeyInState(Key key, inputManager::buttonType type)
{
    using enum inputManager::buttonType;
    if (type == getKey) return Input::key(key);
    if (type == getKeyDown) return Input::keyDown(key);
    return type == getKeyUp && Input::keyUp(key);
}

/// The word of a diagnostic print that goes with the type.
inline std::string_view labelFor(inputManager::buttonType type, const char* held, const char* down, const char* up)
{
    using enum inputManager::buttonType;
    return type == getKeyDown ? down : type == getKeyUp ? up : held;
}

inline std::string_view keyLabel(inputManager::buttonType type)
{
    return labelFor(type, "Get Key: ", "Get Key Down: ", "Get Key Up: ");
}

inline bool isAxisButton(inputManager::joystickButtons button)
{
    return button >= inputManager::joystickButtons::LeftDPadX && button <= inputManager::joystickButtons::RightTrigger;
}

}
