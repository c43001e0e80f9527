/*
 * Walks the level's stations and their mission entries to turn a mission ID and a scene number
 * into a mission object. At start it has each listed station check its missions; after that it
 * acts on request, and remote reports go through the same search as the lookup. The order of the
 * station list decides both the search order and the IDs handed out at design time.
 */
#include "missions/stations/objectiveManager.h"

#include "missions/mission/objectiveEventSystem.h"

namespace Torvane {

void objectiveManager::onStart()
{
    for (const auto& station : objectiveStationSystemList) {
        if (station) {
            station->checkMissionsState();
            continue;
        }
        Log::warning("WARNING: there is a list of missions stations configured in this main mission manager but the "
                     "element is empty or missing, please make sure the mission station system is configured properly "
                     "in the list of this main mission manager");
    }
}

// Returns the first match in list order, or null. The two scratch members follow the search: after
// a hit they name the mission's station and entry, after a miss the last ones looked at.
Ref<objectiveEventSystem> objectiveManager::findMission(int missionID, int missionSceneToSearch, bool anyScene)
{
    for (const auto& station : objectiveStationSystemList) {
        if (!station) continue;
        currentObjectiveStationSystem = station;
        for (const auto& entry : station->objectiveInfoList) {
            currentObjectiveInfo = entry;
            const auto& mission = entry->mainObjectiveEventSystem;
            if (!mission || mission->missionID != missionID) continue;
            if (anyScene || mission->missionScene == missionSceneToSearch) return mission;
        }
    }
    return nullptr;
}

Ref<objectiveEventSystem> objectiveManager::getObjectiveEventSystem(int missionID, int missionSceneToSearch)
{
    if (objectiveStationSystemList.empty()) getAllStationSystemOnLevel();
    return findMission(missionID, missionSceneToSearch, false);
}

void objectiveManager::getAllStationSystemOnLevel()
{
    // The list is rebuilt from nothing, so an order set by hand is lost. Stations on inactive
    // objects are included.
    objectiveStationSystemList.clear();
    for (const auto& station : findAllInScene<objectiveStationSystem>(Inactive::include))
        objectiveStationSystemList.addOnce(station);
}

void objectiveManager::addSubObjectiveCompleteRemotely(std::string subObjectiveName, int missionScene, int missionID)
{
    // With scene -1 the ID alone decides, and the first mission with that ID gets the report
    // whatever its scene. Without a match the report is dropped.
    if (const auto mission = findMission(missionID, missionScene, missionScene == -1))
        mission->addSubObjectiveComplete(std::move(subObjectiveName));
}

void objectiveManager::increaseObjectiveCounterRemotely(int missionScene, int missionID)
{
    if (const auto mission = findMission(missionID, missionScene, missionScene == -1))
        mission->increaseObjectiveCounter();
}

// Design time

void objectiveManager::getAllStationSystemOnLevelAndAssignInfoToAllMissions()
{
    if (isPlaying()) return;
    getAllStationSystemOnLevel();
    int nextID = 0;
    for (const auto& station : objectiveStationSystemList)
        for (const auto& entry : station->objectiveInfoList) {
            if (!entry->mainObjectiveEventSystem) continue;
            // IDs run on across stations: two missions in the first station and three in the
            // second get 0, 1 and 2, 3, 4. An entry without a mission uses up no number. Running
            // this again after a change of order changes the IDs by which missions are found.
            entry->mainObjectiveEventSystem->assignIDToMission(nextID++);
            entry->mainObjectiveEventSystem->assignMissionScene(missionScene);
        }
    updateComponent();
}

void objectiveManager::getAllStationSystemOnLevelByEditor()
{
    if (isPlaying()) return;
    getAllStationSystemOnLevel();
    updateComponent();
}

void objectiveManager::clearStationSystemList()
{
    if (isPlaying()) return;
    objectiveStationSystemList.clear();
    updateComponent();
}

// Placing a template where the editor's view points needs an editor window; there is none.
void objectiveManager::instantiateMissionStation() {}
void objectiveManager::instantiateMissionSystem() {}
void objectiveManager::instantiateEmptyMissionSystem() {}
void objectiveManager::instantiateCharacterMissionSystem() {}
void objectiveManager::instantateObjectOnLevel(Ref<SceneObject>) {}

void objectiveManager::updateComponent()
{
    // Only marks the component as changed for an editor; a bake writes the values themselves.
}

}
