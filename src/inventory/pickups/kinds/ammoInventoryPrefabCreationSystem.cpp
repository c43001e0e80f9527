/*
 * Derives the weapon name of an ammunition pickup from its inventory record.
 */
#include "inventory/pickups/kinds/ammoInventoryPrefabCreationSystem.h"

#include "inventory/items/inventoryObject.h"
#include "inventory/pickups/kinds/ammoPickup.h"

namespace Torvane {

void ammoInventoryPrefabCreationSystem::createInventoryPrefabObject()
{
    const auto record = getComponentInChildren<inventoryObject>(Inactive::include);
    const auto pickup = getComponentInChildren<ammoPickup>(Inactive::include);
    // Without a record, its info or a pickup, the template stays unchanged. A name lacking " Ammo"
    // is passed on whole.
    if (!record || !record->inventoryObjectInfo || !pickup) return;
    pickup->setAmmoName(Strings::replace(record->inventoryObjectInfo->Name, " Ammo", ""));
}

}
