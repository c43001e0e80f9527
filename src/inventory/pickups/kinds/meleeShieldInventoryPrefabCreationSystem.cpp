/*
 * Copies the record's name into the shield pickup, which later equips and announces the shield by
 * it.
 */
#include "inventory/pickups/kinds/meleeShieldInventoryPrefabCreationSystem.h"

#include "inventory/items/inventoryObject.h"
#include "inventory/pickups/kinds/meleeShieldPickup.h"

namespace Torvane {

void meleeShieldInventoryPrefabCreationSystem::createInventoryPrefabObject()
{
    // Inactive children are searched too, so a part that is switched off is still found.
    const auto record = getComponentInChildren<inventoryObject>(Inactive::include);
    const auto pickup = getComponentInChildren<meleeShieldPickup>(Inactive::include);
    if (!record || !record->inventoryObjectInfo || !pickup) return;
    pickup->setMeleeShieldName(record->inventoryObjectInfo->Name);
}

}
