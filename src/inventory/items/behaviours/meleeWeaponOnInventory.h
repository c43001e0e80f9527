/*
 * Declares the inventory behaviour of a melee weapon.
 */
#pragma once
#include "inventory/items/behaviours/objectOnInventory.h"

namespace Torvane {

class meleeWeaponPickup;

/// A melee weapon: equipping it sends its events.
class meleeWeaponOnInventory : public objectOnInventory {
public:
    Ref<meleeWeaponPickup> mainMeleeWeaponPickup;
    // When false, equipping still succeeds but sends no events.
    bool checkEventsOnChangeEquipState = true;

    bool setObjectEquippedStateOnInventory(Ref<SceneObject> currentPlayer, bool state) override;
    // Picking up or dropping does nothing here, replacing whatever the base class does.
    void eventOnPickObject(Ref<SceneObject> currentPlayer) override {}
    void eventOnDropObject(Ref<SceneObject> currentPlayer) override {}
};

}
