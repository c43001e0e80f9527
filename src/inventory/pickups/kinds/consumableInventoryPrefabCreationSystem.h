#pragma once
#include "inventory/items/inventoryPrefabCreationSystem.h"

namespace Torvane {

/// On a consumable's pickup template: names its `generalPickup` after the record found on the template's children, and
/// words its taken messages with that name.
class consumableInventoryPrefabCreationSystem : public inventoryPrefabCreationSystem {
public:
    void createInventoryPrefabObject() override;
};

}
