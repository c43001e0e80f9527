#include "inventory/pickups/kinds/mapPickup.h"

namespace Torvane {

bool mapPickup::checkIfCanBePicked()
{
    return false;
}

void mapPickup::confirmTakePickup() {}

}
