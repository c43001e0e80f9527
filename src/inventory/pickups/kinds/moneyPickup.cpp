#include "inventory/pickups/kinds/moneyPickup.h"

namespace Torvane {

bool moneyPickup::checkIfCanBePicked()
{
    return false;
}

void moneyPickup::confirmTakePickup() {}

}
