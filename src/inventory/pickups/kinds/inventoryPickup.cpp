#include "inventory/pickups/kinds/inventoryPickup.h"

namespace Torvane {

bool inventoryPickup::checkIfCanBePicked()
{
    return false;
}

void inventoryPickup::confirmTakePickup() {}

}
