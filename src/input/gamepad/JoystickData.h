#pragma once
#include <map>
#include <string>

namespace Torvane {

/// Tables from a gamepad's logical buttons to the engine's button numbers, by model of gamepad.
class JoystickData {
public:
    /// In the order of `inputManager::joystickButtons`.
    enum class ButtonTypes {
        A,
        B,
        X,
        Y,
        LeftBumper,
        RightBumper,
        Back,
        Start,
        LeftStickClick,
        RightStickClick,
        LeftDPadX,
        RightDPadX,
        TopDPadY,
        BottomDPadY,
        LeftTrigger,
        RightTrigger,
    };

    enum class AxisTypes { LEFT_HORIZONTAL, LEFT_VERTICAL, RIGHT_HORIZONTAL, RIGHT_VERTICAL, D_HORIZONTAL, D_VERTICAL };

    using ButtonMap = std::map<ButtonTypes, int>;
    /// By the name that a gamepad reports. The entry "default" serves for all others.
    using Register = std::map<std::string, ButtonMap, std::less<>>;

    static const ButtonMap joystick_default;
    static const Register register_default;
    static const Register register_windows;
    static const Register register_osx;
    static const Register register_linux;

    /// The engine's number for a button of that model; -1 when its map lacks the button.
    static int buttonNumber(const Register& models, std::string_view model, ButtonTypes button);
    /// The engine's name for a button of one gamepad.
    static std::string buttonString(int gamepadNumber, int buttonNumber);
};

}
