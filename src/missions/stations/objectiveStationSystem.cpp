/*
 * Keeps an ordered list of missions and tells, through two events, whether work remains in it.
 * Using the station flips it between open and closed: opening hands the station to the player's
 * panel, closing runs the mission check again. The check also places the index of the mission a
 * character offers, but only on its first run. The player has to be set beforehand, since the
 * panel is reached through the player's components.
 */
#include "missions/stations/objectiveStationSystem.h"

#include "character/playerComponentsManager.h"
#include "missions/mission/objectiveEventSystem.h"
#include "missions/stations/objectiveStationUISystem.h"

namespace Torvane {

void objectiveStationSystem::setCurrentPlayer(Ref<SceneObject> player)
{
    currentPlayer = player;
    if (!currentPlayer) return;
    mainPlayerComponentsManager = currentPlayer->getComponent<playerComponentsManager>();
    if (mainPlayerComponentsManager)
        currentObjectiveStationUISystem = mainPlayerComponentsManager->mainObjectiveStationUISystem;
}

void objectiveStationSystem::activateObjectiveStation()
{
    // The panel must be given its station before it opens, because opening shows the layout and
    // copies the mission list of the station it was last given.
    usingObjectiveStation = !usingObjectiveStation;
    if (!usingObjectiveStation)
        checkMissionsState();
    else if (currentObjectiveStationUISystem)
        currentObjectiveStationUISystem->setCurrentObjectiveStationSystem(this);
    if (currentObjectiveStationUISystem)
        currentObjectiveStationUISystem->openOrCloseObjectiveStationMenu(usingObjectiveStation);
}

// One of the two events fires at each check, not only when the state has changed.
void objectiveStationSystem::checkMissionsState()
{
    for (int index = 0; index < objectiveInfoList.size(); ++index) {
        const auto& mission = objectiveInfoList[index]->mainObjectiveEventSystem;
        if (!mission) {
            Log::warning("WARNING: There is a list of missions configured in this mission station but the element is "
                         "empty or missing! Please make sure the mission system is configured properly.");
            continue;
        }
        // A complete mission whose reward is not yet obtained still counts as open. The first open
        // mission ends the check: with missions 0 and 1 finished and 2 open, the first check
        // leaves the index at 1.
        if (!mission->isObjectiveComplete() || !mission->isRewardsObtained()) {
            eventOnMissionAvailables();
            firstTimeMissionsStateChecked = true;
            return;
        }
        // Before the first check ends, the character offers the last mission finished before the first unfinished.
        if (!firstTimeMissionsStateChecked) currentCharacterObjectiveIndex = index;
    }
    firstTimeMissionsStateChecked = true;
    eventOnAllMissionsComplete();
}

void objectiveStationSystem::increaseCurrentCharacterObjectiveIndex()
{
    currentCharacterObjectiveIndex++;
    // Stops at the last entry: with three missions the index goes 0, 1, 2 and then stays 2.
    if (currentCharacterObjectiveIndex > objectiveInfoList.size() - 1)
        currentCharacterObjectiveIndex = objectiveInfoList.size() - 1;
}

void objectiveStationSystem::setCurrentCharacterObjectiveIndex(int newIndex)
{
    currentCharacterObjectiveIndex = newIndex;
    if (currentCharacterObjectiveIndex > objectiveInfoList.size() - 1)
        currentCharacterObjectiveIndex = objectiveInfoList.size() - 1;
}

bool objectiveStationSystem::isThereMissionsAvailableOnStation(int indexMissionToCheck) const
{
    // An index before the offered mission is refused at once. Otherwise the whole list is
    // searched, and here, unlike in checkMissionsState, a complete mission with its reward still
    // waiting does not count.
    if (indexMissionToCheck < currentCharacterObjectiveIndex) return false;
    return objectiveInfoList.any([](const Shared<objectiveInfo>& entry) {
        return entry->mainObjectiveEventSystem && !entry->mainObjectiveEventSystem->isObjectiveComplete();
    });
}

// Design time

void objectiveStationSystem::getAllMissionsSystemOnLevel()
{
    if (isPlaying()) return;
    objectiveInfoList.clear();
    for (const auto& mission : findAllInScene<objectiveEventSystem>())
        objectiveInfoList.add(
            share(objectiveInfo{.Name = mission->generalObjectiveName, .mainObjectiveEventSystem = mission}));
    updateComponent();
}

void objectiveStationSystem::updateComponent()
{
    // Only marks the component as changed for an editor; a bake writes the values themselves.
}

}
