/*
 * Writes the player's mission log to the slot file and rebuilds the log from there. A save copies
 * every log slot into a record and replaces the player's stored list. A load gathers the records
 * in persistanceInfoList, then loadInfoOnMainComponent resets the log and replays them in order. A
 * record whose mission object is found drives that object, which is listed, completed or started;
 * any other record becomes a plain log slot built from its saved texts and flags. Without a log
 * system, or with its menu inactive, saveGameContent and loadGameContent leave everything as it
 * is.
 */
#include "save/components/saveMissionsInfo.h"

#include "missions/log/objectiveLogSystem.h"
#include "missions/mission/objectiveEventSystem.h"
#include "missions/stations/objectiveManager.h"
#include "save/components/internal/slotFile.h"

namespace Torvane {

using Slot = persistancePlayerMissionsListBySaveSlotInfo;
using Player = persistancePlayerMissionInfo;

namespace {

// Short form, one line per mission, used while records are built and when one is applied to a
// mission object. It leaves out the location and the sub-objectives, which printRecordLines
// includes.
void printRecord(const persistanceMissionInfo& mission)
{
    using slotFile::flag;
    Log::info("{} {} {} {} {} {} {} {} {} {} {} {}", mission.missionScene, mission.missionID,
              flag(mission.disableObjectivePanelOnMissionComplete), flag(mission.addObjectiveToPlayerLogSystem),
              flag(mission.missionComplete), flag(mission.missionInProcess), flag(mission.rewardObtained),
              flag(mission.missionAccepted), mission.objectiveName, mission.objectiveDescription,
              mission.objectiveFullDescription, mission.objectiveRewards);
}

// Long form, used on a save only. With debugging on, a save logs each mission twice: in short form
// from getPersistanceList, then in this one.
void printRecordLines(const persistanceMissionInfo& mission)
{
    using slotFile::flag;
    Log::info("Mission Scene {}", mission.missionScene);
    Log::info("Mission ID {}", mission.missionID);
    Log::info("Disable Panel On Mission Complete {}", flag(mission.disableObjectivePanelOnMissionComplete));
    Log::info("Add Objective To Player Log System {}", flag(mission.addObjectiveToPlayerLogSystem));
    Log::info("Mission Complete {}", flag(mission.missionComplete));
    Log::info("Mission In Process {}", flag(mission.missionInProcess));
    Log::info("Mission Reward Obtained {}", flag(mission.rewardObtained));
    Log::info("Mission Accepted {}", flag(mission.missionAccepted));
    Log::info("Objective Name {}", mission.objectiveName);
    Log::info("Objective Description {}", mission.objectiveDescription);
    Log::info("Full Description {}", mission.objectiveFullDescription);
    Log::info("Objective Location {}", mission.objectiveLocation);
    Log::info("Objective Rewards {}", mission.objectiveRewards);
    Log::info("Sub Objectives Complete\n");
    for (const bool done : mission.subObjectiveCompleteList) Log::info("{}", slotFile::flag(done));
    Log::info("");
}

}

bool saveMissionsInfo::saveGame(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    return saveGameContent(saveNumber, playerID, std::move(path), showDebugInfo);
}

void saveMissionsInfo::loadGame(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    loadGameContent(saveNumber, playerID, std::move(path), showDebugInfo);
}

// Makes the same reset that opens loadInfoOnMainComponent, but with no records replayed after it.
void saveMissionsInfo::initializeValuesOnComponent()
{
    if (mainObjectiveLogSystem) mainObjectiveLogSystem->initializeMissionValues();
}

void saveMissionsInfo::deleteGameInfo(int saveNumber, std::string path)
{
    slotFile::removeSlot<Slot>(path, saveNumber);
}

bool saveMissionsInfo::saveGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    const auto log = mainObjectiveLogSystem;
    // A skipped save counts as success and leaves the file alone, so records from an earlier save
    // remain in it.
    if (!log || !log->objectiveMenuActive || !log->saveCurrentPlayerMissionsToSaveFile) return true;

