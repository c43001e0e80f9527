/*
 * Switches a scope on and off by showing its panel, moving the camera rig into a sniper state and
 * narrowing the field of view. Requests go through enableOrDisableSniperSight, which checks the
 * view, to setSniperSightState, which remembers the rig's state and starts runSniperSight or puts
 * the old state back. disableSniperSightIfActive and enableSniperSightIfActivePreviously form a
 * pair that closes the scope for a while and reopens it if the player still aims.
 */
#include "weapons/firearms/firing/simpleSniperSightSystem.h"

#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"

namespace Torvane {

// Both opening and closing are ignored when the current view has its sight disabled or the camera
// is not of the free type. disableSniperSight skips these checks.
void simpleSniperSightSystem::enableOrDisableSniperSight(bool state)
{
    if (!mainPlayerCamera) return;
    const bool firstPerson = mainPlayerCamera->isFirstPersonActive();
    const bool enabledInView = firstPerson ? sniperSightFirstPersonEnabled : sniperSightThirdPersonEnabled;
    if (!enabledInView || !mainPlayerCamera->isCameraTypeFree()) return;
    setSniperSightState(state, firstPerson);
}

void simpleSniperSightSystem::setSniperSightState(bool state, bool isFirstPersonActive)
{
    sniperSightActive = state;
    if (sniperSightPanelObject) sniperSightPanelObject->setActive(state);

    if (state) {
        if (mainPlayerCamera) previuousCameraState = mainPlayerCamera->getCurrentStateName();
        restart(sniperSightRoutine, runSniperSight());
    } else {
        // Stopped first, so that an opening still in its short wait cannot put the rig into the
        // sniper state after the old one is restored.
        stopRoutine(sniperSightRoutine);
        if (!previuousCameraState.empty() && mainPlayerCamera) {
            mainPlayerCamera->setCameraStateExternally(previuousCameraState);
            setCameraStateValues();
            if (isFirstPersonActive && weaponsCamera) weaponsCamera->setEnabled(true);
        }
        // Cleared only after the restore, so a second close finds no name and leaves the rig
        // alone.
        previuousCameraState.clear();
    }

    // Every switch forgets the remembered scope, which is why disableSniperSightIfActive sets the
    // flag after closing and not before.
    sniperSightActivePreviously = false;
    if (mainPlayerCamera) {
        mainPlayerCamera->pauseChangeCameraFovActive = sniperSightActive;
        mainPlayerCamera->ignoreMainCameraFovOnSetCameraState = sniperSightActive;
    }
}

Routine simpleSniperSightSystem::runSniperSight()
{
    // The wait lets setSniperSightState finish, so its two field-of-view flags are set before the
    // rig changes.
    co_await Wait::seconds(0.001f);
    if (!mainPlayerCamera) co_return;

    if (mainPlayerCamera->isFirstPersonActive()) {
        mainPlayerCamera->setCameraStateExternally(sniperCameraFirstPersonStateName);
        if (weaponsCamera) weaponsCamera->setEnabled(false);
    } else {
        mainPlayerCamera->setCameraStateExternally(sniperCameraThirdPersonStateName);
    }
    // This resets the view to its original width, so the narrowing below has to come after it.
    setCameraStateValues();

    mainPlayerCamera->stopFovChangeCoroutine();
    mainPlayerCamera->stopCameraFovStartAndEndCoroutine();
    if (changeFovSmoothly) {
        mainPlayerCamera->setMainCameraFov(newCameraFovValue, changeFovSpeed);
    } else {
        mainPlayerCamera->quickChangeFovValue(newCameraFovValue);
    }
}

void simpleSniperSightSystem::disableSniperSight()
{
    setSniperSightState(false, mainPlayerCamera && mainPlayerCamera->isFirstPersonActive());
}

void simpleSniperSightSystem::disableSniperSightIfActive()
{
    if (!sniperSightActive) return;
    disableSniperSight();
    sniperSightActivePreviously = true;
}

void simpleSniperSightSystem::enableSniperSightIfActivePreviously()
{
    if (sniperSightActivePreviously && mainPlayerController && mainPlayerController->isPlayerAiming()) {
        enableOrDisableSniperSight(true);
    }
    // Cleared even when the player no longer aims, so a later call does not reopen the scope by
    // surprise.
    sniperSightActivePreviously = false;
}

void simpleSniperSightSystem::setCameraStateValues()
{
    if (!mainPlayerCamera) return;
    mainPlayerCamera->resetCurrentCameraStateAtOnce();
    mainPlayerCamera->configureCameraAndPivotPositionAtOnce();
    mainPlayerCamera->quickChangeFovValue(mainPlayerCamera->getOriginalCameraFov());
}

}
