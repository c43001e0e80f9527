/*
 * Saves and restores, per slot, player and scene, where each registered character's dialog stands,
 * and reopens a conversation that was on screen. A save builds a fresh player entry from the
 * manager's contents, merges it into the slot file and writes the file back. A load filters the
 * player's records down to the active scene into `persistanceInfoList`, which
 * `loadInfoOnMainComponent` then applies to the matching contents. An open line is brought back
 * one frame later by a routine, because the scene must have started first.
 */
#include "save/components/saveDialogInfo.h"

#include "core/utilities/TVN_Utils.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "missions/dialog/dialogContentSystem.h"
#include "missions/dialog/dialogManager.h"
#include "missions/dialog/dialogSystem.h"
#include "save/components/internal/slotFile.h"
#include "ui/menus/menuPause.h"

namespace Torvane {

using slotFile::Match;
using Slot = persistanceDialogContentListBySaveSlotInfo;
using Player = persistancePlayerDialogContentInfo;
using Record = persistanceDialogContentInfo;

namespace {

void logRecord(const Record& record)
{
    Log::info("Dialog Content ID {}", record.dialogContentID);
    Log::info("Dialog Scene {}", record.dialogContentScene);
    Log::info("Dialog Index {}", record.currentDialogIndex);
    // The open line is logged only where the record has one, which a line index of zero or more
    // marks.
    if (record.openLineIndex >= 0)
        Log::info("Open On Line {} Of Dialog {}", record.openLineIndex, record.openDialogIndex);
    Log::info("");
}

}

bool saveDialogInfo::saveGame(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    return saveGameContent(saveNumber, playerID, std::move(path), showDebugInfo);
}

void saveDialogInfo::loadGame(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    loadGameContent(saveNumber, playerID, std::move(path), showDebugInfo);
}

void saveDialogInfo::deleteGameInfo(int saveNumber, std::string path)
{
    slotFile::removeSlot<Slot>(path, saveNumber);
}

void saveDialogInfo::getMainManager()
{
    // The manager is looked up once and then kept, so both saving and loading can ask for it at no
    // cost.
    if (!mainDialogManager)
        mainDialogManager = TVN_Utils::findOrCreateMainManager<dialogManager>(mainDialogManagerName);
}

bool saveDialogInfo::saveGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    getMainManager();
    // With no manager, or with dialogs or their saving switched off, there is nothing to write.
    // That counts as success, so true does not prove that the file was touched.
    if (!mainDialogManager || !mainDialogManager->dialogSystemEnabled ||
        !mainDialogManager->saveCurrentDialogContentToSaveFile)
        return true;

    if (showDebugInfo) Log::info("\n\nSaving dialog");
    const auto entry = getPersistanceList(playerID, showDebugInfo);
    const int activeScene = menuPause::getCurrentActiveSceneIndex();

    // The file is read again for each save, so what the other slots and players hold goes back
    // with it.
    auto located =
        slotFile::locate(path, saveNumber, playerID, &Slot::playerDialogContentList, Match::last, Match::last);
    if (showDebugInfo) {
        Log::info("EXTRA INFO\n");
        Log::info("Number of elements on scene: {}", entry->dialogContentList.size());
        slotFile::logLocated(saveNumber, located.slotFound(), located.playerFound());
        Log::info("Player ID {}", playerID);
        Log::info("Scene Index {}", activeScene);
        Log::info("Saving Dialogs ");
        Log::info("Number of dialog: {}", entry->dialogContentList.size());
        for (const auto& record : entry->dialogContentList)
            if (record->dialogContentScene == activeScene) logRecord(*record);
    }

    // Only this scene's records are replaced; those of the other scenes of the slot stay.
    slotFile::store(
        located, saveNumber, &Slot::playerDialogContentList, entry,
        [activeScene](Shared<Player>& old, const Shared<Player>& next) {
            // The old records must go before the new ones are added, or the test would drop the
            // new ones too. With old records for scenes 1 and 2 and scene 2 active, scene 1's stay
            // and scene 2's give way to those in `next`. Empty entries are dropped on the way.
            old->dialogContentList.removeIf(
                [&](const Shared<Record>& record) { return !record || record->dialogContentScene == activeScene; });
            for (const auto& record : next->dialogContentList) old->dialogContentList.add(record);
        },
        slotFile::newSlot<Slot>);
    return slotFile::write(path, located.slots);
}

