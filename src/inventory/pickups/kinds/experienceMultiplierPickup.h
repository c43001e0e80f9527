#pragma once
#include "inventory/pickups/pickupType.h"

namespace Torvane {

/// Multiplies the experience the player earns for a while.
class experienceMultiplierPickup : public pickupType {
public:
    float experienceMultiplierAmount = 2;
    float experienceMultiplierDuration = 30;  ///< Seconds.

    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};

}
