#pragma once
#include "inventory/pickups/pickupType.h"

namespace Torvane {

/// Unlocks a zone of the map; a `mapZoneUnlocker` on the same object names it.
class mapPickup : public pickupType {
public:
    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};

}
