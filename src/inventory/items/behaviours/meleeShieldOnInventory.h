#pragma once
#include "inventory/items/behaviours/objectOnInventory.h"

namespace Torvane {

class meleeShieldPickup;

/// A shield: using it draws or sheathes it, equipping goes to the melee roster.
class meleeShieldOnInventory : public objectOnInventory {
public:
    Ref<meleeShieldPickup> mainMeleeShieldPickup;  ///< Names the shield.

    void activateUseObjectActionOnInventory(Ref<SceneObject> currentPlayer, int amountToUse) override;
    bool setObjectEquippedStateOnInventory(Ref<SceneObject> currentPlayer, bool state) override;
    void eventOnPickObject(Ref<SceneObject> currentPlayer) override {}
    void eventOnDropObject(Ref<SceneObject> currentPlayer) override {}
};

}
