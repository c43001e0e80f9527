#include "inventory/pickups/kinds/meleeWeaponConsumablePickup.h"

namespace Torvane {

bool meleeWeaponConsumablePickup::checkIfCanBePicked()
{
    return false;
}

void meleeWeaponConsumablePickup::confirmTakePickup() {}

}
