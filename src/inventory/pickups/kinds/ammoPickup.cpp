#include "inventory/pickups/kinds/ammoPickup.h"

namespace Torvane {

bool ammoPickup::checkIfCanBePicked()
{
    return false;
}

void ammoPickup::confirmTakePickup() {}

}
