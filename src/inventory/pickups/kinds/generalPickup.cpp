#include "inventory/pickups/kinds/generalPickup.h"

namespace Torvane {

bool generalPickup::checkIfCanBePicked()
{
    return false;
}

void generalPickup::confirmTakePickup() {}

}
