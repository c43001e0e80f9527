#pragma once
#include "inventory/pickups/pickupType.h"

namespace Torvane {

/// Any object that goes into the player's inventory.
class inventoryPickup : public pickupType {
public:
    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};

}
