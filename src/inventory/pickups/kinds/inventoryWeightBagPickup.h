#pragma once
#include "inventory/pickups/pickupType.h"

namespace Torvane {

/// Lets the player carry more weight.
class inventoryWeightBagPickup : public pickupType {
public:
    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};

}