Shared<persistancePlayerDialogContentInfo> saveDialogInfo::getPersistanceList(int playerID, bool showDebugInfo)
{
    auto entry = makeShared<Player>();
    entry->playerID = playerID;
    // The line open on the dialog panel, or on the one-line panel while the player walks on, is kept.
    const auto& runner = mainDialogSystem;
    // The pointers are tested before they are used, and the line must lie inside the list: with 3
    // lines, 0 to 2 count as open and 3 does not.
    const bool panelOpen = runner && runner->dialogActive && runner->currentDialogContentSystem &&
                           runner->currentCompleteDialogInfo && runner->currentDialogContentIndex >= 0 &&
                           runner->currentDialogContentIndex < runner->currentDialogInfoList.size();
    for (const auto& content : mainDialogManager->dialogContentSystemList) {
        if (!content) continue;
        Record record{
            .dialogContentID = content->dialogContentID,
            .dialogContentScene = content->dialogContentScene,
            .currentDialogIndex = content->currentDialogIndex,
        };
        if (panelOpen && content == runner->currentDialogContentSystem) {
            // The conversation is saved by its place in the character's own list. If it is not
            // found there, no line is stored, since a line means nothing without its conversation.
            record.openDialogIndex = content->completeDialogInfoList.indexOf(runner->currentCompleteDialogInfo);
            if (record.openDialogIndex >= 0) record.openLineIndex = runner->currentDialogContentIndex;
        }
        entry->dialogContentList.add(share(std::move(record)));
    }
    return entry;
}

void saveDialogInfo::loadGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    getMainManager();
    if (!mainDialogManager || !mainDialogManager->dialogSystemEnabled) return;

    // Cleared before the file is read, so that a slot or player that is not found applies nothing
    // left from an earlier load.
    persistanceInfoList.clear();
    showCurrentDebugInfo = showDebugInfo;
    if (showDebugInfo) Log::info("\n\nLoading dialog");
    const int activeScene = menuPause::getCurrentActiveSceneIndex();

    if (saveNumber >= 0) {
        const auto located =
            slotFile::locate(path, saveNumber, playerID, &Slot::playerDialogContentList, Match::last, Match::last);
        if (located.playerFound()) {
            temporalPersistancePlayerDialogContentInfo =
                located.slots[located.slotIndex]->playerDialogContentList[located.playerIndex];
            const auto& records = temporalPersistancePlayerDialogContentInfo->dialogContentList;
            if (showDebugInfo) Log::info("Total number of elements saved in game {}", records.size());
            for (const auto& record : records)
                if (record && record->dialogContentScene == activeScene) persistanceInfoList.add(record);
        }
    }

    if (showDebugInfo) {
        Log::info("Dialogs Loaded in Save Number {}", saveNumber);
        Log::info("Number of dialog: {}", persistanceInfoList.size());
        Log::info("Scene Index {}", activeScene);
        for (const auto& record : persistanceInfoList) logRecord(*record);
    }
    loadInfoOnMainComponent();
}

void saveDialogInfo::loadInfoOnMainComponent()
{
    if (!mainDialogManager) return;
    for (const auto& record : persistanceInfoList) {
        const auto content =
            mainDialogManager->getDialogContentSystem(record->dialogContentID, record->dialogContentScene);
        if (!content) continue;
        // Set at once, before the routine below wakes, because the routine reads the character's
        // index as the one to go back to.
        content->setCompleteDialogIndex(record->currentDialogIndex);
        // Both indices must be set for a line to be opened. A save marks only the content that the
        // runner has current, so a single routine handle serves the whole list.
        if (record->openDialogIndex >= 0 && record->openLineIndex >= 0)
            restart(reopenRoutine, reopenDialogOnLine(content, record->openDialogIndex, record->openLineIndex));
    }
}

Routine saveDialogInfo::reopenDialogOnLine(Ref<dialogContentSystem> content, int conversationIndex, int lineIndex)
{
    // The load runs as the scene is made; the player's device use needs it started.
    co_await Wait::nextFrame();
    // Tested after the wait and not before it, since the character or the player's components may
    // have gone during that frame.
    if (!content || !mainDialogSystem || !mainDialogSystem->usingDevicesManager) co_return;
    // The level's list may be shorter than when the save was made: with 2 conversations, a saved
    // index of 2 is refused. The caller has already ruled out negative indices.
    if (conversationIndex >= content->completeDialogInfoList.size()) {
        Log::warning("WARNING: {} has no conversation {} to open again from the save", content->object()->name(),
                     conversationIndex);
        co_return;
    }
    const int playedNext = content->currentDialogIndex;
    content->currentDialogIndex = conversationIndex;
    mainDialogSystem->lineToShowOnStart = lineIndex;
    // Where the player stands after the load need not be inside the talker's reach, which hands him over.
    content->setCurrentPlayer(mainDialogSystem->playerControllerGameObject);
    const auto conversation = content->getCurrentCompleteDialogInfo();
    if (conversation && conversation->playDialogWithoutPausingPlayerActions)
        // Said while the player walks on, it holds no device: it starts as its trigger starts it.
        content->activateDialog();
    else
        mainDialogSystem->usingDevicesManager->useCurrentDevice(content->object());
    // The request for a line holds for this one start, so it is withdrawn once the start has
    // returned.
    mainDialogSystem->lineToShowOnStart = -1;
    content->setCompleteDialogIndex(playedNext);
}

}
