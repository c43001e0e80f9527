#include "weapons/firearms/firing/weaponAmmoUsingPlayerStat.h"

namespace Torvane {

void weaponAmmoUsingPlayerStat::useWeaponAmmo() {}

}