    if (showDebugInfo) Log::info("\n\nSaving missions");
    const auto entry = getPersistanceList(playerID, showDebugInfo);
    // All slots are held in memory from here on, because store changes one player's entry and
    // write then puts the full list back.
    auto located = slotFile::locate(path, saveNumber, playerID, &Slot::playerMissionsList, slotFile::Match::last,
                                    slotFile::Match::last);
    if (showDebugInfo) {
        Log::info("EXTRA INFO\n");
        Log::info("Number of missions: {}", entry->missionsList.size());
        slotFile::logLocated(saveNumber, located.slotFound(), located.playerFound());
        Log::info("Player ID {}", playerID);
        for (const auto& mission : entry->missionsList) printRecordLines(*mission);
    }
    // For a player already in the slot, the old entry stays and takes over the new list whole, so
    // missions gone from the log also go from the file.
    slotFile::store(
        located, saveNumber, &Slot::playerMissionsList, entry,
        [](Shared<Player>& old, const Shared<Player>& next) { old->missionsList = next->missionsList; },
        slotFile::newSlot<Slot>);
    return slotFile::write(path, located.slots);
}

// Uses mainObjectiveLogSystem without a check, so a caller has to test it first, as
// saveGameContent does.
Shared<persistancePlayerMissionInfo> saveMissionsInfo::getPersistanceList(int playerID, bool showDebugInfo)
{
    auto entry = makeShared<Player>();
    entry->playerID = playerID;
    // The order of the log is kept in the file, and a load replays the missions in that same
    // order.
    for (const auto& slot : mainObjectiveLogSystem->objectiveSlotInfoList) {
        // The texts are saved beside the scene and ID because a load may find no mission object;
        // loadInfoOnMainComponent builds the slot from them only in that case.
        auto mission = share(persistanceMissionInfo{
            .missionScene = slot->missionScene,
            .missionID = slot->missionID,
            .disableObjectivePanelOnMissionComplete = slot->disableObjectivePanelOnMissionComplete,
            .addObjectiveToPlayerLogSystem = slot->addObjectiveToPlayerLogSystem,
            .missionComplete = slot->missionComplete,
            .missionInProcess = slot->missionInProcess,
            .rewardObtained = slot->rewardObtained,
            .missionAccepted = slot->missionAccepted,
            .objectiveName = slot->objectiveName,
            .objectiveDescription = slot->objectiveDescription,
            .objectiveFullDescription = slot->objectiveFullDescription,
            .objectiveLocation = slot->objectiveLocation,
            .objectiveRewards = slot->objectiveRewards,
            .subObjectiveCompleteList = slot->subObjectiveCompleteList,
        });
        if (showDebugInfo) printRecord(*mission);
        entry->missionsList.add(mission);
    }
    return entry;
}

void saveMissionsInfo::loadGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    const auto log = mainObjectiveLogSystem;
    // With the menu inactive the log is not even reset, unlike the case below where only saving is
    // switched off.
    if (!log || !log->objectiveMenuActive) return;

    persistanceInfoList.clear();
    showCurrentDebugInfo = showDebugInfo;
    // Without saving, the log starts as in a new game.
    if (log->saveCurrentPlayerMissionsToSaveFile) {
        if (showDebugInfo) Log::info("\n\nLoading missions");
        // A negative number, such as -1, skips the file and leaves the list empty.
        if (saveNumber >= 0) {
            const auto located = slotFile::locate(path, saveNumber, playerID, &Slot::playerMissionsList,
                                                  slotFile::Match::last, slotFile::Match::last);
            // The two indices are used only once the player is known to be found. Null records are
            // dropped here, so loadInfoOnMainComponent can dereference each one without a check.
            if (located.playerFound())
                for (const auto& mission :
                     located.slots[located.slotIndex]->playerMissionsList[located.playerIndex]->missionsList)
                    if (mission) persistanceInfoList.add(mission);
        }
        if (showDebugInfo) {
            Log::info("Missions Loaded in Save Number {}", saveNumber);
            Log::info("Number of missions: {}", persistanceInfoList.size());
        }
    }
    // Called even when nothing was read: the log is still reset, and with an empty list it stays
    // in that state.
    loadInfoOnMainComponent();
}

