/*
 * Starts the save system and gives its other methods the index of saves, the file paths, the pose
 * to record and the components that save themselves. startGameSystem comes first, since it takes
 * the folder and file name from the game manager and builds the slots. After that, indexList works
 * on the manager's shared list, while loadFile reads the file afresh. The index holds one record
 * per save; each component has a file of its own, named by componentFilePath and addressed by save
 * number.
 */
#include "save/slots/saveGameSystem.h"

#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "character/playerComponentsManager.h"
#include "core/startup/gameManager.h"
#include "devices/interaction/electronicDevice.h"

namespace Torvane {

namespace {

constexpr float groundRayLength = 10;
// Added to the ground found: a hit at height 2 puts the station's position at 2.05.
constexpr float heightAboveGround = 0.05f;

}

void saveGameSystem::onStart()
{
    startGameSystem();
}

// May be called from anywhere and does its work once. Other entry points call it too, since they
// can be used before onStart has run.
void saveGameSystem::startGameSystem()
{
    if (initialized) return;

    // The manager is looked up before the slots are built, as it supplies the number of visible
    // ones as well as the path.
    if (!gameManagerComponent) gameManagerComponent = findInScene<gameManager>();
    if (gameManagerComponent) {
        currentSaveDataPath = gameManagerComponent->getDataPath();
        currentSaveDataName = gameManagerComponent->getDataName();
    }

    buildSaveSlots();

    if (isPhysicalSaveStation) {
        if (!stationAnimation) stationAnimation = getComponent<ClipPlayer>();
        RaycastHit hit;
        // Done before the pose is recorded below, so that the record has the height above the
        // ground. If nothing lies within the ray's length, the position stays as placed.
        if (saveStationPosition &&
            Physics::raycast(saveStationPosition->position(), Vec3::down, hit, groundRayLength, savePositionLayermask))
            saveStationPosition->setPosition(hit.point + Vec3::up * heightAboveGround);
    }

    setSaveGameTransformInfo(saveStationPosition, true);
    mainSaveStationInfo.saveStationScene = setCustomCurrentSceneIndex ? customCurrentSceneIndex : Scenes::activeIndex();

    // The button's colour must be read before deselectSlot, which paints the button in the
    // disabled colour; read later, that would pass for the original.
    if (loadButton)
        if (const auto graphic = loadButton->getComponent<Graphic>()) originalColor = graphic->color();
    deselectSlot();
    setPhotoCapturerState(false);
    if (useSavingIcon && !useCanvasGroupOnShowSavingGamePanel && savingIcon)
        savingGameAnimation = savingIcon->getComponent<ClipPlayer>();
    if (isPhysicalSaveStation) electronicDeviceManager = getComponent<electronicDevice>();

    if (useEventIfGameToContinueAvailable && !loadFile().empty()) eventfGameToContinueAvailable();
    initialized = true;
}

// The index file

std::string saveGameSystem::indexFilePath() const
{
    return currentSaveDataPath + currentSaveDataName + ".txt";
}

// One picture for each slot: with the name "Game", slot 2 has "Game_2.png". Showing and deleting
// both build the path here, so they stay in step.
std::string saveGameSystem::capturePath(int saveNumber) const
{
    return currentSaveDataPath + currentSaveDataName + "_" + std::to_string(saveNumber) + ".png";
}

List<Shared<saveGameSystem::saveStationInfo>> saveGameSystem::loadFile()
{
    List<Shared<saveStationInfo>> slots;
    if (!currentSaveDataName.empty()) RecordFile::load(indexFilePath(), slots);
    // Empty entries go first, because the loop below and the callers use each record without a
    // null test.
    slots.removeIf([](const Shared<saveStationInfo>& slot) { return !slot; });
    // A damaged or edited index can hold any number; a time that is none counts again from 0.
    for (const Shared<saveStationInfo>& slot : slots) {
        if (std::isfinite(slot->playTime) && slot->playTime >= 0) continue;
        Log::warning("WARNING: the play time of slot {} in {} is {}, not a time; it counts from 0", slot->saveNumber,
                     indexFilePath(), toText(slot->playTime));
        // Corrected in the list alone; the file keeps the bad value until the index is next
        // written.
        slot->playTime = 0;
    }
    return slots;
}

// Returns the manager's own list, not a private one, so a change made through it is seen by other
// users. It is read from the file while it is empty, which also means that a game without saves
// reads the file on each call.
List<Shared<saveGameSystem::saveStationInfo>>& saveGameSystem::indexList()
{
    if (!gameManagerComponent) {
        static List<Shared<saveStationInfo>> none;
        // A reference needs something lasting to refer to; clearing it keeps what an earlier
        // caller added from showing up.
        none.clear();
        return none;
    }
    auto& slots = gameManagerComponent->getCurrentSaveList();
    if (slots.empty()) slots = loadFile();
    return slots;
}

// False means that the caller must treat its change as not saved. With no file name set, that
// happens without a warning.
bool saveGameSystem::writeIndexFile(const List<Shared<saveStationInfo>>& slots)
{
    if (currentSaveDataName.empty()) return false;
    if (RecordFile::save(indexFilePath(), slots)) return true;
    Log::warning("WARNING: the save slots file {} could not be written; it keeps its earlier slots", indexFilePath());
    return false;
}

// Asks the file rather than the manager's list, and counts only records meant to be shown: an
// index with hidden ones alone gives false.
bool saveGameSystem::isThereSaveSlotsLoaded()
{
    return loadFile().any([](const Shared<saveStationInfo>& slot) { return slot->showSaveSlot; });
}

void saveGameSystem::showSaveList()
{
    if (!showDebugInfo) return;
    const auto& slots = indexList();
    for (int index = 0; index < slots.size(); ++index) {
        const saveStationInfo& slot = *slots[index];
        Log::info("SAVE {}", index);
        Log::info("Chapter {}", slot.chapterNumberAndName);
        Log::info("Position {} {} {}", slot.saveStationPositionX, slot.saveStationPositionY, slot.saveStationPositionZ);
        Log::info("Scene Index {}", slot.saveStationScene);
        Log::info("Id {}", slot.id);
        Log::info("Save Number {}", slot.saveNumber);
        Log::info("PlayTime {}", slot.playTime);
        Log::info("Date {}", slot.saveDate.format("dd/MM/yy"));
        Log::info("Hour {}:{}", slot.saveDate.hour(), slot.saveDate.minute());
        Log::info("");
    }
}

void saveGameSystem::showSaveSlotInfo()
{
    showSaveList();
}

// The pose and the player

void saveGameSystem::setSaveGameTransformInfo(Ref<Transform> transformToUse, bool canUsePlayerCameraOrientation)
{
    // Without a transform the pose recorded before stays in force.
    if (!transformToUse) return;

    const Vec3 position = transformToUse->position();
    const Vec3 angles = transformToUse->eulerAngles();
    mainSaveStationInfo.saveStationPositionX = position.x;
    mainSaveStationInfo.saveStationPositionY = position.y;
    mainSaveStationInfo.saveStationPositionZ = position.z;
    mainSaveStationInfo.saveStationRotationX = angles.x;
    mainSaveStationInfo.saveStationRotationY = angles.y;
    mainSaveStationInfo.saveStationRotationZ = angles.z;

    Ref<Transform> cameraObject = playerCameraGameObject;
    if (!cameraObject && mainPlayerCameraManager) cameraObject = mainPlayerCameraManager->transform();
    if (usePlayerCameraOrientation && canUsePlayerCameraOrientation && cameraObject) {
        const Vec3 cameraAngles = cameraObject->eulerAngles();
        mainSaveStationInfo.usePlayerCameraOrientation = true;
        mainSaveStationInfo.playerCameraRotationX = cameraAngles.x;
        mainSaveStationInfo.playerCameraRotationY = cameraAngles.y;
        mainSaveStationInfo.playerCameraRotationZ = cameraAngles.z;
        const auto pivot = mainPlayerCameraManager ? mainPlayerCameraManager->pivotCameraTransform : nullptr;
        // The pivot's angle is local, relative to the camera object, whose own angles are stored
        // beside it in world terms.
        mainSaveStationInfo.playerCameraPivotRotationX = pivot ? pivot->localEulerAngles().x : 0;
    } else {
        // Camera angles from an earlier call remain in the record; the cleared flag is what keeps
        // them out of use.
        mainSaveStationInfo.usePlayerCameraOrientation = false;
    }
}

void saveGameSystem::getPlayerComponents()
{
    // The player comes from the station's device and is kept once found. While the device has
    // none, nothing is set and a later call tries again.
    if (playerGameObject || !electronicDeviceManager) return;

    playerGameObject = electronicDeviceManager->currentPlayer;
    if (!playerGameObject) return;
    mainPlayerComponentsManager = playerGameObject->getComponent<playerComponentsManager>();
    if (!mainPlayerComponentsManager) return;
    mainPlayerController = mainPlayerComponentsManager->getPlayerController();
    mainPlayerCameraManager = mainPlayerComponentsManager->getPlayerCamera();
}

int saveGameSystem::playerID() const
{
    return mainPlayerController ? mainPlayerController->getPlayerID() : 0;
}

// A station with no components of its own uses the list of the player's save system. That needs
// mainPlayerComponentsManager, so before the player is known the result is the station's own empty
// list.
List<Shared<saveInfo>>& saveGameSystem::componentsToSave()
{
    if (saveInfoList.empty() && mainPlayerComponentsManager) {
        const auto playerSystem = mainPlayerComponentsManager->getSaveGameSystem();
        if (playerSystem && playerSystem != Ref<saveGameSystem>(this)) return playerSystem->saveInfoList;
    }
    return saveInfoList;
}

// The name holds no save number: the slots share one file per component, and the number is passed
// along with the path. Without a manager, "Stats" gives "Stats 3-01.txt".
std::string saveGameSystem::componentFilePath(const saveInfo& info) const
{
    const std::string suffix = gameManagerComponent ? gameManagerComponent->getFileSuffix() : " 3-01.txt";
    return currentSaveDataPath + info.saveFileName + suffix;
}

// The save components

void saveGameSystem::checkGameInfoToLoad(int lastSaveNumber, std::string saveFolder, std::string fileSuffix)
{
    // The folder and suffix come from the caller, not from componentFilePath. A component that is
    // missing or switched off is passed over and the rest still load.
    for (const auto& info : saveInfoList) {
        if (!info || !info->loadInfoEnabled) continue;
        if (!info->mainSaveGameInfo) {
            Log::warning("WARNING: the save component {} has no component linked; it is not loaded", info->Name);
            continue;
        }
        info->mainSaveGameInfo->loadGame(lastSaveNumber, playerID(), saveFolder + info->saveFileName + fileSuffix,
                                         info->showDebugInfo && !ignoreShowDebugInfoOnLoad);
    }
}

// Unlike loading, this ignores loadInfoEnabled, so a component that is not loaded still gets its
// starting values.
void saveGameSystem::checkComponentsToInitialize()
{
    for (const auto& info : saveInfoList) {
        if (!info) continue;
        if (info->showDebugInfo && !ignoreShowDebugInfoOnLoad) Log::info("initializing values on {}", info->Name);
        if (info->mainSaveGameInfo) info->mainSaveGameInfo->initializeValuesOnComponent();
    }
}

void saveGameSystem::saveGameInfoFromEditor(int saveNumber, std::string infoTypeName, std::string fileSuffix)
{
    // Writes a designer's starting state before play, as a bake call.
    if (isPlaying()) return;
    const auto info = saveInfoList.findByName(infoTypeName);
    if (!info || !info->mainSaveGameInfo) return;

    std::string folder = currentSaveDataPath;
    // Before play startGameSystem may not have set the path, so the save folder under the data
    // folder takes its place.
    if (folder.empty()) folder = Files::dataFolder() + "/Save/";
    info->mainSaveGameInfo->saveGameFromEditor(saveNumber, playerID(), folder + info->saveFileName + fileSuffix,
                                               info->showDebugInfo);
}

}
