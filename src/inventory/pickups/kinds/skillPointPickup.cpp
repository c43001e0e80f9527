#include "inventory/pickups/kinds/skillPointPickup.h"

namespace Torvane {

bool skillPointPickup::checkIfCanBePicked()
{
    return false;
}

void skillPointPickup::confirmTakePickup() {}

}
