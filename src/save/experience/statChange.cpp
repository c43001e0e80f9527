/*
 * Applies one configured change to a player's stats, either a numeric increase, fixed or drawn at
 * random, or a new state for an on/off stat.
 */
#include "save/experience/statChange.h"

#include "save/stats/playerStatsSystem.h"

namespace Torvane {

void statChange::applyTo(playerStatsSystem& stats) const
{
    if (statIsAmount)
        stats.increasePlayerStat(Name,
                                 useRandomRange ? static_cast<float>(randomWholeAmount(randomRange)) : statExtraValue);
    else
        stats.enableOrDisableBoolPlayerStat(Name, newBoolState);
}

int randomWholeAmount(Vec2 range)
{
    return Math::roundToInt(Random::range(range.x, range.y));
}

}
