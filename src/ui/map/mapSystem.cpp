/*
 * Runs one player's map: the minimap window, the opened map with its 2D and 3D views, the object
 * icons and the compass. Set-up copies the map creator's buildings and floors into lists here and
 * switches the map off when they are incomplete. After that, each frame moves the map camera and,
 * while the map is open, reads panning, selection and zoom; each physics step projects the
 * registered objects through that camera to place their icons. `mapOpened`, `mapViewIn2dActive`
 * and the current building and floor steer nearly every step. Opening, blending and window moves
 * run as routines over several frames, and `changingCameraSize` keeps the per-frame zoom away from
 * the camera while they work on it.
 */
#include "ui/map/mapSystem.h"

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

namespace {

/// Only a change of state switches an object on or off.
using mapShown::setState;

/// Pixels. The map's picture is drawn as large as the window shows it, in steps of this size, so that a window
/// that grows or shrinks redraws at a new size only now and then.
constexpr int mapPictureStep = 32;
// Also the size a new picture is made with, before the window has been measured.
constexpr int smallestMapPicture = 64;

// Rounds a length up to whole steps. 200 pixels are 6.25 steps, so 7 steps and a side of 224; 10
// pixels give 32, which is raised to 64. A negative length counts as 0 and gives 64 as well.
int mapPictureSide(float pixels)
{
    const int steps = static_cast<int>(Math::ceil(Math::max(pixels, 0.0f) / mapPictureStep));
    return std::max(smallestMapPicture, steps * mapPictureStep);
}

/// A copy is named after its template with "(Clone)" behind it; an icon carries its object's name there instead.
std::string iconName(const std::string& templateName, const std::string& objectName)
{
    return templateName + "(" + objectName + ")";
}

}

// ---------------------------------------------------------------------------------------------------------------------
// Creation and set-up

void mapSystem::onCreate()
{
    // This takes the icon types only from a map creator that is already assigned; the search of
    // the scene happens later, in `initializeMapElements`.
    if (updateMapIconTypesOnStart && mapCreatorManager) mapIconTypes = mapCreatorManager->mapIconTypes;
    if (!mainMapUISystemAssigned) findMapPanel();
}

// Looks the panel up by name and, when there is none, has the pause manager create it and looks
// again. `mainMapUISystemAssigned` records the outcome, and the other methods test that flag
// before they touch the panel. `openOrCloseMap` calls this again if the panel was not found at
// creation.
void mapSystem::findMapPanel()
{
    if (!pauseManager) return;
    Ref<ingameMenuPanel> panel = pauseManager->getIngameMenuPanelByName(ingameMenuName);
    if (!panel) {
        pauseManager->checkcreateIngameMenuPanel(ingameMenuName);
        panel = pauseManager->getIngameMenuPanelByName(ingameMenuName);
    }
    if (!panel) return;

    // The result of the cast is tested too, so a menu panel that has the right name but is not a
    // `mapUISystem` counts as not found.
    mainMapUISystem = panel.as<mapUISystem>();
    mainMapUISystemAssigned = static_cast<bool>(mainMapUISystem);
    if (!mainMapUISystemAssigned) return;

    // The parts used most are held here directly. Any of them may be unset in the panel, which is
    // why later code tests them one by one even when the panel itself is assigned.
    mapRender = mainMapUISystem->mapRender;
    mapWindow = mainMapUISystem->mapWindow;
    playerMapIcon = mainMapUISystem->playerMapIcon;
    playerIconChild = mainMapUISystem->playerIconChild;
    removeMarkButtonImage = mainMapUISystem->removeMarkButtonImage;
    quickTravelButtonImage = mainMapUISystem->quickTravelButtonImage;
    TVN_Utils::updateCanvasValuesByPlayer(nullptr, pauseManager->object(), mainMapUISystem->object());
}

void mapSystem::onStart()
{
    if (mapEnabled) {
        initializeMapElements();
    } else {
        if (useEventIfMapDisabled) eventIfMapDisabled();
        setMapContentActiveState(false);
    }
    setCompassInitialState();
    // `mapEnabled` is read a second time because `initializeMapElements` may have cleared it. A
    // map that is off, by choice or after a failed set-up, thus still has the creator's icon types
    // for look-ups by name.
    if (!mapEnabled && mapCreatorManager) mapIconTypes = mapCreatorManager->mapIconTypes;
}

void mapSystem::checkGetMapCreatorManager()
{
    if (!mapCreatorManager) mapCreatorManager = findInScene<mapCreator>();
}

void mapSystem::addPlayerMapSystemToMapCreator()
{
    checkGetMapCreatorManager();
    if (mapCreatorManager) mapCreatorManager->addNewPlayer(this, player, true);
}

// Does the set-up once. `mapInitialized` is set at the very end, so a set-up that stops early does
// not count as done. The order matters: the creator must be known before the floors are copied,
// and the floors must be checked before the window and the camera are prepared.
void mapSystem::initializeMapElements()
{
    if (mapInitialized) return;

    checkGetMapCreatorManager();
    if (!mapCreatorManager) return disableMapSystemWhenNotMapFound();

    // Floors that are already present are kept, and the creator's list is read only when there are
    // none. The search can also leave the list empty, when no building is flagged as current and
    // the stored index fits none, hence the second test below.
    if (floors.empty()) {
        if (!searchBuildingListIfNotAssigned) return disableMapSystemWhenNotMapFound();
        searchBuildingList();
    }
    // One floor without its scene object is enough to refuse the map. Only the floors of the
    // current building are looked at here; those of other buildings may still have gaps, and the
    // searches for the closest floor skip them.
    if (floors.empty() || floors.any([](const auto& floor) { return !floor->floor; }))
        return disableMapSystemWhenNotMapFound();

    // What the inspector's name lists would have brought back inside the lists.
    if (buildingList.empty()) {
        Log::info("Not buildings were found. To use the map object information component, first add and configure "
                  "different floors in the map creator component. Checkthe documentation of the asset related to the "
                  "Map System for a better explanation");
        currentBuildingIndex = 0;
    }
    const int creatorBuildings = mapCreatorManager->buildingList.size();
    if (currentBuildingIndex >= creatorBuildings) {
        currentFloorIndex = 0;
    } else if (currentBuildingIndex >= 0) {
        // Brings a floor index that no longer fits back to 0: index 3 in a building of 3 floors,
        // whose indexes run from 0 to 2, becomes 0. The copied list is tested as well, but only if
        // it has that building, since its length can differ from the creator's.
        const int floorCount = mapCreatorManager->buildingList[currentBuildingIndex]->buildingFloorsList.size();
        if (currentFloorIndex >= floorCount || (currentBuildingIndex < buildingList.size() &&
                                                currentFloorIndex >= buildingList[currentBuildingIndex]->floors.size()))
            currentFloorIndex = 0;
    }

    if (useEventIfMapEnabled) eventIfMapEnabled();
    if (mainMapUISystemAssigned && mapWindow) {
        // The resting place and size must be read before anything moves the window, because
        // closing the map returns it to them. The parent and anchored position are kept too, since
        // `moveMapWindow` may hang the window under another parent.
        originalMapPosition = mapWindow->position();
        originalMapScale = mapWindow->sizeDelta();
        restingMapParent = mapWindow->parent().as<RectTransform>();
        restingMapAnchoredPosition = mapWindow->anchoredPosition();
    }
    // The rig's starting offset supplies the coordinate that does not come from the player alone
    // in `getCameraPosition`, such as the height above him on an XZ map.
    if (mapCamera) cameraOffset = mapCamera->transform()->localPosition();
    enableOrDisableMapWindow(miniMapWindowEnabledInGame);
    touchPlatform = touchJoystick::checkTouchPlatform();
    if (mainMapCamera) mainMapCameraTransform = mainMapCamera->transform();

    if (mainMapUISystemAssigned) {
        // `placeIcons` multiplies this size by the current multiplier on every pass. Working from
        // the stored original keeps the multiplier from building up on an icon that has already
        // been enlarged.
        if (playerIconChild) originalPlayerMapIconSize = playerIconChild->sizeDelta();
        mainMapUISystem->storeButtonColors();
    }

    if (mainMapUISystemAssigned) {
        mainMapUISystem->clearInfoTexts();
        setState(mainMapUISystem->mapMenu, false);
        if (useMapIndexWindow) {
            createGlossary();
            // The manager may still be missing after this call, so `removeMapObject` tests it
            // before use.
            if (!screenObjectivesManager)
                screenObjectivesManager = findOrCreateScreenObjectivesManager(mainScreenObjectivesManagerName);
        }
    }

    if (mainMapCamera) {
        // The camera draws into the window's picture.
        if (mainMapUISystemAssigned && mapRender && !mainMapCamera->targetTexture)
            if (const auto picture = mapRender->getComponent<RawImage>()) {
                // A picture is made only for a camera that has no target yet. `madePicture`
                // remembers that this object made it, so that `onDestroy` destroys this one and
                // leaves a picture assigned from elsewhere alone.
                mainMapCamera->targetTexture = madePicture =
                    RenderTexture::create(smallestMapPicture, smallestMapPicture);
                picture->setTexture(mainMapCamera->targetTexture);
                fitMapPictureToScreen();
            }
        // The size is set before it is read back below, so `currentOrthographicSize` starts at
        // `zoomWhenClose`. The aspect ratio is stored for the projection matrices that the 3D view
        // and its way back need.
        mainMapCamera->orthographicSize = zoomWhenClose;
        aspect = mainMapCamera->aspect();
        currentFieldOfView = mainMapCamera->fieldOfView;
        currentOrthographicSize = mainMapCamera->orthographicSize;
    }
    assignMapWindowBorder();
    if (mainMapUISystemAssigned) {
        // The inverse of `setZoomByScrollBar`, which multiplies the bar's value by `maxZoom`: an
        // opening size of 30 with a `maxZoom` of 120 puts the bar at 0.25. It is set without
        // notifying, so that placing the bar does not itself zoom the map.
        if (mainMapUISystem->zoomScrollbar && maxZoom != 0)
            mainMapUISystem->zoomScrollbar->setValueWithoutNotify(zoomWhenOpen / maxZoom);
        setState(mainMapUISystem->mapCursor, false);
    }
    // With this setting `placeIcons` leaves the separate player icon alone, so it is hidden here
    // and would otherwise stand still on the map.
    if (playerUseMapObjectInformation && playerMapIcon) setState(playerMapIcon->object(), false);
    // `currentCameraSize` is the size the zoom is heading for. Starting it at the real size means
    // there is nothing to ease towards at first.
    currentCameraSize = currentOrthographicSize;

    mapInitialized = true;
}

