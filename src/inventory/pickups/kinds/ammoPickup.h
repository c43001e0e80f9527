#pragma once
#include "inventory/pickups/pickupType.h"

namespace Torvane {

class playerWeaponsManager;

/// Ammunition for one weapon, for a character or a vehicle.
class ammoPickup : public pickupType {
public:
    std::string ammoName;  ///< The weapon that uses it.
    std::string unableToPickAmmoMessage = "You haven't weapons with this ammo type";
    Ref<playerWeaponsManager> weaponsManager;

    void setAmmoName(std::string newName) { ammoName = newName; }

    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};

}
