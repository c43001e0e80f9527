#include "inventory/pickups/kinds/inventoryWeightBagPickup.h"

namespace Torvane {

bool inventoryWeightBagPickup::checkIfCanBePicked()
{
    return false;
}

void inventoryWeightBagPickup::confirmTakePickup() {}

}
