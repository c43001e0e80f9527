#include "inventory/pickups/kinds/vehicleFuelPickup.h"

namespace Torvane {

bool vehicleFuelPickup::checkIfCanBePicked()
{
    return false;
}

void vehicleFuelPickup::confirmTakePickup() {}

}
