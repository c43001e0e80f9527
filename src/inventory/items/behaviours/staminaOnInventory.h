/*
 * Declares a behaviour that overrides only the use step and inherits the rest from
 * objectOnInventory.
 */
#pragma once
#include "inventory/items/behaviours/objectOnInventory.h"

namespace Torvane {

/// Refills the character's stamina.
class staminaOnInventory : public objectOnInventory {
public:
    void activateUseObjectActionOnInventory(Ref<SceneObject> currentPlayer, int amountToUse) override;
};

}
