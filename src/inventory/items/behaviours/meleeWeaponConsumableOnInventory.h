#pragma once
#include "inventory/items/behaviours/objectOnInventory.h"

namespace Torvane {

class meleeWeaponConsumablePickup;

/// Gives the carried melee weapon the damage and reaction of a consumable.
class meleeWeaponConsumableOnInventory : public objectOnInventory {
public:
    bool showDebugPrint = false;
    Ref<meleeWeaponConsumablePickup> mainMeleeWeaponConsumablePickup;  ///< Names the consumable.

    void activateUseObjectActionOnInventory(Ref<SceneObject> currentPlayer, int amountToUse) override;
};

}
