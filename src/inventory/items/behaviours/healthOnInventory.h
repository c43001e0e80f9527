#pragma once
#include "inventory/items/behaviours/objectOnInventory.h"

namespace Torvane {

/// Heals the character by as much as it can still take.
class healthOnInventory : public objectOnInventory {
public:
    bool showDebugPrint = false;

    void activateUseObjectActionOnInventory(Ref<SceneObject> currentPlayer, int amountToUse) override;
};

}
