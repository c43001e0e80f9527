#include "inventory/pickups/kinds/healthPickup.h"

namespace Torvane {

bool healthPickup::checkIfCanBePicked()
{
    return false;
}

void healthPickup::confirmTakePickup() {}

}
