#pragma once
#include "inventory/pickups/pickupType.h"

namespace Torvane {

/// Refills a shield, by as much as fits.
class shieldPickup : public pickupType {
public:
    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};

}
