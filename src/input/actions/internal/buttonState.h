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

/// What follows "Key" in the diagnostic prints.
inline std::string_view stateSuffix(inputManager::buttonType type)
{
    using enum inputManager::buttonType;
    return type == getKeyDown ? " Down" : type == getKeyUp ? " Up" : "";
}

inline bool isAxisButton(inputManager::joystickButtons button)
{
    return button >= inputManager::joystickButtons::LeftDPadX && button <= inputManager::joystickButtons::RightTrigger;
}

}
