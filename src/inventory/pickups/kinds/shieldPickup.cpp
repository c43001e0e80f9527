#include "inventory/pickups/kinds/shieldPickup.h"

namespace Torvane {

bool shieldPickup::checkIfCanBePicked()
{
    return false;
}

void shieldPickup::confirmTakePickup() {}

}
