/*
 * Keeps the register of a character's objectStatsSystem components and answers questions about
 * them by object name; while the system is disabled, nothing is registered and lookups by name
 * find nothing.
 */
#include "save/stats/objectsStatsSystem.h"

#include "save/stats/objectStatsSystem.h"

namespace Torvane {

void objectsStatsSystem::addObjectStatsSystem(Ref<objectStatsSystem> newObjectStatsSystem)
{
    // A component offered while disabled is dropped, and enabling later does not bring it in.
    if (objectsStatsSystemEnabled) objectStatsSystemList.addOnce(newObjectStatsSystem);
}

List<Shared<objectStatInfo>> objectsStatsSystem::getStatsFromObjectByName(std::string_view objectName) const
{
    const Ref<objectStatsSystem> stats = findObjectStats(objectName);
    if (!stats || !stats->mainObjectStatsInfoTemplate) return {};
    return stats->mainObjectStatsInfoTemplate->objectStatInfoList;
}

Ref<objectStatsSystem> objectsStatsSystem::findObjectStats(std::string_view objectName) const
{
    if (!objectsStatsSystemEnabled) return nullptr;
    return objectStatsSystemList.find(
        [&](Ref<objectStatsSystem> stats) { return stats && stats->objectName == objectName; });
}

}
