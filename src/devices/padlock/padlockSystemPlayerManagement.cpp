/*
 * Holds the using state, lets the mouse wheel through to the padlock only while it is set, and
 * raises the matching event on each state call if events are on.
 */
#include "devices/padlock/padlockSystemPlayerManagement.h"

#include "devices/padlock/padlockSystem.h"

namespace Torvane {

void padlockSystemPlayerManagement::inputRotateWheel(bool directionUp)
{
    if (usingPadlock && currentPadlockSystem) currentPadlockSystem->inputRotateWheel(directionUp);
}

void padlockSystemPlayerManagement::setUsingPadlockState(bool state)
{
    usingPadlock = state;
    if (!useEventsOnStateChange) return;
    if (state)
        evenOnStateEnabled();
    else
        eventOnStateDisabled();
}

}
