// The map: buildings and floors.
#include "ui/map/system/mapSystem.h"

#include "character/controller/playerController.h"
#include "character/playerComponentsManager.h"
#include "core/utilities/TVN_Utils.h"
#include "input/player/playerInputManager.h"
#include "input/touch/touchJoystick.h"
#include "missions/markers/screenObjectivesSystem.h"
#include "ui/localization/UIElementsLocalizationManager.h"
#include "ui/map/internal/mapShown.h"
#include "ui/map/mapCreator.h"
#include "ui/map/mapObjectInformation.h"
#include "ui/map/mapUISystem.h"
#include "ui/menus/menuPause.h"

namespace Torvane {

// Replaces the loaded building, its floors and its name, and picks the floor afresh from the
// player's height instead of keeping the previous building's floor index. An index outside the
// list leaves the loaded building as it was.
void mapSystem::updateCurrentBuilding(int buildingIndex)
{
    if (buildingIndex < 0 || buildingIndex >= buildingList.size()) {
        if (showWarningMessages)
            Log::warning("WARNING: building index doesn't exist in the list, make sure the map system is configured "
                         "correctly");
        return;
    }
    currentBuilding = buildingList[buildingIndex];
    floors = currentBuilding->floors;
    // The floors must already be replaced here, because the search runs over the `floors` member.
    // The building index and name follow before updateCurrentFloorNumber, which hands that index
    // on to the map creator and the map objects.
    currentFloorIndex = getClosestFloorToPlayer();
    currentBuildingIndex = buildingIndex;
    currentBuildingName = currentBuilding->Name;
    updateCurrentFloorNumber();
}

// Finds the floor with the smallest vertical distance to the player. With floors at heights 0, 4
// and 8 and the player at 5 the differences are 5, 1 and 3, so index 1 is returned. On a tie the
// earlier floor stays, as the comparison is strict. The result is -1 when the list is empty or no
// floor has a transform, and without a player the height counts as 0.
int mapSystem::getClosestFloorToPlayer()
{
    if (floors.empty()) return -1;
    const float height = player ? player->transform()->position().y : 0;
    int best = -1;
    float bestDifference = 0;
    for (int index = 0; index < floors.size(); index++) {
        if (!floors[index]->floor) {
            if (showWarningMessages)
                Log::warning("WARNING: Field floor is empty in the map creator, make sure every floor of every "
                             "building is properly configured");
            continue;
        }
        const float difference = std::abs(floors[index]->floor->position().y - height);
        if (best < 0 || difference < bestDifference) {
            best = index;
            bestDifference = difference;
        }
    }
    // The search also writes the floor number, so a caller that stores just the returned index,
    // such as the check in onUpdate, still has both in step.
    if (best >= 0) currentFloorNumber = floors[best]->floorNumber;
    return best;
}

// Passes the current floor on after the index has changed: first to the map creator, then to the
// number and the title, last to the map objects that listen for floor changes. With an index
// outside the list the number and title keep their earlier values.
void mapSystem::updateCurrentFloorNumber()
{
    updateCurrentFloorEnabledState();
    if (currentFloorIndex >= 0 && currentFloorIndex < floors.size()) {
        currentFloorNumber = floors[currentFloorIndex]->floorNumber;
        updateCurrentBuildingNameText();
    } else if (showWarningMessages) {
        Log::warning("WARNING: The system is trying to access to a floor index too high to the current building, make "
                     "sure the triggers to change floor and building are placed properly.");
    }
    checkEventOnChangeFloorForMapObjectInformation();
}

void mapSystem::updateCurrentFloorEnabledState()
{
    if (mapCreatorManager) mapCreatorManager->setCurrentFloorByFloorIndex(currentBuildingIndex, currentFloorIndex);
}

void mapSystem::updateCurrentBuildingEnabledState()
{
    if (mapCreatorManager) mapCreatorManager->setCurrentBuildingByBuildingIndex(currentBuildingIndex);
}

void mapSystem::updateCurrentBuildingNameText()
{
    if (!mainMapUISystemAssigned || !mainMapUISystem->currentMapZoneText || !currentBuilding) return;
    std::string floorName;
    if (currentFloorIndex >= 0 && currentFloorIndex < floors.size()) floorName = floors[currentFloorIndex]->Name;
    // The names stay as the map creator gives them, for the look-ups by name; only the line shows them translated.
    mainMapUISystem->currentMapZoneText->setText(
        Strings::upper(UIElementsLocalizationManager::translate(currentBuilding->Name)) + " - " +
        Strings::upper(UIElementsLocalizationManager::translate(floorName)));
}

void mapSystem::checkNextFloor()
{
    if (!mapViewIn2dActive) return;
    // On the last floor the index stays: with three floors and index 2, 3 < 3 fails. The update
    // below still runs.
    if (currentFloorIndex + 1 < floors.size()) currentFloorIndex++;
    updateCurrentFloorNumber();
}

void mapSystem::checkPrevoiusFloor()
{
    if (!mapViewIn2dActive) return;
    if (currentFloorIndex - 1 >= 0) currentFloorIndex--;
    updateCurrentFloorNumber();
}

void mapSystem::inputNextFloor()
{
    if (mapEnabled && mapOpened) checkNextFloor();
}

void mapSystem::inputPreviousFloor()
{
    if (mapEnabled && mapOpened) checkPrevoiusFloor();
}

// The order matters in 3D: the old building's figures and icons are hidden while
// currentBuildingIndex still points at it, then the index moves, and the update shows those of the
// new one.
void mapSystem::checkNextBuilding()
{
    leaveBuildingIn3dView();
    if (currentBuildingIndex + 1 < buildingList.size()) currentBuildingIndex++;
    updateCurrentBuildingNumber();
}

void mapSystem::checkPrevoiusBuilding()
{
    leaveBuildingIn3dView();
    if (currentBuildingIndex - 1 >= 0) currentBuildingIndex--;
    updateCurrentBuildingNumber();
}

/// The 3D view shows one building's figures at a time, with the icons of its discovered parts on every floor.
void mapSystem::leaveBuildingIn3dView()
{
    if (mapViewIn2dActive) return;
    if (mapCreatorManager) mapCreatorManager->enableOrDisabled3dMap(false, currentBuildingIndex);
    // This call filters the records by currentBuildingIndex too, so after a change of index it
    // would clear the wrong building's icons.
    enableOrDisableAllFloorsFoundMapIcon(false);
}

// Applies currentBuildingIndex after a step: map creator, floors, camera position and, in 3D, the
// figures. Callers in 3D first run leaveBuildingIn3dView for the building they leave.
void mapSystem::updateCurrentBuildingNumber()
{
    updateCurrentBuildingEnabledState();
    updateCurrentBuilding(currentBuildingIndex);
    if (currentBuildingIndex < 0 || currentBuildingIndex >= buildingList.size()) return;
    const auto& building = buildingList[currentBuildingIndex];
    if (building->useCameraPositionOnMapMenu && building->cameraPositionOnMapMenu) {
        const Vec3 P = building->cameraPositionOnMapMenu->position();
        if (mapViewIn2dActive) {
            if (mainMapCameraTransform)
                mainMapCameraTransform->setRotation(building->cameraPositionOnMapMenu->rotation());
            // A camera point at height 5 with a cameraOffset.y of 50 puts the camera at 55 when
            // the building uses the offset, and at 5 otherwise.
            if (mapCamera)
                mapCamera->transform()->setPosition({P.x, building->useCameraOffset ? P.y + cameraOffset.y : P.y, P.z});
        } else {
            // In 3D the camera gets a local height and the pivot goes to the building's point; it
            // is the same pivot that moveMapByAxes pans and turns.
            if (mapCamera) mapCamera->transform()->setLocalPosition(Vec3::up * cameraOffset.y);
            if (mapSystemPivotTransform) mapSystemPivotTransform->setPosition(P);
        }
    }

    if (!mapViewIn2dActive) {
        if (mapCreatorManager) mapCreatorManager->enableOrDisabled3dMap(true, currentBuildingIndex);
        enableOrDisableAllFloorsFoundMapIcon(true);
        // Uses the floor index that updateCurrentBuilding has just chosen by the player's height.
        if (mapCreatorManager) mapCreatorManager->setFloorActiveState(currentBuildingIndex, currentFloorIndex, false);
    }
}

// Builds the map's own building and floor records from those of the map creator. One record is
// added for each source entry in the same order, so an index means the same building in both
// lists, and currentBuildingIndex can be passed to either.
void mapSystem::searchBuildingList()
{
    checkGetMapCreatorManager();
    if (!mapCreatorManager) {
        Log::warning("WARNING: no map creator was found in the scene. To use the map, please place a map creator "
                     "prefab and configure buildings and floors on it");
        return;
    }

    // Cleared first, so that a repeated search does not append the buildings a second time.
    floors.clear();
    buildingList.clear();
    bool flagged = false;
    for (int index = 0; index < mapCreatorManager->buildingList.size(); index++) {
        const auto& source = mapCreatorManager->buildingList[index];
        auto building = makeShared<buildingInfo>();
        building->Name = source->Name;
        building->isCurrentMap = source->isCurrentMap;
        building->isInterior = source->isInterior;
        building->buildingFloorsParent = source->buildingFloorsParent;
        building->useCameraPositionOnMapMenu = source->useCameraPositionOnMapMenu;
        building->useCameraOffset = source->useCameraOffset;
        if (source->useCameraPositionOnMapMenu) building->cameraPositionOnMapMenu = source->cameraPositionOnMapMenu;
        for (const auto& sourceFloor : source->buildingFloorsList) {
            auto floor = makeShared<floorInfo>();
            floor->Name = sourceFloor->Name;
            floor->floorNumber = sourceFloor->floorNumber;
            // A floor without an object is still added, with an empty transform, to keep the floor
            // indices in line with the map creator. The searches by height skip it.
            if (sourceFloor->floor) floor->floor = sourceFloor->floor->transform();
            building->floors.add(floor);
        }
        // If several buildings are marked as the current map, the last one wins, since each
        // overwrites the one before.
        if (building->isCurrentMap) {
            floors = building->floors;
            currentBuilding = building;
            currentBuildingIndex = index;
            flagged = true;
        }
        buildingList.add(building);
    }
    // With no building marked, the index already held is used, provided that it lies within the
    // new list.
    if (!flagged && !buildingList.empty() && currentBuildingIndex >= 0 && currentBuildingIndex < buildingList.size()) {
        currentBuilding = buildingList[currentBuildingIndex];
        floors = currentBuilding->floors;
    }

    mapCreatorManager->addNewPlayer(this, player, true);
}

}
