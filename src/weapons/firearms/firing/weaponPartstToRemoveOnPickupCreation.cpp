#include "weapons/firearms/firing/weaponPartstToRemoveOnPickupCreation.h"

namespace Torvane {

void weaponPartstToRemoveOnPickupCreation::removeWeaponObjects() {}

}
