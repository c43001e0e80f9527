/*
 * Switches a seated driver between driving and a menu or pointer by passing one flag to the pause
 * manager, the HUD, the vehicle camera and the weapons. Player input passes through a filter
 * before it reaches the method that opens or closes the menu. Both modes write the same camera and
 * weapon pause flags without counting, so the last call wins.
 */
#include "camera/vehicle/vehicleCameraController.h"
#include "character/controller/playerController.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "ui/menus/menuPause.h"
#include "vehicles/hud/playerHUDManager.h"
#include "vehicles/seats/IKDrivingSystem.h"
#include "vehicles/weapons/vehicleWeaponSystem.h"

// The controls menu and the free cursor of a seated driver; both freeze the vehicle camera and weapons.

namespace Torvane {

void IKDrivingSystem::openOrCloseControlsMenu(bool state)
{
    const auto D = currentPassengerDriverComponents;
    if (!D || !D->playerControllerManager) return;
    const auto controller = D->playerControllerManager;
    // Another menu already on screen blocks this one, but with controlsMenuOpened set the call
    // passes, so the menu can still be closed. The character must also still be using a device, so
    // close the menu before usingDevice is cleared.
    if ((controller->playerMenuActive && !controlsMenuOpened) || !controller->usingDevice) return;

    controlsMenuOpened = state;
    const auto hud = D->mainPlayerHUDManager;
    if (const auto pause = D->pauseManager) {
        pause->openOrClosePlayerMenu(state,
                                     hud && hud->vehicleControlsMenu ? hud->vehicleControlsMenu->transform() : nullptr,
                                     hud && hud->useBlurUIPanel);
        pause->showOrHideCursor(controlsMenuOpened);
        pause->checkTouchControls(!controlsMenuOpened);
    }
    if (vehicleCameraManager) vehicleCameraManager->cameraPaused = controlsMenuOpened;
    if (const auto pause = D->pauseManager) {
        pause->usingSubMenuState(controlsMenuOpened);
        pause->enableOrDisableDynamicElementsOnScreen(!controlsMenuOpened);
    }
    if (hud) hud->openOrCloseControlsMenu(controlsMenuOpened);
    if (currentVehicleWeaponSystem) currentVehicleWeaponSystem->weaponsPaused = controlsMenuOpened;
    if (D->usingDevicesManager) D->usingDevicesManager->setUseDeviceButtonEnabledState(!controlsMenuOpened);
    if (const auto pause = D->pauseManager) pause->checkEnableOrDisableTouchZoneList(!controlsMenuOpened);
}

void IKDrivingSystem::inputOpenOrCloseControlsMenu(bool state)
{
    const auto D = currentPassengerDriverComponents;
    // Only input is dropped here; direct calls to openOrCloseControlsMenu skip this test.
    if (D && D->pauseManager && D->pauseManager->openOrClosePlayerOpenMenuByNamePaused) return;
    openOrCloseControlsMenu(state);
}

void IKDrivingSystem::checkDisableShowControlsMenu()
{
    if (controlsMenuOpened) openOrCloseControlsMenu(false);
}

bool IKDrivingSystem::setUnlockCursorState(bool state)
{
    const auto D = currentPassengerDriverComponents;
    // False means nothing was changed, which includes asking for the state already set.
    if (!D || state == cursorUnlocked || !D->pauseManager) return false;
    const auto controller = D->playerControllerManager;
    // With playerMenuActive true, unlocking is refused while the cursor is locked, yet locking it
    // again passes. Without a controller neither test applies.
    if (controller && ((controller->playerMenuActive && !cursorUnlocked) || !controller->usingDevice)) return false;

    cursorUnlocked = state;
    const auto pause = D->pauseManager;
    pause->openOrClosePlayerMenu(state, nullptr, false);
    pause->showOrHideCursor(cursorUnlocked);
    if (vehicleCameraManager) vehicleCameraManager->cameraPaused = cursorUnlocked;
    pause->usingSubMenuState(cursorUnlocked);
    if (currentVehicleWeaponSystem) currentVehicleWeaponSystem->weaponsPaused = cursorUnlocked;
    pause->checkEnableOrDisableTouchZoneList(!cursorUnlocked);
    return true;
}

void IKDrivingSystem::setCameraAndWeaponsPauseState(bool state)
{
    // Leaves controlsMenuOpened and cursorUnlocked as they are, so closing the menu later still
    // clears a pause set here.
    if (vehicleCameraManager) vehicleCameraManager->cameraPaused = state;
    if (currentVehicleWeaponSystem) currentVehicleWeaponSystem->weaponsPaused = state;
}

void IKDrivingSystem::pauseOrPlayVehicleCamera(bool state)
{
    if (vehicleCameraManager) vehicleCameraManager->cameraPaused = state;
}

}
