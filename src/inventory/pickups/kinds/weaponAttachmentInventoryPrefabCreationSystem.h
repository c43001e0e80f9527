#pragma once
#include "inventory/items/inventoryPrefabCreationSystem.h"

namespace Torvane {

/// On a weapon attachment's pickup template: names its `weaponAttachmentPickup` after the record found on the
/// template's children.
class weaponAttachmentInventoryPrefabCreationSystem : public inventoryPrefabCreationSystem {
public:
    void createInventoryPrefabObject() override;
};

}
