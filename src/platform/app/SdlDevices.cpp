/*
 * Translates SDL events into the engine's own device events and posts them to the `InputSystem`
 * given at construction. `translate` is the entry point and sends each event to a helper by its
 * type. Two tables of slots carry state between events: one gives open gamepads their numbers, the
 * other gives touching fingers small ids. The mouse and touch helpers also depend on whether the
 * application counts as a phone, where the mouse's left button plays a finger and real mouse
 * events are not posted.
 */
#include "platform/app/SdlDevices.h"

#include "platform/app/SdlKeys.h"
#include "platform/input/input.h"
#include "platform/input/internal/InputSystem.h"

#include <algorithm>

namespace Torvane {

namespace {

/// The finger that the mouse plays when a desktop behaves as a phone.
constexpr int mouseFingerId = 0;

// SDL measures from the top in points, the result from the bottom in pixels. With a height of 600
// and a scale of 1, y = 0 becomes 599 and y = 599 becomes 0.
Vec2 screenPosition(int x, int y, float pixelsPerPoint)
{
    return {x * pixelsPerPoint, Screen::height() - 1 - y * pixelsPerPoint};
}

// SDL numbers the middle button before the right one, so the codes cannot be had by counting. A
// button without a code of its own gives `None`.
KeyCode keyOfMouseButton(int button)
{
    switch (button) {
    case SDL_BUTTON_LEFT: return KeyCode::Mouse0;
    case SDL_BUTTON_RIGHT: return KeyCode::Mouse1;
    case SDL_BUTTON_MIDDLE: return KeyCode::Mouse2;
    case SDL_BUTTON_X1: return KeyCode::Mouse3;
    case SDL_BUTTON_X2: return KeyCode::Mouse4;
    default: return KeyCode::None;
    }
}

TouchPhase phaseOf(const SDL_TouchFingerEvent& event)
{
    if (event.type == SDL_FINGERDOWN) return TouchPhase::Began;
    return event.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved;
}

// Opens the first accelerometer listed, which the caller must close. The result is null when there
// is none or it cannot be opened. The sensor subsystem has to be running, or SDL lists no sensors.
SDL_Sensor* openAccelerometer()
{
    for (int index = 0; index < SDL_NumSensors(); ++index) {
        if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL) return SDL_SensorOpen(index);
    }
    return nullptr;
}

}

SdlDevices::SdlDevices(InputSystem& input) : input_(input)
{
    // On a phone fingers are never a mouse; on a desktop's touch screen they are nothing else.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, Application::isPhone() ? "0" : "1");
    // SDL makes no touches out of the mouse. The mouse helpers below do that themselves, and with
    // both at work a click would arrive twice on a phone.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");

    // The game is playable without either, so a failure is not reported.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_InitSubSystem(SDL_INIT_SENSOR);
    accelerometer_ = openAccelerometer();
}

SdlDevices::~SdlDevices()
{
    // Devices are closed before their subsystems shut down, as the handles belong to those. Empty
    // slots are null and are skipped.
    for (SDL_GameController* gamepad : gamepads_) {
        if (gamepad) SDL_GameControllerClose(gamepad);
    }
    if (accelerometer_) SDL_SensorClose(accelerometer_);
    SDL_QuitSubSystem(SDL_INIT_SENSOR | SDL_INIT_GAMECONTROLLER);
}

