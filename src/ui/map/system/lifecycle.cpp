// The map: creation and set-up.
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

using mapShown::setState;
using mapShown::smallestMapPicture;

// The icon types are copied here only when the creator is already assigned, because the scene
// search in checkGetMapCreatorManager comes later. The panel is looked up now so that the set-up
// started from onStart can test mainMapUISystemAssigned.
void mapSystem::onCreate()
{
    if (updateMapIconTypesOnStart && mapCreatorManager) mapIconTypes = mapCreatorManager->mapIconTypes;
    if (!mainMapUISystemAssigned) findMapPanel();
}

// Looks the panel up by name and, if there is none, asks the pause menu to create it and looks
// once more. Every early return leaves mainMapUISystemAssigned false, and the later set-up skips
// its window work on that flag instead of testing each reference.
void mapSystem::findMapPanel()
{
    if (!pauseManager) return;
    Ref<ingameMenuPanel> panel = pauseManager->getIngameMenuPanelByName(ingameMenuName);
    if (!panel) {
        pauseManager->checkcreateIngameMenuPanel(ingameMenuName);
        panel = pauseManager->getIngameMenuPanelByName(ingameMenuName);
    }
    if (!panel) return;

    mainMapUISystem = panel.as<mapUISystem>();
    mainMapUISystemAssigned = static_cast<bool>(mainMapUISystem);
    if (!mainMapUISystemAssigned) return;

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
    // Not a repeat of the branch above: initializeMapElements can itself clear mapEnabled, for
    // instance when a creator exists but has no floors, and the icon types are then still taken
    // from that creator.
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

// Does the set-up once, on start or when a map that began disabled is first switched on. A failed
// check leaves through disableMapSystemWhenNotMapFound before mapInitialized is set.
void mapSystem::initializeMapElements()
{
    if (mapInitialized) return;

    checkGetMapCreatorManager();
    if (!mapCreatorManager) return disableMapSystemWhenNotMapFound();

    if (floors.empty()) {
        if (!searchBuildingListIfNotAssigned) return disableMapSystemWhenNotMapFound();
        searchBuildingList();
        fitIndexesToBuildingList();
    }
    // One floor entry without its transform is enough to disable the whole map, even if the others
    // are filled in.
    if (floors.empty() || floors.any([](const auto& floor) { return !floor->floor; }))
        return disableMapSystemWhenNotMapFound();

    if (useEventIfMapEnabled) eventIfMapEnabled();
    // The window's place and size are recorded before enableOrDisableMapWindow is called below.
    if (mainMapUISystemAssigned && mapWindow) {
        originalMapPosition = mapWindow->position();
        originalMapScale = mapWindow->sizeDelta();
        restingMapParent = mapWindow->parent().as<RectTransform>();
        restingMapAnchoredPosition = mapWindow->anchoredPosition();
    }
    if (mapCamera) cameraOffset = mapCamera->transform()->localPosition();
    enableOrDisableMapWindow(miniMapWindowEnabledInGame);
    touchPlatform = touchJoystick::checkTouchPlatform();
    if (mainMapCamera) mainMapCameraTransform = mainMapCamera->transform();

    if (mainMapUISystemAssigned) {
        if (playerIconChild) originalPlayerMapIconSize = playerIconChild->sizeDelta();
        mainMapUISystem->storeButtonColors();
    }

    if (mainMapUISystemAssigned) {
        mainMapUISystem->clearInfoTexts();
        setState(mainMapUISystem->mapMenu, false);
        if (useMapIndexWindow) {
            createGlossary();
            if (!screenObjectivesManager)
                screenObjectivesManager = findOrCreateScreenObjectivesManager(mainScreenObjectivesManagerName);
        }
    }

    if (mainMapCamera) {
        // The camera draws into the window's picture.
        if (mainMapUISystemAssigned && mapRender && !mainMapCamera->targetTexture)
            if (const auto picture = mapRender->getComponent<RawImage>()) {
                mainMapCamera->targetTexture = madePicture =
                    RenderTexture::create(smallestMapPicture, smallestMapPicture);
                picture->setTexture(mainMapCamera->targetTexture);
                fitMapPictureToScreen();
            }
        // The size is set before it is read back, so currentOrthographicSize, and
        // currentCameraSize further down, start at the minimap's zoom.
        mainMapCamera->orthographicSize = zoomWhenClose;
        aspect = mainMapCamera->aspect();
        currentFieldOfView = mainMapCamera->fieldOfView;
        currentOrthographicSize = mainMapCamera->orthographicSize;
    }
    assignMapWindowBorder();
    if (mainMapUISystemAssigned) {
        // The bar shows a share of maxZoom, so zoomWhenOpen 30 with maxZoom 120 gives 0.25; a
        // maxZoom of 0 would divide by zero. Setting it without notifying keeps the bar's
        // listeners from changing the zoom during set-up.
        if (mainMapUISystem->zoomScrollbar && maxZoom != 0)
            mainMapUISystem->zoomScrollbar->setValueWithoutNotify(zoomWhenOpen / maxZoom);
        setState(mainMapUISystem->mapCursor, false);
    }
    if (playerUseMapObjectInformation && playerMapIcon) setState(playerMapIcon->object(), false);
    currentCameraSize = currentOrthographicSize;

    mapInitialized = true;
}

/// What filling the inspector's name lists does to a map whose buildings were only now taken from the map creator: the
/// shown building and floor are brought back inside the lists.
void mapSystem::fitIndexesToBuildingList()
{
    if (buildingList.empty()) {
        Log::info("Not buildings were found. To use the map object information component, first add and configure "
                  "different floors in the map creator component. Checkthe documentation of the asset related to the "
                  "Map System for a better explanation");
        currentBuildingIndex = 0;
    }
    // The creator is used unchecked, so the caller must have found it first.
    const int creatorBuildings = mapCreatorManager->buildingList.size();
    if (currentBuildingIndex >= creatorBuildings) {
        currentFloorIndex = 0;
    } else if (currentBuildingIndex >= 0) {
        const int floorCount = mapCreatorManager->buildingList[currentBuildingIndex]->buildingFloorsList.size();
        // The floor index must fit both the creator's list and the map's own copy: with two
        // floors, index 2 goes back to 0 and index 1 stays. The size test on buildingList guards
        // the access to the copy.
        if (currentFloorIndex >= floorCount || (currentBuildingIndex < buildingList.size() &&
                                                currentFloorIndex >= buildingList[currentBuildingIndex]->floors.size()))
            currentFloorIndex = 0;
    }
}

void mapSystem::disableMapSystemWhenNotMapFound()
{
    if (showWarningMessages)
        Log::warning("WARNING: Map Creator hasn't been found, The map manager is disabled, along with the map window. "
                     "Drag and drop the Map System (in the Map Prefabs folder) to create the level map");
    // Callers test mapEnabled again after the set-up to learn that it failed.
    mapEnabled = false;
    setState(mapCamera, false);
    setMapContentActiveState(false);
    setCompassInitialState();
    if (useEventIfMapDisabled) eventIfMapDisabled();
    // From here on setMapEnabledStateAndUpdateState returns at once, so it cannot switch the map
    // back on.
    mapNotConfiguredProperlyResult = true;
}

void mapSystem::setMapEnabledStateAndUpdateState(bool state)
{
    if (mapNotConfiguredProperlyResult) return;
    mapEnabled = state;
    if (state) {
        initializeMapElements();
        if (mapEnabled) {
            // onStart hides the content of a map that begins disabled, so it has to be shown again
            // here. Switching off closes only the window.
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

float mapSystem::getDeltaTime() const
{
    // At any other time scale, or without a pause manager, unscaled time is used, so map movement
    // keeps its pace while the game is slowed or paused.
    if (pauseManager && pauseManager->isRegularTimeScaleActive()) return Time::delta();
    return Time::unscaledDelta();
}

}
