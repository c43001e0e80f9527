/*
 * Answers from the current input system's `DeviceState`, fetched anew on each call, so nothing is
 * cached here. Mouse buttons are turned into key codes and take the same path as keys. A named
 * axis without a value becomes a `Fault`.
 */
#include "platform/input/Input.h"

#include "platform/input/internal/InputSystem.h"

namespace Torvane {

namespace {

const DeviceState& devices()
{
    return InputSystem::current().devices();
}

// Only a missing value throws; an axis at rest has the value 0 and passes, so a misspelt name
// cannot be taken for one.
float knownAxis(std::optional<float> value, std::string_view name)
{
    if (!value) throw Fault("there is no input axis named '" + std::string(name) + "'");
    return *value;
}

}

bool Input::key(KeyCode key)
{
    return devices().key(key).held;
}

bool Input::keyDown(KeyCode key)
{
    return devices().key(key).wentDown;
}

bool Input::keyUp(KeyCode key)
{
    return devices().key(key).wentUp;
}

bool Input::key(std::string_view name)
{
    return devices().key(name).held;
}

bool Input::keyDown(std::string_view name)
{
    return devices().key(name).wentDown;
}

bool Input::keyUp(std::string_view name)
{
    return devices().key(name).wentUp;
}

bool Input::keyRepeat(KeyCode key)
{
    // The repeat flag is joined with the first press, so one test serves both.
    return keyDown(key) || devices().key(key).repeated;
}

const std::string& Input::typedText()
{
    return devices().typedText;
}

bool Input::anyKey()
{
    return devices().anyKey().held;
}

bool Input::anyKeyDown()
{
    return devices().anyKey().wentDown;
}

float Input::axis(std::string_view name)
{
    return knownAxis(InputSystem::current().axes().eased(devices(), name), name);
}

float Input::axisRaw(std::string_view name)
{
    // Worked out from the devices alone, while `axis` asks the input system's own axes object.
    return knownAxis(NamedAxes::raw(devices(), name), name);
}

bool Input::mouseButton(int button)
{
    return key(mouseButtonKey(button));
}

bool Input::mouseButtonDown(int button)
{
    return keyDown(mouseButtonKey(button));
}

bool Input::mouseButtonUp(int button)
{
    return keyUp(mouseButtonKey(button));
}

Vec2 Input::mousePosition()
{
    return devices().mousePosition;
}

Vec2 Input::mouseScroll()
{
    return devices().mouseScroll;
}

int Input::touchCount()
{
    return static_cast<int>(devices().touches.size());
}

Touch Input::touch(int index)
{
    // With two touches, 0 and 1 pass while -1 and 2 throw; with none, every index throws.
    if (index < 0 || index >= touchCount()) throw Fault("there is no touch " + std::to_string(index));
    return devices().touches[index];
}

Vec3 Input::acceleration()
{
    return devices().acceleration;
}

const List<std::string>& Input::gamepadNames()
{
    return devices().gamepadNames;
}

}
