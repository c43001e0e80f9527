#pragma once
#include "inventory/items/inventoryPrefabCreationSystem.h"

namespace Torvane {

/// On an ammunition pickup template: names its `ammoPickup` after the record found on the template's children, less "
/// Ammo", so that "Pistol Ammo" loads the Pistol.
class ammoInventoryPrefabCreationSystem : public inventoryPrefabCreationSystem {
public:
    void createInventoryPrefabObject() override;
};

}