// Switches the map off for good: besides clearing `mapEnabled`, it sets
// `mapNotConfiguredProperlyResult`, which makes `setMapEnabledStateAndUpdateState` ignore later
// requests. The compass gets its initial state here as well, as it does not depend on the map
// being enabled.
void mapSystem::disableMapSystemWhenNotMapFound()
{
    if (showWarningMessages)
        Log::warning("WARNING: Map Creator hasn't been found, The map manager is disabled, along with the map window. "
                     "Drag and drop the Map System (in the Map Prefabs folder) to create the level map");
    mapEnabled = false;
    setState(mapCamera, false);
    setMapContentActiveState(false);
    setCompassInitialState();
    if (useEventIfMapDisabled) eventIfMapDisabled();
    mapNotConfiguredProperlyResult = true;
}

void mapSystem::setMapEnabledStateAndUpdateState(bool state)
{
    if (mapNotConfiguredProperlyResult) return;
    mapEnabled = state;
    if (state) {
        initializeMapElements();
        // The set-up just above can fail and clear `mapEnabled` again, so the window follows the
        // flag as it is now and not the requested `state`.
        if (mapEnabled) {
            setMapContentActiveState(true);
            enableOrDisableMapWindow(true);
        } else {
            enableOrDisableMapWindow(false);
        }
    } else {
        enableOrDisableMapWindow(false);
    }
}

void mapSystem::updateMapCurrentEnabledState()
{
    enableOrDisableMapWindow(mapEnabled);
}

void mapSystem::setMapContentActiveState(bool state)
{
    if (mainMapUISystemAssigned) setState(mainMapUISystem->mapContent, state);
}

// Scaled time is used only while the pause manager reports the regular time scale. Otherwise, and
// also without a pause manager, unscaled time is used, so the map's movements keep their pace
// while the game is slowed or stopped.
float mapSystem::getDeltaTime() const
{
    if (pauseManager && pauseManager->isRegularTimeScaleActive()) return Time::delta();
    return Time::unscaledDelta();
}

// Rebuilds `buildingList` from the map creator and picks the current building. A building flagged
// `isCurrentMap` wins, and if several are flagged the last one does, as each overwrites the one
// before. With none flagged, the index already held is used if it fits the list; otherwise
// `floors` stays empty and the caller refuses the map.
void mapSystem::searchBuildingList()
{
    checkGetMapCreatorManager();
    if (!mapCreatorManager) {
        Log::warning("WARNING: no map creator was found in the scene. To use the map, please place a map creator "
                     "prefab and configure buildings and floors on it");
        return;
    }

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
            // A floor without a scene object is still added, with an empty transform. Leaving it
            // out would shift the floors after it, and the indexes here would no longer match
            // those of the map creator.
            if (sourceFloor->floor) floor->floor = sourceFloor->floor->transform();
            building->floors.add(floor);
        }
        if (building->isCurrentMap) {
            floors = building->floors;
            currentBuilding = building;
            currentBuildingIndex = index;
            flagged = true;
        }
        buildingList.add(building);
    }
    if (!flagged && !buildingList.empty() && currentBuildingIndex >= 0 && currentBuildingIndex < buildingList.size()) {
        currentBuilding = buildingList[currentBuildingIndex];
        floors = currentBuilding->floors;
    }

    // The player is registered last, when the lists and the current building are complete.
    mapCreatorManager->addNewPlayer(this, player, true);
}

// ---------------------------------------------------------------------------------------------------------------------
// Each frame

void mapSystem::onUpdate()
{
    if (!mapEnabled) return;

    if (!firstFrameDone) {
        firstFrameDone = true;
        // With floors changed by triggers, the starting building is found by its name once, in the
        // first frame. A negative index means that the name is unknown, and then the building and
        // floor objects are left as they are.
        if (changeFloorWithTriggers && mapCreatorManager) {
            currentBuildingIndex = mapCreatorManager->getBuldingIndexByName(currentBuildingName);
            if (currentBuildingIndex >= 0) {
                // The configured floor number has to reach the creator first:
                // `updateCurrentBuilding` looks for the floor closest to the player and replaces
                // `currentFloorNumber` with that floor's number.
                mapCreatorManager->setCurrentFloorByFloorNumber(currentBuildingIndex, currentFloorNumber);
                updateCurrentBuilding(currentBuildingIndex);
                mapCreatorManager->setCurrentBuildingByBuildingIndex(currentBuildingIndex);
            } else {
                if (showWarningMessages)
                    Log::warning("WARNING: Building with name {} not found, make sure it is correctly configured on "
                                 "map creator",
                                 currentBuildingName);
            }
        }
        floorsConfiguredByTriggers = true;
    }

    updateCameraFollow();
    fitMapPictureToScreen();

    // The floor follows the player's height only while the map is closed; on the open map the user
    // browses the floors, and this would pull the choice back each frame. The creator and the
    // player's own map object are told only when the index really changes.
    if (getClosestFloorToPlayerByDistance && !mapOpened) {
        currentFloorIndex = getClosestFloorToPlayer();
        if (currentFloorIndex != previousCurrentFloorIndex) {
            previousCurrentFloorIndex = currentFloorIndex;
            updateCurrentFloorEnabledState();
            if (playerMapObjectInformation)
                playerMapObjectInformation->setNewBuildingAndFloorIndex(currentBuildingIndex, currentFloorIndex);
        }
    }

    if (!mapOpened) return;
    updateOpenMapInput();
    if (mainMapUISystemAssigned && mainMapUISystem->currentFloorNumberText)
        mainMapUISystem->currentFloorNumberText->setText(std::to_string(currentFloorNumber));
}

void mapSystem::fitMapPictureToScreen()
{
    // Drawn larger than it is shown, the picture would only cost time: every pixel is drawn each frame, and the
    // minimap shows a window several times smaller than the open map.
    if (!mapRender || !mainMapCamera || !mainMapCamera->targetTexture) return;
    const Ref<RenderTexture> texture = mainMapCamera->targetTexture;

    // Corners 0 to 1 run along the window's height and 1 to 2 along its width. A window of 300 by
    // 200 gives a picture of 320 by 224. The texture is resized only when a side crosses into
    // another step, so a smooth opening resizes it now and then and not in every frame.
    const std::array<Vec3, 4> corners = mapRender->worldCorners();
    const int width = mapPictureSide(Vec3::distance(corners[1], corners[2]));
    const int height = mapPictureSide(Vec3::distance(corners[0], corners[1]));
    if (width != texture->width() || height != texture->height()) texture->resize(width, height);
}

// Works out where the closed map's window belongs now, from its first parent, instead of trusting
// the position read at the start, which goes stale when the screen changes size.
// `originalMapPosition` is the fallback when the window has no such parent.
Vec3 mapSystem::restingMapPosition() const
{
    if (!restingMapParent || !mapWindow) return originalMapPosition;
    const Anchors& anchors = mapWindow->anchors();
    // The anchor is the point between both anchor corners at the window's pivot. Anchors from 0 to
    // 1 with a pivot of 0.5 give 0.5, the middle of the parent; equal anchors give that one point
    // whatever the pivot is.
    const Vec2 anchor = restingMapParent->rect().pointAt(anchors.min + (anchors.max - anchors.min) * anchors.pivot);
    return restingMapParent->transformPoint(Vec3(anchor + restingMapAnchoredPosition));
}

// Gives the rig's place over the player for the plane the map lies in. On an XZ map the height is
// the player's plus the offset, so a player at 3 with an offset of 50 puts the rig at 53. On the
// other two planes the coordinate across the plane is the offset alone.
Vec3 mapSystem::getCameraPosition() const
{
    const Vec3 P = player ? player->transform()->position() : Vec3::zero;
    switch (mapCameraMovementType) {
    case mapCameraMovement::XY: return {P.x, P.y, cameraOffset.z};
    case mapCameraMovement::XZ: return {P.x, P.y + cameraOffset.y, P.z};
    case mapCameraMovement::YZ: return {cameraOffset.x, P.y, P.z};
    }
    return P;
}

// Moves and turns the rig behind the player while the map is closed. On the open map the user
// moves it instead, so only its rotation is handled there, and only for a map that otherwise
// turns.
void mapSystem::updateCameraFollow()
{
    if (!mapCamera || !player) return;
    const Ref<Transform> rig = mapCamera->transform();
    const float dt = getDeltaTime();
    const float yaw = player->transform()->eulerAngles().y;
    // The player's icon on a map that does not turn with him.
    const Vec3 headingOnFixedMap = {0, 0, mapCameraMovementType == mapCameraMovement::YZ ? yaw - 90 : -yaw};

    if (!mapOpened) {
        newCameraPosition = getCameraPosition();
        // Covers a share of the remaining distance in each frame: a frame of 0.02 seconds at speed
        // 10 covers 0.2 of it. The clamp keeps a long frame from overshooting the player.
        rig->setPosition(Vec3::lerp(rig->position(), newCameraPosition, Math::clamp01(dt * playerIconMovementSpeed)));

        if (rotateMap) {
            mapCameraRotation = rig->eulerAngles();
            mapCameraRotation.y = yaw;
            // The map turns under the icon, which points up; the open map may have turned the icon.
            if (playerMapIcon) playerMapIcon->setLocalRotation(Quat::identity);
            if (smoothRotationMap)
                rig->setRotation(Quat::slerp(rig->rotation(), Quat::euler(mapCameraRotation), dt * rotationSpeed));
            else
                rig->setEulerAngles(mapCameraRotation);
        } else {
            // On a map that does not turn, the rig stays unrotated and the icon carries the
            // player's heading instead.
            rig->setEulerAngles(Vec3::zero);
            mapCameraRotation = headingOnFixedMap;
            if (playerMapIcon) playerMapIcon->setEulerAngles(mapCameraRotation);
        }
    } else if (rotateMap && mapViewIn2dActive && !resetingCameraPosition) {
        // The open map lies north up, as one that never turns, and so the icon shows the player's heading on it.
        rig->setEulerAngles(Vec3::zero);
        if (playerMapIcon) playerMapIcon->setEulerAngles(headingOnFixedMap);
    }
}

