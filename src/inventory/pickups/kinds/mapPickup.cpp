/*
 * Unlocks a map zone for the player who takes the pickup.
 */
#include "inventory/pickups/kinds/mapPickup.h"

#include "inventory/pickups/pickUpObject.h"
#include "ui/map/mapZoneUnlocker.h"

namespace Torvane {

bool mapPickup::checkIfCanBePicked()
{
    if (!finderIsPlayer) return false;
    canPickCurrentObject = true;
    return true;
}

void mapPickup::confirmTakePickup()
{
    if (!mainPickupObject) return;
    if (finderIsPlayer) {
        // The unlocker is optional: without one no zone opens, but the message, sound and removal
        // go ahead.
        if (const auto unlocker = getComponent<mapZoneUnlocker>()) unlocker->unlockMapZone();
        showTakenMessage("Map Zone Picked");
        mainPickupObject->playPickupSound();
    }
    mainPickupObject->removePickupFromLevel();
}

}
