/*
 * Takes the player into a saved or a new game, and deletes saves. Loading by number, the automatic
 * load and the checkpoint reload each pick a slot, set canLoad and go through loadGame, which
 * finds the record in the manager's list; continueGame picks its record straight from the index
 * file instead. Both ways pass checkSlotValues before a record reaches the game manager. The
 * choice is shared through currentButtonIndex, canLoad and canDelete, and start-up clears it, so a
 * slot is selected only after the system has started.
 */
#include "core/startup/gameManager.h"
#include "core/utilities/TVN_Utils.h"
#include "save/scene/savedValues.h"
#include "save/slots/saveGameSystem.h"

namespace Torvane {

namespace {

/// A value of the record that the hand-over leaves out.
constexpr float leftOut = std::numeric_limits<float>::quiet_NaN();

}

/// Refuses what a damaged or edited index may hold, each with a message that names the file. A place or a turn that
/// is refused is not handed over, so that the player arrives where the scene puts him. False when the slot cannot be
/// loaded at all.
bool saveGameSystem::checkSlotValues(saveStationInfo& slot) const
{
    const std::string file = indexFilePath();
    // Only the scene can refuse the whole slot: in a game of 5 scenes, 0 to 4 pass unless one is
    // the loading screen, while -1 and 5 are turned away. The checks further down drop their own
    // values and let the load go on.
    const int scene = slot.saveStationScene;
    const bool isLoadingScreen = scene == Scenes::indexOf(loadingScreenSceneName);
    if (scene < 0 || scene >= Scenes::count() || isLoadingScreen) {
        Log::warning("WARNING: slot {} of {} names scene {}, which {}; it is not loaded", slot.saveNumber, file, scene,
                     isLoadingScreen ? "is the loading screen" : "the game does not have");
        return false;
    }

    const Vec3 position(slot.saveStationPositionX, slot.saveStationPositionY, slot.saveStationPositionZ);
    if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z)) {
        Log::warning("WARNING: the place of slot {} in {} is not a number; the player starts where the scene puts him",
                     slot.saveNumber, file);
        // All three go together even if one alone is bad, so that no half of a position such as
        // (4, NaN, 7) is handed over.
        slot.saveStationPositionX = slot.saveStationPositionY = slot.saveStationPositionZ = leftOut;
    }
    if (!savedValues::isAngle(slot.saveStationRotationX) || !savedValues::isAngle(slot.saveStationRotationY) ||
        !savedValues::isAngle(slot.saveStationRotationZ)) {
        Log::warning("WARNING: the turn of slot {} in {} is not an angle; the player keeps the scene's",
                     slot.saveNumber, file);
        slot.saveStationRotationX = slot.saveStationRotationY = slot.saveStationRotationZ = leftOut;
    }
    const bool cameraTurned =
        savedValues::isAngle(slot.playerCameraRotationX) && savedValues::isAngle(slot.playerCameraRotationY) &&
        savedValues::isAngle(slot.playerCameraRotationZ) && savedValues::isAngle(slot.playerCameraPivotRotationX);
    // The camera has a flag of its own, so clearing that is enough and the angles may stay as they
    // are. Bad angles in a slot that does not use them raise no warning.
    if (slot.usePlayerCameraOrientation && !cameraTurned) {
        Log::warning("WARNING: the camera's turn in slot {} of {} is not an angle; the camera keeps the scene's",
                     slot.saveNumber, file);
        slot.usePlayerCameraOrientation = false;
    }
    return true;
}

// Searches from the end: with the flag on slots 2 and 5 it returns 5, where firstSlotFlagged
// returns 2. Both return -1 when no slot has the flag.
int saveGameSystem::lastSlotFlagged(bool buttonInfo::*flag) const
{
    for (int index = saveGameListElements.size() - 1; index >= 0; --index)
        if ((*saveGameListElements[index]).*flag) return index;
    return -1;
}

int saveGameSystem::firstSlotFlagged(bool buttonInfo::*flag) const
{
    for (int index = 0; index < saveGameListElements.size(); ++index)
        if ((*saveGameListElements[index]).*flag) return index;
    return -1;
}

// Neither checks the number nor grants permission to load, so callers set canLoad themselves
// before loadGame. A number outside the list is kept, with no button beside it.
void saveGameSystem::selectSlot(int saveNumber)
{
    currentButtonIndex = saveNumber;
    currentButton = saveGameListElements.hasIndex(saveNumber) ? saveGameListElements[saveNumber]->button : nullptr;
}

void saveGameSystem::loadGame()
{
    if (currentButtonIndex < 0 || !canLoad) return;
    if (!gameManagerComponent) startGameSystem();
    if (!gameManagerComponent) {
        Log::warning("WARNING: no game manager was found in the scene, so no game can be loaded");
        return;
    }

    // Records are matched by their saveNumber, not by their place in the list, since empty slots
    // have no record there. If two records carry the same number, the later one is taken.
    Shared<saveStationInfo> slot;
    for (const auto& candidate : indexList())
        if (candidate->saveNumber == currentButtonIndex) slot = share(*candidate);

    // An empty or deleted slot has nothing to go back to.
    if (!slot) {
        Log::warning("WARNING: slot {} holds no saved game, so there is nothing to load", currentButtonIndex);
        return;
    }
    if (!checkSlotValues(*slot)) return;

    gameManagerComponent->getPlayerPrefsInfo(slot);
    if (useEventOnLoadGame) eventOnLoadGame(slot->saveNumber);
}

