#pragma once
#include "inventory/pickups/pickupType.h"

namespace Torvane {

class playerWeaponsManager;

/// A firearm, for the player or for a character that is looking for one.
class weaponPickup : public pickupType {
public:
    std::string weaponName;
    bool storePickedWeaponsOnInventory = false;  ///< Set by the check, never cleared.
    Ref<playerWeaponsManager> weaponsManager;

    void setWeaponName(std::string newName) { weaponName = newName; }

    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};

}
