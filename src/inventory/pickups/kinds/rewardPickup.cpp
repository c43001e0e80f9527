#include "inventory/pickups/kinds/rewardPickup.h"

namespace Torvane {

bool rewardPickup::checkIfCanBePicked()
{
    return false;
}

void rewardPickup::confirmTakePickup() {}

}