// Handles one frame of the open map in a fixed order: fingers, panning, turning the 3D view, the
// wheel, and last the zoom. The zoom comes last because it uses the flags that the wheel step has
// just set.
void mapSystem::updateOpenMapInput()
{
    if (!mainMapCamera) return;
    const float dt = getDeltaTime();
    const Ref<Transform> rig = mapCamera ? mapCamera->transform() : nullptr;

    // Fingers, and the mouse as one of them.
    const int count = touchJoystick::fingerCount();
    for (int index = 0; index < count; index++) {
        const Touch touch = touchJoystick::finger(index);
        // A finger that lands while the map is being dragged is ignored, so a second finger
        // neither restarts the drag nor selects an icon.
        if (touch.phase == TouchPhase::Began && !movingMap) {
            List<WidgetHit> hits;
            Widgets::raycast(touch.position, hits);
            bool iconHit = false;
            // The ray returns every widget under the finger, so a touch on an icon can both select
            // it and, with the map's picture below it, begin a drag.
            for (const auto& hit : hits) {
                if (mapRender && hit.object == mapRender->object()) {
                    movingMap = true;
                    beginTouchPosition = {touch.position.x, touch.position.y, 0};
                }
                for (int recordIndex = 0; recordIndex < mapObjects.size(); recordIndex++) {
                    const auto& record = mapObjects[recordIndex];
                    if (record->mapIcon && record->mapIcon->object() == hit.object) {
                        getMapObjectInfo(recordIndex);
                        checkCurrentIconPressed(true, record->mapIcon);
                        iconHit = true;
                    }
                }
                if (!iconHit) checkCurrentMapIconPressedParent();
            }
        } else if ((touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary) && movingMap) {
            // Movement since the last frame, cut to a length of 1: a move of (3, 4) becomes (0.6,
            // 0.8), while one of length 0.5 stays as it is. Beyond one pixel the finger thus gives
            // the direction, and `mouseDragMapSpeed` decides how far the map goes.
            Vec3 d = Vec3(touch.position.x, touch.position.y, 0) - beginTouchPosition;
            if (d.length() > 1)
                d = d.normalized();
            else if (d.length() <= 0.00001f)
                d = Vec3::zero;
            beginTouchPosition = {touch.position.x, touch.position.y, 0};
            if (mapViewIn2dActive && rig && zoomWhenOpen != 0) {
                // Scales the drag by the zoom: with a size of 60 against an opening size of 30 the
                // factor is 2, so a map zoomed out moves twice as far for the same drag.
                zoomAmountMultiplier = currentCameraSize / zoomWhenOpen;
                const Ref<Transform> camera = mainMapCamera->transform();
                // The step is subtracted so that the camera moves against the finger and the map
                // appears to move along with it.
                rig->setPosition(rig->position() - (camera->up() * d.y + camera->right() * d.x) * mouseDragMapSpeed *
                                                       zoomAmountMultiplier);
            }
        } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            movingMap = false;
        }
    }

    // Panning by stick or keys.
    if (playerInput) {
        axisValues = playerInput->getPlayerMovementAxis();
        horizontalInput = axisValues.x;
        verticalInput = axisValues.y;
        // The raw axis decides whether to pan and `getPlayerMovementAxis` how far. Panning
        // therefore stops as soon as the raw axis is zero, whatever the other one still holds.
        if (playerInput->getPlayerRawMovementAxis() != Vec2::zero) {
            if (mapViewIn2dActive && rig) {
                const Ref<Transform> camera = mainMapCamera->transform();
                const Vec3 step = (camera->up() * verticalInput + camera->right() * horizontalInput) * keysDragMapSpeed;
                rig->setPosition(rig->position() + step);
            } else if (!mapViewIn2dActive && mapSystemPivotTransform) {
                // The 3D view moves its pivot, and the step is turned by the pivot's rotation, so
                // that forward means away from the viewer however the view has been turned.
                const Vec3 step = (Vec3::forward * verticalInput + Vec3::right * horizontalInput) * map3dPositionSpeed;
                mapSystemPivotTransform->setPosition(mapSystemPivotTransform->position() +
                                                     mapSystemPivotTransform->rotation() * step);
            }
        }

        // The 3D view turns while it is dragged.
        if (!mapViewIn2dActive) {
            mouseValues = playerInput->getPlayerMouseAxis();
            horizontalInput = mouseValues.x;
            verticalInput = mouseValues.y;
            if (mouseValues != Vec2::zero && movingMap) {
                // The names cross over here: `currentLookAngle.x` is the turn about the vertical
                // axis, limited by `rangeAngleY`, and `currentLookAngle.y` is the tilt, limited by
                // `rangeAngleX`. Turn and tilt go to two separate transforms, the pivot and the
                // camera's, so that combining them does not roll the view.
                currentLookAngle.x = Math::clamp(currentLookAngle.x + mouseValues.x, rangeAngleY.x, rangeAngleY.y);
                currentLookAngle.y = Math::clamp(currentLookAngle.y - mouseValues.y, rangeAngleX.x, rangeAngleX.y);
                currentPivotRotation = Quat::euler(0, currentLookAngle.x, 0);
                currentCameraRotation = Quat::euler(currentLookAngle.y, 0, 0);
                if (mapSystemPivotTransform)
                    mapSystemPivotTransform->setLocalRotation(Quat::slerp(
                        mapSystemPivotTransform->localRotation(), currentPivotRotation, dt * map3dRotationSpeed));
                if (mapSystemCameraTransform)
                    mapSystemCameraTransform->setLocalRotation(Quat::slerp(
                        mapSystemCameraTransform->localRotation(), currentCameraRotation, dt * map3dRotationSpeed));
            }
            // Called every frame here, since the player may move while the 3D view is shown.
            place3dFigure(true);
        }
    }

    // The mouse wheel is the zoom action on the desktop.
    const float wheel = Input::mouseScroll().y;
    // The wheel goes through the same methods as the zoom actions, so both raise the same flags
    // and are treated alike below.
    if (wheel > 0)
        inputZoomIn();
    else if (wheel < 0)
        inputZoomOut();

    // A wheel step zooms in the frame it arrives in.
    if (currentMouseWheelPositiveValue) {
        zoomingIn = true;
        usingMouseWheelZoomPreviouosly = true;
    }
    usingMouseWheelZoomIn = currentMouseWheelPositiveValue;
    if (currentMouseWheelNegativeValue) {
        zoomingOut = true;
        usingMouseWheelZoomOut = true;
        usingMouseWheelZoomPreviouosly = true;
    } else {
        usingMouseWheelZoomOut = false;
        // Ends only a zoom that a wheel step began, in the first frame without another step.
        // `zoomingIn` or `zoomingOut` set in some other way, without
        // `usingMouseWheelZoomPreviouosly`, goes on until it is cleared by whoever set it.
        if (usingMouseWheelZoomPreviouosly && !currentMouseWheelPositiveValue) {
            zoomingIn = false;
            zoomingOut = false;
            usingMouseWheelZoomPreviouosly = false;
        }
    }
    // The flags are used up here, so each request zooms for one frame. A request made after this
    // point waits for the next frame.
    currentMouseWheelPositiveValue = false;
    currentMouseWheelNegativeValue = false;

    // A running transition owns the camera's size. The wheel flags have already been cleared
    // above, so a step made during the transition is dropped and does not jump in afterwards.
    if (changingCameraSize) return;
    const bool view2d = mapViewIn2dActive;
    const float speed = view2d ? zoomSpeed : zoomSpeed3d;
    const float lowest = view2d ? minZoom : minZoom3d;
    const float highest = view2d ? maxZoom : maxZoom3d;
    if (!usingScrollbarZoom) {
        // Unless the scrollbar is in use, the wanted size starts again from the real one in each
        // frame. While the bar is in use, the size it asked for must be kept, or the map would
        // never move towards it.
        currentCameraSize = view2d ? currentOrthographicSize : currentFieldOfView;
        if (mainMapUISystemAssigned && mainMapUISystem->zoomScrollbar && highest != lowest)
            mainMapUISystem->zoomScrollbar->setValueWithoutNotify(currentCameraSize / (highest - lowest));
    }
    // A smaller size means closer. From 30, with a speed of 10 and a frame of 0.02 seconds, the
    // wanted size becomes 29.8, and the easing below covers 0.2 of that difference, which gives
    // 29.96.
    if (zoomingIn) currentCameraSize = std::max(lowest, currentCameraSize - dt * speed);
    if (zoomingOut) currentCameraSize = std::min(highest, currentCameraSize + dt * speed);
    if (view2d)
        assignMapCameraOrthographicValue(currentOrthographicSize +
                                         (currentCameraSize - currentOrthographicSize) * Math::clamp01(dt * speed));
    else
        assignMapCameraFovValue(currentFieldOfView +
                                (currentCameraSize - currentFieldOfView) * Math::clamp01(dt * speed));
}

// ---------------------------------------------------------------------------------------------------------------------
// Camera and zoom

void mapSystem::inputZoomIn()
{
    if (mapEnabled && mapOpened) currentMouseWheelPositiveValue = true;
}

void mapSystem::inputZoomOut()
{
    if (mapEnabled && mapOpened) currentMouseWheelNegativeValue = true;
}

void mapSystem::setZoomByScrollBar(Ref<Scrollbar> mainZoomScrollbar)
{
    if (!mainZoomScrollbar) return;
    // Sets the wanted size and leaves it to `updateOpenMapInput` to move the camera there. The
    // clamp keeps the low end usable: with limits of 10 and 100, a bar at 0.05 asks for 5 and gets
    // 10.
    currentCameraSize = mainZoomScrollbar->value() * maxZoom;
    if (mapViewIn2dActive)
        currentCameraSize = Math::clamp(currentCameraSize, minZoom, maxZoom);
    else
        currentCameraSize = Math::clamp(currentCameraSize, minZoom3d, maxZoom3d);
}

// Until the 3D view is first used, the camera's own size is enough. After that the camera has a
// projection matrix set by hand, which its size no longer affects, so a new matrix is built for
// each change. The old value is needed for that comparison, so it is replaced last.
void mapSystem::assignMapCameraOrthographicValue(float value)
{
    if (mainMapCamera) {
        if (!viewTo3dHasBeenActive)
            mainMapCamera->orthographicSize = value;
        else if (mapViewIn2dActive && value != currentOrthographicSize)
            mainMapCamera->setProjectionMatrix(orthographicOfSize(value));
    }
    currentOrthographicSize = value;
}

// The counterpart for the 3D view, where the size is a field of view. Both methods store the value
// even without a camera, so that the sizes held here stay in step.
void mapSystem::assignMapCameraFovValue(float value)
{
    if (mainMapCamera) {
        if (!viewTo3dHasBeenActive)
            mainMapCamera->fieldOfView = value;
        else if (!mapViewIn2dActive && value != currentFieldOfView)
            mainMapCamera->setProjectionMatrix(Mat4::perspective(value, aspect, near, far));
    }
    currentFieldOfView = value;
}

// Sets the size over about a second, or at once when no minimap is shown in the game, since the
// window then jumps to its place as well. A change still running is stopped first, or two routines
// would pull the size towards different values.
void mapSystem::setCameraSize(float value)
{
    stopRoutine(cameraSizeRoutine);
    changingCameraSize = true;
    if (!miniMapWindowEnabledInGame) {
        if (mapViewIn2dActive)
            assignMapCameraOrthographicValue(value);
        else
            assignMapCameraFovValue(value);
        changingCameraSize = false;
        return;
    }
    cameraSizeRoutine = startRoutine(changeCameraSize(value));
}

Routine mapSystem::changeCameraSize(float value)
{
    float t = 0;
    while (true) {
        t += getDeltaTime();
        const float current = mapViewIn2dActive ? currentOrthographicSize : currentFieldOfView;
        if (current != value) {
            // The share grows from 0 to 1 within a second and is taken of what is left: at half a
            // second, half of the remaining difference. In the pass where it reaches 1 the size
            // becomes `value`, which is why the loop may end then.
            const float next = current + Math::clamp01(t) * (value - current);
            if (mapViewIn2dActive)
                assignMapCameraOrthographicValue(next);
            else
                assignMapCameraFovValue(next);
        }
        co_await Wait::nextFrame();
        if (t >= 1) break;
    }
    // Brings the wanted size up to date before the per-frame zoom is let in again; with the old
    // one it would start from a size that no longer holds.
    currentCameraSize = mapViewIn2dActive ? currentOrthographicSize : currentFieldOfView;
    changingCameraSize = false;
}

