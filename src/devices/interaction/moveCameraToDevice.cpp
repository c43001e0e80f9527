/*
 * Moves the player's camera to a viewpoint and suspends the character while a device is in use,
 * then undoes both. setCurrentPlayer has to supply the player's parts before moveCamera can work.
 * moveCamera first switches the character's state and the camera's parent, then starts the move,
 * which is a glide or a jump to a pose local to that new parent. The state remembered on entering
 * (weapons, icon button, camera parent) is what leaving restores, so the two halves must stay in
 * step.
 */
#include "devices/interaction/moveCameraToDevice.h"

#include "camera/rig/playerCamera.h"
#include "camera/shake/headBob.h"
#include "character/controller/playerController.h"
#include "character/footsteps/footStepManager.h"
#include "character/ik/headTrack.h"
#include "character/playerComponentsManager.h"
#include "core/utilities/objects.h"
#include "devices/interaction/deviceUse.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "grab_gravity/grab/grabObjects.h"
#include "ui/menus/menuPause.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

void moveCameraToDevice::onStart()
{
    // The camera goes to the viewpoint's origin with its orientation, and back to its own parent's.
    mainCameraTargetPosition = Vec3::zero;
    mainCameraTargetRotation = Quat::identity;
    if (!cameraPosition) cameraPosition = transform();
}

void moveCameraToDevice::setCurrentPlayer(Ref<SceneObject> player)
{
    // The shared helper fills in the parts common to both kinds of mover and hands back the
    // registry, from which the two parts used here alone are taken. Without a registry those two
    // keep their earlier values.
    const auto registry = deviceUse::takePlayerParts(*this, player);
    if (!registry) return;
    grabObjectsManager = registry->mainGrabObjects;
    headTrackManager = registry->mainHeadTrack;
}

// ---- Starting and stopping ----

void moveCameraToDevice::moveCamera(bool state)
{
    if (ignoreMoveCameraFunctionEnabled) return;
    // A repeated request would save or restore the character's state twice, so it is dropped. A
    // second mover is let through, since it skips most of that state.
    if (state == deviceEnabled && !secondMoveCameraToDevice) return;
    // These three are used below without further tests; the remaining parts are optional and
    // tested where they are used.
    if (!playerControllerManager || !playerCameraManager || !mainCamera) {
        Log::warning("WARNING: no player has been set on the camera mover of {}", object()->name());
        return;
    }

    // Set before anything else runs, because the HUD, the cursor and both glides read it to know
    // which way they are going.
    deviceEnabled = state;
    deviceUse::pauseHeadBob(headBobManager, deviceEnabled);
    if (!cameraPosition) cameraPosition = transform();

    if (deviceEnabled)
        enterUsingDeviceState();
    else
        leaveUsingDeviceState();

    if (pauseManager)
        deviceUse::showHUD(*pauseManager, !deviceEnabled,
                           {.all = disableAllPlayerHUD,
                            .secondary = disableSecondaryPlayerHUD,
                            .touchControls = disableTouchControls});

    // This has to follow the enter or leave step, which changes the camera's parent. The same
    // local target of zero means the viewpoint on the way in and the camera's usual place on the
    // way out.
    if (cameraMovementActive) moveCameraAndHeadTrack();
    handleCursor();
}

void moveCameraToDevice::enterUsingDeviceState()
{
    if (playerControllerManager->isPlayerRunning()) playerControllerManager->stopRun();

    // A second mover leaves the controller, weapons, body, footsteps and pause menu alone, because
    // the first mover has already suspended them and will give them back.
    if (!secondMoveCameraToDevice) {
        playerControllerManager->setUsingDeviceState(true);
        if (weaponsManager) weaponsManager->setUsingDeviceState(true);
        // Goes before setBodyVisible, which reads the firstPersonActive value that keepWeapons
        // refreshes.
        keepWeapons();
        if (disableWeaponsCamera && weaponsManager && weaponsManager->carryingWeaponInFirstPerson &&
            weaponsManager->weaponsCamera)
            weaponsManager->weaponsCamera->setEnabled(false);
        if (pauseManager) pauseManager->usingDeviceState(true);
        playerControllerManager->changeScriptState(false);
        setBodyVisible(false);
        if (stepManager) stepManager->enableOrDisableFootStepsComponents(false);
        if (pauseManager) {
            if (unlockCursor) pauseManager->showOrHideCursor(true);
            pauseManager->changeCameraState(false);
        }
    }

    if (grabObjectsManager) grabObjectsManager->checkToDropObjectIfNotPhysicalWeaponElseKeepWeapon();
    if (usingDevicesManager) {
        // Remembered before it is changed, so that leaving puts back the state found here instead
        // of simply switching the icon on.
        previouslyIconButtonActive = usingDevicesManager->iconButtonCanBeShown;
        if (disableInteractionTouchButtonOnUsingDevice) usingDevicesManager->setIconButtonCanBeShownState(false);
    }

    // A parent already recorded means the camera has been moved before. Recording again would
    // store the viewpoint as the parent to return to, and the camera would stay at the device.
    if (cameraMovementActive && !cameraParentTransform) moveCameraUnderViewpoint();
    // With camera movement on, the camera already hangs under the viewpoint here, so moving the
    // rig to the character does not drag the camera along.
    alignPlayerOnStart();

    if (resetPlayerCameraDirection) {
        playerCameraManager->setLookAngleValue(Vec2::zero);
        playerCameraManager->resetCurrentCameraStateAtOnce();
        if (const auto pivot = playerCameraManager->getPivotCameraTransform()) pivot->setLocalRotation(Quat::identity);
    }
}

