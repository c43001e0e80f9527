#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A vehicle's weapons.
class vehicleWeaponSystem : public Component {
public:
    struct vehicleWeapons {
        std::string Name;
        bool enabled = true;
    };

    List<Shared<vehicleWeapons>> weapons;

    // TODO(vehicles): tell whether its reserve has room
    bool canIncreaseRemainAmmo(Shared<vehicleWeapons> weapon) const { return false; }
    // TODO(vehicles): give the room left for pickups
    int ammoAmountToMaximumLimit(Shared<vehicleWeapons> weapon) const { return 0; }
    // TODO(vehicles): reserve room for a pickup
    void addAuxRemainAmmo(Shared<vehicleWeapons> weapon, int amount) {}

    // TODO(vehicles): tell whether an enabled weapon of that name exists
    bool checkIfWeaponIsAvailable(std::string_view weaponName) const { return false; }
    // TODO(vehicles): tell whether that weapon's ammunition is limited
    bool hasAmmoLimit(std::string_view weaponName) const { return false; }
    // TODO(vehicles): tell whether that weapon holds its most ammunition
    bool hasMaximumAmmoAmount(std::string_view weaponName) const { return false; }
};

}
