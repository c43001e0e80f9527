#pragma once
#include "inventory/pickups/pickupType.h"

namespace Torvane {

class otherPowers;

/// Enables a power.
class powerPickup : public pickupType {
public:
    std::string powerName;
    Ref<otherPowers> powersAndAbilitiesManager;

    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};

}
