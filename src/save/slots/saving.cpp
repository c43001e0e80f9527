/*
 * Turns the state of the game into a numbered slot. Menu, hidden and checkpoint saves each pick a
 * slot and a set of flags, and all end in `saveCurrentGame`, which builds the record, then writes
 * picture, components and index inside one transaction. The slot list in use and the play time
 * count change only once that transaction has been committed. The record takes its pose from
 * `mainSaveStationInfo`, so that must be up to date before `saveCurrentGame` runs. A partial save
 * makes no record and writes just the components that its list names.
 */
#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "core/startup/gameManager.h"
#include "save/scene/checkpointSystem.h"
#include "save/scene/elementOnSceneHelper.h"
#include "save/slots/saveGameSystem.h"

namespace Torvane {

// Does nothing while no slot is selected (the index is then -1) or while saving is not allowed.
// The two -1 arguments say that the save belongs to no checkpoint.
void saveGameSystem::saveGame()
{
    if (currentButtonIndex < 0 || !canSave) return;
    if (saveGameListElements.hasIndex(currentButtonIndex)) saveGameListElements[currentButtonIndex]->infoAdded = true;
    const bool useCustomSaveTransform = false;
    const bool isCheckpointSave = false;
    const bool savingGameToChangeScene = false;
    const bool showSaveSlot = true;
    const bool saveGameInfoActive = true;
    saveCurrentGame(currentButtonIndex, useCustomSaveTransform, isCheckpointSave, -1, -1, savingGameToChangeScene,
                    showSaveSlot, saveGameInfoActive);
}

// Differs from a menu save in `showSaveSlot`: the record stores it as off, and the slot's menu
// entry is not refreshed afterwards.
void saveGameSystem::saveGameOnHiddenSlotIndex(int saveNumber)
{
    const bool useCustomSaveTransform = false;
    const bool isCheckpointSave = false;
    const bool savingGameToChangeScene = false;
    const bool showSaveSlot = false;
    const bool saveGameInfoActive = true;
    saveCurrentGame(saveNumber, useCustomSaveTransform, isCheckpointSave, -1, -1, savingGameToChangeScene, showSaveSlot,
                    saveGameInfoActive);
}

void saveGameSystem::saveGameWhenReturningHomeMenu()
{
    // Overwrites: every such save stores the same checkpoint numbers, and a refused one would lose the progress made
    // since the last.
    const bool overwriteThisCheckpoint = true;
    // With no change of scene, the save goes to the checkpoint slot, not to the automatic load
    // one. The null transform makes it use the station's own save point.
    const bool savingGameToChangeScene = false;
    const bool autoSaveGameOnSceneChange = true;
    saveGameCheckpoint(nullptr, 0, 0, overwriteThisCheckpoint, savingGameToChangeScene, autoSaveGameOnSceneChange);
}

void saveGameSystem::saveCurrentGame(int saveNumber, bool useCustomSaveTransform, bool isCheckpointSave,
                                     int checkpointID, int checkpointSceneID, bool savingGameToChangeScene,
                                     bool showSaveSlot, bool saveGameInfoActive)
{
    if (saveNumber < 0) {
        Log::warning("WARNING: there is no slot {} to save in; make sure the save system has its slots configured",
                     saveNumber);
        return;
    }
    // A save may be asked for before the links are set up, so they are made on demand. Without a
    // game manager there is no play time, chapter name or slot list to work with.
    if (!gameManagerComponent) startGameSystem();
    if (!gameManagerComponent) {
        Log::warning("WARNING: no game manager was found in the scene, so the game cannot be saved");
        return;
    }

    getPlayerComponents();
    List<Shared<saveStationInfo>>& slots = indexList();

    // The record is changed on a copy, which takes the old one's place only once the save has succeeded.
    const int slotIndex =
        slots.findIndex([&](const Shared<saveStationInfo>& slot) { return slot->saveNumber == saveNumber; });
    // `slotIndex` is a place in the list, not a slot number: with records for slots 0 and 4 only,
    // slot 4 is found at place 1.
    if (slotIndex >= 0) Log::info("Overwriting a previous slot {} {}", saveNumber, slotIndex);
    const bool newSlot = slotIndex < 0;
    // An overwritten slot starts from its earlier record, so a field that is not set below carries
    // over from the save before.
    const Shared<saveStationInfo> slot = share(newSlot ? mainSaveStationInfo : *slots[slotIndex]);

    saveStationInfo& record = *slot;
    copyStationPlace(record);

    // The game manager's count starts again only once the save holds: a failed save leaves it for the next.
    record.playTime = (newSlot ? 0 : record.playTime) + gameManagerComponent->getPlayTime();

    // This only turns the flag on. In other cases the record keeps the value it started with.
    if (useCustomSaveTransform || isPhysicalSaveStation) record.useRaycastToPlacePlayer = true;
    record.isCheckpointSave = isCheckpointSave;
    record.checkpointID = checkpointID;
    record.checkpointSceneID = checkpointSceneID;
    record.usePlayerCameraOrientation = mainSaveStationInfo.usePlayerCameraOrientation;
    record.chapterNumberAndName = gameManagerComponent->getChapterName();
    record.saveNumber = saveNumber;
    record.saveDate = DateTime::now();
    record.showSaveSlot = showSaveSlot;
    // A save made for a change of scene stores the destination: with `checkpointSceneID` 4, the
    // record names scene 4 even though the player still stands in another.
    record.saveStationScene = savingGameToChangeScene ? checkpointSceneID : mainSaveStationInfo.saveStationScene;

    // The driven vehicle is made again from the record on load, so its element is saved as removed; it stands again
    // once the components are written, since the vehicle is still here.
    const Ref<elementOnSceneHelper> vehicleElement = recordDrivenVehicle(record);

    record.savingGameToChangeScene = savingGameToChangeScene;
    record.usedForAutoLoadSave = savingGameToChangeScene;

    // The picture, the components and the index go live together: a kill or a failed write at any moment leaves the
    // slot as it was before, and every other slot as it was.
    FileTransaction transaction(currentSaveDataPath);
    if (gameManagerComponent->saveCameraCapture) saveCameraView(std::to_string(saveNumber));
    // With `saveGameInfoActive` off no component is called and the step counts as done, so the
    // slot still gets its record.
    const bool componentsSaved = !saveGameInfoActive || saveComponents(saveNumber);
    // Comes before the result is looked at, so that the vehicle stands again after a failed save
    // too.
    if (vehicleElement) vehicleElement->setElementActiveState(true);

    bool saved = componentsSaved;
    if (componentsSaved) {
        // Copies the list, so the new record is put in without touching the one in use, which
        // still points to the earlier record if a write fails.
        List<Shared<saveStationInfo>> updated = slots;
        if (newSlot)
            updated.add(slot);
        else
            updated[slotIndex] = slot;
        // The commit comes last and is not tried when the index could not be written.
        saved = writeIndexFile(updated) && transaction.commit();
        if (saved) {
            gameManagerComponent->setSaveList(updated);
            // The record already contains this count: a slot at 600 with a count of 120 is stored
            // as 720. Left at 120, the count would be added a second time by the next save.
            gameManagerComponent->setPlayTimeValue(0);
        }
    }
    transaction.abandon();
    // Runs only after a successful save, so the menu goes on showing the earlier one after a
    // failure.
    if (saved && !isCheckpointSave && showSaveSlot) updateSaveSlotContent(saveNumber, slot);
    deselectSlot();
    updateSaveNotice(saved ? -1 : saveNumber);

    if (mainPlayerCameraManager) mainPlayerCameraManager->updateCameraList();
    if (!saved) {
        Log::warning("WARNING: the game could not be saved in slot {}; the slot keeps its earlier save", saveNumber);
        return;
    }
    if (useEventOnSaveGame) eventOnSaveGame(saveNumber);
}

void saveGameSystem::copyStationPlace(saveStationInfo& record) const
{
    record.saveStationPositionX = mainSaveStationInfo.saveStationPositionX;
    record.saveStationPositionY = mainSaveStationInfo.saveStationPositionY;
    record.saveStationPositionZ = mainSaveStationInfo.saveStationPositionZ;
    record.saveStationRotationX = mainSaveStationInfo.saveStationRotationX;
    record.saveStationRotationY = mainSaveStationInfo.saveStationRotationY;
    record.saveStationRotationZ = mainSaveStationInfo.saveStationRotationZ;
    // Leaving here keeps the camera angles that the record already has: the station's in a new
    // record, the earlier save's in an overwritten one.
    if (!usePlayerCameraOrientation) return;
    record.playerCameraRotationX = mainSaveStationInfo.playerCameraRotationX;
    record.playerCameraRotationY = mainSaveStationInfo.playerCameraRotationY;
    record.playerCameraRotationZ = mainSaveStationInfo.playerCameraRotationZ;
    record.playerCameraPivotRotationX = mainSaveStationInfo.playerCameraPivotRotationX;
}

Ref<elementOnSceneHelper> saveGameSystem::recordDrivenVehicle(saveStationInfo& record)
{
    if (!mainPlayerController || !mainPlayerController->isPlayerDriving()) {
        // Only the flag is cleared. The vehicle's name and numbers may be left from an earlier
        // save, so they mean something only while `isPlayerDriving` is true.
        record.isPlayerDriving = false;
        return nullptr;
    }
    const Ref<SceneObject> vehicle = mainPlayerController->getCurrentVehicle();
    const Ref<elementOnSceneHelper> vehicleElement =
        vehicle ? vehicle->getComponentInChildren<elementOnSceneHelper>() : nullptr;
    if (vehicleElement) {
        vehicleElement->setElementActiveState(false);
        // An element with its scene check off is stored as -1 and -1, just like a vehicle without
        // an element; the vehicle's name is stored either way.
        const bool linked = vehicleElement->checkElementOnSceneEnabled;
        record.currentVehicleElementScene = linked ? vehicleElement->getElementScene() : -1;
        record.currentVehicleElementID = linked ? vehicleElement->getElementID() : -1;
    } else {
        record.currentVehicleElementScene = -1;
        record.currentVehicleElementID = -1;
    }
    record.currentVehicleName = mainPlayerController->getCurrentVehicleName();
    record.isPlayerDriving = true;
    return vehicleElement;
}

// Disabled and unlinked components are passed over and do not count as failures.
bool saveGameSystem::saveComponents(int saveNumber)
{
    bool saved = true;
    for (const auto& info : componentsToSave()) {
        if (!info || !info->saveInfoEnabled) continue;
        if (!info->mainSaveGameInfo) {
            Log::warning("WARNING: the save component {} has no component linked; it is not saved", info->Name);
            continue;
        }
        // `&=` makes the call whatever came before, so one failure does not keep the later
        // components from being called, yet still makes the result false.
        saved &= info->mainSaveGameInfo->saveGame(saveNumber, playerID(), componentFilePath(*info),
                                                  info->showDebugInfo && !ignoreShowDebugInfoOnSave);
    }
    return saved;
}

void saveGameSystem::saveGameCheckpoint(Ref<Transform> customTransform, int checkpointID, int checkpointSceneID,
                                        bool overwriteThisCheckpointActive, bool savingGameToChangeScene,
                                        bool autoSaveGameOnSceneChangeEnabled)
{
    if (!initialized) startGameSystem();
    const int saveNumber = savingGameToChangeScene ? lastSlotFlagged(&buttonInfo::usedForAutoLoadSave)
                                                   : lastSlotFlagged(&buttonInfo::isCheckpointSave);
    if (saveNumber < 0) {
        Log::warning("WARNING: the save system has no {} slot, so nothing was saved",
                     savingGameToChangeScene ? "automatic load" : "checkpoint");
        return;
    }

    // Refuses to repeat the checkpoint that the slot already holds. Both numbers must match: a
    // slot saved at checkpoint 3 of scene 2 refuses 3 in scene 2, but accepts 3 in scene 5.
    if (!overwriteThisCheckpointActive && gameManagerComponent) {
        for (const auto& slot : gameManagerComponent->getCurrentSaveList()) {
            if (!slot || slot->saveNumber != saveNumber || !slot->isCheckpointSave) continue;
            if (showDebugInfo)
                Log::info("{} {} {} {}", slot->checkpointID, checkpointID, slot->checkpointSceneID, checkpointSceneID);
            if (slot->checkpointID != checkpointID || slot->checkpointSceneID != checkpointSceneID) continue;

            Log::info("trying to save in the same checkpoint where the player has started, save canceled");
            if (const auto checkpoints = findInScene<checkpointSystem>()) checkpoints->disableCheckPoint(checkpointID);
            return;
        }
    }

    // The pose must be set before `saveCurrentGame`, which copies it into the record. A custom
    // transform is passed with the camera's orientation disallowed, and later makes the record ask
    // for a raycast to place the player.
    const bool custom = customTransform != nullptr;
    if (custom)
        setSaveGameTransformInfo(customTransform, false);
    else
        setSaveGameTransformInfo(saveStationPosition, true);

    saveCurrentGame(saveNumber, custom, true, checkpointID, checkpointSceneID, savingGameToChangeScene, true,
                    autoSaveGameOnSceneChangeEnabled);
    if (useSavingIcon) playSavingGameAnimation();
}

// Runs the listed components into the list's own slot number. The index file, the picture and the
// play time count are left alone.
void saveGameSystem::saveCustomInfoList(std::string listName)
{
    const auto list = customSaveListInfoList.findByName(listName);
    if (!list) {
        Log::warning("WARNING: there is no partial save called {} in the save system", listName);
        return;
    }
    if (!list->saveListInfoEnabled) return;

    getPlayerComponents();
    if (!gameManagerComponent) startGameSystem();
    FileTransaction transaction(currentSaveDataPath);
    bool saved = true;
    for (const auto& info : componentsToSave()) {
        if (!info || !info->saveInfoEnabled || !info->mainSaveGameInfo) continue;
        if (!list->customSaveGameInfoList.contains(info->Name)) continue;
        saved &= info->mainSaveGameInfo->saveGame(list->saveNumber, playerID(), componentFilePath(*info),
                                                  info->showDebugInfo && !ignoreShowDebugInfoOnSave);
    }
    // One failed component is enough to skip the commit, so the listed components are replaced
    // together or not at all.
    if (!saved || !transaction.commit())
        Log::warning("WARNING: the partial save {} could not be made in slot {}; the slot keeps its earlier save",
                     listName, list->saveNumber);
}

void saveGameSystem::setPhotoCapturerState(bool state)
{
    // The player's own system never switches its capturer here; only a station in the level does.
    if (isPhysicalSaveStation && photoCapturer) photoCapturer->object()->setActive(state);
}

// Returns without a picture when there is no camera, no valid size or an empty capture; the save
// itself goes on.
void saveGameSystem::saveCameraView(std::string saveNumber)
{
    Ref<Camera> camera = photoCapturer;
    if (!camera && mainPlayerCameraManager) camera = mainPlayerCameraManager->getMainCamera();
    if (!camera) return;

    const int width = static_cast<int>(captureResolution.x);
    const int height = static_cast<int>(captureResolution.y);
    if (width <= 0 || height <= 0) {
        Log::warning("WARNING: the save system's capture resolution must be above zero to take slot pictures");
        return;
    }

    // The station's capturer is active just for the capture, and is switched off before the result
    // is checked, so an empty picture cannot leave it on.
    setPhotoCapturerState(true);
    const Picture picture = camera->capture(width, height);
    setPhotoCapturerState(false);
    if (picture.width == 0) return;

    const std::vector<uint8_t> png = picture.encodePng();
    // The slot number ends the name: slot 3 gives the index file's name followed by `_3.png`, in
    // the save folder.
    Files::write(currentSaveDataPath + currentSaveDataName + "_" + saveNumber + ".png",
                 std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
}

}