void mapSystem::recenterCameraPosition()
{
    restart(recenterRoutine, recenterCamera());
}

Routine mapSystem::recenterCamera()
{
    if (!player) co_return;
    // In 2D the rig itself is moved. In 3D it hangs below the pivot, so the pivot is moved;
    // without a pivot the rig is the fallback.
    const Ref<Transform> moved = mapViewIn2dActive || !mapSystemPivotTransform
                                     ? (mapCamera ? mapCamera->transform() : nullptr)
                                     : mapSystemPivotTransform;
    if (!moved) co_return;
    Vec3 target = player->transform()->position();
    // The rig has to stay above the player by its offset, whereas the pivot goes right to him.
    if (mapViewIn2dActive) target.y += cameraOffset.y;
    float t = 0;
    // Stops within 0.1 of the target, or after a second even if it has not got there, so a target
    // that cannot be reached does not keep the routine alive.
    while (Vec3::distance(moved->position(), target) > 0.1f) {
        t += getDeltaTime();
        moved->setPosition(Vec3::lerp(moved->position(), target, Math::clamp01(t * recenterCameraSpeed)));
        co_await Wait::nextFrame();
        if (t >= 1) break;
    }
}

void mapSystem::enableOrDisableMapRotation(Ref<Slider> mapRotationSlider)
{
    if (!mapRotationSlider) return;
    rotateMap = mapRotationSlider->value() != 0;
    // On the open map `updateCameraFollow` does not touch the rotation of a map that no longer
    // turns, so the rig has to be straightened here.
    if (!rotateMap && mapCamera) mapCamera->transform()->setLocalEulerAngles(Vec3::zero);
}

// ---------------------------------------------------------------------------------------------------------------------
// The map menu

void mapSystem::openOrCloseMap(bool state)
{
    if (!mapEnabled) return;
    if (playerControllerManager && playerControllerManager->isUsingDevice()) return;
    // The pause refuses only an opening; a map that is already open can still be closed while the
    // game is paused.
    if (!mapOpened && pauseManager && pauseManager->isGamePaused()) return;

    mapOpened = state;
    if (mapOpened && !mainMapUISystemAssigned) findMapPanel();
    // Has to follow the change of `mapOpened`, as the choice of the border depends on it.
    assignMapWindowBorder();

    if (mapOpened) {
        currentIconSizeMultiplier = openMapIconSizeMultiplier;
        if (mainMapUISystemAssigned && mainMapUISystem->mapWindowTargetPosition) {
            targetMapPosition = mainMapUISystem->mapWindowTargetPosition->position();
            targetScale = mainMapUISystem->mapWindowTargetPosition->sizeDelta();
        }
        if (mainMapUISystemAssigned) mainMapUISystem->clearInfoTexts();
        // In the language of the moment, which may have changed since the floor was last shown.
        updateCurrentBuildingNameText();
    } else {
        currentIconSizeMultiplier = 1;
        // Worked out anew for each closing, so the window returns to the right place even if the
        // screen has changed size while the map was open.
        targetMapPosition = restingMapPosition();
        targetScale = originalMapScale;
    }

    // The map opens and closes in the 2D view. This must come before `setCameraSize`, which reads
    // `mapViewIn2dActive` to decide whether its value is an orthographic size or a field of view.
    setQuick2dMap();
    beginWindowMove();

    if (mapOpened) {
        setCameraSize(zoomWhenOpen);
        // Remembers the building from before the user starts browsing, so that closing the map can
        // go back to it.
        previousBuildingIndex = currentBuildingIndex;
    } else {
        setCameraSize(zoomWhenClose);
        if (mainMapUISystemAssigned && mainMapUISystem->mapIndexWindow && mainMapUISystem->mapIndexWindow->activeSelf())
            showOrHideMapIndexWindow(false);
        // The building comes first, because it replaces `floors`, the list in which the closest
        // floor is then searched. After that the creator is told which floor and building to show.
        updateCurrentBuilding(previousBuildingIndex);
        currentFloorIndex = getClosestFloorToPlayer();
        updateCurrentFloorEnabledState();
        updateCurrentBuildingEnabledState();
        checkCurrentMapIconPressedParent();
    }

    if (useMapCursor && mainMapUISystemAssigned && mainMapUISystem->mapCursor) {
        setState(mainMapUISystem->mapCursor, mapOpened);
        // The last sibling is drawn on top, so the cursor stays above the widgets beside it.
        if (mapOpened) mainMapUISystem->mapCursor->transform()->setAsLastSibling();
    }
}

// Both toggles go by the panel rather than by `mapOpened`: an opening that the map refused (while using a device, or
// paused) leaves the panel shown with the map closed, and toggling by the map would only open that panel again.
void mapSystem::inputOpenOrCloseMapMenu()
{
    if (!mapEnabled || !mainMapUISystemAssigned) return;
    if (pauseManager && pauseManager->isOpenOrClosePlayerOpenMenuByNamePaused()) return;
    mainMapUISystem->openOrCloseMenuPanel(!mainMapUISystem->menuOpened);
}

void mapSystem::openOrCLoseMapFromTouch()
{
    if (mainMapUISystemAssigned) mainMapUISystem->openOrCloseMenuPanel(!mainMapUISystem->menuOpened);
}

void mapSystem::openOrCloseMapExternally(bool state)
{
    if (mainMapUISystemAssigned) mainMapUISystem->openOrCloseMenuPanel(state);
}

void mapSystem::setMapMenuActiveState(bool state)
{
    if (mainMapUISystemAssigned) mainMapUISystem->setMapMenuActiveState(state);
}

// ---------------------------------------------------------------------------------------------------------------------
// The 2D and 3D views

Mat4 mapSystem::orthographicOfSize(float size) const
{
    // The size is half the height of the view. With a size of 30 and an aspect ratio of 1.5, the
    // view reaches from -45 to 45 across and from -30 to 30 upwards.
    return Mat4::orthographic(-aspect * size, aspect * size, -size, size, near, far);
}

void mapSystem::place3dFigure(bool state)
{
    if (!use3dMeshForPlayer || !player3dMesh) return;
    if (player3dMesh->activeSelf() != state) player3dMesh->setActive(state);
    if (state && player) player3dMesh->transform()->setPosition(player->transform()->position());
}

// Switches between the flat view, for which `state` is true, and the 3D one. The two ways run in
// opposite order: towards 3D the projection blends first and the camera tilts afterwards, while
// back to 2D the camera is turned straight first and the projection blends at the end, in
// `turnCameraBack`.
void mapSystem::set2dOr3ddMapView(bool state)
{
    if (!map3dEnabled || state == mapViewIn2dActive) return;
    // Stays set from here on: the camera now works with projection matrices, and the two methods
    // that assign its size must go on building them, even in 2D.
    viewTo3dHasBeenActive = true;
    mapViewIn2dActive = state;
    if (mapCreatorManager) {
        mapCreatorManager->enableOrDisabled2dMap(state, currentBuildingIndex);
        mapCreatorManager->enableOrDisabled3dMap(!state, currentBuildingIndex);
    }

    if (state) {
        // Prepared before the camera is turned back, because that routine blends to `ortho` when
        // it has finished.
        ortho = orthographicOfSize(zoomWhenOpen);
        resetCameraPivotRotation(Vec3::zero, Vec3::zero, true);
        // Shows the current floor again, which the way into the 3D view has switched off.
        updateCurrentFloorNumber();
    } else {
        perspective = Mat4::perspective(zoomWhenOpen3d, aspect, near, far);
        BlendToMatrix(perspective, maxTimeBetweenTransition);
        if (mapCreatorManager) mapCreatorManager->setFloorActiveState(currentBuildingIndex, currentFloorIndex, false);
    }

    if (setColorOnCurrent3dMapPart && mapCreatorManager)
        mapCreatorManager->set3dMapPartMeshColor(colorOnCurrent3dMapPart, state, currentBuildingIndex,
                                                 currentFloorIndex, currentMapPartIndex);
    // In 3D the current building's icons on other floors may show as well, as long as their map
    // part has been found. Back in 2D the filter by floor applies again.
    enableOrDisableAllFloorsFoundMapIcon(!mapViewIn2dActive);
    place3dFigure(!mapViewIn2dActive);
}

void mapSystem::BlendToMatrix(Mat4 targetMatrix, float duration)
{
    if (!mainMapCamera) return;
    // Starts from the matrix the camera has at this moment, so a blend begun in the middle of
    // another continues from there without a jump.
    restart(blendRoutine, LerpFromTo(mainMapCamera->projectionMatrix(), targetMatrix, duration));
}

// Blends each of the 16 entries by itself, with the share held between 0 and 1, so a late call
// cannot go beyond the target matrix.
Mat4 mapSystem::MatrixLerp(const Mat4& from, const Mat4& to, float time)
{
    const float t = Math::clamp01(time);
    Mat4 result = from;
    for (int row = 0; row < 4; row++)
        for (int column = 0; column < 4; column++)
            result(row, column) = from(row, column) + t * (to(row, column) - from(row, column));
    return result;
}

Routine mapSystem::LerpFromTo(Mat4 src, Mat4 dest, float duration)
{
    changingCameraSize = true;
    float t = 0;
    while (t < duration) {
        t += getDeltaTime() * transtionTo3dSpeed;
        mainMapCamera->setProjectionMatrix(MatrixLerp(src, dest, t));
        co_await Wait::nextFrame();
    }
    // Sets the exact matrix, as the loop can stop without having reached it.
    mainMapCamera->setProjectionMatrix(dest);
    if (!mapViewIn2dActive && mapCamera && mapSystemPivotTransform) {
        // The pivot is placed below the rig by the camera's height, at the level the map looks
        // down on. The rig is then hung under the camera's transform without changing its place,
        // so that turning the pivot swings the camera around that point.
        mapSystemPivotTransform->setPosition(mapCamera->transform()->position() - Vec3::up * cameraOffset.y);
        if (mapSystemCameraTransform) mapCamera->transform()->setParent(mapSystemCameraTransform, Keep::worldPose);
        // The starting rotation is split in two: with (45, 30, 0) the pivot turns by 30 about the
        // vertical axis and the camera's transform tilts by 45.
        resetCameraPivotRotation({0, inital3dCameraRotation.y, 0}, {inital3dCameraRotation.x, 0, 0}, false);
    }
    currentCameraSize = mapViewIn2dActive ? currentOrthographicSize : currentFieldOfView;
    changingCameraSize = false;
}

void mapSystem::resetCameraPivotRotation(Vec3 pivotEulerRotation, Vec3 cameraEulerRotation, bool resetCameraValues)
{
    restart(turnBackRoutine, turnCameraBack(pivotEulerRotation, cameraEulerRotation, resetCameraValues));
}

