#pragma once
#include "platform/core.h"

namespace Torvane {

/// The name of a key or a gamepad button as the player reads it on his keyboard or pad: "`" for "BackQuote", "Left
/// Shift" for "LeftShift", "7" for "Alpha7", "LB" for "LeftBumper". Takes a key code's name or a gamepad button's, as
/// the input map keeps them; any other text comes back as it was given.
std::string keyNameOnScreen(std::string_view name);

/// The key code's or gamepad button's name that `keyNameOnScreen` shows as this text; any other text comes back as it
/// was given, so that a name kept in the map is its own.
std::string keyNameFromScreen(std::string_view shown);

}
