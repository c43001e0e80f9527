/*
 * Keeps the weapon's name for the message and a flag that links the check to the confirmation.
 */
#pragma once
#include "inventory/pickups/pickupType.h"

namespace Torvane {

/// A melee weapon for the player's inventory.
class meleeWeaponPickup : public pickupType {
public:
    std::string weaponName;
    // While false, `confirmTakePickup` does nothing.
    bool storePickedWeaponsOnInventory = false;

    void setMeleeWeaponName(std::string newName) { weaponName = newName; }

    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};

}