Routine mapSystem::turnCameraBack(Vec3 pivotEulerRotation, Vec3 cameraEulerRotation, bool resetCameraValues)
{
    resetingCameraPosition = true;
    const Quat pivotTarget = Quat::euler(pivotEulerRotation);
    const Quat tiltTarget = Quat::euler(cameraEulerRotation);
    const auto reached = [](Ref<Transform> turned, Quat target) {
        // A quaternion and its negative stand for the same rotation, so the size of the dot
        // product counts and not its sign. A transform that is not set counts as done, or the loop
        // below would not end.
        return !turned || std::abs(Quat::dot(turned->localRotation(), target)) > 0.999999f;
    };
    float t = 0;
    while (true) {
        t += getDeltaTime();
        if (mapSystemPivotTransform)
            mapSystemPivotTransform->setLocalRotation(
                Quat::slerp(mapSystemPivotTransform->localRotation(), pivotTarget, t * reset3dCameraSpeed));
        if (mapSystemCameraTransform)
            mapSystemCameraTransform->setLocalRotation(
                Quat::slerp(mapSystemCameraTransform->localRotation(), tiltTarget, t * reset3dCameraSpeed));
        co_await Wait::nextFrame();
        // Runs for at least half a second and then until both transforms have arrived.
        if (t >= 0.5f && reached(mapSystemPivotTransform, pivotTarget) && reached(mapSystemCameraTransform, tiltTarget))
            break;
    }
    // The next drag adds to these angles, so they must match where the view now stands, or it
    // would jump back on the first movement.
    currentLookAngle = {pivotEulerRotation.y, cameraEulerRotation.x};
    if (resetCameraValues) resetMapCamera3dValues();
    // The view is read here and not when the routine began, so the projection follows the view
    // that applies now.
    if (mapViewIn2dActive) BlendToMatrix(ortho, maxTimeBetweenTransition);
    resetingCameraPosition = false;
}

void mapSystem::resetMapCamera3dValues()
{
    if (mapCamera) {
        // The rig is straightened and then handed back to the map creator with its world pose
        // kept. Only afterwards are the pivot and the camera's transform set back; with the rig
        // still below them, that would swing it away from its place.
        mapCamera->transform()->setRotation(Quat::identity);
        if (mapCreatorManager) mapCamera->transform()->setParent(mapCreatorManager->transform(), Keep::worldPose);
    }
    currentLookAngle = Vec2::zero;
    currentPivotRotation = Quat::identity;
    currentCameraRotation = Quat::identity;
    if (mapSystemPivotTransform) mapSystemPivotTransform->setLocalRotation(Quat::identity);
    if (mapSystemCameraTransform) mapSystemCameraTransform->setLocalRotation(Quat::identity);
}

// Returns to the 2D view at once, without the turning and blending of `set2dOr3ddMapView`, since
// the window is about to move and the size to change anyway.
void mapSystem::setQuick2dMap()
{
    if (mapViewIn2dActive) return;
    mapViewIn2dActive = true;
    if (mapCreatorManager) mapCreatorManager->enableOrDisabled3dMap(false, currentBuildingIndex);
    ortho = orthographicOfSize(zoomWhenClose);
    if (mapSystemPivotTransform) mapSystemPivotTransform->setLocalRotation(Quat::identity);
    if (mapSystemCameraTransform) mapSystemCameraTransform->setLocalRotation(Quat::identity);
    // A blend still running would overwrite the new matrix in the next frame. Stopping it can
    // leave `changingCameraSize` set, which holds back the zoom; `openOrCloseMap` calls
    // `setCameraSize` right after this, and that clears the flag when it is done.
    stopRoutine(blendRoutine);
    if (mainMapCamera) mainMapCamera->setProjectionMatrix(ortho);
    resetMapCamera3dValues();
    enableOrDisableAllFloorsFoundMapIcon(false);
    place3dFigure(false);
}

// Changes the plane the map lies in. An index outside 0 to 2 is brought to the nearest valid one,
// so 5 becomes 2. The index already in use returns at once, even if another transform is passed
// with it.
void mapSystem::setMapOrientation(int mapCameraMovementTypeIndex, Ref<Transform> mapOrientationTransform)
{
    if (mapCameraMovementTypeIndex == static_cast<int>(mapCameraMovementType)) return;
    mapCameraMovementType = static_cast<mapCameraMovement>(Math::clamp(mapCameraMovementTypeIndex, 0, 2));
    if (!mapOrientationTransform) return;
    // The position of the given transform serves as the new offset, and the rig jumps to the place
    // that follows from it instead of gliding there.
    cameraOffset = mapOrientationTransform->position();
    if (mapCamera) mapCamera->transform()->setPosition(getCameraPosition());
    if (!mainMapCameraTransform && mainMapCamera) mainMapCameraTransform = mainMapCamera->transform();
    if (mainMapCameraTransform) mainMapCameraTransform->setEulerAngles(mapOrientationTransform->eulerAngles());
}

// ---------------------------------------------------------------------------------------------------------------------
// The icons

void mapSystem::addMapObject(bool visibleInAllBuildings, bool visibleInAllFloors, bool calculateFloorAtStart,
                             Ref<SceneObject> obj, std::string type, Vec3 offset, int ID, int mapPartIndex,
                             int buildingIndex, float extraIconSizeOnMap, bool followCameraRotation,
                             bool followObjectRotation, bool setCustomCompassSettings, bool useCompassIcon,
                             Ref<SceneObject> compassIconPrefab, float verticalOffset)
{
    // Without the panel there is nowhere to put an icon, so the object is not registered at all.
    if (!mainMapUISystemAssigned || !mapWindow || !obj) return;

    // This record is filled for an object that is new to the map. If the object is already
    // registered, the existing record takes its place, and so keeps the building, offset and
    // visibility it was first given.
    auto record = makeShared<mapObjectInfo>();
    record->name = type;
    record->buildingIndex = buildingIndex;
    record->extraIconSizeOnMap = extraIconSizeOnMap;
    record->followCameraRotation = followCameraRotation;
    record->followObjectRotation = followObjectRotation;
    record->offset = offset;
    record->visibleAllBuildings = visibleInAllBuildings;
    record->visibleAllFloors = visibleInAllFloors;

    // An object registered again (a door that became locked, say) keeps its record and gets a new icon.
    bool reused = false;
    for (const auto& existing : mapObjects)
        if (existing->mapObject == obj) {
            if (existing->mapIcon) destroy(existing->mapIcon->object());
            existing->mapIcon = nullptr;
            record = existing;
            reused = true;
        }

    bool matched = false;
    for (const auto& iconType : mapIconTypes) {
        // A type without an icon template is treated like an unknown one and leads to the warning
        // below.
        if (iconType->typeName != type || !iconType->icon) continue;
        matched = true;
        const Ref<SceneObject> icon = instantiate(
            iconType->icon, {.position = mapWindow->position(), .rotation = Quat::identity, .parent = mapWindow});
        icon->transform()->setLocalScale(Vec3::one);
        icon->setName(iconName(iconType->icon->name(), obj->name()));
        record->typeName = type;
        record->mapIcon = icon->getComponent<RectTransform>();
        record->isActivated = true;
        record->mapPartOwnerFound = true;
        // A known object returns before the label is made further down, so its new icon gets its
        // label here. A new object has to wait, because its name is read from its component first
        // and the label shows that name.
        if (reused && useTextInIcons) {
            if (record->textName) destroy(record->textName->object());
            const auto label = addMapTextIcon(record);
            record->textName = label ? label->getComponent<RectTransform>() : nullptr;
        }

        Ref<SceneObject> compassTemplate;
        float compassOffsetValue = 0;
        // The object's own compass settings go before those of its icon type. Custom settings with
        // `useCompassIcon` off do not hide the mark: the icon type then decides.
        if (setCustomCompassSettings && useCompassIcon) {
            compassTemplate = compassIconPrefab;
            compassOffsetValue = verticalOffset;
        } else if (iconType->useCompassIcon) {
            compassTemplate = iconType->compassIconPrefab;
            compassOffsetValue = iconType->verticalOffset;
        }
        if (compassTemplate && mainMapUISystem->compassElementsParent) {
            if (reused) removeRecordCompassIcon(record);
            const Ref<SceneObject> compassIcon = instantiate(
                compassTemplate,
                {.position = Vec3::zero, .rotation = Quat::identity, .parent = mainMapUISystem->compassElementsParent});
            compassIcon->transform()->setLocalScale(Vec3::one);
            record->compassIcon = addCompassIcon(obj, compassIcon, compassOffsetValue, true);
            // Placed at once, and not shown in the compass's middle until the next physics step.
            checkUpdateCompass();
        }
    }
    if (!matched && showWarningMessages)
        Log::warning("WARNING: the icon type {} is not configured in the map icon manager, check the configuration in "
                     "the map system inspector",
                     type);

    if (reused) {
        placeIconsWhileShown();
        return;
    }

    record->mapObject = obj;
    const auto information = obj->getComponent<mapObjectInformation>();
    if (information) {
        if (!calculateFloorAtStart && !record->visibleAllFloors) {
            // The index is a position in the building's floor list, while the number is what the
            // floor is called, so the lowest of three floors can have index 0 and number -1. Both
            // are stored: `placeIcons` compares numbers, and the map parts compare indexes.
            const int floorPosition = information->getFloorIndex();
            if (buildingIndex >= 0 && buildingIndex < buildingList.size() && floorPosition >= 0 &&
                floorPosition < buildingList[buildingIndex]->floors.size()) {
                record->floorNumber = buildingList[buildingIndex]->floors[floorPosition]->floorNumber;
                record->floorIndex = floorPosition;
                record->hasFloorAssigned = true;
            } else if (showWarningMessages) {
                Log::warning("WARNING: map object for {} hasn't been configured properly, please check its settings",
                             obj->name());
            }
        }
        // The type set above was only a stand-by name, for objects without this component.
        record->name = information->getMapObjectName();
        // The link back to the component is kept only when it wants floor events or may move to
        // another floor. In the second case the component also gets the record, so that it can
        // pass it back when it changes floor.
        if (information->useEventsOnChangeFloor || information->canChangeBuildingAndFloor) {
            record->mapObjectInformationManager = information;
            record->hasMapObjectInformation = true;
            record->useEventsOnChangeFloor = information->useEventsOnChangeFloor;
            if (information->canChangeBuildingAndFloor) information->setCurrentMapObjectInfo(record);
        }
    }
    // An object without the component has nothing that names its floor, so its height decides, as
    // it does for a component that asks for that.
    if (!information || calculateFloorAtStart) assignClosestFloor(record, obj->transform(), buildingIndex);

    if (useTextInIcons && matched) {
        const auto label = addMapTextIcon(record);
        record->textName = label ? label->getComponent<RectTransform>() : nullptr;
    }
    record->ID = ID;
    record->mapPartIndex = mapPartIndex;
    // Added once it is complete, since the icons are placed from this list right afterwards.
    mapObjects.add(record);
    placeIconsWhileShown();
}

