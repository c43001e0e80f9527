#pragma once
#include "inventory/items/inventoryPrefabCreationSystem.h"

namespace Torvane {

/// On a throwable melee weapon's pickup template: names its `meleeWeaponConsumablePickup` after the record found on the
/// template's children.
class meleeWeaponConsumableInventoryPrefabCreationSystem : public inventoryPrefabCreationSystem {
public:
    void createInventoryPrefabObject() override;
};

}
