/*
 * Moves an object's stats between its list and the components that really hold them, using events
 * in both directions. On load each stored value is sent out; on save each stat's event asks for
 * the current value, which comes back through the two setters. `currentStatNameToCheck` ties an
 * answer to its stat. The object can also register with the stats manager of the character it
 * belongs to.
 */
#include "save/stats/objectStatsSystem.h"

#include "character/playerComponentsManager.h"
#include "melee/armed/grabPhysicalObjectMeleeAttackSystem.h"
#include "save/stats/objectsStatsSystem.h"

namespace Torvane {

void objectStatsSystem::addObjectStatsToMainManager()
{
    checkMainCharacterGameObject();
    if (!characterLocated || !mainCharacterGameObject) return;

    const auto components = mainCharacterGameObject->getComponent<playerComponentsManager>();
    if (components && components->mainObjectsStatsSystem)
        components->mainObjectsStatsSystem->addObjectStatsSystem(this);
}

void objectStatsSystem::checkMainCharacterGameObject()
{
    // A character once found is kept. While none is found the flag stays false, so the next call
    // searches again.
    if (characterLocated) return;
    if (!mainCharacterGameObject) getMainCharacterGameObject();
    characterLocated = mainCharacterGameObject != nullptr;
}

void objectStatsSystem::checkStatsStateOnLoad()
{
    // A delay of 0 hands the values out at once, within this call.
    if (useStats && loadStatsDelay > 0)
        setStatsOnLoadWithDelay();
    else
        setStatsOnLoad();
}

Routine objectStatsSystem::setStatsOnLoadAfterDelay()
{
    co_await Wait::seconds(loadStatsDelay);
    setStatsOnLoad();
}

void objectStatsSystem::setStatsOnLoad()
{
    if (!useStats) return;
    if (showDebugPrint) Log::info("\nSETTING STATS INFO ON {}\n", name());
    handOutStats(statInfoList);
}

void objectStatsSystem::handOutStats(const List<Shared<statInfo>>& stats)
{
    for (const auto& stat : stats) {
        if (stat->statIsAmount)
            stat->eventToInitializeFloatStat(stat->currentFloatValue);
        else
            stat->eventToInitializeBoolStat(stat->currentBoolState);
    }
}

// `currentStatName` is a reference, so the name must be written before the event fires:
// `expectedStat` reads it to place the answer. Listeners have to answer during the event, since
// the next turn replaces the name.
void objectStatsSystem::collectStats(const List<Shared<statInfo>>& stats, std::string& currentStatName)
{
    for (const auto& stat : stats) {
        currentStatName = stat->Name;
        (stat->statIsAmount ? stat->eventToGetFloatStat : stat->eventToGetBoolStat)();
    }
}

void objectStatsSystem::checkEventOnStatsSave()
{
    if (useStats) collectStats(statInfoList, currentStatNameToCheck);
}

Shared<objectStatsSystem::statInfo> objectStatsSystem::expectedStat() const
{
    // With stats off this gives null, and both setters then drop the value.
    return useStats ? statInfoList.findByName(currentStatNameToCheck) : nullptr;
}

void objectStatsSystem::setCurrentFloatValueToSave(float newValue)
{
    if (const auto stat = expectedStat()) stat->currentFloatValue = newValue;
}

void objectStatsSystem::setCurrentBoolValueToSave(bool newValue)
{
    if (const auto stat = expectedStat()) stat->currentBoolState = newValue;
}

void objectStatsSystemOnMeleeWeapons::getMainCharacterGameObject()
{
    // Without the weapon component the character stays as it was, and an empty one counts as not
    // located.
    if (const auto weapon = getComponent<grabPhysicalObjectMeleeAttackSystem>())
        mainCharacterGameObject = weapon->currentCharacter;
}

}
