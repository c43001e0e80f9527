#pragma once
#include "inventory/pickups/pickupType.h"

namespace Torvane {

/// Something that a melee weapon consumes, for the player's inventory.
class meleeWeaponConsumablePickup : public pickupType {
public:
    std::string weaponConsumableName;
    bool storePickedWeaponsOnInventory = false;

    void setWeaponConsumableName(std::string newName) { weaponConsumableName = newName; }

    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};

}
