#pragma once
#include "inventory/pickups/pickupType.h"

namespace Torvane {

/// Gives the player's jetpack its whole amount of fuel.
class jetpackFuelPickup : public pickupType {
public:
    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};

}