void moveCameraToDevice::leaveUsingDeviceState()
{
    // The rig and pivot are turned before the camera returns to its parent, so the camera glides
    // towards the final view. alignPlayerOnStop runs later and also sets the rig's rotation, so
    // its value wins when both options are on.
    turnCameraBackOnExit();

    if (!secondMoveCameraToDevice) {
        playerControllerManager->setUsingDeviceState(false);
        if (pauseManager) pauseManager->usingDeviceState(false);
        playerControllerManager->changeScriptState(true);
        if (disableWeaponsCamera && weaponsManager && weaponsManager->carryingWeaponInFirstPerson &&
            weaponsManager->weaponsCamera)
            weaponsManager->weaponsCamera->setEnabled(true);
        setBodyVisible(true);
        if (weaponsManager) weaponsManager->setUsingDeviceState(false);
        drawWeaponsAgain();
        if (stepManager) stepManager->enableOrDisableFootStepsComponents(true);
        if (pauseManager) {
            if (unlockCursor) pauseManager->showOrHideCursor(false);
            pauseManager->changeCameraState(true);
        }
    }

    if (cameraMovementActive) {
        // The alignment reads where the camera stands and may move the rig, so it is done while
        // the camera is still under the viewpoint.
        alignPlayerOnStop();
        mainCamera->setParent(cameraParentTransform);
        // Empty again, so the next start records the parent afresh.
        cameraParentTransform = nullptr;
    }

    if (usingDevicesManager) usingDevicesManager->setIconButtonCanBeShownState(previouslyIconButtonActive);
}

void moveCameraToDevice::stopMovement()
{
    // Halts the camera where it is. Its parent, the head track glide and the character's state are
    // not touched. The flag is cleared by hand because a stopped adjustCamera does not reach its
    // last line.
    stopRoutine(cameraRoutine);
    movingCamera = false;
    deviceEnabled = false;
}

// ---- Weapons and the body ----

void moveCameraToDevice::keepWeapons()
{
    if (!keepWeaponsIfCarrying || !weaponsManager) return;
    firstPersonActive = firstPersonNow();
    // The result tells whether there were weapons to put away, and drawWeaponsAgain needs it to
    // decide whether to bring them back.
    carryingWeaponsPreviously =
        deviceUse::keepWeapons(*weaponsManager, firstPersonActive,
                               {.keepWeaponsIfCarrying = keepWeaponsIfCarrying,
                                .keepOnlyIfPlayerIsOnFirstPerson = keepOnlyIfPlayerIsOnFirstPerson,
                                .disableWeaponsDirectlyOnStart = disableWeaponsDirectlyOnStart});
}

void moveCameraToDevice::drawWeaponsAgain()
{
    if (!weaponsManager) return;
    deviceUse::drawWeaponsAgain(*weaponsManager, firstPersonActive, carryingWeaponsPreviously,
                                {.keepWeaponsIfCarrying = keepWeaponsIfCarrying,
                                 .drawWeaponsIfPreviouslyCarrying = drawWeaponsIfPreviouslyCarrying,
                                 .keepOnlyIfPlayerIsOnFirstPerson = keepOnlyIfPlayerIsOnFirstPerson});
    // Cleared so that a later exit does not draw weapons on the strength of an old use.
    carryingWeaponsPreviously = false;
}

void moveCameraToDevice::setBodyVisible(bool visible)
{
    const bool fullBodyAwareness = playerControllerManager->isFullBodyAwarenessActive();
    // Under full-body awareness hiding takes both flags; otherwise disablePlayerMeshGameObject is
    // enough. With that flag on and ignoreFBAActiveIfDisablePlayerMesh off, the body is hidden for
    // an ordinary character but stays visible under full-body awareness.
    const bool hideBody = fullBodyAwareness ? ignoreFBAActiveIfDisablePlayerMesh && disablePlayerMeshGameObject
                                            : disablePlayerMeshGameObject;
    if (hideBody)
        if (const auto body = playerControllerManager->getGravityCenter()) body->object()->setActive(visible);

    // In first person the mesh is hidden anyway; here it is shown while the camera looks from outside.
    if (enablePlayerMeshGameObjectIfFirstPersonActive && (!fullBodyAwareness || ignoreFBAActiveIfDisablePlayerMesh) &&
        firstPersonActive)
        playerControllerManager->setCharacterMeshGameObjectState(!visible);
}

