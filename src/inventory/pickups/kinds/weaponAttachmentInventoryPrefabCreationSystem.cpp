/*
 * Names the attachment pickup after its inventory record, leaving the name alone when a part is
 * absent.
 */
#include "inventory/pickups/kinds/weaponAttachmentInventoryPrefabCreationSystem.h"

#include "inventory/items/inventoryObject.h"
#include "inventory/pickups/kinds/weaponAttachmentPickup.h"

namespace Torvane {

void weaponAttachmentInventoryPrefabCreationSystem::createInventoryPrefabObject()
{
    // The search covers inactive children, so the template's parts need not be switched on.
    const auto record = getComponentInChildren<inventoryObject>(Inactive::include);
    const auto pickup = getComponentInChildren<weaponAttachmentPickup>(Inactive::include);
    if (!record || !record->inventoryObjectInfo || !pickup) return;
    pickup->setAttachmentName(record->inventoryObjectInfo->Name);
}

}
