#include "inventory/pickups/kinds/weaponPickup.h"

namespace Torvane {

bool weaponPickup::checkIfCanBePicked()
{
    return false;
}

void weaponPickup::confirmTakePickup() {}

}
