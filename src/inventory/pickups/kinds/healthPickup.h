#pragma once
#include "inventory/pickups/pickupType.h"

namespace Torvane {

/// Heals whoever takes it, by as much as they can still take; the rest stays when it is used by hand.
class healthPickup : public pickupType {
public:
    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};

}
