/*
 * Adds inventory slots to the player who takes it, with the count read from the pickup's inventory
 * record.
 */
#include "inventory/pickups/kinds/inventoryExtraSpacePickup.h"

#include "character/playerComponentsManager.h"
#include "inventory/items/inventoryObject.h"
#include "inventory/manager/inventoryManager.h"
#include "inventory/pickups/pickUpObject.h"

namespace Torvane {

bool inventoryExtraSpacePickup::checkIfCanBePicked()
{
    if (!finderIsPlayer) return false;
    canPickCurrentObject = true;
    return true;
}

void inventoryExtraSpacePickup::confirmTakePickup()
{
    if (!mainPickupObject) return;
    pickUpObject& owner = *mainPickupObject;

    const auto& record = owner.inventoryObjectManager ? owner.inventoryObjectManager->inventoryObjectInfo : nullptr;
    const auto registry = player ? player->getComponent<playerComponentsManager>() : nullptr;
    const auto inventory = registry ? registry->getInventoryManager() : nullptr;
    if (finderIsPlayer && inventory && record) {
        // The object's own amount plays no part here: a record amount of 4 adds 4 slots and shows
        // "+4 slots added to inventory".
        const int slots = record->amount;
        inventory->addInventoryExtraSpace(slots);
        // The message gives the slots added, not the amount taken.
        if (useCustomPickupMessage)
            showPickupTakenMessage(slots);
        else
            showPickupTakenMessage("+" + std::to_string(slots) + " slots added to inventory");
        owner.playPickupSound();
    }
    // Removal does not depend on the slots being added; without a record or an inventory manager
    // the object still goes, with no message or sound.
    owner.removePickupFromLevel();
}

}
