#pragma once
#include "inventory/pickups/pickupType.h"

namespace Torvane {

/// Gives a character oxygen, or fills it completely.
class oxygenPickup : public pickupType {
public:
    bool refillOxygen = false;  ///< Fill the oxygen whatever the amount.

    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};

}
