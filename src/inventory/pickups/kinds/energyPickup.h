#pragma once
#include "inventory/pickups/pickupType.h"

namespace Torvane {

/// Refills energy, by as much as fits.
class energyPickup : public pickupType {
public:
    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};

}
