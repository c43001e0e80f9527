/*
 * Holds the power's name and the ability system it is enabled on.
 */
#pragma once
#include "inventory/pickups/pickupType.h"

namespace Torvane {

class powersAndAbilitiesSystem;

/// Enables a power.
class powerPickup : public pickupType {
public:
    std::string powerName;
    // Set anew by each check; null refuses the pickup.
    Ref<powersAndAbilitiesSystem> powersAndAbilitiesManager;

    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};

}
