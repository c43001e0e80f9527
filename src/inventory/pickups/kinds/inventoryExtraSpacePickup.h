#pragma once
#include "inventory/pickups/pickupType.h"

namespace Torvane {

/// Adds slots to the player's inventory.
class inventoryExtraSpacePickup : public pickupType {
public:
    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};

}
