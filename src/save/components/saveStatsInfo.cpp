/*
 * Saves each stat's amount and bool state for one player in a slot, and puts them back into the
 * live playerStatsSystem. Stats are matched by their place in statInfoList, since no name is
 * recorded. Loading checks the amounts before anything touches the live stats, writes the good
 * ones in and then lets the system initialise from them. As valuesInitializedOnLoad stays set once
 * a load is applied, a later initializeValues call does not initialise the stats again.
 */
#include "save/components/saveStatsInfo.h"

#include "save/components/internal/slotFile.h"
#include "save/scene/savedValues.h"
#include "save/stats/playerStatsSystem.h"

namespace Torvane {

using slotFile::Match;

bool saveStatsInfo::saveGame(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    return saveGameContent(saveNumber, playerID, std::move(path), showDebugInfo);
}

void saveStatsInfo::loadGame(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    loadGameContent(saveNumber, playerID, std::move(path), showDebugInfo);
}

void saveStatsInfo::initializeValuesOnComponent()
{
    initializeValues();
}

void saveStatsInfo::deleteGameInfo(int saveNumber, std::string path)
{
    slotFile::removeSlot<persistancePlayerStatsListBySaveSlotInfo>(path, saveNumber);
}

void saveStatsInfo::getMainManager()
{
    // Keeps a reference that is already set and searches the scene only for a missing one. The
    // result can still be null, so callers test it.
    if (!mainPlayerStatsSystem) mainPlayerStatsSystem = findInScene<playerStatsSystem>();
}

bool saveStatsInfo::saveGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    getMainManager();
    // Nothing to save is not a failure: the result is true and the file is left untouched.
    if (!mainPlayerStatsSystem || !mainPlayerStatsSystem->playerStatsActive ||
        !mainPlayerStatsSystem->saveCurrentPlayerStatsToSaveFile)
        return true;

    if (showDebugInfo) Log::info("\n\nSaving stats");
    const auto entry = getPersistanceList(playerID, showDebugInfo);

    auto located =
        slotFile::locate(path, saveNumber, playerID, &persistancePlayerStatsListBySaveSlotInfo::playerStatsList,
                         Match::last, Match::last);
    if (showDebugInfo) {
        Log::info("EXTRA INFO\n");
        Log::info("Number of stats: {}", entry->statsList.size());
        slotFile::logLocated(saveNumber, located.slotFound(), located.playerFound());
        Log::info("Player ID {}", playerID);
    }
    slotFile::store(
        located, saveNumber, &persistancePlayerStatsListBySaveSlotInfo::playerStatsList, entry,
        [](Shared<persistancePlayerStatInfo>& old, const Shared<persistancePlayerStatInfo>& next) {
            old->statsList = next->statsList;
        },
        slotFile::newSlot<persistancePlayerStatsListBySaveSlotInfo>);
    return slotFile::write(path, located.slots);
}

void saveStatsInfo::loadGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    getMainManager();
    if (!mainPlayerStatsSystem || !mainPlayerStatsSystem->playerStatsActive) return;
    // With saving off the file is ignored on load too, and the stats get their initial values,
    // unless a load was applied earlier.
    if (!mainPlayerStatsSystem->saveCurrentPlayerStatsToSaveFile) {
        initializeValues();
        return;
    }

    persistanceInfoList.clear();
    // Kept in a member because loadInfoOnMainComponent takes no arguments and logs each stat it
    // restores.
    debugOnLoad = showDebugInfo;
    if (showDebugInfo) Log::info("\n\nLoading stats");

    if (saveNumber >= 0) {
        const auto located =
            slotFile::locate(path, saveNumber, playerID, &persistancePlayerStatsListBySaveSlotInfo::playerStatsList,
                             Match::last, Match::last);
        if (located.playerFound())
            persistanceInfoList = located.slots[located.slotIndex]->playerStatsList[located.playerIndex]->statsList;
        // A stat that is not an amount keeps the scene's value: its entry is left empty, and so passed over.
        for (int index = 0; index < persistanceInfoList.size(); ++index) {
            const auto& saved = persistanceInfoList[index];
            if (!saved || savedValues::isAmount(saved->currentValue)) continue;
            Log::warning("WARNING: stat {} in {} is {}, not an amount it can hold; it keeps the scene's value", index,
                         path, toText(saved->currentValue));
            // The entry is set to null, not removed, to keep the later ones in place: if stat 1 of
            // three is bad, entry 2 still belongs to stat 2. Removing it would give that value to
            // stat 1.
            persistanceInfoList[index] = nullptr;
        }
    }

    if (showDebugInfo) {
        Log::info("Stats Loaded in Save Number {}", saveNumber);
        Log::info("Number of stats: {}", persistanceInfoList.size());
    }
    loadInfoOnMainComponent();
}

Shared<persistancePlayerStatInfo> saveStatsInfo::getPersistanceList(int playerID, bool showDebugInfo)
{
    auto entry = makeShared<persistancePlayerStatInfo>();
    entry->playerID = playerID;
    for (const auto& stat : mainPlayerStatsSystem->statInfoList) {
        auto record = makeShared<persistanceStatInfo>();
        // A temporary extra is not kept: what is saved is the stat without it.
        record->extraCurrentValue = stat->extraCurrentValue;
        // A current value of 120 with an extra of 20 is saved as 100. If the stat has dropped to
        // 10 while the extra is 20, the result would be -10, so it is held at 0. With no positive
        // extra, the value is saved unchanged.
        record->currentValue = stat->extraCurrentValue > 0
                                   ? std::max(stat->currentValue - stat->extraCurrentValue, 0.0f)
                                   : stat->currentValue;
        record->currentBoolState = stat->currentBoolState;
        entry->statsList.add(record);
    }
    return entry;
}

void saveStatsInfo::loadInfoOnMainComponent()
{
    // Must come before initializeValues, so that the call does not initialise the stats while they
    // still hold their scene values. The one initialisation is at the end, after the saved values
    // are in.
    valuesInitializedOnLoad = true;
    initializeValues();
    if (!mainPlayerStatsSystem) return;

    if (!persistanceInfoList.empty()) {
        auto& stats = mainPlayerStatsSystem->statInfoList;
        // Stops at the shorter list: with five stats in the scene and three saved, the last two
        // keep their scene values.
        for (int index = 0; index < stats.size() && index < persistanceInfoList.size(); ++index) {
            const auto& saved = persistanceInfoList[index];
            if (!saved) continue;
            stats[index]->currentValue = saved->currentValue;
            stats[index]->currentBoolState = saved->currentBoolState;
            if (debugOnLoad)
                Log::info("{} {} {}", stats[index]->Name, saved->currentValue, slotFile::flag(saved->currentBoolState));
        }
        // initializeValues has just lowered this flag, so it is raised after that call and before
        // initializeStatsValues. It stays false when the save held no stats.
        mainPlayerStatsSystem->isLoadingGame = true;
    }
    mainPlayerStatsSystem->initializeStatsValues();
}

void saveStatsInfo::initializeValues()
{
    getMainManager();
    if (!mainPlayerStatsSystem) return;
    mainPlayerStatsSystem->isLoadingGame = false;
    // Skipped once a load has been applied, as that load has already initialised the stats from
    // the saved values.
    if (!valuesInitializedOnLoad) mainPlayerStatsSystem->initializeStatsValues();
}

}
