/*
 * Plays the part of a person at the devices: each gesture becomes device events posted to the
 * current input system, and the world is stepped until none is pending. When a gesture returns,
 * its input has therefore been taken in, and game time has usually passed. Longer gestures such as
 * press and drag are built from the short ones. Pictures of the view are saved from here too.
 */
#include "support/TestUser.h"

#include "platform/app/automation.h"
#include "platform/input/internal/Host.h"
#include "platform/input/internal/InputSystem.h"

#include <filesystem>
#include <set>

namespace Torvane {

void TestUser::keyDown(KeyCode key)
{
    perform({KeyEvent{key, true}});
}

void TestUser::keyUp(KeyCode key)
{
    perform({KeyEvent{key, false}});
}

// keyDown returns only when the queue is empty, so the release is never queued together with the
// press.
void TestUser::press(KeyCode key)
{
    keyDown(key);
    keyUp(key);
}

// Turns an analogue value into one of two opposed keys. The caller keeps held between calls as -1,
// 0 or 1, and it must match the key that is really down. With held at 1, a value of -0.5 lifts the
// positive key before pressing the negative one; values from -0.3 to 0.3 release both.
void TestUser::holdEither(KeyCode negative, KeyCode positive, int& held, float value)
{
    const int wanted = value < -0.3f ? -1 : value > 0.3f ? 1 : 0;
    if (wanted == held) return;
    if (held != 0) keyUp(held < 0 ? negative : positive);
    if (wanted != 0) keyDown(wanted < 0 ? negative : positive);
    held = wanted;
}

void TestUser::hold(KeyCode key, TestWorld::Seconds duration)
{
    // Posted directly rather than by keyDown, which would step the world before the timed run
    // begins and so hold the key longer than asked.
    InputSystem::current().post(KeyEvent{key, true});
    world_.run(duration);
    keyUp(key);
}

void TestUser::type(std::string text)
{
    perform({TextEvent{std::move(text)}});
}

void TestUser::moveMouseBy(Vec2 pixels)
{
    perform({MouseMoveEvent{pixels, std::nullopt}});
}

void TestUser::moveMouseTo(Vec2 position)
{
    // Carries both the movement and the final position: from (100, 100) to (130, 90) the movement
    // is (30, -10). moveMouseBy sends no position, only the movement.
    perform({MouseMoveEvent{position - Input::mousePosition(), position}});
}

void TestUser::scroll(float notches)
{
    perform({MouseScrollEvent{{0, notches}}});
}

void TestUser::clickAt(Vec2 position)
{
    postClick(position);
    runUntilSeen();
}

void TestUser::click(std::string_view widget)
{
    clickAt(centreOf(widget));
}

void TestUser::drag(Vec2 from, Vec2 to, int frames)
{
    // Counting from 1 avoids a repeat of the starting point and ends exactly on the target: 0 to
    // 100 in 4 frames visits 25, 50, 75 and 100.
    const auto pointAt = [&](int frame) { return Vec2::lerp(from, to, static_cast<float>(frame) / frames); };
    if (Application::isPhone()) {
        fingerDown(0, from);
        for (int frame = 1; frame <= frames; ++frame) fingerMove(0, pointAt(frame));
        fingerUp(0);
    } else {
        moveMouseTo(from);
        keyDown(KeyCode::Mouse0);
        for (int frame = 1; frame <= frames; ++frame) moveMouseTo(pointAt(frame));
        keyUp(KeyCode::Mouse0);
    }
}

Vec2 TestUser::centreOf(std::string_view widget)
{
    return widgetCentre(widget);
}

// Only sets a flag, with no event and no step, so call it before loading a scene that is to start
// up as on a phone, as PlaySession does.
void TestUser::usePhone()
{
    Host::current().isPhone = true;
}

void TestUser::fingerDown(int finger, Vec2 position)
{
    perform({TouchEvent{finger, TouchPhase::Began, position}});
}

void TestUser::fingerMove(int finger, Vec2 position)
{
    perform({TouchEvent{finger, TouchPhase::Moved, position}});
}

void TestUser::fingerUp(int finger)
{
    // The finger is lifted where the input system last had it, so the release adds no movement of
    // its own. Lifting a finger that is not down throws, which exposes a test whose downs and ups
    // do not pair.
    const std::vector<Touch>& touches = InputSystem::current().devices().touches;
    const auto touch = std::ranges::find(touches, finger, &Touch::fingerId);
    if (touch == touches.end()) throw Fault(fmt::format("finger {} is not down", finger));
    perform({TouchEvent{finger, TouchPhase::Ended, touch->position}});
}

void TestUser::tilt(Vec3 acceleration)
{
    perform({TiltEvent{acceleration}});
}

void TestUser::plugInGamepad(int gamepad, std::string name)
{
    perform({GamepadConnectionEvent{gamepad, std::move(name)}});
}

void TestUser::unplugGamepad(int gamepad)
{
    // The same event as plugging in, told apart by its empty name.
    perform({GamepadConnectionEvent{gamepad, ""}});
}

void TestUser::buttonDown(GamepadButton button, int gamepad)
{
    perform({GamepadButtonEvent{gamepad, button, true}});
}

void TestUser::buttonUp(GamepadButton button, int gamepad)
{
    perform({GamepadButtonEvent{gamepad, button, false}});
}

void TestUser::press(GamepadButton button, int gamepad)
{
    buttonDown(button, gamepad);
    buttonUp(button, gamepad);
}

void TestUser::moveAxis(GamepadAxis axis, float value, int gamepad)
{
    perform({GamepadAxisEvent{gamepad, axis, value}});
}

void TestUser::moveLeftStick(Vec2 value, int gamepad)
{
    // Both axes are posted before the world steps; two calls of moveAxis would let the game run
    // between them with only one axis changed.
    perform({GamepadAxisEvent{gamepad, GamepadAxis::LeftX, value.x},
             GamepadAxisEvent{gamepad, GamepadAxis::LeftY, value.y}});
}

void TestUser::moveRightStick(Vec2 value, int gamepad)
{
    perform({GamepadAxisEvent{gamepad, GamepadAxis::RightX, value.x},
             GamepadAxisEvent{gamepad, GamepadAxis::RightY, value.y}});
}

void TestUser::setFocus(bool focused)
{
    perform({FocusEvent{focused}});
}

void TestUser::perform(std::initializer_list<DeviceEvent> events)
{
    // All events are queued first and the world is stepped afterwards, which keeps those of one
    // gesture together.
    for (const DeviceEvent& event : events) InputSystem::current().post(event);
    runUntilSeen();
}

namespace {

/// Where a picture named without a folder goes: beside the test program, in the build's own folder, so that a run
/// of the tests leaves nothing in the checkout.
std::filesystem::path picturesFolder()
{
    // The error code forms do not throw. If the link cannot be read, the system's temporary folder
    // is used, and a folder that cannot be created is left for screenshot to find missing.
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path folder =
        (error ? std::filesystem::temp_directory_path() : program.parent_path()) / "screenshots";
    std::filesystem::create_directories(folder, error);
    return folder;
}

}

void TestUser::screenshot(const std::string& file)
{
    // A folder that is not there fails the first picture into it, with the reason, and every later one is passed
    // over: a run that saves many would otherwise draw and encode the whole view each time only to say so again.
    static std::set<std::string> missingFolders;
    std::filesystem::path path(file);
    if (!path.has_parent_path()) {
        static const std::filesystem::path pictures = picturesFolder();
        path = pictures / path;
    }
    const std::filesystem::path folder = path.parent_path();
    // The set lasts as long as the program, so a folder created after its first failure is still
    // passed over.
    if (missingFolders.contains(folder.string())) return;
    if (!std::filesystem::is_directory(folder)) missingFolders.insert(folder.string());
    saveScreenshot(path.string());
}

void TestUser::runUntilSeen()
{
    while (InputSystem::current().hasPendingEvents()) world_.step();
}

}
