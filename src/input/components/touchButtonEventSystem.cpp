#include "input/components/touchButtonEventSystem.h"

namespace Torvane {

void touchButtonEventSystem::onPointerDown(const PointerEvent&)
{
    if (!eventEnabled) return;

    eventOnPressDown();
    buttonPressed = true;
}

void touchButtonEventSystem::onPointerUp(const PointerEvent&)
{
    if (eventEnabled) release();
}

void touchButtonEventSystem::onDisable()
{
    if (eventEnabled && buttonPressed) release();
}

void touchButtonEventSystem::setEventEnabledState(bool state)
{
    eventEnabled = state;
    if (buttonPressed) release();
}

void touchButtonEventSystem::release()
{
    // Cleared first: a listener may hide the button, which would release it again.
    buttonPressed = false;
    eventOnPressUp();
}

}
