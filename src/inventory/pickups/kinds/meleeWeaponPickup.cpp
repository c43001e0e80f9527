#include "inventory/pickups/kinds/meleeWeaponPickup.h"

namespace Torvane {

bool meleeWeaponPickup::checkIfCanBePicked()
{
    return false;
}

void meleeWeaponPickup::confirmTakePickup() {}

}
