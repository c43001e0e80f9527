/*
 * Keeps named axes and buttons that code drives, in one map of each per world. Axes are shared
 * objects whose value is read through the map. Buttons store the frames of their last press and
 * release, and comparing these with the current frame tells what changed, so nothing has to be
 * reset between frames.
 */
#include "platform/input/VirtualInput.h"

namespace Torvane {

namespace {

struct VirtualButton {
    bool held = false;
    int pressFrame = -1;
    int releaseFrame = -1;
};

// `std::less<>` lets a `string_view` be looked up without building a string.
PerWorld<std::map<std::string, Shared<VirtualAxis>, std::less<>>> axes;
PerWorld<std::map<std::string, VirtualButton, std::less<>>> buttons;

VirtualButton& buttonNamed(std::string_view name)
{
    const auto found = buttons->find(name);
    // An unknown name gets a released button, so even asking about one adds it.
    return found != buttons->end() ? found->second : (*buttons)[std::string(name)];
}

}

Shared<VirtualAxis> VirtualInput::registerAxis(std::string_view name, bool matchesDeviceAxis)
{
    // Registering a name again replaces the map's entry; holders of the earlier axis keep an
    // object that lookups no longer find.
    const auto axis = share(VirtualAxis{.name = std::string(name), .matchesDeviceAxis = matchesDeviceAxis});
    (*axes)[axis->name] = axis;
    return axis;
}

void VirtualInput::removeAxis(std::string_view name)
{
    axes->erase(std::string(name));
}

bool VirtualInput::axisExists(std::string_view name)
{
    return axes->contains(name);
}

Shared<VirtualAxis> VirtualInput::findAxis(std::string_view name)
{
    const auto found = axes->find(name);
    return found != axes->end() ? found->second : nullptr;
}

float VirtualInput::axis(std::string_view name)
{
    const Shared<VirtualAxis> found = findAxis(name);
    return found ? found->value : 0;
}

void VirtualInput::pressButton(std::string_view name)
{
    VirtualButton& button = buttonNamed(name);
    // A press while held keeps the first press's frame, so `buttonDown` does not fire again.
    if (!std::exchange(button.held, true)) button.pressFrame = Time::frameCount();
}

void VirtualInput::releaseButton(std::string_view name)
{
    VirtualButton& button = buttonNamed(name);
    // Pressed and released within frame 10, a button is down and up in that frame, though no
    // longer held.
    if (std::exchange(button.held, false)) button.releaseFrame = Time::frameCount();
}

bool VirtualInput::button(std::string_view name)
{
    return buttonNamed(name).held;
}

bool VirtualInput::buttonDown(std::string_view name)
{
    return buttonNamed(name).pressFrame == Time::frameCount();
}

bool VirtualInput::buttonUp(std::string_view name)
{
    return buttonNamed(name).releaseFrame == Time::frameCount();
}

}
