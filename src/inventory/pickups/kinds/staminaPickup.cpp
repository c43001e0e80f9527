#include "inventory/pickups/kinds/staminaPickup.h"

namespace Torvane {

bool staminaPickup::checkIfCanBePicked()
{
    return false;
}

void staminaPickup::confirmTakePickup() {}

}
