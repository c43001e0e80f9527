/*
 * Copies the record's name to the armor pickup, searching inactive children as well, and changes
 * nothing when the record, its info or the pickup is missing.
 */
#include "inventory/customization/armorClothInventoryPrefabCreationSystem.h"

#include "inventory/customization/armorClothPickup.h"
#include "inventory/items/inventoryObject.h"

namespace Torvane {

void armorClothInventoryPrefabCreationSystem::createInventoryPrefabObject()
{
    const auto record = getComponentInChildren<inventoryObject>(Inactive::include);
    const auto pickup = getComponentInChildren<armorClothPickup>(Inactive::include);
    if (!record || !record->inventoryObjectInfo || !pickup) return;
    pickup->setObjectName(record->inventoryObjectInfo->Name);
}

}
