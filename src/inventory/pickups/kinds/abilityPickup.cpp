#include "inventory/pickups/kinds/abilityPickup.h"

namespace Torvane {

bool abilityPickup::checkIfCanBePicked()
{
    return false;
}

void abilityPickup::confirmTakePickup() {}

}
