#pragma once
#include "inventory/items/inventoryPrefabCreationSystem.h"

namespace Torvane {

/// On a shield's pickup template: names its `meleeShieldPickup` after the record found on the template's children.
class meleeShieldInventoryPrefabCreationSystem : public inventoryPrefabCreationSystem {
public:
    void createInventoryPrefabObject() override;
};

}
