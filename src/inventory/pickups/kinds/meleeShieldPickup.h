#pragma once
#include "inventory/pickups/pickupType.h"

namespace Torvane {

/// A shield: stored, or equipped at once when the melee roster does not store weapons.
class meleeShieldPickup : public pickupType {
public:
    std::string shieldName;
    bool storePickedShieldsOnInventory = false;

    void setMeleeShieldName(std::string newName) { shieldName = newName; }

    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};

}
