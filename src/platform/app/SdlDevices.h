#pragma once

#include "platform/input/internal/DeviceEvent.h"

#include <SDL.h>

#include <array>

namespace Torvane {

class InputSystem;

/// Opens gamepads and the accelerometer, and turns SDL's input events into device events.
class SdlDevices {
public:
    explicit SdlDevices(InputSystem& input);
    ~SdlDevices();
    SdlDevices(const SdlDevices&) = delete;
    SdlDevices& operator=(const SdlDevices&) = delete;

    /// `pixelsPerPoint` converts SDL's mouse positions; it is above 1 on dense displays.
    void translate(const SDL_Event& event, float pixelsPerPoint);

private:
    static constexpr int maxFingers = 10;

    void translateMouseMotion(const SDL_MouseMotionEvent& event, float pixelsPerPoint);
    void translateMouseButton(const SDL_MouseButtonEvent& event, float pixelsPerPoint);
    void translateFinger(const SDL_TouchFingerEvent& event);
    void translateTilt(const SDL_SensorEvent& event);
    void translateGamepadButton(const SDL_ControllerButtonEvent& event);
    void translateGamepadAxis(const SDL_ControllerAxisEvent& event);

    void connectGamepad(int deviceIndex);
    void disconnectGamepad(SDL_JoystickID id);
    /// From 1; 0 for a gamepad that is not open.
    int gamepadNumber(SDL_JoystickID id) const;

    InputSystem& input_;
    std::array<SDL_GameController*, maxGamepads> gamepads_{};
    std::array<std::optional<SDL_FingerID>, maxFingers> fingers_;  ///< SDL's id for each of ours.
    SDL_Sensor* accelerometer_ = nullptr;
};

}
