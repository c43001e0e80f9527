#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Fires and reloads one firearm.
class playerWeaponSystem : public Component {
public:
    // TODO(weapons): tell whether the reserve has room
    bool canIncreaseRemainAmmo() const { return false; }
    // TODO(weapons): give the room left for pickups
    int ammoAmountToMaximumLimit() const { return 0; }
    // TODO(weapons): reserve room for a pickup
    void addAuxRemainAmmo(int amount) {}
};

}
