#pragma once

#include "platform/input/internal/DeviceEvent.h"
#include "support/TestWorld.h"

namespace Torvane {

/// Plays a test's world with the keyboard, the mouse, gamepads and fingers, by the road that real devices take.
/// Every action runs frames until the game has seen it: one for a change, two for a press and its release.
class TestUser {
public:
    explicit TestUser(TestWorld& world) : world_(world) {}

    // Keys and mouse buttons

    void keyDown(KeyCode key);
    void keyUp(KeyCode key);
    void press(KeyCode key);
    void hold(KeyCode key, TestWorld::Seconds duration);
    /// Of two opposite keys, holds the one that `value` (-1 to 1) leans to beyond 0.3, or neither. `held` is the one
    /// held so far, -1, 0 or 1, and follows: a key goes down or up only as the wish changes.
    void holdEither(KeyCode negative, KeyCode positive, int& held, float value);
    /// The text as typed characters, for input fields. No key goes down.
    void type(std::string text);

    // The mouse, in pixels from the bottom left corner

    /// Motion, as for looking around.
    void moveMouseBy(Vec2 pixels);
    void moveMouseTo(Vec2 position);
    void scroll(float notches);

    // The pointer: the mouse, or after `usePhone` a finger

    void clickAt(Vec2 position);
    /// Clicks the centre of the widget of that name or path. Whatever covers it gets the click instead.
    void click(std::string_view widget);
    void drag(Vec2 from, Vec2 to, int frames = 10);
    static Vec2 centreOf(std::string_view widget);

    // Fingers

    /// Makes the world a phone, as `--touch` does. Call it before anything that asks is spawned.
    static void usePhone();
    void fingerDown(int finger, Vec2 position);
    void fingerMove(int finger, Vec2 position);
    void fingerUp(int finger);
    void tilt(Vec3 acceleration);

    // Gamepads, numbered from 1

    void plugInGamepad(int gamepad = 1, std::string name = "Test Gamepad");
    void unplugGamepad(int gamepad = 1);
    void buttonDown(GamepadButton button, int gamepad = 1);
    void buttonUp(GamepadButton button, int gamepad = 1);
    void press(GamepadButton button, int gamepad = 1);
    void moveAxis(GamepadAxis axis, float value, int gamepad = 1);
    void moveLeftStick(Vec2 value, int gamepad = 1);
    void moveRightStick(Vec2 value, int gamepad = 1);

    // The rest

    void setFocus(bool focused);

    /// Several events that reach the same frame.
    void perform(std::initializer_list<DeviceEvent> events);

    /// Saves the present frame as a PNG file, to look at. A bare file name goes into `screenshots/` beside the test
    /// program (build/PRESET/screenshots). A folder that is not there is reported once, as a fault of the first
    /// picture into it; later pictures into it are not tried.
    static void screenshot(const std::string& file);

private:
    void runUntilSeen();

    TestWorld& world_;
};

}
