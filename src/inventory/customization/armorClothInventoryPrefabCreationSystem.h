#pragma once
#include "inventory/items/inventoryPrefabCreationSystem.h"

namespace Torvane {

/// On a piece's pickup template: names its `armorClothPickup` after the record found on the template's children.
class armorClothInventoryPrefabCreationSystem : public inventoryPrefabCreationSystem {
public:
    void createInventoryPrefabObject() override;
};

}
