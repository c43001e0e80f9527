// Setting the rig up, and what it does at each point of the frame.

#include "camera/photos/cameraCaptureSystem.h"
#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "input/touch/touchJoystick.h"

namespace Torvane {

// The order matters. The main camera comes first, because enterStartState may read its field of
// view, and the original settings are remembered before the start state is entered, so that they
// hold the values as configured.
void playerCamera::onCreate()
{
    resolveMainCamera();
    if (!playerCameraTransform) playerCameraTransform = transform();
    playerControllerManager->checkAnimatorIsEnabled(firstPersonActive);

    rememberOriginalSettings();
    enterStartState();
    targetToFollow = playerControllerGameObject->transform();
    detachSpareTransforms();

    touchPlatform = touchJoystick::checkTouchPlatform();
    scannerLocated = static_cast<bool>(scannerManager);
    if (lookAtTargetIcon) lookAtTargetIconRectTransform = lookAtTargetIcon->getComponent<RectTransform>();
    checkCurrentRotationSpeed();
    findStartMouseWheelState();

    aimSide = sideToAim::Right;
    setAimModeSide(false);
}

void playerCamera::resolveMainCamera()
{
    // Set even if no camera is found, so that getMainCamera does not repeat the search on each
    // call.
    mainCameraAssigned = true;
    if (mainCamera) return;

    mainCamera = Camera::main();
    if (!mainCamera) return;
    mainCamera->transform()->setParent(mainCameraParent);
    // Reset after the change of parent, so that a camera found in the scene sits exactly on its
    // new parent.
    mainCamera->transform()->resetLocalPose();
}

void playerCamera::rememberOriginalSettings()
{
    // A state's offset can be rewritten during play, as setOverrideCameraPosition does, so the
    // configured one is kept beside it.
    for (const Shared<cameraStateInfo>& state : playerCameraStates)
        state->originalCamPositionOffset = state->camPositionOffset;

    originalFirstPersonVerticalRotationSpeed = firstPersonVerticalRotationSpeed;
    originalFirstPersonHorizontalRotationSpeed = firstPersonHorizontalRotationSpeed;
    originalThirdPersonVerticalRotationSpeed = thirdPersonVerticalRotationSpeed;
    originalThirdPersonHorizontalRotationSpeed = thirdPersonHorizontalRotationSpeed;

    originalLookAtTargetSpeed = lookAtTargetSpeed;
    originalMaxDistanceToFindTarget = maxDistanceToFindTarget;
    originalMaxDistanceToCameraCenterValue = maxDistanceToCameraCenter;
    originalUsemaxDistanceToCameraCenterValue = useMaxDistanceToCameraCenter;
    originalLookAtBodyPartsOnCharactersValue = lookAtBodyPartsOnCharacters;
    originalUseLookTargetIconValue = useLookTargetIcon;

    originalMoveCameraPositionWithMouseWheelActive = moveCameraPositionWithMouseWheelActive;
    originalChangeCameraViewEnabled = changeCameraViewEnabled;
    originalUseSmoothCameraFollowValue = useSmoothCameraFollow;
    originalSmoothCameraFollowSpeed = smoothCameraFollowSpeed;
}

void playerCamera::enterStartState()
{
    // Taken before the start state moves the camera; setOverrideCameraPosition goes back to this
    // place.
    cameraInitialPosition = mainCameraTransform->localPosition();
    defaultStateName = currentStateName;
    setCameraState(currentStateName);
    // The methods of the rig use the state without a check, so a blank one stands in when the name
    // is not found. It takes the camera's present field of view, which keeps the picture as it
    // was.
    if (!lerpState) {
        Log::warning("WARNING: the camera of " + playerControllerGameObject->name() + " has no state named \"" +
                     currentStateName + "\" to start in");
        lerpState = makeShared<cameraStateInfo>();
        lerpState->initialFovValue = mainCamera->fieldOfView;
    }

    // A copy, because onPhysicsStep blends currentState toward lerpState; sharing one object would
    // let the blend write into the configured state.
    currentState = lerpState->copy();
    offsetInitialPosition = currentState->camPositionOffset;
    configureCameraAndPivotPositionAtOnce();
    // The look angle must start at the state's pitch, or it would disagree with the pivot just
    // placed.
    if (currentState->pivotRotationOffset != 0) lookAngle.y = currentState->pivotRotationOffset;
}

void playerCamera::detachSpareTransforms()
{
    // Without a parent these no longer move along with the rig. onDestroy has to remove them for
    // the same reason.
    if (lookAtTargetTransform) lookAtTargetTransform->setParent(nullptr);
    if (lockedCameraElementsParent) {
        lockedCameraElementsParent->setParent(nullptr);
        lockedCameraElementsParent->resetLocalPose();
    }
}

/// What has been taken out of the rig would otherwise outlive it.
void playerCamera::onDestroy()
{
    for (Ref<Transform> detached :
         {lookAtTargetTransform, lockedCameraElementsParent, putCameraOutsideOfPivotTransform})
        if (detached) destroy(detached->object());
}

void playerCamera::onUpdate()
{
    // Under the AI the root merely keeps up with its target, so that it is in place when the
    // player takes over.
    if (usedByAI) {
        if (targetToFollow) playerCameraTransform->setPosition(targetToFollow->position());
        return;
    }

    if (!lookingAtTarget && takesLookInput()) axisValues = readLookAxes();
    checkCurrentRotationSpeed();
    // Stored before anything moves. The chase below reads it, and so do the pivot's glide and the
    // lean later in the frame.
    currentUpdateDeltaTime = getCurrentDeltaTime();
    trackAiming();

    if (isCameraTypeFree()) {
        keepHeadBobShaking();
        followInFrameUpdate();
    } else {
        updateLockedCamera();
    }
}

void playerCamera::trackAiming()
{
    playerAiming = playerControllerManager->isPlayerAiming();
    // The time is noted at both changes, when aiming starts and when it ends, but not in between.
    if (playerAiming != playerAimingPreviously) {
        playerAimingPreviously = playerAiming;
        lastTimeAiming = Time::now();
    }
    if (playerAiming && firstPersonActive) setLastTimeMoved();
}

// A free camera is placed first, with the look angle of earlier steps; then new input is taken in
// and limited, in that order, so that the limits apply to the fresh angle. A locked camera follows
// last.
void playerCamera::onLateUpdate()
{
    currentLateUpdateDeltaTime = getCurrentDeltaTime();
    if (!usedByAI && isCameraTypeFree()) placeInLateUpdate();

    updateLookInput();
    clampLookAngle(currentLateUpdateDeltaTime);

    if (!isCameraTypeFree()) followLockedInLateUpdate();
}

void playerCamera::placeInLateUpdate()
{
    // If both stages have been asked for, the physics step wins, so the root is not moved rigidly
    // twice.
    if (updatePlayerCameraPositionOnLateUpdateActiveState && !updatePlayerCameraPositionOnFixedUpdateActiveState &&
        followsRigidly())
        updateRegularPlayerCameraPosition();

    if (!cameraCanBeUsed || dead) return;
    // The pivot goes before the camera, whose casts start from it. With full-body awareness the
    // physics step has already placed it.
    if (!fullBodyAwarenessActive) updatePivotTransformPosition();
    checkCameraPosition();
    updateLean();
}

void playerCamera::onPhysicsStep()
{
    // Stored first, because placePivotOnBone, reached through placeInPhysicsStep, glides with it.
    currentFixedUpdateDeltaTime = getCurrentDeltaTime();
    if (!usedByAI && isCameraTypeFree()) placeInPhysicsStep();

    if (cameraCanBeUsed) {
        applyShotKick();
        applyNoise();
        applyLookAngle();
        slerpCameraState(*currentState, *lerpState, usedByAI ? 0 : smoothBetweenState);
    }

    // The spring runs here for a free camera and returns at once when it is not in use. A locked
    // one follows the player instead, except while driving.
    if (isCameraTypeFree())
        updateSmoothPlayerCameraPosition();
    else if (!driving)
        followPlayerPositionOnLockedCamera(currentFixedUpdateDeltaTime);
}

void playerCamera::placeInPhysicsStep()
{
    if (updatePlayerCameraPositionOnFixedUpdateActiveState && followsRigidly()) updateRegularPlayerCameraPosition();
    // Death stops the pivot here as in the late update, while the root may go on following the
    // ragdoll.
    if (cameraCanBeUsed && !dead) updatePivotTransformPosition();
}

float playerCamera::getCurrentDeltaTime()
{
    currentDeltaTime = Time::delta();
    // With this setting off, the rig slows down with the game.
    if (!regularMovementOnBulletTime) return currentDeltaTime;

    // Undoes the time scale: at 0.2 a step of 0.004 seconds is multiplied by 5 and gives 0.02
    // again. A paused game has a scale of zero, which is replaced by 1 to avoid dividing by it.
    currentScaleTime = Time::scale() != 0 ? 1 / Time::scale() : 1;
    if (!useUnscaledTimeOnBulletTime)
        currentDeltaTime *= currentScaleTime;
    else if (currentScaleTime < 1)
        currentDeltaTime = Time::unscaledDelta();
    return currentDeltaTime;
}

void playerCamera::pauseOrPlayCamera(bool state)
{
    cameraCanBeUsed = state;
    if (state) setLastTimeCameraRotated();
}

/// For routines that move the rig themselves.
void playerCamera::setSteerable(bool state)
{
    // Both flags go together, so a routine that turns this off must turn it on again at its end,
    // as glideFromPreviousCamera does.
    cameraCanRotate = state;
    pauseOrPlayCamera(state);
}

bool playerCamera::acceptsFreeCameraAction() const
{
    return cameraActionsInputEnabled && isCameraTypeFree() && cameraCanBeUsed;
}

bool playerCamera::playerIsBusy() const
{
    return playerControllerManager->playerIsBusy();
}

void playerCamera::setDrivingState(bool state)
{
    driving = state;
    setHeadColliderStateOnFBA(!state);
}

void playerCamera::onGroundOrOnAir(bool state)
{
    onGround = state;
    // Leaving the ground raises the flag; landing does not clear it here.
    if (!state) adjustPivotAngle = true;
}

Ref<Camera> playerCamera::getMainCamera()
{
    // Others may ask for the camera before onCreate has run, so it is looked up on first need.
    if (!mainCameraAssigned) resolveMainCamera();
    return mainCamera;
}

void playerCamera::updateCameraList()
{
    for (Ref<Camera> camera : cameraList) {
        if (!camera || !camera->enabled()) continue;
        // Switching off and on again touches just the cameras that are on, so the list ends with
        // the same ones enabled as before.
        camera->setEnabled(false);
        camera->setEnabled(true);
    }
}

void playerCamera::takeCapture()
{
    if (mainCameraCaptureSystem) mainCameraCaptureSystem->takeCapture(mainCamera);
}

}