// Picks the floor whose height is nearest to the target's. With floors at 0, 4 and 8 and a target
// at 5.5, the differences are 5.5, 1.5 and 2.5, so index 1 is taken. Of two equally near floors
// the earlier one stays. Floors without a transform are skipped, and if none is left the record is
// not changed.
void mapSystem::assignClosestFloor(const Shared<mapObjectInfo>& record, Ref<Transform> target, int building)
{
    if (building < 0 || building >= buildingList.size()) {
        if (showWarningMessages)
            Log::warning("WARNING: the building index found is bigger than the actual list of buildings, check the "
                         "settings on the map are correct");
        return;
    }
    const auto& buildingFloors = buildingList[building]->floors;
    int best = -1;
    float bestDifference = 0;
    for (int index = 0; index < buildingFloors.size(); index++) {
        if (!buildingFloors[index]->floor) continue;
        const float difference = std::abs(buildingFloors[index]->floor->position().y - target->position().y);
        if (best < 0 || difference < bestDifference) {
            best = index;
            bestDifference = difference;
        }
    }
    if (best < 0) return;
    record->floorIndex = best;
    record->floorNumber = buildingFloors[best]->floorNumber;
    record->hasFloorAssigned = true;
}

Ref<SceneObject> mapSystem::addMapTextIcon(Shared<mapObjectInfo> newMapObject)
{
    if (!newMapObject) {
        Log::info("null");
        return nullptr;
    }
    if (!mapObjectTextIcon || !newMapObject->mapIcon) return nullptr;
    const Ref<SceneObject> label = instantiate(
        mapObjectTextIcon,
        {.position = newMapObject->mapIcon->position(), .rotation = Quat::identity, .parent = newMapObject->mapIcon});
    label->transform()->setLocalScale(Vec3::one);
    // Hidden at first; `placeIcons` shows it when the map is open and close enough.
    label->setActive(false);
    if (const auto text = label->getComponentInChildren<Text>()) {
        std::string lines = newMapObject->name;
        // Puts each word on its own line, so "Old Mill" takes two lines and stays narrow under its
        // icon.
        std::replace(lines.begin(), lines.end(), ' ', '\n');
        text->setText(lines);
        // The label must not catch the touch, which is meant for the icon or the map below it.
        text->setRaycastTarget(false);
        text->setColor(mapObjectTextIconColor);
        text->setFontSize(mapObjectTextSize);
    }
    return label;
}

void mapSystem::removeRecordCompassIcon(const Shared<mapObjectInfo>& record)
{
    if (!record->compassIcon) return;
    // The icon is noted before the record lets go of it. The entry leaves the compass list before
    // its object is destroyed, so `updateCompassIcons` does not come across it.
    const Ref<SceneObject> icon = record->compassIcon->iconGameObject;
    compassIconList.remove(record->compassIcon);
    record->compassIcon = nullptr;
    if (icon) destroy(icon);
}

// Takes an object off the map together with its icon and compass mark; an unknown object is
// ignored. If its component is to go when the objective is reached, it is destroyed here.
// Otherwise the component stays, and the marker on the screen is removed instead, except for an
// element of a path.
void mapSystem::removeMapObject(Ref<SceneObject> obj, bool isPathElement)
{
    const int index = mapObjects.findIndex([&](const auto& record) { return record->mapObject == obj; });
    if (index < 0) return;
    const auto record = mapObjects[index];

    bool removeScreenMarker = false;
    if (obj)
        if (const auto information = obj->getComponent<mapObjectInformation>()) {
            if (information->removeComponentWhenObjectiveReached) {
                checkCurrentMapIconPressedParent();
                destroy(information);
            } else if (!isPathElement) {
                removeScreenMarker = true;
            }
        }

    checkCurrentMapIconPressedParent();
    if (record->mapIcon) destroy(record->mapIcon->object());
    // An object of the mark type exists for its mark alone, so it is destroyed along with the
    // icon.
    if (record->typeName == markIconTypeName && obj) destroy(obj);
    removeRecordCompassIcon(record);
    mapObjects.removeAt(index);

    if (removeScreenMarker && screenObjectivesManager) screenObjectivesManager->removeGameObjectFromList(obj);
}

// For a record whose object has already gone, so there is no component left to ask. The index must
// be valid, and the records after it move down by one.
void mapSystem::removeRecordAt(int index)
{
    const auto record = mapObjects[index];
    checkCurrentMapIconPressedParent();
    if (record->mapIcon) destroy(record->mapIcon->object());
    removeRecordCompassIcon(record);
    mapObjects.removeAt(index);
}

// Sets two flags: `isActivated` lets `placeIcons` show the icon, and `mapPartOwnerFound` lets the
// 3D view include it while it shows other floors. Every record with this ID is changed.
void mapSystem::enableOrDisableSingleMapIconByID(int ID, bool value)
{
    for (const auto& record : mapObjects)
        if (record->ID == ID) {
            record->isActivated = value;
            record->mapPartOwnerFound = value;
        }
}

// Switches the icons of one map part. `mapFloorIndex` is a position in the building's floor list
// and not a floor number.
void mapSystem::enableOrDisableSingleMapIconByMapPartIndex(int mapPartBuildingIndex, int mapPartIndex,
                                                           int mapFloorIndex, bool value)
{
    for (const auto& record : mapObjects)
        if (record->mapPartIndex == mapPartIndex && record->floorIndex == mapFloorIndex &&
            record->buildingIndex == mapPartBuildingIndex) {
            record->isActivated = value;
            record->mapPartOwnerFound = value;
        }
}

void mapSystem::changeMapObjectIconFloor(Ref<SceneObject> objectToSearch, int newFloorIndex)
{
    for (const auto& record : mapObjects)
        if (record->mapObject == objectToSearch) record->floorNumber = newFloorIndex;
}

void mapSystem::changeMapObjectIconFloorByPosition(Ref<SceneObject> objectToSearch)
{
    if (!mapEnabled || !objectToSearch) return;
    const int floorPosition = getClosestFloorToMapObject(objectToSearch->transform());
    if (floorPosition < 0) return;
    for (const auto& record : mapObjects)
        if (record->mapObject == objectToSearch) record->floorNumber = floors[floorPosition]->floorNumber;
}

// Searches the current building's floors by height, as `assignClosestFloor` does for a given
// building, and returns -1 when there is no usable floor. Callers must test for that before they
// use the result as an index.
int mapSystem::getClosestFloorToMapObject(Ref<Transform> mapObjectTransform)
{
    if (floors.empty()) return -1;
    if (!mapObjectTransform) {
        if (showWarningMessages)
            Log::warning("WARNING: floor to check sent to the map is empty, make sure the map system is properly "
                         "configured");
        return -1;
    }
    int best = -1;
    float bestDifference = 0;
    for (int index = 0; index < floors.size(); index++) {
        if (!floors[index]->floor) continue;
        const float difference = std::abs(floors[index]->floor->position().y - mapObjectTransform->position().y);
        if (best < 0 || difference < bestDifference) {
            best = index;
            bestDifference = difference;
        }
    }
    return best;
}

// Stores both indexes as given, but the floor number, which decides where the icon shows, changes
// only if they fit the lists. The component is told afterwards, so that it compares its new place
// with the floor now shown.
void mapSystem::setnewBuilingAndFloorIndexToMapObject(Shared<mapObjectInfo> mapObjectInfoToModify, int newBuildingIndex,
                                                      int newFloorIndex)
{
    if (!mapObjectInfoToModify) return;
    mapObjectInfoToModify->buildingIndex = newBuildingIndex;
    mapObjectInfoToModify->floorIndex = newFloorIndex;
    if (newBuildingIndex >= 0 && newBuildingIndex < buildingList.size() && newFloorIndex >= 0 &&
        newFloorIndex < buildingList[newBuildingIndex]->floors.size())
        mapObjectInfoToModify->floorNumber = buildingList[newBuildingIndex]->floors[newFloorIndex]->floorNumber;
    if (mapObjectInfoToModify->hasMapObjectInformation && mapObjectInfoToModify->mapObjectInformationManager)
        mapObjectInfoToModify->mapObjectInformationManager->checkEventOnChangeFloor(currentBuildingIndex,
                                                                                    currentFloorIndex);
}

int mapSystem::getIconTypeIndexByName(std::string_view iconTypeName) const
{
    for (int index = 0; index < mapIconTypes.size(); index++)
        if (mapIconTypes[index]->typeName == iconTypeName) return index;
    return -1;
}

void mapSystem::updateMapIconTypes(List<Shared<mapIconType>> newMapIconTypes)
{
    mapIconTypes = std::move(newMapIconTypes);
}

// Touches only records of the current building whose map part has been found; the others keep the
// value they have.
void mapSystem::enableOrDisableAllFloorsFoundMapIcon(bool value)
{
    for (const auto& record : mapObjects)
        if (record->mapPartOwnerFound && record->buildingIndex == currentBuildingIndex)
            record->canBeShowTemporaly = value;
}

void mapSystem::checkEventOnChangeFloorForMapObjectInformation()
{
    for (const auto& record : mapObjects)
        if (record->useEventsOnChangeFloor && record->hasMapObjectInformation && record->mapObject &&
            record->mapObjectInformationManager)
            record->mapObjectInformationManager->checkEventOnChangeFloor(currentBuildingIndex, currentFloorIndex);
}

void mapSystem::setMapGameObjectState(Ref<SceneObject> mapObject, bool state)
{
    setState(mapObject, state);
}

// ---------------------------------------------------------------------------------------------------------------------
// Placing the icons, each physics step

void mapSystem::onDestroy()
{
    // Run-time assets last as long as the world, so each start of the level would leave its picture behind.
    if (madePicture) destroy(madePicture);
}

void mapSystem::onPhysicsStep()
{
    checkUpdateCompass();
    placeIcons();
}

// Used outside the physics step, so that an icon just added or a window just shown does not appear
// with its icons out of place. The test covers the window's parents too, as hiding one of them
// hides the window.
void mapSystem::placeIconsWhileShown()
{
    if (mapWindow && mapWindow->object()->activeInHierarchy()) placeIcons();
}

