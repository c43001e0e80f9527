/*
 * While enabled, records whether the object is held and, when a placed one is grabbed, asks its
 * socket to let it out.
 */
#include "grab_gravity/place/objectToPlaceSystem.h"

#include "grab_gravity/place/putObjectSystem.h"

namespace Torvane {

void objectToPlaceSystem::setObjectInGrabbedState(bool state)
{
    if (!objectToPlacedEnabled) return;
    objectInGrabbedState = state;
    if (!state || !objectPlaced) return;

    objectPlaced = false;
    if (currentPutObjectSystem) currentPutObjectSystem->removePlacedObject();
    currentPutObjectSystem = nullptr;
}

}
