/*
 * Takes control from the player and gives it back, and can lend the main camera out in between.
 * pauseOrPlayPlayerComponents handles both directions, after acceptsRequest has found a player and
 * refused a repeat of the current state. A resume relies on values saved at the pause, such as
 * usingDevicePreviously and headScaleChanged. It can come from a caller, from the delay timer, or
 * from returnCamera once the camera has glided home.
 */
#include "camera/scripted/pauseOrResumePlayerControllerAndCameraSystem.h"

#include "camera/rig/playerCamera.h"
#include "camera/shake/headBob.h"
#include "character/controller/playerController.h"
#include "character/ik/headTrack.h"
#include "character/playerComponentsManager.h"
#include "character/states/playerStatesManager.h"
#include "core/utilities/TVN_Utils.h"
#include "core/utilities/gliding.h"
#include "core/utilities/objects.h"
#include "input/player/playerInputManager.h"
#include "ui/menus/menuPause.h"

namespace Torvane {

// The player

void pauseOrResumePlayerControllerAndCameraSystem::onStart()
{
    if (assignPlayerManually) getCurrentPlayer(currentPlayer);
}

void pauseOrResumePlayerControllerAndCameraSystem::getCurrentPlayer(Ref<SceneObject> player)
{
    currentPlayer = player;
    const auto registry = componentOf<playerComponentsManager>(player);
    if (!registry) return;

    // The controller, camera and input manager must be in the registry, as later code relies on
    // them; the pause menu, head bob, states manager and head track may be empty.
    playerControllerManager = registry->mainPlayerController;
    playerCameraManager = registry->mainPlayerCamera;
    mainCamera = playerCameraManager->getMainCamera()->transform();
    headBobManager = registry->mainHeadBob;
    statesManager = registry->mainPlayerStatesManager;
    pauseManager = registry->mainPauseManager;
    playerInput = registry->mainPlayerInputManager;
    mainHeadTrack = registry->mainHeadTrack;
    // Set only once the references are in place. currentPlayer is assigned even when there is no
    // registry, so acceptsRequest tests both.
    playerAssignedProperly = true;
}

void pauseOrResumePlayerControllerAndCameraSystem::findPlayerOnScene()
{
    if (searchPlayerOnSceneIfNotAssigned) getCurrentPlayer(TVN_Utils::findMainPlayerOnScene());
}

// Pausing and resuming

void pauseOrResumePlayerControllerAndCameraSystem::pauseOrPlayPlayerComponents(bool pause)
{
    if (!acceptsRequest(pause)) return;

    playerComponentsPaused = pause;
    playerIsDriving = playerControllerManager->driving;
    playerInput->avoidInputActive = pause;
    // Saved on pause alone, because pauseCharacter goes on to set the device state; the resume has
    // to follow what held before.
    if (pause) usingDevicePreviously = playerControllerManager->usingDevice;

    if (playerIsDriving) {
        showHead(pause);
    } else {
        // A player already at a device is left alone in both directions, so a resume doesn't clear
        // a device state that this pause didn't set.
        if (!usingDevicePreviously) pauseCharacter(pause);
        if (activatePlayerMeshModel) showBody(pause);
    }

    if (pauseManager) {
        if (unlockCursor) freeCursor(pause);
        showHUD(!pause);
    }
    playerInput->inputPausedForExternalComponents = pause;

    if (pause)
        handOverCamera();
    else if (useEventOnResume)
        eventOnResume();

    // Read afresh: a listener may have undone the request already.
    stopResumePlayerAfterTimeDelay();
    // The timer starts anew with each accepted pause, so one left from an earlier pause can't cut
    // this one short.
    if (playerComponentsPaused && resumePlayerAfterDelay) resumePlayerAfterTimeDelay();
    if (pauseEscapeMenu && pauseManager) pauseManager->pauseGameInputPaused = playerComponentsPaused;
}

bool pauseOrResumePlayerControllerAndCameraSystem::acceptsRequest(bool pause)
{
    if (!currentPlayer || !playerAssignedProperly) findPlayerOnScene();
    if (!currentPlayer || !playerAssignedProperly) {
        Log::warning("WARNING: no player controller has been assigned to the mission. Make sure to use a trigger to "
                     "activate the mission or assign the player manually");
        return false;
    }
    if (pause != playerComponentsPaused) return true;

    Log::info(pause ? "Trying to pause the player when it is already paused, avoiding function call to keep the player "
                      "in same state"
                    : "Trying to resume the player when it is already resumed, avoiding function call to keep the "
                      "player in same state");
    return false;
}

void pauseOrResumePlayerControllerAndCameraSystem::pauseCharacter(bool pause)
{
    playerControllerManager->smoothChangeScriptState(!pause);
    if (mainHeadTrack) mainHeadTrack->useSmoothHeadTrackDisable = pause;
    playerControllerManager->headTrackCanBeUsed = !pause;
    playerControllerManager->setUsingDeviceState(pause);

    if (headBobManager) {
        if (pause) headBobManager->stopAllHeadbobMovements();
        headBobManager->headBobCanBeUsed = !pause;
    }
    if (statesManager) {
        statesManager->checkPlayerStates(
            {.weapons = false, .grabMode = false, .animatorState = false, .gravityPower = false});
    }
    playerCameraManager->pauseOrPlayCamera(!pause);
}

/// A driver in first person has a shrunken head, which a camera outside would see.
void pauseOrResumePlayerControllerAndCameraSystem::showHead(bool pause)
{
    // Remembered at the pause, so that a resume changes the head back only if it was altered
    // before.
    if (pause) headScaleChanged = playerControllerManager->headScaleChanged;
    if (headScaleChanged) playerControllerManager->changeHeadScale(!pause);
}

void pauseOrResumePlayerControllerAndCameraSystem::showBody(bool pause)
{
    // Shows the body while the camera may look from outside, and hides it again on resume; in
    // third person the mesh is left as it is.
    if (playerCameraManager->isFirstPersonActive()) playerControllerManager->setCharacterMeshGameObjectState(pause);
    if (usingDevicePreviously && !playerControllerManager->isFullBodyAwarenessActive())
        playerControllerManager->getGravityCenter()->object()->setActive(pause);
}

void pauseOrResumePlayerControllerAndCameraSystem::freeCursor(bool pause)
{
    pauseManager->showOrHideCursor(pause);
    pauseManager->usingDevice = pause;
    pauseManager->usingSubMenuState(pause);
}

void pauseOrResumePlayerControllerAndCameraSystem::showHUD(bool shown)
{
    // Drivers lose the vehicle HUD, others the player HUD, where hiding all of it takes precedence
    // over the secondary part. For someone on foot already at a device, neither changes.
    if (playerIsDriving) {
        if (disableAllPlayerHUD) pauseManager->enableOrDisableVehicleHUD(shown);
    } else if (!usingDevicePreviously) {
        if (disableAllPlayerHUD)
            pauseManager->enableOrDisablePlayerHUD(shown);
        else if (disableSecondaryPlayerHUD)
            pauseManager->enableOrDisableSecondaryPlayerHUD(shown);
    }

    if (disableDynamiUIElements) pauseManager->enableOrDisableDynamicElementsOnScreen(shown);
    if (usingDevicePreviously) return;

    if (disableTouchControls && pauseManager->useTouchControls)
        pauseManager->enableOrDisableTouchControlsExternally(shown);
    pauseManager->enableOrDisableDynamicElementsOnScreen(shown);
}

void pauseOrResumePlayerControllerAndCameraSystem::resumePlayerAfterTimeDelay()
{
    restart(resumeRoutine, resumeAfterDelay());
}

Routine pauseOrResumePlayerControllerAndCameraSystem::resumeAfterDelay()
{
    co_await Wait::seconds(delayToResumePlayer);
    pauseOrPlayPlayerComponents(false);
}

// The camera

void pauseOrResumePlayerControllerAndCameraSystem::handOverCamera()
{
    if (useEventOnPause) {
        // The camera is sent out first, so a handler of eventOnPause can count on that having
        // happened.
        eventToSendCamera(mainCamera->object());
        eventOnPause();
    }
    if (!cameraIsMoved) return;

    // Saved before setParent replaces the parent; the position is local, so it still fits if the
    // rig has moved by the time of the return.
    previousCameraParent = mainCamera->parent();
    previousCameraPosition = mainCamera->localPosition();
    mainCamera->setParent(setNewCameraParent ? newCameraParent : nullptr);
}

void pauseOrResumePlayerControllerAndCameraSystem::resetCameraPosition()
{
    // Without a saved parent there is nowhere to return to, so neither the glide nor the resume
    // after it starts.
    if (cameraIsMoved && previousCameraParent) restart(cameraReturnRoutine, returnCamera());
}

void pauseOrResumePlayerControllerAndCameraSystem::setCameraDirection()
{
    if (!setCameraDirectionAtEnd) return;

    const Quat pivotRotation = pivotDirection->localRotation();
    playerCameraManager->transform()->setRotation(cameraDirection->rotation());
    playerCameraManager->getPivotCameraTransform()->setLocalRotation(pivotRotation);
    // deltaAngle turns the Euler angle into a signed pitch: 350 degrees become -10, while 20 stay
    // 20.
    playerCameraManager->setLookAngleValue({0, Math::deltaAngle(0, pivotRotation.eulerAngles().x)});
}

Routine pauseOrResumePlayerControllerAndCameraSystem::returnCamera()
{
    // The rig turns before the camera is attached again, so the glide heads for the camera's place
    // in the turned rig.
    setCameraDirection();
    mainCamera->setParent(previousCameraParent);

    co_await glideEased(mainCamera,
                        {.position = previousCameraPosition,
                         .distance = Vec3::distance(previousCameraParent->position(), mainCamera->position()),
                         .speed = resetCameraPositionSpeed});
    // Control comes back only when the glide is over. If the player was resumed meanwhile,
    // acceptsRequest turns this call away.
    pauseOrPlayPlayerComponents(false);
}

}
