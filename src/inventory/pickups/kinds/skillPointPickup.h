#pragma once
#include "inventory/pickups/pickupType.h"

namespace Torvane {

/// Skill points for the player.
class skillPointPickup : public pickupType {
public:
    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};

}
