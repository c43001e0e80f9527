// The map: the map menu.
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

void mapSystem::openOrCloseMap(bool state)
{
    if (!mapEnabled) return;
    if (playerControllerManager && playerControllerManager->isUsingDevice()) return;
    if (!mapOpened && pauseManager && pauseManager->isGamePaused()) return;

    mapOpened = state;
    if (mapOpened && !mainMapUISystemAssigned) findMapPanel();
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
        targetMapPosition = restingMapPosition();
        targetScale = originalMapScale;
    }

    setQuick2dMap();
    beginWindowMove();

    if (mapOpened) {
        setCameraSize(zoomWhenOpen);
        previousBuildingIndex = currentBuildingIndex;
    } else {
        setCameraSize(zoomWhenClose);
        if (mainMapUISystemAssigned && mainMapUISystem->mapIndexWindow && mainMapUISystem->mapIndexWindow->activeSelf())
            showOrHideMapIndexWindow(false);
        updateCurrentBuilding(previousBuildingIndex);
        currentFloorIndex = getClosestFloorToPlayer();
        updateCurrentFloorEnabledState();
        updateCurrentBuildingEnabledState();
        checkCurrentMapIconPressedParent();
    }

    if (useMapCursor && mainMapUISystemAssigned && mainMapUISystem->mapCursor) {
        setState(mainMapUISystem->mapCursor, mapOpened);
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

}
