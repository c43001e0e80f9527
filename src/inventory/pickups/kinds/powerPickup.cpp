#include "inventory/pickups/kinds/powerPickup.h"

namespace Torvane {

bool powerPickup::checkIfCanBePicked()
{
    return false;
}

void powerPickup::confirmTakePickup() {}

}
