/*
 * Stores the consumable in the player's inventory, then announces it by name and removes it from
 * the level.
 */
#include "inventory/pickups/kinds/meleeWeaponConsumablePickup.h"

#include "inventory/pickups/pickUpObject.h"

namespace Torvane {

bool meleeWeaponConsumablePickup::checkIfCanBePicked()
{
    if (!finderIsPlayer || !mainPickupObject || !mainPickupObject->inventoryObjectManager) return false;
    const bool stored = storeInInventory();
    // Marks that storing was tried, not that it worked; the return value tells that.
    storePickedWeaponsOnInventory = true;
    amountTaken = mainPickupObject->amount;
    return stored;
}

void meleeWeaponConsumablePickup::confirmTakePickup()
{
    if (!finderIsPlayer || !storePickedWeaponsOnInventory || !mainPickupObject) return;
    showTakenMessage(weaponConsumableName + " Picked");
    mainPickupObject->playPickupSound();
    mainPickupObject->removePickupFromLevel();
}

}
