#pragma once

#include "platform/core.h"
#include "platform/input/internal/DeviceEvent.h"

#include <array>
#include <vector>

namespace Torvane {

struct ButtonState {
    bool held = false;
    bool wentDown = false;
    bool wentUp = false;
    bool repeated = false;

    void set(bool down);
    void beginFrame() { wentDown = wentUp = repeated = false; }
    /// Whether this would be its second change of the frame.
    bool wouldChangeAgain(bool down) const { return down != held && (wentDown || wentUp); }
};

struct GamepadState {
    std::array<ButtonState, gamepadButtonCount> buttons;
    std::array<float, gamepadAxisCount> axes{};
};

/// What the devices' events add up to in one frame.
class DeviceState {
public:
    Vec2 mousePosition;
    Vec2 mouseMotion;
    Vec2 mouseScroll;
    std::string typedText;
    std::vector<Touch> touches;
    Vec3 acceleration;
    List<std::string> gamepadNames;
    bool focused = true;

    /// Forgets what lasts only one frame.
    void beginFrame();

    /// Whether the event would hide something that has happened in this frame, as a release would hide its press.
    bool mustWait(const DeviceEvent& event) const;
    void apply(const DeviceEvent& event);

    ButtonState key(KeyCode key) const;
    /// By the names that `Input::key` takes.
    ButtonState key(std::string_view name) const;
    /// Every key and button, and the touch screen, taken as one.
    ButtonState anyKey() const;
    /// From 1. A gamepad that does not exist is at rest.
    const GamepadState& gamepad(int number) const;

private:
    /// Gamepad buttons are kept with their gamepads.
    static constexpr int keyCount = static_cast<int>(KeyCode::JoystickButton0);

    void take(const KeyEvent& event);
    void take(const TextEvent& event);
    void take(const MouseMoveEvent& event);
    void take(const MouseScrollEvent& event);
    void take(const TouchEvent& event);
    void take(const TiltEvent& event);
    void take(const GamepadConnectionEvent& event);
    void take(const GamepadButtonEvent& event);
    void take(const GamepadAxisEvent& event);
    void take(const FocusEvent& event);

    ButtonState gamepadButton(int number, GamepadButton button) const;
    bool mouseButtonChanged() const;
    bool touchMustWait(const TouchEvent& event) const;

    std::array<ButtonState, keyCount> keys_;
    std::array<GamepadState, maxGamepads> gamepads_;
};

}
