/*
 * Passes each call on as one fixed spend of the named stat, and only warns when no stats component
 * is linked.
 */
#include "weapons/firearms/firing/weaponAmmoUsingPlayerStat.h"

#include "save/stats/playerStatsSystem.h"

namespace Torvane {

void weaponAmmoUsingPlayerStat::useWeaponAmmo()
{
    if (!mainPlayerStatsSystem) {
        Log::warning("WARNING: {} spends a stat per shot but has no stats component assigned", object()->name());
        return;
    }
    mainPlayerStatsSystem->usePlayerStat(statToUseName, amountToUsePerShoot);
}

}