// Goes through the records once: drops those whose object has gone, hides those on another floor
// or building, and gives the rest their position, size, rotation and label. It does nothing while
// neither the minimap nor the open map is in use.
void mapSystem::placeIcons()
{
    if (!mapEnabled || (!miniMapWindowEnabledInGame && !mapOpened)) return;
    if (!mainMapCamera || !mapWindow || !mapWindowBorder) return;

    const float dt = getDeltaTime();
    const float sizeFraction = Math::clamp01(dt * changeIconSizeSpeed);
    mapWindowSizeDelta = mapWindow->size();
    mapWindowBorderSizeDelta = mapWindowBorder->size();
    const float W = mapWindowSizeDelta.x;
    const float H = mapWindowSizeDelta.y;

    if (!playerUseMapObjectInformation && player && playerMapIcon) {
        // The camera gives positions from 0 to 1 across its picture, and the window counts from
        // its middle. In a window 200 wide, 0.75 becomes 150 - 100 = 50 to the right.
        const Vec3 v = mainMapCamera->worldToViewportPoint(player->transform()->position() + playerIconOffset);
        playerMapIcon->setAnchoredPosition({v.x * W - W / 2, v.y * H - H / 2});
        if (playerIconChild)
            playerIconChild->setSizeDelta(Vec2::lerp(
                playerIconChild->sizeDelta(), originalPlayerMapIconSize * currentIconSizeMultiplier, sizeFraction));
    }

    // Starts a new search in each pass. The loop reports its icons to `checkIconInsideCursor`, and
    // `checkMapCursorSelection` uses the outcome after the loop, so a choice from the previous
    // pass must not linger.
    if (showInfoIconInsideCursor) {
        currentMapObjectIndexOnMapCursor = -1;
        currentDistanceToMapCursor = 10000;
    }

    // How far an icon may lie from the middle: a border 200 wide with a margin of 10 allows 90 to
    // each side.
    const Vec2 half = mapWindowBorderSizeDelta / 2 - Vec2(borderOffScreen, borderOffScreen);
    const Vec2 centre = mapRender ? mapRender->anchoredPosition() : Vec2::zero;
    const bool view2d = mapViewIn2dActive;
    const float cameraSize = currentCameraSize;
    const float yawOfCamera = mapCamera ? mapCamera->transform()->eulerAngles().y : 0;

    for (int index = 0; index < mapObjects.size(); index++) {
        const auto record = mapObjects[index];
        if (!record->mapObject) {
            // The removal moves the following records down, so the index steps back to look at the
            // one that has taken this place.
            removeRecordAt(index);
            index--;
            continue;
        }
        if (!record->mapIcon) {
            Log::info("Map Icon for object {} wasn't found, make sure the map icon is configured correctly in the map "
                      "creator.",
                      record->name);
            continue;
        }
        currentMapIcon = record->mapIcon;
        currentMapTextName = record->textName;

        // An icon needs the right building, or to be visible in all of them, and then one of four
        // things: the current floor's number, a map that does not filter by floor, visibility on
        // all floors, or the 3D view's temporary permission. An object without an assigned floor
        // does not pass by its number.
        const bool shownPlace = (record->buildingIndex == currentBuildingIndex || record->visibleAllBuildings) &&
                                ((record->hasFloorAssigned && record->floorNumber == currentFloorNumber) ||
                                 !showIconsByFloor || record->visibleAllFloors || record->canBeShowTemporaly);
        if (!shownPlace) {
            setState(currentMapIcon->object(), false);
            if (currentMapTextName) setState(currentMapTextName->object(), false);
            continue;
        }

        // A small size means that the map is close, so icons disappear once the user has zoomed
        // out past the limit. `showIconsOn3dView` belongs to the 3D half of the choice and has no
        // effect in 2D.
        canEnableCurrentIcon =
            view2d ? cameraSize <= zoomToActivateIcons : cameraSize <= zoomToActivateIcons3d && showIconsOn3dView;
        currentIconOffscreen = false;
        if (record->isActivated && canEnableCurrentIcon) {
            setState(currentMapIcon->object(), true);
            const Vec3 p =
                mainMapCamera->worldToViewportPoint(record->mapObject->transform()->position() + record->offset);
            Vec2 position{p.x * W - W / 2, p.y * H - H / 2};
            if (showOffScreenIcons) {
                position.x = Math::clamp(position.x, -half.x, half.x);
                position.y = Math::clamp(position.y, -half.y, half.y);
            }
            // The round minimap pulls an icon in along the line from the centre: at a distance of
            // 160 with a radius of 80, that line is halved. The open map is a rectangle, so it
            // keeps to the limits above.
            if (usingCircleMap && !mapOpened) {
                const float d = Vec2::distance(position, centre);
                if (d > circleMapRadius && d > 0) {
                    position = centre + (position - centre) * (circleMapRadius / d);
                    currentIconOffscreen = true;
                }
            } else {
                // The exact comparison works because the clamp returns the limit itself for an
                // icon that lies beyond it.
                currentIconOffscreen = std::abs(position.x) == half.x || std::abs(position.y) == half.y;
            }
            currenIconSize = currentIconOffscreen ? offScreenIconSize : iconSize;
            // The extra size is added after the multiplier and so is not enlarged with the map: 30
            // with a multiplier of 1.5 and an extra of 5 gives 50.
            const float target = currenIconSize * currentIconSizeMultiplier + record->extraIconSizeOnMap;
            currentMapIcon->setAnchoredPosition(position);
            currentMapIcon->setSizeDelta(Vec2::lerp(currentMapIcon->sizeDelta(), {target, target}, sizeFraction));

            // Following the camera goes before following the object when both are set. The
            // object's heading is negated, as the player's is in `updateCameraFollow`.
            if (record->followCameraRotation)
                mapIconRotation = {0, 0, yawOfCamera};
            else if (record->followObjectRotation)
                mapIconRotation = {0, 0, -record->mapObject->transform()->eulerAngles().y};
            else
                mapIconRotation = Vec3::zero;
            currentMapIcon->setLocalEulerAngles(mapIconRotation);

            // Has to come after the icon was switched on and placed, because only the placing
            // shows whether it lies at the edge.
            if (!view2d && currentIconOffscreen && hideOffscreenIconsOn3dView)
                setState(currentMapIcon->object(), false);
            if (mapOpened && useMapCursor && showInfoIconInsideCursor) checkIconInsideCursor(index);
        } else {
            setState(currentMapIcon->object(), false);
        }

        if (currentMapTextName) {
            if (useTextInIcons) {
                if (!mapOpened || changingCameraSize) {
                    setState(currentMapTextName->object(), false);
                } else {
                    const float threshold = view2d ? zoomToActivateTextIcons : zoomToActivateTextIcons3d;
                    // A label shows when the map is close enough and its icon is not held at the
                    // edge, where the icon no longer marks the object's real place.
                    const bool show = threshold >= cameraSize && !currentIconOffscreen;
                    setState(currentMapTextName->object(), show);
                    if (show && maxIconSize != 0) {
                        // The label's distance shrinks with its icon: at a size of 30 against a
                        // `maxIconSize` of 60, the offset is halved.
                        const float s = currentMapIcon->sizeDelta().x / maxIconSize;
                        currentMapTextName->setPosition(currentMapIcon->position() +
                                                        vectorUp * (textIconsOffset.y * s) +
                                                        Vec3::right * (textIconsOffset.x * s));
                    }
                }
            } else if (mapOpened) {
                setState(currentMapTextName->object(), false);
            }
        }
    }

    checkMapCursorSelection();
}

// ---------------------------------------------------------------------------------------------------------------------
// Buildings and floors

void mapSystem::updateCurrentBuilding(int buildingIndex)
{
    if (buildingIndex < 0 || buildingIndex >= buildingList.size()) {
        if (showWarningMessages)
            Log::warning("WARNING: building index doesn't exist in the list, make sure the map system is configured "
                         "correctly");
        return;
    }
    currentBuilding = buildingList[buildingIndex];
    // The order matters: the closest floor is searched in `floors`, so the list must already be
    // the new building's, and `updateCurrentFloorNumber` passes both indexes on to the creator, so
    // they must be set by then. An index outside the list changes nothing.
    floors = currentBuilding->floors;
    currentFloorIndex = getClosestFloorToPlayer();
    currentBuildingIndex = buildingIndex;
    currentBuildingName = currentBuilding->Name;
    updateCurrentFloorNumber();
}

// Returns the index of the floor nearest to the player's height, or -1 when there is none. It also
// sets `currentFloorNumber`, but not `currentFloorIndex`, so the caller has to store the result or
// the two no longer match. Without a player the height counts as 0.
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
    if (best >= 0) currentFloorNumber = floors[best]->floorNumber;
    return best;
}

// Makes everything that depends on the floor follow `currentFloorIndex`: the creator's floor
// objects, the number, the line of text and the objects' floor events. An index outside the list
// leaves the number and the text as they were.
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

