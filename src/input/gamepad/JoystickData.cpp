/*
 * Builds the button tables and looks up numbers in them. A model without an entry of its own falls
 * back to "default", and the number found can then be put into the engine's button name.
 */
#include "input/gamepad/JoystickData.h"

#include "platform/gameplay.h"

namespace Torvane {
namespace {

JoystickData::ButtonMap eachToItsOwnNumber()
{
    JoystickData::ButtonMap map;
    // Relies on the enum running without gaps from A, 0, to RightTrigger, 15.
    for (int number = 0; number <= static_cast<int>(JoystickData::ButtonTypes::RightTrigger); ++number)
        map[static_cast<JoystickData::ButtonTypes>(number)] = number;
    return map;
}

}

// Has to stay above the registers, which copy it while they are initialised in this order.
const JoystickData::ButtonMap JoystickData::joystick_default = eachToItsOwnNumber();
const JoystickData::Register JoystickData::register_default{{"default", joystick_default}};
const JoystickData::Register JoystickData::register_windows{{"default", joystick_default}};
const JoystickData::Register JoystickData::register_osx;
const JoystickData::Register JoystickData::register_linux;

int JoystickData::buttonNumber(const Register& models, std::string_view model, ButtonTypes button)
{
    auto map = models.find(model);
    if (map == models.end()) map = models.find("default");
    // An empty register has no default either, so each button gives -1.
    if (map == models.end()) return -1;

    const auto entry = map->second.find(button);
    return entry == map->second.end() ? -1 : entry->second;
}

std::string JoystickData::buttonString(int gamepadNumber, int buttonNumber)
{
    return "joystick " + toText(gamepadNumber) + " button " + toText(buttonNumber);
}

}
