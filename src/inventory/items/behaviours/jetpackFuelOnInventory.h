#pragma once
#include "inventory/items/behaviours/objectOnInventory.h"

namespace Torvane {

/// Fills the character's jetpack to its maximum, whatever was asked for.
class jetpackFuelOnInventory : public objectOnInventory {
public:
    void activateUseObjectActionOnInventory(Ref<SceneObject> currentPlayer, int amountToUse) override;
};

}
