/*
 * Passes the record's name to the weapon pickup, whose taken message is built from it.
 */
#include "inventory/pickups/kinds/meleeWeaponInventoryPrefabCreationSystem.h"

#include "inventory/items/inventoryObject.h"
#include "inventory/pickups/kinds/meleeWeaponPickup.h"

namespace Torvane {

void meleeWeaponInventoryPrefabCreationSystem::createInventoryPrefabObject()
{
    // Children are searched whether active or not, so the template may be switched off.
    const auto record = getComponentInChildren<inventoryObject>(Inactive::include);
    const auto pickup = getComponentInChildren<meleeWeaponPickup>(Inactive::include);
    if (!record || !record->inventoryObjectInfo || !pickup) return;
    pickup->setMeleeWeaponName(record->inventoryObjectInfo->Name);
}

}
