#pragma once
#include "inventory/items/inventoryPrefabCreationSystem.h"

namespace Torvane {

/// On a melee weapon's pickup template: names its `meleeWeaponPickup` after the record found on the template's
/// children.
class meleeWeaponInventoryPrefabCreationSystem : public inventoryPrefabCreationSystem {
public:
    void createInventoryPrefabObject() override;
};

}
