/*
 * Copies the name in a consumable's inventory record into its pickup and both taken messages.
 */
#include "inventory/pickups/kinds/consumableInventoryPrefabCreationSystem.h"

#include "inventory/items/inventoryObject.h"
#include "inventory/pickups/kinds/generalPickup.h"

namespace Torvane {

void consumableInventoryPrefabCreationSystem::createInventoryPrefabObject()
{
    const auto record = getComponentInChildren<inventoryObject>(Inactive::include);
    const auto pickup = getComponentInChildren<generalPickup>(Inactive::include);
    // All three are needed before anything is written, so an incomplete template is never half
    // named.
    if (!record || !record->inventoryObjectInfo || !pickup) return;
    const std::string& objectName = record->inventoryObjectInfo->Name;
    pickup->setConsumableName(objectName);
    // "Medkit" becomes "Medkit x -AMOUNT-"; the marker is written literally here.
    pickup->setObjectTakenAsPickupMessage(objectName + " x -AMOUNT-");
    pickup->setObjectTakenAsInventoryMessage(objectName + " x -AMOUNT- Stored");
}

}
