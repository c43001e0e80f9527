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
};

}
