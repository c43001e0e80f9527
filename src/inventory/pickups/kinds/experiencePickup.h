#pragma once
#include "inventory/pickups/pickupType.h"

namespace Torvane {

/// Experience for the player.
class experiencePickup : public pickupType {
public:
    bool useExperienceRandomRange = false;
    Vec2 experienceRandomRange;  ///< Least and most.

    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};

}
