/*
 * Handles fuel in two ways: a player stores it, while a vehicle takes what fits straight away. The
 * finder flags choose the way in both methods, so they must stay the same from check to
 * confirmation.
 */
#include "inventory/pickups/kinds/vehicleFuelPickup.h"

#include "damage/applying/applyDamage.h"
#include "inventory/items/inventoryObject.h"
#include "inventory/pickups/kinds/limitedPickup.h"
#include "inventory/pickups/pickUpObject.h"

namespace Torvane {

bool vehicleFuelPickup::checkIfCanBePicked()
{
    if (finderIsPlayer) return storeInInventory();
    if (!finderIsVehicle || !vehicle || !mainPickupObject) return false;

    // Fractions are dropped: room for 7.9 takes 7, and room for less than 1 gives 0, which refuses
    // the pickup.
    amountTaken = static_cast<int>(applyDamage::getFuelAmountToPick(vehicle, mainPickupObject->getAmountPicked()));
    canPickCurrentObject = amountTaken > 0;
    return canPickCurrentObject;
}

void vehicleFuelPickup::confirmTakePickup()
{
    if (!mainPickupObject) return;
    pickUpObject& owner = *mainPickupObject;

    if (finderIsPlayer) {
        const std::string recordName = owner.inventoryObjectManager && owner.inventoryObjectManager->inventoryObjectInfo
                                           ? owner.inventoryObjectManager->inventoryObjectInfo->Name
                                           : "";
        showTakenMessage(amountTaken > 1 ? recordName + " x " + std::to_string(amountTaken) : recordName + " Stored");
        owner.playPickupSound();
        // The player's leftover stays in the level unless a trigger took the pickup.
        if (owner.amount > 0 && !takeWithTrigger)
            owner.checkEventOnRemainingAmount();
        else
            owner.removePickupFromLevel();
        return;
    }

    if (finderIsVehicle && vehicle) {
        applyDamage::setFuel(static_cast<float>(amountTaken), vehicle);
        showTakenMessage("Fuel x " + std::to_string(amountTaken));
        owner.playPickupSound();
        // Here no rest is kept: fuel that did not fit goes with the object.
        owner.removePickupFromLevel();
    }
}

}