void saveMissionsInfo::loadInfoOnMainComponent()
{
    const auto log = mainObjectiveLogSystem;
    if (!log) return;
    // The reset has to come first, as the records are added one by one below and a later reset
    // would undo them.
    log->initializeMissionValues();

    for (const auto& record : persistanceInfoList) {
        // The lookup needs both the ID and the scene. Without an objective manager every record
        // takes the branch that rebuilds a plain slot.
        const Ref<objectiveEventSystem> mission =
            log->mainObjectiveManager
                ? log->mainObjectiveManager->getObjectiveEventSystem(record->missionID, record->missionScene)
                : nullptr;
        if (mission) {
            if (showCurrentDebugInfo) printRecord(*record);
            mission->setCurrentPlayer(log->playerControllerObject);
            // Saved steps go in before the objective count is initialised, and both come before
            // the mission is started or completed. An empty saved list leaves the mission's own
            // steps as they are.
            if (record->missionInProcess || mission->updateSubobjectivesCompleteOnLoadGame) {
                if (!record->subObjectiveCompleteList.empty())
                    mission->setSubObjectiveCompleteListState(record->subObjectiveCompleteList);
                mission->initializeNumberOfObjectives();
            }
            // A complete mission is listed and marked complete, with its reward state passed on.
            // An unfinished one that was in process is started again, whatever the resume switch
            // says. One neither complete nor in process is started if
            // resumeMissionOnLoadGameIfNotComplete is set, and otherwise only listed.
            if (record->missionComplete ||
                (!mission->resumeMissionOnLoadGameIfNotComplete && !record->missionInProcess)) {
                mission->addObjectiveToPlayerLogMenu();
                if (record->missionComplete) mission->setObjectiveAsCompleteOnLoad(record->rewardObtained);
            } else {
                mission->startObjective();
            }
        } else {
            // There is no mission object to pass here, hence the null argument.
            log->addObjective(record->objectiveName, record->objectiveDescription, record->objectiveFullDescription,
                              record->objectiveLocation, record->objectiveRewards, nullptr,
                              record->addObjectiveToPlayerLogSystem);
            if (!log->objectiveSlotInfoList.empty()) {
                // The slot just added is taken to be the last one: with three slots after the
                // call, index 2. This holds only while addObjective appends to the end of the
                // list.
                const int index = log->objectiveSlotInfoList.size() - 1;
                auto& slot = *log->objectiveSlotInfoList[index];
                // addObjective got the texts and a single flag, so the identifiers and the
                // remaining state are filled in here. Without the identifiers, the next save would
                // write a record that a later load could not match to its mission object.
                slot.missionScene = record->missionScene;
                slot.missionID = record->missionID;
                slot.disableObjectivePanelOnMissionComplete = record->disableObjectivePanelOnMissionComplete;
                slot.addObjectiveToPlayerLogSystem = record->addObjectiveToPlayerLogSystem;
                slot.missionComplete = record->missionComplete;
                slot.missionInProcess = record->missionInProcess;
                slot.rewardObtained = record->rewardObtained;
                slot.missionAccepted = record->missionAccepted;
                // Saved steps are applied only to an unfinished mission; for a complete one the
                // step list is not used in this branch.
                if (record->missionComplete)
                    log->updateObjectiveCompleteSlotInfo(index);
                else if (!record->subObjectiveCompleteList.empty())
                    log->updateSubObjectiveCompleteListSlotInfo(index, record->subObjectiveCompleteList);
            }
        }
        // Runs after each record, whichever branch handled it; with no records it is not called
        // here.
        log->updateUIElements();
    }
}

}
