#pragma once
#include "inventory/pickups/pickupType.h"

namespace Torvane {

/// Refills a character's stamina, by as much as fits.
class staminaPickup : public pickupType {
public:
    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};

}