bool moveCameraToDevice::firstPersonNow() const
{
    // Without a camera manager this answers false, which also makes currentSpeed fall back to the
    // third-person speed.
    return playerCameraManager && playerCameraManager->isFirstPersonActive();
}

float moveCameraToDevice::currentSpeed() const
{
    return firstPersonNow() ? cameraMovementSpeedFirstPerson : cameraMovementSpeedThirdPerson;
}

// ---- Where the character and the camera end up ----

void moveCameraToDevice::moveCameraUnderViewpoint()
{
    cameraParentTransform = mainCamera->parent();
    mainCamera->setParent(cameraPosition);
}

void moveCameraToDevice::alignPlayerOnStart()
{
    const Ref<Transform> player = playerControllerManager->transform();
    const Ref<Transform> rig = playerCameraManager->transform();
    const Ref<Transform> mark = customAlignPlayerTransform ? customAlignPlayerTransform : cameraPosition;

    if (alignPlayerWithCameraPositionOnStartUseDevice) {
        const Vec3 markPosition = mark->position();
        // The character keeps its own height, since a viewpoint usually sits at eye level and
        // would lift it off the ground.
        player->setPosition({markPosition.x, player->position().y, markPosition.z});
        rig->setPosition(player->position());
    }
    if (alignPlayerWithCameraRotationOnStartUseDevice) {
        // Yaw alone is taken over, so the character stays upright: a mark at angles (20, 90, 5)
        // turns it to (0, 90, 0).
        player->setRotation(Quat::euler(0, mark->eulerAngles().y, 0));
        rig->setRotation(player->rotation());
    }
}

void moveCameraToDevice::alignPlayerOnStop()
{
    const Ref<Transform> player = playerControllerManager->transform();
    const Ref<Transform> rig = playerCameraManager->transform();

    if (alignPlayerWithCameraPositionOnStopUseDevice) {
        if (customAlignPlayerTransform) {
            const Vec3 markPosition = customAlignPlayerTransform->position();
            player->setPosition({markPosition.x, player->position().y, markPosition.z});
        } else {
            // The character steps to where the camera stood, along its own ground.
            const Vec3 offset = mainCamera->position() - player->position();
            // Projecting the offset on the character's right and forward axes drops its height.
            // With the character at the origin facing along z and the camera at (1, 1.6, 2), the
            // parts are 1 and 2, and the character moves to (1, 0, 2).
            const Vec3 right = player->right();
            const Vec3 forward = player->forward();
            player->setPosition(player->position() + right * Vec3::dot(offset, right) +
                                forward * Vec3::dot(offset, forward));
        }
    }
    if (alignPlayerWithCameraRotationOnStopUseDevice) {
        const Ref<Transform> mark = customAlignPlayerTransform ? customAlignPlayerTransform : cameraPosition;
        player->setRotation(Quat::euler(0, mark->eulerAngles().y, 0));
        rig->setRotation(player->rotation());
    }
}

void moveCameraToDevice::turnCameraBackOnExit()
{
    if (!setPlayerCameraRotationOnExit) return;

    const bool firstPerson = firstPersonNow();
    const Ref<Transform> cameraMark = firstPerson ? playerCameraTransformFirstPerson : playerCameraTransformThirdPerson;
    const Ref<Transform> pivotMark = firstPerson ? playerPivotTransformFirstPerson : playerPivotTransformThirdPerson;
    // Both marks of the current view are needed. With one missing nothing is turned, and the rest
    // of the exit goes on as usual.
    if (!cameraMark || !pivotMark) {
        Log::warning("WARNING: the camera transforms to turn to on exit are not set on {}", object()->name());
        return;
    }

    playerCameraManager->transform()->setRotation(cameraMark->rotation());
    if (const auto pivot = playerCameraManager->getPivotCameraTransform())
        pivot->setLocalRotation(pivotMark->localRotation());

    float pitch = pivotMark->localEulerAngles().x;
    // Local Euler angles run from 0 to 360, while the look angle is signed. A pivot at 350 degrees
    // becomes -10, and one at 20 stays 20. Without this the look angle would be a whole turn away
    // from the pivot just set.
    if (pitch > 180) pitch -= 360;
    playerCameraManager->setLookAngleValue({0, pitch});
    playerCameraManager->setCurrentCameraUpRotationValue(0);
}

