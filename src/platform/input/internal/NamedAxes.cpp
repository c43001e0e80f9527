/*
 * Answers axis names from the current device state. `raw` reads keys, mouse and gamepads directly,
 * while `eased` differs only for "Horizontal" and "Vertical", whose values `ease` carries from
 * frame to frame. `ease` therefore has to run once a frame, after the events have been applied.
 */
#include "platform/input/internal/NamedAxes.h"

#include <charconv>

namespace Torvane {

namespace {

constexpr float keyEasingSpeed = 6;  ///< Axis units a second.
constexpr float mouseUnitsPerPixel = 0.1f;
constexpr float wheelUnitsPerNotch = 0.1f;
constexpr float gamepadDeadZone = 0.19f;

/// The gamepad's number follows the name.
struct GamepadAxisName {
    std::string_view name;
    GamepadAxis axis;
};

constexpr GamepadAxisName gamepadAxisNames[] = {
    {"Horizontal X", GamepadAxis::LeftX},
    {"Vertical Y", GamepadAxis::LeftY},
    {"Mouse X", GamepadAxis::RightX},
    {"Mouse Y", GamepadAxis::RightY},
    {"Left Trigger ", GamepadAxis::LeftTrigger},
    {"Right Trigger ", GamepadAxis::RightTrigger},
    {"DPad X", GamepadAxis::DPadX},
    {"DPad Y", GamepadAxis::DPadY},
};

Vec2 movementKeys(const DeviceState& devices)
{
    const auto either = [&](KeyCode letter, KeyCode arrow) {
        return devices.key(letter).held || devices.key(arrow).held ? 1.0f : 0.0f;
    };
    // Opposite keys cancel out, and D together with the right arrow still counts as 1. A diagonal
    // gives 1 on both axes, not a vector of length 1.
    return {either(KeyCode::D, KeyCode::RightArrow) - either(KeyCode::A, KeyCode::LeftArrow),
            either(KeyCode::W, KeyCode::UpArrow) - either(KeyCode::S, KeyCode::DownArrow)};
}

/// Exactly 0 near the rest position, and still reaching 1.
float withDeadZone(float value)
{
    // The travel beyond the dead zone is stretched over the whole range: -0.595 is (0.595 - 0.19)
    // / 0.81 = 0.5 of the way, and so gives -0.5.
    const float travel = Math::inverseLerp(gamepadDeadZone, 1, Math::abs(value));
    return travel == 0 ? 0 : Math::sign(value) * travel;
}

std::optional<float> gamepadAxis(const DeviceState& devices, std::string_view name)
{
    for (const GamepadAxisName& known : gamepadAxisNames) {
        if (!name.starts_with(known.name)) continue;

        int number = 1;
        const char* digits = name.data() + known.name.size();
        const char* end = name.data() + name.size();
        // Without digits nothing is parsed and the number stays 1, so "DPad X" and "DPad X1" are
        // the same axis. Trailing text makes the name unknown.
        if (std::from_chars(digits, end, number).ptr != end) return std::nullopt;
        return withDeadZone(devices.gamepad(number).axes[static_cast<int>(known.axis)]);
    }
    return std::nullopt;
}

}

void NamedAxes::ease(const DeviceState& devices, float deltaTime)
{
    const Vec2 target = movementKeys(devices);
    for (int axis = 0; axis < 2; ++axis) {
        // Turning round starts from 0 at once: at 0.5 with the opposite key held, a frame of 0.1 s
        // gives -0.6. Letting go makes the product 0, so the value eases back instead.
        const bool reversing = target[axis] * easedKeys_[axis] < 0;
        const float from = reversing ? 0 : easedKeys_[axis];
        easedKeys_[axis] = Math::moveTowards(from, target[axis], keyEasingSpeed * deltaTime);
    }
}

std::optional<float> NamedAxes::eased(const DeviceState& devices, std::string_view name) const
{
    if (name == "Horizontal") return easedKeys_.x;
    if (name == "Vertical") return easedKeys_.y;
    return raw(devices, name);
}

std::optional<float> NamedAxes::raw(const DeviceState& devices, std::string_view name)
{
    if (name == "Horizontal") return movementKeys(devices).x;
    if (name == "Vertical") return movementKeys(devices).y;
    // The bare name must be caught here, before `gamepadAxis`, which would read it as the right
    // stick of gamepad 1. "Mouse X2" does get there.
    if (name == "Mouse X") return devices.mouseMotion.x * mouseUnitsPerPixel;
    if (name == "Mouse Y") return devices.mouseMotion.y * mouseUnitsPerPixel;
    if (name == "Mouse ScrollWheel") return devices.mouseScroll.y * wheelUnitsPerNotch;
    return gamepadAxis(devices, name);
}

}
