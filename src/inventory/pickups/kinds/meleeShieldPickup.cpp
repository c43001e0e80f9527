#include "inventory/pickups/kinds/meleeShieldPickup.h"

namespace Torvane {

bool meleeShieldPickup::checkIfCanBePicked()
{
    return false;
}

void meleeShieldPickup::confirmTakePickup() {}

}
