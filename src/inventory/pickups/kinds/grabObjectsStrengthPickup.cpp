#include "inventory/pickups/kinds/grabObjectsStrengthPickup.h"

namespace Torvane {

bool grabObjectsStrengthPickup::checkIfCanBePicked()
{
    return false;
}

void grabObjectsStrengthPickup::confirmTakePickup() {}

}
