/*
 * Gives the consumable's pickup the name in its inventory record, so that the taken message can
 * show it.
 */
#include "inventory/pickups/kinds/meleeWeaponConsumableInventoryPrefabCreationSystem.h"

#include "inventory/items/inventoryObject.h"
#include "inventory/pickups/kinds/meleeWeaponConsumablePickup.h"

namespace Torvane {

void meleeWeaponConsumableInventoryPrefabCreationSystem::createInventoryPrefabObject()
{
    const auto record = getComponentInChildren<inventoryObject>(Inactive::include);
    const auto pickup = getComponentInChildren<meleeWeaponConsumablePickup>(Inactive::include);
    // If either part or the record's data is absent, the pickup keeps its present name.
    if (!record || !record->inventoryObjectInfo || !pickup) return;
    pickup->setWeaponConsumableName(record->inventoryObjectInfo->Name);
}

}