// Floors change only in the 2D view, since the 3D one does not show a single floor. On the top
// floor the index stays where it is, without going round to the first.
void mapSystem::checkNextFloor()
{
    if (!mapViewIn2dActive) return;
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

void mapSystem::checkNextBuilding()
{
    if (currentBuildingIndex + 1 < buildingList.size()) currentBuildingIndex++;
    updateCurrentBuildingNumber();
}

void mapSystem::checkPrevoiusBuilding()
{
    if (currentBuildingIndex - 1 >= 0) currentBuildingIndex--;
    updateCurrentBuildingNumber();
}

// Shows the building that the user has browsed to. `updateCurrentBuilding` picks its floor by the
// player's height, even if he is in another building, and the camera then goes to the building's
// own viewpoint if it has one.
void mapSystem::updateCurrentBuildingNumber()
{
    updateCurrentBuildingEnabledState();
    updateCurrentBuilding(currentBuildingIndex);
    // An unfit index only causes a warning in the call above, so it has to be caught again before
    // the list is read.
    if (currentBuildingIndex < 0 || currentBuildingIndex >= buildingList.size()) return;
    const auto& building = buildingList[currentBuildingIndex];
    if (building->useCameraPositionOnMapMenu && building->cameraPositionOnMapMenu && mapCamera) {
        const Vec3 P = building->cameraPositionOnMapMenu->position();
        if (mainMapCameraTransform) mainMapCameraTransform->setRotation(building->cameraPositionOnMapMenu->rotation());
        // The rotation goes to the camera and the position to the rig. A viewpoint at height 10
        // with an offset of 50 puts the rig at 60 when the offset is used, and at 10 when not.
        mapCamera->transform()->setPosition({P.x, building->useCameraOffset ? P.y + cameraOffset.y : P.y, P.z});
    }
}

// ---------------------------------------------------------------------------------------------------------------------
// Compass and minimap window

void mapSystem::updateCompassCurrentEnabledState()
{
    enableOrDisableCompass(compassEnabled);
    if (compassEnabled) initializeMainCompassElements();
}

void mapSystem::setCompassEnabledStateAndUpdateState(bool state)
{
    compassEnabled = state;
    updateCompassCurrentEnabledState();
    // Shown again, as after a cut-scene, its letters and marks are placed in the frame that shows them, and not left
    // one over another in its middle until the next physics step.
    checkUpdateCompass();
}

void mapSystem::enableOrDisableCompass(bool state)
{
    if (mainMapUISystemAssigned && mainMapUISystem->compassWindow)
        setState(mainMapUISystem->compassWindow->object(), state);
}

void mapSystem::initializeMainCompassElements()
{
    if (compassInitialized) return;
    compassInitialized = true;
    if (!mainMapUISystemAssigned) return;

    const auto& panel = mainMapUISystem;
    if (!showIntermediateDirections) panel->disableMainCompassDirections();
    // The letters are marks like any other, each following a scene object that stands in its
    // direction, but they are not clamped. A letter therefore slides out of the compass, while an
    // object's mark is held at the end of it.
    const auto add = [&](Ref<SceneObject> target, Ref<RectTransform> letter) {
        if (target && letter) addCompassIcon(target, letter->object(), compassOffset, false);
    };
    add(northGameObject, panel->north);
    add(southGameObject, panel->south);
    add(eastGameObject, panel->east);
    add(westGameObject, panel->west);
    if (showIntermediateDirections) {
        add(northEastGameObject, panel->northEast);
        add(southWestGameObject, panel->southWest);
        add(southEastGameObject, panel->southEast);
        add(northwestGameObject, panel->northWest);
    }
}

// Adds a mark that follows an object and returns its entry, which the object's record keeps in
// order to remove it later. With the object or the icon missing, nothing is added and the result
// is null.
Shared<mapSystem::compassIconInfo> mapSystem::addCompassIcon(Ref<SceneObject> objectToFollow,
                                                             Ref<SceneObject> newCompassIcon, float verticalOffset,
                                                             bool useCompassClamp)
{
    if (!objectToFollow || !newCompassIcon) return nullptr;
    auto record = makeShared<compassIconInfo>();
    record->Name = objectToFollow->name();
    record->iconGameObject = newCompassIcon;
    record->iconTransform = newCompassIcon->transform();
    record->iconRectTransform = newCompassIcon->getComponent<RectTransform>();
    record->iconTargetTransform = objectToFollow->transform();
    record->verticalOffset = verticalOffset;
    record->useCompassClamp = useCompassClamp;
    compassIconList.add(record);
    return record;
}

// Takes the mark off the list without destroying it; that is left to the caller, unlike in
// `removeRecordCompassIcon`.
void mapSystem::removeCompassIcon(Ref<SceneObject> iconToRemove)
{
    const int index = compassIconList.findIndex([&](const auto& icon) { return icon->iconGameObject == iconToRemove; });
    if (index >= 0) compassIconList.removeAt(index);
}

// The index is one into `mapObjects` and not into the list of compass marks.
void mapSystem::checkCompassIcon(int index)
{
    if (index < 0 || index >= mapObjects.size()) return;
    removeRecordCompassIcon(mapObjects[index]);
}

void mapSystem::checkUpdateCompass()
{
    if (compassEnabled && !mapOpened) updateCompassIcons();
}

void mapSystem::updateCompassIcons()
{
    if (!player) return;
    const Vec3 P = player->transform()->position();
    if (compassDirections) {
        // Moves along with the player but does not turn, so whatever hangs below it keeps its
        // direction as seen from him.
        compassDirections->setPosition(P);
        compassDirections->setRotation(Quat::identity);
    }

    Ref<Transform> heading;
    if (playerControllerManager) {
        // Each of the three views has its own setting for whether the compass follows the player
        // or the camera. While driving, the vehicle and its camera stand in for them. If this
        // yields nothing, the player's own direction is used.
        const bool usePlayer = playerControllerManager->isPlayerOnFirstPerson()
                                   ? usePlayerTransformOrientationOnCompassOnFirstPerson
                               : playerControllerManager->isLockedCameraStateActive()
                                   ? usePlayerTransformOrientationOnCompassOnLockedCamera
                                   : usePlayerTransformOrientationOnCompassOnThirdPerson;
        if (playerControllerManager->isPlayerDriving()) {
            if (usePlayer && playerControllerManager->getCurrentVehicle())
                heading = playerControllerManager->getCurrentVehicle()->transform();
            else
                heading = playerControllerManager->currentVehicleCameraControllerTransform;
        } else if (usePlayer) {
            heading = player->transform();
        } else if (playerControllerManager->getPlayerCameraGameObject()) {
            heading = playerControllerManager->getPlayerCameraGameObject()->transform();
        }
    }
    if (!heading) heading = player->transform();
    const Vec3 F = heading->forward();

    const int count = compassIconList.size();
    for (int index = 0; index < count && index < compassIconList.size(); index++) {
        const auto icon = compassIconList[index];
        if (!icon->iconTargetTransform) {
            // The followed object has gone, so its mark goes too. The list has shifted, and the
            // marks after it wait for the next call.
            compassIconList.removeAt(index);
            if (icon->iconGameObject) destroy(icon->iconGameObject);
            return;
        }
        const Vec3 target = icon->iconTargetTransform->position();
        // Heights are left out, so an object on another floor is shown in its direction across the
        // ground.
        const Vec3 D = Vec3(target.x - P.x, 0, target.z - P.z).normalized();
        const float change = Vec3::distance(D, F);
        // Skips the angle's computation when the direction has hardly changed; a mark that has not
        // been placed yet goes through in any case.
        if (std::abs(icon->lastIconAngle - change) <= 0.01f && icon->compassTargetRotationAssigned) continue;
        icon->lastIconAngle = change;

        float a = 0;
        const float lengths = D.length() * F.length();
        if (lengths >= 1e-15f) {
            // Rounding can bring the cosine slightly above 1, for which the arc cosine has no
            // result, hence the clamp. A target right at the player has no direction and keeps the
            // angle 0.
            a = std::acos(Math::clamp(Vec3::dot(D, F) / lengths, -1.f, 1.f)) * Math::radToDeg;
            // The cross product tells left from right. Facing forward with the target directly to
            // the right, its upward part is negative and the angle becomes -90; the minus sign
            // below turns that into a place to the right, 180 with a `compassScale` of 2.
            if (Vec3::dot(Vec3::up, Vec3::cross(D, F)) < 0) a = -a;
        }
        if (std::abs(std::abs(a) - icon->currentCompassTargetRotation) > minDifferenceToUpdateDistanceToObject ||
            !icon->compassTargetRotationAssigned) {
            icon->currentCompassTargetRotation = std::abs(a);
            icon->compassTargetRotationAssigned = true;
            float x = -compassScale * a;
            if (icon->useCompassClamp) {
                // Holds the mark at the end of the compass: with a right limit of 150, a place of
                // 180 becomes 150.
                if (x < maximumLeftDistance)
                    x = maximumLeftDistance;
                else if (x > maximumRightDistance)
                    x = maximumRightDistance;
            }
            if (icon->iconRectTransform)
                icon->iconRectTransform->setAnchoredPosition({x, compassScale * icon->verticalOffset});
        }
    }
}

void mapSystem::enableOrDisableMapWindow(bool state)
{
    if (mainMapUISystemAssigned && mapWindow) setState(mapWindow->object(), state);
}

void mapSystem::setMiniMapWindowEnabledInGameStateAndUpdateState(bool state)
{
    miniMapWindowEnabledInGame = state;
    enableOrDisableMapWindow(state);
    // Shown again, as after a cut-scene, its icons are placed in the frame that shows them, and not left where they
    // lay, or in the window's middle for those added meanwhile, until the next physics step.
    placeIconsWhileShown();
}

// Showing is refused when the minimap is switched off for the game, and the compass is then not
// shown here either. Hiding has no such condition.
void mapSystem::enableOrDisableMiniMap(bool state)
{
    if (state) {
        if (!miniMapWindowEnabledInGame) return;
        enableOrDisableMapWindow(true);
        if (compassEnabled) enableOrDisableCompass(true);
    } else {
        enableOrDisableMapWindow(false);
        if (compassEnabled) enableOrDisableCompass(false);
    }
}

void mapSystem::enableOrDisableHUD(bool state)
{
    if (mapEnabled) enableOrDisableMiniMap(state);
    // Needed in addition to the call above, because that one shows no compass when the map is
    // disabled or its minimap is switched off.
    if (compassEnabled) enableOrDisableCompass(state);
}

void mapSystem::assignMapWindowBorder()
{
    if (!mainMapUISystemAssigned) return;
    // The mask bounds the icons only while the map is open and uses one. Otherwise the window
    // does, and `placeIcons` takes the limits for icons at the edge from whichever is chosen here.
    mapWindowBorder = miniMapWindowWithMask && mapOpened && mainMapUISystem->mapWindowMask
                          ? mainMapUISystem->mapWindowMask
                          : mapWindow;
}

void mapSystem::beginWindowMove()
{
    if (!mainMapUISystemAssigned || !mapWindow) return;
    restart(windowMoveRoutine, moveMapWindow());
}

// Brings the window to the place and size that `openOrCloseMap` has just set, gliding or at once.
// With no minimap in the game, the window is shown only while the map is open, so there is nothing
// to glide from.
Routine mapSystem::moveMapWindow()
{
    const auto& panel = mainMapUISystem;
    // The window changes its parent with its world pose kept, so it does not jump on the screen.
    // The parent is that of the target while open, and that of the map menu otherwise.
    const auto reparent = [&] {
        if (mapOpened) {
            if (panel->mapWindowTargetPosition && panel->mapWindowTargetPosition->parent())
                mapWindow->setParent(panel->mapWindowTargetPosition->parent(), Keep::worldPose);
        } else if (panel->mapMenu && panel->mapMenu->transform()->parent()) {
            mapWindow->setParent(panel->mapMenu->transform()->parent(), Keep::worldPose);
        }
    };

    // On a round minimap the picture hangs below the circle, and it must return to the window when
    // the map opens. As the first sibling it is drawn behind the others, so it does not cover the
    // icons.
    if (usingCircleMap && mapRender) {
        if (mapOpened)
            mapRender->setParent(mapWindow, Keep::worldPose);
        else if (panel->mapCircleTransform)
            mapRender->setParent(panel->mapCircleTransform, Keep::worldPose);
        mapRender->setAsFirstSibling();
    }

    if (miniMapWindowEnabledInGame) {
        if (miniMapWindowSmoothOpening) {
            float t = 0;
            while (true) {
                t += getDeltaTime();
                // The share grows to 1 within a second and is taken of the remaining way, as in
                // `changeCameraSize`, so the window and the zoom arrive together. In the last pass
                // the window is exactly at its target.
                const float f = Math::clamp01(t);
                const Vec3 from = mapWindow->position();
                mapWindow->setPosition(
                    {Math::lerp(from.x, targetMapPosition.x, f), Math::lerp(from.y, targetMapPosition.y, f), 0});
                mapWindow->setSizeDelta(Vec2::lerp(mapWindow->sizeDelta(), targetScale, f));
                if (mapRender) mapRender->setSizeDelta(Vec2::lerp(mapRender->sizeDelta(), targetScale, f));
                co_await Wait::nextFrame();
                if (t >= 1) break;
            }
        } else {
            mapWindow->setPosition(targetMapPosition);
            mapWindow->setSizeDelta(targetScale);
            if (mapRender) mapRender->setSizeDelta(targetScale);
            if (miniMapWindowWithMask) reparent();
        }
    } else {
        enableOrDisableMapWindow(mapOpened);
        mapWindow->setPosition(targetMapPosition);
        mapWindow->setSizeDelta(targetScale);
        if (mapRender) mapRender->setSizeDelta(targetScale);
        reparent();
    }
}

}
