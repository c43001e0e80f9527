#include "inventory/pickups/kinds/experiencePickup.h"

namespace Torvane {

bool experiencePickup::checkIfCanBePicked()
{
    return false;
}

void experiencePickup::confirmTakePickup() {}

}
