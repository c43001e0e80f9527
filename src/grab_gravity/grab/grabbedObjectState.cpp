/*
 * Sets the grabbed flag with its events, registers the object in its zero-gravity room again, and
 * destroys the marker where that is allowed.
 */
#include "grab_gravity/grab/grabbedObjectState.h"

#include "grab_gravity/gravity/zeroGravityRoomSystem.h"

namespace Torvane {

void grabbedObjectState::setGrabbedState(bool state)
{
    grabbed = state;
    if (!useEventsOnGrabbedState) return;
    // Fires on every call, even for an unchanged state.
    if (grabbed)
        eventOnGrabObject();
    else
        eventOnDropObject();
}

void grabbedObjectState::checkGravityRoomState()
{
    if (insideZeroGravityRoom && currentZeroGravityRoom) currentZeroGravityRoom->setObjectInsideState(object());
}

void grabbedObjectState::removeGrabbedObjectComponent()
{
    if (removeComponentOnDropObject) destroy(this);
}

}
