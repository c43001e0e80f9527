/*
 * Passes stat changes on to the linked stats system while the manager is enabled, either in one
 * call or as a name followed by a value.
 */
#include "save/stats/externalStatsManager.h"

#include "save/stats/playerStatsSystem.h"

namespace Torvane {

void externalStatsManager::updateStatValueExternally(std::string_view statName, float newValue)
{
    if (statsManagerEnabled) mainPlayerStatsSystem->updateStatValueExternally(statName, newValue);
}

void externalStatsManager::updateStatValueExternally(int statIndex, float newValue)
{
    if (statsManagerEnabled) mainPlayerStatsSystem->updateStatValueExternally(statIndex, newValue);
}

void externalStatsManager::setTemporalStatName(std::string statName)
{
    if (statsManagerEnabled) temporalStatName = std::move(statName);
}

void externalStatsManager::updatePlayerStateOfTemporalStat(float statExtraValue)
{
    if (!statsManagerEnabled || temporalStatName.empty()) return;
    updateStatValueExternally(temporalStatName, statExtraValue);
    // Each name serves one value: after "Stamina" and 50, a further 30 is ignored until a stat is
    // named again.
    temporalStatName.clear();
}

}
