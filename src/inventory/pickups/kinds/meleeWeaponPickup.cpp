/*
 * Stores a melee weapon for the player; the confirmation only reports and removes it, as the
 * storing is already done.
 */
#include "inventory/pickups/kinds/meleeWeaponPickup.h"

#include "inventory/pickups/pickUpObject.h"

namespace Torvane {

bool meleeWeaponPickup::checkIfCanBePicked()
{
    if (!finderIsPlayer || !mainPickupObject || !mainPickupObject->inventoryObjectManager) return false;
    const bool stored = storeInInventory();
    // Set even when storing failed, so callers must go by the returned value.
    storePickedWeaponsOnInventory = true;
    amountTaken = mainPickupObject->amount;
    return stored;
}

void meleeWeaponPickup::confirmTakePickup()
{
    if (!finderIsPlayer || !storePickedWeaponsOnInventory || !mainPickupObject) return;
    showTakenMessage(weaponName + " Picked");
    mainPickupObject->playPickupSound();
    mainPickupObject->removePickupFromLevel();
}

}