void saveGameSystem::loadGameBySlotIndex(int saveNumber)
{
    // Starting comes first: it builds the list that is checked next, and it ends the current
    // choice through deselectSlot, which would undo selectSlot and canLoad if it ran after them.
    if (!initialized) startGameSystem();
    if (!saveGameListElements.hasIndex(saveNumber)) {
        Log::warning("WARNING: there is no slot {} to load", saveNumber);
        return;
    }
    selectSlot(saveNumber);
    canLoad = true;
    loadGame();
}

void saveGameSystem::activateAutoLoad()
{
    if (!initialized) startGameSystem();
    const int saveNumber = firstSlotFlagged(&buttonInfo::usedForAutoLoadSave);
    if (saveNumber < 0) {
        Log::warning("WARNING: the save system has no automatic load slot");
        return;
    }
    selectSlot(saveNumber);
    canLoad = true;
    loadGame();
}

void saveGameSystem::reloadLastCheckpoint()
{
    if (!initialized) startGameSystem();
    // Takes the first checkpoint slot of the list. With 3 visible slots these are 0 to 2, so the
    // search stops at 3.
    int saveNumber = -1;
    for (int index = 0; index < saveGameListElements.size() && saveNumber < 0; ++index)
        if (saveGameListElements[index]->isCheckpointSave && !saveGameListElements[index]->usedForAutoLoadSave)
            saveNumber = index;
    if (saveNumber < 0) {
        Log::warning("WARNING: the save system has no checkpoint slot");
        return;
    }
    selectSlot(saveNumber);
    canLoad = true;
    loadGame();
}

void saveGameSystem::continueGame()
{
    if (!initialized) startGameSystem();
    const List<Shared<saveStationInfo>> slots = loadFile();
    if (slots.empty()) {
        Log::warning("WARNING: the game hasn't been saved previously, so there is no game to continue yet");
        return;
    }

    // Hidden records are passed over, so newest can stay null although the file has records. The
    // comparison is strict: of two saves with the same date, the one listed first wins.
    Shared<saveStationInfo> newest;
    for (const auto& slot : slots)
        if (slot->showSaveSlot && (!newest || slot->saveDate > newest->saveDate)) newest = slot;

    if (!newest) {
        Log::warning("WARNING: the game hasn't been saved previously, so there is no game to continue yet");
        return;
    }
    const Shared<saveStationInfo> slot = share(*newest);
    // Goes to the manager without loadGame, so the slot selected in the menu stays as it is and
    // eventOnLoadGame is not raised.
    if (gameManagerComponent && checkSlotValues(*slot)) gameManagerComponent->getPlayerPrefsInfo(slot);
}

void saveGameSystem::newGame()
{
    Preferences::setInt("loadingGame", 0);
    TVN_Utils::loadScene(sceneToLoadNewGame, *this);
}

void saveGameSystem::deleteGame()
{
    if (currentButtonIndex < 0 || !canDelete) return;
    const int saveNumber = currentButtonIndex;

    List<Shared<saveStationInfo>>& slots = indexList();
    // The place in the index differs from the save number: with saves in slots 0 and 4 only,
    // deleting slot 4 removes entry 1.
    const int slotIndex =
        slots.findIndex([&](const Shared<saveStationInfo>& slot) { return slot->saveNumber == saveNumber; });
    // Starts as true so that a slot without a record still has its widgets emptied below.
    bool deleted = true;
    if (slotIndex >= 0) {
        // The slot's records in the components' files go too, or a game saved there later would inherit them; all
        // go together with its record in the index.
        FileTransaction transaction(currentSaveDataPath);
        Files::remove(capturePath(saveNumber));
        for (const auto& info : componentsToSave())
            if (info && info->mainSaveGameInfo)
                info->mainSaveGameInfo->deleteGameInfo(saveNumber, componentFilePath(*info));

        List<Shared<saveStationInfo>> updated = slots;
        updated.removeAt(slotIndex);
        // The commit is reached only if the index was written, and the manager gets the shortened
        // list only after the commit, so a failure leaves it with the list that matches the files.
        deleted = writeIndexFile(updated) && transaction.commit();
        if (!deleted) Log::warning("WARNING: slot {} could not be deleted; it keeps its save", saveNumber);
        if (deleted && gameManagerComponent) gameManagerComponent->setSaveList(updated);
    }

    // A slot that keeps its save goes on showing it.
    if (deleted && saveGameListElements.hasIndex(saveNumber)) {
        buttonInfo& slot = *saveGameListElements[saveNumber];
        // Empty again, so that the menu no longer offers to load or delete it.
        slot.infoAdded = false;
        setEmptySlotTexts(slot);
        // A checkpoint slot is on show only while it holds a save; loadStates brings it back when
        // there is one.
        if (slot.isCheckpointSave) {
            if (slot.slotGameObject) slot.slotGameObject->setActive(false);
            if (scrollBar) scrollBar->setValue(0);
        }
    }
    // Runs after a failure too, so deleting again needs a new choice of slot.
    deselectSlot();
}

}