void SdlDevices::translate(const SDL_Event& event, float pixelsPerPoint)
{
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: input_.post(KeyEvent{keyCodeOf(event.key.keysym), event.type == SDL_KEYDOWN}); break;
    case SDL_TEXTINPUT: input_.post(TextEvent{event.text.text}); break;

    case SDL_MOUSEMOTION: translateMouseMotion(event.motion, pixelsPerPoint); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: translateMouseButton(event.button, pixelsPerPoint); break;
    case SDL_MOUSEWHEEL: input_.post(MouseScrollEvent{{event.wheel.preciseX, event.wheel.preciseY}}); break;

    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: translateFinger(event.tfinger); break;
    case SDL_SENSORUPDATE: translateTilt(event.sensor); break;

    // Here `which` is an index into SDL's current device list, whereas in the other gamepad events
    // it is an instance id that lasts as long as the connection.
    case SDL_CONTROLLERDEVICEADDED: connectGamepad(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: disconnectGamepad(event.cdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: translateGamepadButton(event.cbutton); break;
    case SDL_CONTROLLERAXISMOTION: translateGamepadAxis(event.caxis); break;
    default: break;
    }
}

void SdlDevices::translateMouseMotion(const SDL_MouseMotionEvent& event, float pixelsPerPoint)
{
    const Vec2 position = screenPosition(event.x, event.y, pixelsPerPoint);
    if (!Application::isPhone()) {
        // SDL's y grows downwards, so the vertical movement changes sign to agree with the
        // position.
        input_.post(MouseMoveEvent{Vec2(event.xrel, -event.yrel), position});
    } else if (event.state & SDL_BUTTON_LMASK) {
        // A finger exists only between its press and its lift, so movement without the left button
        // held is dropped.
        input_.post(TouchEvent{mouseFingerId, TouchPhase::Moved, position});
    }
}

void SdlDevices::translateMouseButton(const SDL_MouseButtonEvent& event, float pixelsPerPoint)
{
    const bool down = event.state == SDL_PRESSED;
    if (!Application::isPhone()) {
        input_.post(KeyEvent{keyOfMouseButton(event.button), down});
    } else if (event.button == SDL_BUTTON_LEFT) {
        const TouchPhase phase = down ? TouchPhase::Began : TouchPhase::Ended;
        input_.post(TouchEvent{mouseFingerId, phase, screenPosition(event.x, event.y, pixelsPerPoint)});
    }
}

// Maps SDL's finger ids, which can be any number, to slots from 0. If ids 71 and 85 touch in that
// order, they become fingers 0 and 1; once 71 lifts, the next finger to land is 0 again.
void SdlDevices::translateFinger(const SDL_TouchFingerEvent& event)
{
    // Off a phone, the hint set in the constructor has SDL send touches as mouse events, so
    // posting them here would count them twice.
    if (!Application::isPhone()) return;

    const TouchPhase phase = phaseOf(event);
    // A landing finger looks for an empty slot, any other event for the slot that holds its id.
    const auto wanted = phase == TouchPhase::Began ? std::nullopt : std::optional(event.fingerId);
    const auto slot = std::find(fingers_.begin(), fingers_.end(), wanted);
    // With all slots taken a new finger gets none, and its later movement and lift find none
    // either, so the whole touch is ignored.
    if (slot == fingers_.end()) return;

    *slot = phase == TouchPhase::Ended ? std::nullopt : std::optional(event.fingerId);
    // SDL gives finger positions as fractions of the window from its top left: (0.25, 0.25) on a
    // screen of 800 by 600 becomes (200, 450).
    const Vec2 position(event.x * Screen::width(), (1 - event.y) * Screen::height());
    input_.post(TouchEvent{static_cast<int>(slot - fingers_.begin()), phase, position});
}

void SdlDevices::translateTilt(const SDL_SensorEvent& event)
{
    // SDL gives the force that holds the phone up, along the axes of its upright shape; the game is played sideways.
    const Vec3 pull = Vec3(event.data[0], event.data[1], event.data[2]) / -SDL_STANDARD_GRAVITY;
    // Turns the pull from the phone's axes to those of the picture. A phone on its side can read a
    // pull of (-1, 0, 0) in landscape and (1, 0, 0) when flipped; both come out as (0, -1, 0),
    // straight down the screen.
    switch (SDL_GetDisplayOrientation(0)) {
    case SDL_ORIENTATION_LANDSCAPE: input_.post(TiltEvent{{-pull.y, pull.x, pull.z}}); break;
    case SDL_ORIENTATION_LANDSCAPE_FLIPPED: input_.post(TiltEvent{{pull.y, -pull.x, pull.z}}); break;
    default: input_.post(TiltEvent{pull}); break;
    }
}

void SdlDevices::translateGamepadButton(const SDL_ControllerButtonEvent& event)
{
    const int gamepad = gamepadNumber(event.which);
    const bool down = event.state == SDL_PRESSED;
    const auto button = [&](GamepadButton which) { input_.post(GamepadButtonEvent{gamepad, which, down}); };
    // A direction of the d-pad is posted as an axis at its end, and letting go returns that axis
    // to 0.
    const auto dPad = [&](GamepadAxis axis, float side) {
        input_.post(GamepadAxisEvent{gamepad, axis, down ? side : 0});
    };

    switch (event.button) {
    case SDL_CONTROLLER_BUTTON_A: return button(GamepadButton::A);
    case SDL_CONTROLLER_BUTTON_B: return button(GamepadButton::B);
    case SDL_CONTROLLER_BUTTON_X: return button(GamepadButton::X);
    case SDL_CONTROLLER_BUTTON_Y: return button(GamepadButton::Y);
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return button(GamepadButton::LeftBumper);
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return button(GamepadButton::RightBumper);
    case SDL_CONTROLLER_BUTTON_BACK: return button(GamepadButton::Back);
    case SDL_CONTROLLER_BUTTON_START: return button(GamepadButton::Start);
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return button(GamepadButton::LeftStickClick);
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return button(GamepadButton::RightStickClick);
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return dPad(GamepadAxis::DPadX, -1);
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return dPad(GamepadAxis::DPadX, 1);
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return dPad(GamepadAxis::DPadY, -1);
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return dPad(GamepadAxis::DPadY, 1);
    default: return;
    }
}

void SdlDevices::translateGamepadAxis(const SDL_ControllerAxisEvent& event)
{
    const int gamepad = gamepadNumber(event.which);
    // Scales SDL's 16-bit reading so that 32767 becomes 1 and 16384 about 0.5. Triggers start from
    // 0 and so stay between 0 and 1.
    const float value = static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX;
    // The sign turns the sticks' vertical axes over, since SDL counts down as positive.
    const auto move = [&](GamepadAxis axis, float sign) { input_.post(GamepadAxisEvent{gamepad, axis, sign * value}); };

    switch (event.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: return move(GamepadAxis::LeftX, 1);
    case SDL_CONTROLLER_AXIS_LEFTY: return move(GamepadAxis::LeftY, -1);
    case SDL_CONTROLLER_AXIS_RIGHTX: return move(GamepadAxis::RightX, 1);
    case SDL_CONTROLLER_AXIS_RIGHTY: return move(GamepadAxis::RightY, -1);
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return move(GamepadAxis::LeftTrigger, 1);
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return move(GamepadAxis::RightTrigger, 1);
    default: return;
    }
}

// Takes the lowest free slot, so the other gamepads keep their numbers when one comes or goes.
// Nothing happens when all slots are taken or the device is already open.
void SdlDevices::connectGamepad(int deviceIndex)
{
    const auto slot = std::find(gamepads_.begin(), gamepads_.end(), nullptr);
    if (slot == gamepads_.end() || gamepadNumber(SDL_JoystickGetDeviceInstanceID(deviceIndex)) != 0) return;

    *slot = SDL_GameControllerOpen(deviceIndex);
    // A failed opening has stored null, which leaves the slot free for the next gamepad.
    if (!*slot) return;

    const char* name = SDL_GameControllerName(*slot);
    const int number = static_cast<int>(slot - gamepads_.begin()) + 1;
    // An empty name is how `disconnectGamepad` announces a removal, so a gamepad without a name
    // must be given one.
    input_.post(GamepadConnectionEvent{number, name && *name ? name : "Gamepad"});
}

void SdlDevices::disconnectGamepad(SDL_JoystickID id)
{
    const int number = gamepadNumber(id);
    if (number == 0) return;

    // Empties the slot in the same step as closing, so that `gamepadNumber` cannot query a closed
    // handle. The number is then free for another gamepad.
    SDL_GameControllerClose(std::exchange(gamepads_[number - 1], nullptr));
    input_.post(GamepadConnectionEvent{number, ""});
}

int SdlDevices::gamepadNumber(SDL_JoystickID id) const
{
    for (int slot = 0; slot < maxGamepads; ++slot) {
        SDL_GameController* gamepad = gamepads_[slot];
        if (gamepad && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gamepad)) == id) return slot + 1;
    }
    return 0;
}

}
