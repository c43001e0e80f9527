#pragma once
#include "inventory/pickups/pickupType.h"

namespace Torvane {

class objectExperienceSystem;

/// Gives the player the rewards of an experience component.
class rewardPickup : public pickupType {
public:
    Ref<objectExperienceSystem> mainObjectExperienceSystem;

    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};

}
