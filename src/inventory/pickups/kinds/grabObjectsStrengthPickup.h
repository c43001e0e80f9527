#pragma once
#include "inventory/pickups/pickupType.h"

namespace Torvane {

/// Makes the player stronger at carrying objects.
class grabObjectsStrengthPickup : public pickupType {
public:
    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};

}
