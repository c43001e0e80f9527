/*
 * Copies the inventory record's name to the weapon pickup on the same template, inactive children
 * included, and changes nothing if either one or the record's info is absent.
 */
#include "inventory/pickups/kinds/weaponInventoryPrefabCreationSystem.h"

#include "inventory/items/inventoryObject.h"
#include "inventory/pickups/kinds/weaponPickup.h"

namespace Torvane {

void weaponInventoryPrefabCreationSystem::createInventoryPrefabObject()
{
    const auto record = getComponentInChildren<inventoryObject>(Inactive::include);
    const auto pickup = getComponentInChildren<weaponPickup>(Inactive::include);
    if (!record || !record->inventoryObjectInfo || !pickup) return;
    pickup->setWeaponName(record->inventoryObjectInfo->Name);
}

}
