/*
 * Keeps the list of travel stations a player has found, each as a pair of scene number and level
 * manager ID. Saving copies the menu's found list into the player's entry and writes all the slots
 * back. Loading collects the saved pairs in persistanceInfoList, initialises the menu and then
 * adds them to its found list. The menu is not searched for here, so mainTravelStationUISystem
 * must be set before either is called.
 */
#include "save/components/saveTravelStationInfo.h"

#include "save/components/internal/slotFile.h"
#include "save/scene/travelStationUISystem.h"

namespace Torvane {

using Slot = persistanceTravelStationListBySaveSlotInfo;
using Player = persistancePlayerTravelStationInfo;

bool saveTravelStationInfo::saveGame(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    return saveGameContent(saveNumber, playerID, std::move(path), showDebugInfo);
}

void saveTravelStationInfo::loadGame(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    loadGameContent(saveNumber, playerID, std::move(path), showDebugInfo);
}

void saveTravelStationInfo::initializeValuesOnComponent()
{
    if (mainTravelStationUISystem) mainTravelStationUISystem->initializeTravelStationValues();
}

void saveTravelStationInfo::deleteGameInfo(int saveNumber, std::string path)
{
    slotFile::removeSlot<Slot>(path, saveNumber);
}

bool saveTravelStationInfo::saveGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    const auto menu = mainTravelStationUISystem;
    // Without an active menu that is set to save, this reports success and leaves the file alone.
    if (!menu || !menu->travelStationUIActive || !menu->saveCurrentTravelStationToSaveFile) return true;

    if (showDebugInfo) Log::info("\n\nSaving travel stations");
    const auto entry = getPersistanceList(playerID, showDebugInfo);
    auto located = slotFile::locate(path, saveNumber, playerID, &Slot::playerTravelStationList, slotFile::Match::last,
                                    slotFile::Match::last);
    // Replaces the old entry's station list as a whole, so saving twice in the same slot does not
    // pile up duplicates.
    slotFile::store(
        located, saveNumber, &Slot::playerTravelStationList, entry,
        [](Shared<Player>& old, const Shared<Player>& next) { old->travelStationList = next->travelStationList; },
        slotFile::newSlot<Slot>);
    return slotFile::write(path, located.slots);
}

Shared<persistancePlayerTravelStationInfo> saveTravelStationInfo::getPersistanceList(int playerID, bool showDebugInfo)
{
    auto entry = makeShared<Player>();
    entry->playerID = playerID;
    for (const auto& found : mainTravelStationUISystem->foundTravelStationInfoList)
        entry->travelStationList.add(share(persistanceTravelStationInfo{
            .sceneNumberToLoad = found->sceneNumberToLoad, .levelManagerIDToLoad = found->levelManagerIDToLoad}));
    return entry;
}

void saveTravelStationInfo::loadGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    const auto menu = mainTravelStationUISystem;
    // An inactive menu is left alone entirely, while an active one with saving switched off still
    // gets its initial values.
    if (!menu || !menu->travelStationUIActive) return;
    if (!menu->saveCurrentTravelStationToSaveFile) {
        initializeValuesOnComponent();
        return;
    }

    // Emptied before reading, so that stations from an earlier load are not added when this slot
    // or player is not found.
    persistanceInfoList.clear();
    if (showDebugInfo) Log::info("\n\nLoading travel stations");
    if (saveNumber >= 0) {
        const auto located = slotFile::locate(path, saveNumber, playerID, &Slot::playerTravelStationList,
                                              slotFile::Match::last, slotFile::Match::last);
        // Null records are left out here, since loadInfoOnMainComponent reads each one without a
        // check.
        if (located.playerFound())
            for (const auto& found :
                 located.slots[located.slotIndex]->playerTravelStationList[located.playerIndex]->travelStationList)
                if (found) persistanceInfoList.add(found);
    }
    if (showDebugInfo) {
        Log::info("Travel Stations Loaded in Save Number {}", saveNumber);
        Log::info("Number of travel station: {}", persistanceInfoList.size());
    }
    loadInfoOnMainComponent();
}

void saveTravelStationInfo::loadInfoOnMainComponent()
{
    const auto menu = mainTravelStationUISystem;
    if (!menu) return;
    // Has to precede the loop, so that the initial setup cannot undo the stations added. The loop
    // appends: it does not clear the list or look for pairs already there.
    menu->initializeTravelStationValues();
    for (const auto& found : persistanceInfoList)
        menu->foundTravelStationInfoList.add(share(travelStationUISystem::foundTravelStationInfo{
            .sceneNumberToLoad = found->sceneNumberToLoad, .levelManagerIDToLoad = found->levelManagerIDToLoad}));
}

}
