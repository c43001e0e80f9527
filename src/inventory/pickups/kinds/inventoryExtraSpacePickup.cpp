#include "inventory/pickups/kinds/inventoryExtraSpacePickup.h"

namespace Torvane {

bool inventoryExtraSpacePickup::checkIfCanBePicked()
{
    return false;
}

void inventoryExtraSpacePickup::confirmTakePickup() {}

}
