#include "inventory/pickups/kinds/oxygenPickup.h"

namespace Torvane {

bool oxygenPickup::checkIfCanBePicked()
{
    return false;
}

void oxygenPickup::confirmTakePickup() {}

}
