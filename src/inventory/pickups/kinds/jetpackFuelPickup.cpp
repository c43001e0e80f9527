#include "inventory/pickups/kinds/jetpackFuelPickup.h"

namespace Torvane {

bool jetpackFuelPickup::checkIfCanBePicked()
{
    return false;
}

void jetpackFuelPickup::confirmTakePickup() {}

}
