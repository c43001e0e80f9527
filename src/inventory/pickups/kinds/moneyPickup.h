#pragma once
#include "inventory/pickups/pickupType.h"

namespace Torvane {

/// Money for the player; it says nothing on taking.
class moneyPickup : public pickupType {
public:
    bool useMoneyRandomRange = false;
    Vec2 moneyRandomRange;

    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};

}
