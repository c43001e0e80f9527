#include "inventory/customization/armorClothPickup.h"

#include "inventory/pickups/pickUpObject.h"

namespace Torvane {

// A piece always goes into the player's inventory, worn from there or not: one that no inventory takes stays where
// it lies, and one of several taken in part leaves the rest on the ground.

bool armorClothPickup::checkIfCanBePicked()
{
    if (!finderIsPlayer || !player || !mainPickupObject || !mainPickupObject->inventoryObjectManager) return false;

    storeInInventory();
    storePickedObjectOnInventory = true;
    return canPickCurrentObject;
}

void armorClothPickup::confirmTakePickup()
{
    if (!finderIsPlayer || !storePickedObjectOnInventory || !mainPickupObject) return;

    if (useCustomPickupMessage)
        showPickupTakenMessage(amountTaken);
    else
        showPickupTakenMessage(objectName + " Picked");
    mainPickupObject->playPickupSound();
    if (mainPickupObject->amount < 1) mainPickupObject->removePickupFromLevel();
}

}
