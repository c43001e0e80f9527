/*
 * Stores an object for the player, then reports it, optionally uses one unit at once, and removes
 * the pickup or leaves the rest.
 */
#include "inventory/pickups/kinds/inventoryPickup.h"

#include "inventory/items/inventoryObject.h"
#include "inventory/manager/inventoryManager.h"
#include "inventory/pickups/pickUpObject.h"

namespace Torvane {

bool inventoryPickup::checkIfCanBePicked()
{
    return finderIsPlayer && storeInInventory();
}

void inventoryPickup::confirmTakePickup()
{
    if (!finderIsPlayer || !mainPickupObject) return;
    pickUpObject& owner = *mainPickupObject;
    const Shared<inventoryInfo> record =
        owner.inventoryObjectManager ? owner.inventoryObjectManager->inventoryObjectInfo : nullptr;

    // Without storing there is no fixed text to show.
    const std::string recordName = record ? record->Name : "";
    // For a record named "Rope", taking 3 gives "Rope x 3" and taking 1 gives "Rope Stored".
    const std::string fixedText = !storePickupOnInventory ? ""
                                  : amountTaken > 1       ? recordName + " x " + std::to_string(amountTaken)
                                                          : recordName + " Stored";
    showTakenMessage(fixedText);
    owner.playPickupSound();
    // Using by name needs the object in the inventory, so this applies only when the pickup is
    // stored.
    if (storePickupOnInventory && useInventoryObjectWhenPicked && owner.playerInventoryManager && record)
        owner.playerInventoryManager->useInventoryObjectByName(record->Name, 1);

    // What is left stays in the level only when taken by hand; a trigger removes the object
    // whatever remains.
    if (owner.amount > 0 && !takeWithTrigger)
        owner.checkEventOnRemainingAmount();
    else
        owner.removePickupFromLevel();
}

}
