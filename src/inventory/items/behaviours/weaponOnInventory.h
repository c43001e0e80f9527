#pragma once
#include "inventory/items/behaviours/objectOnInventory.h"

namespace Torvane {

class weaponPickup;

/// A firearm: a dropped one keeps its magazine, and gives it back when picked up again.
class weaponOnInventory : public objectOnInventory {
public:
    Ref<weaponPickup> mainWeaponPickup;  ///< Names the weapon.
    bool checkEventsOnChangeEquipState = true;
    int remainingAmmo = -1;  ///< Rounds in the magazine when it was dropped; -1 when it never was.
    std::string weaponName;

    bool setObjectEquippedStateOnInventory(Ref<SceneObject> currentPlayer, bool state) override;
    void eventOnPickObject(Ref<SceneObject> currentPlayer) override;
    void eventOnDropObject(Ref<SceneObject> currentPlayer) override;
};

}
