#include "inventory/pickups/kinds/experienceMultiplierPickup.h"

namespace Torvane {

bool experienceMultiplierPickup::checkIfCanBePicked()
{
    return false;
}

void experienceMultiplierPickup::confirmTakePickup() {}

}
