#pragma once
#include "inventory/items/behaviours/objectOnInventory.h"

namespace Torvane {

class ammoPickup;

/// Loads its rounds into the weapon it is combined with.
class ammoOnInventory : public objectOnInventory {
public:
    Ref<ammoPickup> mainAmmoPickup;  ///< Its `ammoName` is the weapon's name.
    std::string ammoName;

    void activateCombineObjectActionOnInventory(Ref<SceneObject> currentPlayer,
                                                Shared<inventoryInfo> inventoryInfoToUse) override;
};

}
