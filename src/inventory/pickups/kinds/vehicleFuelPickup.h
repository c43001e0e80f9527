#pragma once
#include "inventory/pickups/pickupType.h"

namespace Torvane {

/// Fuel: a driven vehicle takes it at once, the player stores it.
class vehicleFuelPickup : public pickupType {
public:
    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};

}
