/*
 * Fires a placed object's events for being placed or taken back, each pair behind its own switch,
 * and passes a take-back on to the object's crafting station.
 */
#include "inventory/crafting/placement/craftedObjectPlacedHelper.h"

#include "inventory/crafting/craftingStationSystem.h"

namespace Torvane {

void craftedObjectPlacedHelper::checkEventsOnStateChange(bool state)
{
    if (!useEventsOnPlaceOrTakeBackObject) return;
    if (state)
        eventOnPlaceObject();
    else
        eventOnTakeBackObject();
}

void craftedObjectPlacedHelper::checkEventsOnStateChangeWithPlayer(bool state, Ref<SceneObject> currentPlayer)
{
    if (!useEventsToSendPlayerOnPlaceOrTakeBackObject) return;
    if (state)
        eventsToSendPlayerOnPlaceObject(currentPlayer);
    else
        eventsToSendPlayerOnTakeBackObject(currentPlayer);
}

void craftedObjectPlacedHelper::checkStateOnTakeObjectBack()
{
    // A marker without an object, or whose object carries no station, has nothing to update.
    if (!mainGameObject) return;
    if (const auto station = mainGameObject->getComponent<craftingStationSystem>())
        station->checkStateOnTakeObjectBack();
}

}
