/*
 * Every use ends in `fire`, at once or after a delay. That either flips the state and fires the
 * event for the new one, or fires the regular event.
 */
#include "core/events/simpleEventSystem.h"

namespace Torvane {

void simpleEventSystem::onStart()
{
    if (callOnStart) activateDevice();
}

void simpleEventSystem::activateDevice()
{
    if (useDelayToEvent)
        restart(delayRoutine, fireAfterDelay());
    else
        fire();
}

Routine simpleEventSystem::fireAfterDelay()
{
    co_await Wait::seconds(delayToEvent);
    fire();
}

void simpleEventSystem::fire()
{
    // The flip happens when the delay is over, so several uses within one delay flip the state
    // once.
    if (useEventsOnActivateAndDisabled)
        setActivatedStateAndCallEvents(!activated);
    else
        regularEventToCall();
}

void simpleEventSystem::setActivatedStateAndCallEvents(bool state)
{
    if (!useEventsOnActivateAndDisabled) return;

    activated = state;
    callEventsForCurrentActivatedState();
}

void simpleEventSystem::callEventsForCurrentActivatedState()
{
    if (!useEventsOnActivateAndDisabled) return;

    if (activated)
        eventToCallOnActivate();
    else
        eventToCallOnDisable();
}

}
