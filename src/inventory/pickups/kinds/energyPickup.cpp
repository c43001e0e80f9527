#include "inventory/pickups/kinds/energyPickup.h"

namespace Torvane {

bool energyPickup::checkIfCanBePicked()
{
    return false;
}

void energyPickup::confirmTakePickup() {}

}