void moveCameraToDevice::moveCameraAndHeadTrack()
{
    const bool headTrackTarget = headTrackManager && headTrackManager->useHeadTrackTarget;
    if (smoothCameraMovement) {
        restart(cameraRoutine, adjustCamera());
        if (headTrackTarget) restart(headTrackRoutine, adjustHeadTrack());
        return;
    }

    // The jump happens within this call, so movingCamera stays false and isCameraMoving does not
    // report it.
    mainCamera->setLocalPose(mainCameraTargetPosition, mainCameraTargetRotation);
    if (!headTrackTarget) return;
    if (const auto target = headTrackManager->getHeadTrackTargetTransform()) {
        if (deviceEnabled) {
            // The head track target goes along to the viewpoint, and on exit it returns to the
            // parent and local position that headTrackManager holds for it.
            target->setParent(cameraPosition);
            target->setLocalPosition(mainCameraTargetPosition);
        } else {
            target->setParent(headTrackManager->getHeadTrackTargetParent());
            target->setLocalPosition(headTrackManager->getOriginalHeadTrackTargetPosition());
        }
    }
}

void moveCameraToDevice::handleCursor()
{
    if (!pauseManager) return;
    // The cursor speed and controller handling depend on unlockCursor, whereas the click option
    // and the touch zones below are switched either way.
    if (unlockCursor)
        deviceUse::handleCursorController(*pauseManager, deviceEnabled, setNewMouseCursorControllerSpeed,
                                          newMouseCursroControllerSpeed);
    if (ignoreHideCursorOnClick) pauseManager->setIgnoreHideCursorOnClickActiveState(deviceEnabled);
    pauseManager->checkEnableOrDisableTouchZoneList(!deviceEnabled);
}

// ---- The glides ----

Routine moveCameraToDevice::adjustCamera()
{
    movingCamera = true;

    // Under full-body awareness the body stays in view, so the camera may only turn to the device.
    const bool onlyTurn = ignoreCameraPositionAdjusmentOnFBA && playerControllerManager->isFullBodyAwarenessActive();
    Quat rotation = mainCameraTargetRotation;
    if (onlyTurn && deviceEnabled) {
        // The camera hangs under the viewpoint here, so this keeps the viewing direction but drops
        // the roll. A viewpoint rolled by 15 degrees gives a local roll of -15, which leaves the
        // camera level.
        const Quat worldRotation = Quat::lookRotation(cameraPosition->forward());
        const Ref<Transform> parent = mainCamera->parent();
        rotation = parent ? parent->rotation().inverse() * worldRotation : worldRotation;
    }

    // On exit under full-body awareness the position is left out as well, since it was not moved
    // on the way in. The speed is read once, so a change of view during the glide does not alter
    // it.
    co_await deviceUse::glide(mainCamera, {.localPosition = mainCameraTargetPosition,
                                           .movePosition = !onlyTurn,
                                           .localRotation = rotation,
                                           .fixedRate = useFixedLerpMovement,
                                           .fixedRateSpeed = fixedLerpMovementSpeed,
                                           .speed = currentSpeed()});
    movingCamera = false;
}

Routine moveCameraToDevice::adjustHeadTrack()
{
    const Ref<Transform> target = headTrackManager->getHeadTrackTargetTransform();
    if (!target) co_return;

    Vec3 position = Vec3::zero;
    if (deviceEnabled) {
        target->setParent(cameraPosition);
    } else {
        // The target is given its old parent first, because the position glided to below is local
        // to that parent.
        target->setParent(headTrackManager->getHeadTrackTargetParent());
        position = headTrackManager->getOriginalHeadTrackTargetPosition();
    }

    co_await deviceUse::glide(target, {.localPosition = position,
                                       .localRotation = Quat::identity,
                                       .fixedRate = useFixedLerpMovement,
                                       .fixedRateSpeed = fixedLerpMovementSpeed,
                                       .speed = currentSpeed()});
}

// ---- For designer-wired events ----

void moveCameraToDevice::enableFreeInteractionState()
{
    // Both calls of this pair test the same flag, so switching it between them would leave the
    // weapon lowered and the general cursor off.
    if (!carryWeaponOnLowerPositionActive) return;
    if (weaponsManager) weaponsManager->setCarryWeaponInLowerPositionActiveState(true);
    if (grabObjectsManager) grabObjectsManager->enableOrDisableGeneralCursorFromExternalComponent(false);
}

void moveCameraToDevice::disableFreeInteractionState()
{
    if (!carryWeaponOnLowerPositionActive) return;
    if (weaponsManager) weaponsManager->setCarryWeaponInLowerPositionActiveState(false);
    if (grabObjectsManager) grabObjectsManager->enableOrDisableGeneralCursorFromExternalComponent(true);
}

void moveCameraToDevice::setCurrentPlayerUseDeviceButtonEnabledState(bool state)
{
    if (usingDevicesManager) usingDevicesManager->setUseDeviceButtonEnabledState(state);
}

}
