// Entering a locked camera, passing from one to the next, and returning to the free camera.

#include "ai/point_and_click/playerNavMeshSystem.h"
#include "camera/effects/setTransparentSurfaces.h"
#include "camera/rig/playerCamera.h"
#include "camera/rig/rigMath.h"
#include "camera/shake/headBob.h"
#include "character/controller/playerController.h"
#include "vehicles/manager/vehicleHUDManager.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

using namespace RigMath;

void playerCamera::setCameraToFreeOrLocked(typeOfCamera state, Shared<cameraAxis> lockedCameraInfo)
{
    // A request for a locked camera is always passed on, since enterLockedCamera sorts out
    // repeats. A request for the free one is dropped when the camera is already free or on its way
    // there.
    if (state == typeOfCamera::locked)
        enterLockedCamera(lockedCameraInfo);
    else if (!isCameraTypeFree() && !isGlidingToFreeCamera())
        enterFreeCamera(lockedCameraInfo ? lockedCameraInfo : currentLockedCameraAxisInfo);
}

/// The locked camera has been left, though the type stays locked until the glide is over.
bool playerCamera::isGlidingToFreeCamera() const
{
    // enterFreeCamera clears the previous camera as soon as it has started the glide, while a
    // glide into a locked camera leaves it set, and this tells the two apart.
    return lockedCameraMoving && !previousLockedCameraAxisInfo;
}

void playerCamera::toggleTemporaryFreeView()
{
    if (!currentLockedCameraAxisInfo || !currentLockedCameraAxisInfo->canChangeCameraToFreeViewByInput) return;

    if (temporalCameraViewToLockedCameraActive) {
        // Must be cleared before the call, because enterLockedCamera only records the camera while
        // the flag is set. For the same reason the other branch sets it after leaving.
        temporalCameraViewToLockedCameraActive = false;
        // Set only for the length of the call, to let placeLockedChain start a following camera at
        // the player instead of at its own pivot.
        activatingLockedCameraByInputActive = true;
        setCameraToFreeOrLocked(typeOfCamera::locked, currentLockedCameraAxisInfo);
        activatingLockedCameraByInputActive = false;
    } else {
        setCameraToFreeOrLocked(typeOfCamera::free, currentLockedCameraAxisInfo);
        temporalCameraViewToLockedCameraActive = true;
    }
}

// Into a locked camera

void playerCamera::enterLockedCamera(Shared<cameraAxis> entered)
{
    const cameraAxis& camera = *entered;
    currentLockedCameraAxisInfo = entered;
    // During a temporary free view the camera is only noted, so toggling back leads to the one
    // that the player entered last.
    if (temporalCameraViewToLockedCameraActive) return;

    currentLockedCameraAxisTransform = camera.axis;
    followFixedCameraPosition = camera.followFixedCameraPosition;
    const Shared<cameraAxis> previous = previousLockedCameraAxisInfo;
    // Entering the same camera again changes nothing in the rig.
    if (previous == entered) return;

    // The free camera has been restored already, and must be put away afresh.
    if (isGlidingToFreeCamera()) arriveAtFreeCamera();

    // The turn routine writes the pivot that placeLockedChain is about to set.
    stopRotateLockedCameraFixedRotationAmount();
    // Detached first, so that moving the chain does not carry the view along and spoil the
    // starting point of the glide.
    mainCamera->transform()->setParent(nullptr);
    placeLockedChain(camera);
    if (!cameraCurrentlyLocked) putFreeCameraAway();
    // Keeps the directions of the camera being left, or of the free view on first entry, until
    // adoptNewCameraDirections replaces them.
    if (previousLockedCameraAxisTransform) setCurrentAxisTransformValues(previousLockedCameraAxisTransform);
    lockedCameraCanFollow = false;

    setSideView(camera.use2_5dView);
    setPointAndClick(camera.usePointAndClickSystem);
    setUpTopDownView(camera);

    useMouseInputToRotateCameraHorizontally = false;
    // Read before the type changes on the next line; applyLockedCameraOptions needs to know where
    // the player came from.
    previouslyOnFreeCamera = isCameraTypeFree();
    cameraType = typeOfCamera::locked;
    // The zoom flag is read here, before leavePreviousLockedCamera resets it.
    moveViewToLockedCamera(camera, previous && usingLockedZoomOn);

    playerControllerManager->setLockedCameraState(
        true, camera.useTankControls, camera.useRelativeMovementToLockedCamera, camera.playerCanMoveOnAimInTankMode);
    if (weaponsManager) weaponsManager->lockedCameraActive = true;

    // Recorded before the events are called, so a listener that asks for a camera meets the new
    // state. On a change between locked cameras the old one's exit event comes before the new
    // one's enter event.
    previousLockedCameraAxisInfo = entered;
    if (previous) leavePreviousLockedCamera(*previous);
    callLockedCameraEventOnEnter(camera);

    resetFraming(camera);
    setSeeThroughSurfaces(camera.useTransparetSurfaceSystem);
    enterLockedCameraState();
    applyLockedCameraOptions(camera);
}

// Copies the local poses, then places the chain in one of three ways: with the pivot on the player
// after a toggle, by world poses that replace the local ones if the camera has no pivot, or by
// that pivot's pose.
void playerCamera::placeLockedChain(const cameraAxis& camera)
{
    copyLocalPose(*lockedCameraPosition, *camera.cameraPosition);
    copyLocalPose(*lockedCameraAxis, *camera.axis);

    if (activatingLockedCameraByInputActive && camera.followPlayerPosition) {
        lockedCameraPivot->setPosition(targetToFollow->position());
    } else if (!camera.lockedCameraPivot) {
        lockedCameraAxis->setPose(camera.axis->position(), camera.axis->rotation());
        lockedCameraPosition->setPose(camera.cameraPosition->position(), camera.cameraPosition->rotation());
    } else {
        lockedCameraPivot->setPose(camera.useZeroCameraTransition ? getPositionToLimit(false)
                                                                  : camera.lockedCameraPivot->position(),
                                   camera.lockedCameraPivot->rotation());
    }
    lookCameraParent->resetLocalPose();
}

/// Once for each stay in locked cameras, however many the player passes through.
void playerCamera::putFreeCameraAway()
{
    // Lets the free view's yaw serve as the old direction when the first locked camera is entered.
    previousLockedCameraAxisTransform = mainCameraTransform;
    // Must be read before the next line switches to third person; returnViewToRig uses it to
    // restore the first-person view.
    previouslyInFirstPerson = firstPersonActive;
    changeCameraToThirdOrFirstView(false);
    stopAllHeadbobMovements();
    stopShakeCamera();
    cameraCurrentlyLocked = true;
}

void playerCamera::setUpTopDownView(const cameraAxis& camera)
{
    useTopDownView = camera.useTopDownView;
    if (!useTopDownView) {
        endLockOn();
        return;
    }

    copyLocalPose(*lookCameraPivot, *camera.topDownPivot);
    copyLocalPose(*lookCameraDirection, *camera.topDownLookDirection);
    if (camera.showCameraCursorWhenNotAiming) setLookDirection = true;
}

void playerCamera::moveViewToLockedCamera(const cameraAxis& camera, bool leavingZoom)
{
    const bool smoothly = camera.smoothCameraTransition;
    // Parenting comes first because both branches work on the pose relative to the new parent: the
    // glide eases it to zero, and the cut resets it at once.
    mainCamera->transform()->setParent(lockedCameraPosition);
    if (smoothly) {
        lockedCameraMovement(true);
    } else {
        // A glide still under way would go on writing the view's local pose after the cut.
        stopLockedCameraMovement();
        mainCamera->transform()->resetLocalPose();
        // A cut has arrived already, so the new directions may be adopted; after a glide,
        // glideViewOntoParent sets this at its end.
        lockedCameraChanged = true;
    }

    if (camera.useDifferentCameraFov) changeFovWithCamera(camera.fovValue, smoothly);
    if (leavingZoom) changeFovWithCamera(currentState->initialFovValue, smoothly);
}

void playerCamera::changeFovWithCamera(float value, bool smoothly)
{
    // At no speed it arrives at once, and still stops any change under way.
    setMainCameraFov(value, smoothly ? zoomSpeed : 0);
}

// Undoes what the old camera did to shared state. It has to run before applyLockedCameraOptions,
// or restoring the root motion would wipe out the new camera's setting.
void playerCamera::leavePreviousLockedCamera(const cameraAxis& previous)
{
    if (usingLockedZoomOn || previous.cameraCanRotate || previous.canMoveCamera) resetLockedSteering();
    if (previous.changeRootMotionActive) playerControllerManager->setOriginalUseRootMotionActiveState();
    callLockedCameraEventOnExit(previous);
}

void playerCamera::enterLockedCameraState()
{
    // A stored name means that the locked state is already in force, as when passing from one
    // locked camera to the next.
    if (!previousFreeCameraStateName.empty()) return;

    previousFreeCameraStateName = previouslyInFirstPerson ? defaultFirstPersonStateName : defaultThirdPersonStateName;
    setCameraStateAtOnce(defaultLockedCameraStateName);
}

void playerCamera::applyLockedCameraOptions(const cameraAxis& camera)
{
    playerController& controller = *playerControllerManager;
    if (camera.changeRootMotionActive) controller.setUseRootMotionActiveState(camera.useRootMotionActive);
    if (previouslyOnFreeCamera && !previouslyInFirstPerson) lowerAimedWeapon();

    enableOrDisableMainCameraReticle(false);
    // The zoom is an offset from each camera's own place, so it starts from zero.
    lockedCameraZoomMovingCameraValue = 0;
    if (camera.disablePreviousCameraLimitSystem) useCameraLimit = false;
    if (camera.setDeactivateRootMotionOnStrafeActiveOnLockedViewValue)
        controller.setDeactivateRootMotionOnStrafeActiveOnLockedViewState(
            camera.deactivateRootMotionOnStrafeActiveOnLockedView);
    if (camera.setCanMoveWhileAimLockedCameraState)
        controller.setCanMoveWhileAimLockedCameraValue(camera.canMoveWhileAimLockedCamera);

    if (camera.putCameraOutsideOfPivot) hangViewOutsideOfPivot();
    if (headBobManager) headBobManager->cameraTypeFree = false;
}

/// Tells whether one was aimed.
bool playerCamera::lowerAimedWeapon()
{
    if (!weaponsManager || !weaponsManager->isAimingWeapons()) return false;

    weaponsManager->inputAimWeapon();
    return true;
}

void playerCamera::hangViewOutsideOfPivot()
{
    // Created on first need and reused afterwards.
    if (!putCameraOutsideOfPivotTransform)
        putCameraOutsideOfPivotTransform = createObject("Put Camera Outside Of Pivot Transform")->transform();

    Transform& view = *mainCamera->transform();
    // Put at the view's pose before it becomes the parent, so the view stays where it is but no
    // longer hangs from the locked chain.
    putCameraOutsideOfPivotTransform->setPose(view.position(), view.rotation());
    view.setParent(putCameraOutsideOfPivotTransform);
}

// Back to the free camera

void playerCamera::enterFreeCamera(Shared<cameraAxis> exit)
{
    const Shared<cameraAxis> previous = previousLockedCameraAxisInfo;
    stopRotateLockedCameraFixedRotationAmount();
    if (driving)
        returnViewToVehicle();
    else
        returnViewToRig(exit, previous && previous->useDifferentCameraFov);

    setSideView(false);
    useTopDownView = false;
    endLockOn();

    previousLockedCameraAxisInfo = nullptr;
    callLockedCameraEventOnEnter(*exit);
    if (previous) {
        callLockedCameraEventOnExit(*previous);
        if (previous->changeRootMotionActive) playerControllerManager->setOriginalUseRootMotionActiveState();
    }
    withdrawLockedCameraOptions();
}

// No glide here: the camera counts as free at once, and the vehicle then takes the view as its
// child. A driver gets the stored free state, anyone else the passenger state.
void playerCamera::returnViewToVehicle()
{
    arriveAtFreeCamera();
    releaseCharacterFromLockedCamera();

    const Ref<vehicleHUDManager> vehicle =
        playerControllerManager->getCurrentVehicle()->getComponent<vehicleHUDManager>();
    vehicle->setPlayerCameraParentAndPosition(mainCamera->transform(), this);
    const bool isDriver = vehicle->getCurrentDriver() == playerControllerGameObject;
    setCameraState(isDriver ? previousFreeCameraStateName : defaultVehiclePassengerStateName);
}

void playerCamera::returnViewToRig(Shared<cameraAxis> exit, bool leavingOwnFov)
{
    currentLockedCameraAxisInfo = exit;
    if (showDebugPrint) Log::info("previous free camera state " + previousFreeCameraStateName);
    // Taken and emptied in one step, so the next stay in locked cameras records a state afresh.
    const std::string freeStateName = std::exchange(previousFreeCameraStateName, {});
    if (!freeStateName.empty()) setCameraStateAtOnce(freeStateName);

    // The rig is turned to match the exit axis before the view is attached, yaw on the outer
    // transform and pitch on the pivot, so that the free view begins facing the same way.
    playerCameraTransform->setEulerAngles(playerCameraTransform->eulerAngles().withY(exit->axis->eulerAngles().y));
    pivotCameraTransform->setEulerAngles(pivotCameraTransform->eulerAngles().withX(exit->axis->localEulerAngles().x));
    mainCamera->transform()->setParent(mainCameraTransform);

    if (exit->smoothCameraTransition) {
        // The type stays locked until the glide ends and calls arriveAtFreeCamera itself.
        lockedCameraMovement(false);
    } else {
        arriveAtFreeCamera();
        mainCamera->transform()->resetLocalPose();
    }
    // By now currentState is the free state if one was stored, so this is the field of view to
    // return to.
    if (leavingOwnFov || usingLockedZoomOn)
        changeFovWithCamera(currentState->initialFovValue, exit->smoothCameraTransition);

    lookAngle = Vec2::zero;
    releaseCharacterFromLockedCamera();
    // Lowering the weapon can itself affect the camera state, so the free state is applied again.
    if (lowerAimedWeapon() && !freeStateName.empty()) setCameraState(freeStateName);
    if (previouslyInFirstPerson) changeCameraToThirdOrFirstView(true);
}

void playerCamera::arriveAtFreeCamera()
{
    stopLockedCameraMovement();
    cameraType = typeOfCamera::free;
    cameraCurrentlyLocked = false;
    updateReticleActive();
}

void playerCamera::releaseCharacterFromLockedCamera()
{
    previousLockedCameraAxisTransform = nullptr;
    // Named only to label the arguments of the call below.
    const bool tankControls = false;
    const bool relativeMovement = false;
    const bool canMoveOnAimInTankMode = true;
    playerControllerManager->setLockedCameraState(false, tankControls, relativeMovement, canMoveOnAimInTankMode);
    if (weaponsManager) weaponsManager->lockedCameraActive = false;
    setPointAndClick(false);
}

void playerCamera::withdrawLockedCameraOptions()
{
    useCameraLimit = false;
    if (setTransparentSurfacesManager) {
        // The check is switched off only if a locked camera switched it on.
        if (usingSetTransparentSurfacesPreviously) setTransparentSurfacesManager->setCheckSurfaceActiveState(false);
        setTransparentSurfacesManager->setLockedCameraActiveState(false);
    }
    usingSetTransparentSurfacesPreviously = false;

    enableOrDisableMainCameraReticle(true);
    lockedCameraZoomMovingCameraValue = 0;
    playerControllerManager->setDeactivateRootMotionOnStrafeActiveOnLockedViewState(false);
    playerControllerManager->setOriginalCanMoveWhileAimLockedCameraValue();
    if (headBobManager) headBobManager->cameraTypeFree = true;
}

// Either way

/// Also a target that the player had fixed, which would otherwise be searched for again.
void playerCamera::endLockOn()
{
    activeLookAtTargetOnLockedCamera = false;
    setLookAtTargetState(false, nullptr);
}

/// Leaves alone a point-and-click control that something else switched on.
void playerCamera::setPointAndClick(bool state)
{
    if (state == usingPlayerNavMeshPreviously || !playerNavMeshManager) return;

    playerNavMeshManager->setPlayerNavMeshEnabledState(state);
    usingPlayerNavMeshPreviously = state;
}

void playerCamera::setSeeThroughSurfaces(bool state)
{
    if (!setTransparentSurfacesManager) return;

    setTransparentSurfacesManager->setCheckSurfaceActiveState(state);
    setTransparentSurfacesManager->setLockedCameraActiveState(true);
    usingSetTransparentSurfacesPreviously = state;
}

void playerCamera::setCurrentAxisTransformValues(Ref<Transform> reference)
{
    // Takes the yaw alone, so a camera looking down at 40 degrees with a yaw of 90 gives a level
    // reference at 90.
    lockedMainCameraTransform->setPose(reference->position(), yawRotation(reference->eulerAngles().y));
}

void playerCamera::callLockedCameraEventOnEnter(const cameraAxis& camera)
{
    if (camera.useEngineEvent && camera.useEngineEventOnEnter && camera.engineEventOnEnter.storedListenerCount() > 0)
        camera.engineEventOnEnter();
}

void playerCamera::callLockedCameraEventOnExit(const cameraAxis& camera)
{
    if (camera.useEngineEvent && camera.useEngineEventOnExit && camera.engineEventOnExit.storedListenerCount() > 0)
        camera.engineEventOnExit();
}

// The glide

void playerCamera::lockedCameraMovement(bool isBeingSetToLocked)
{
    // The turn would move the pivot, and the view's new parent with it, during the glide.
    stopRotateLockedCameraFixedRotationAmount();
    restart(glideRoutine, glideViewOntoParent(isBeingSetToLocked));
}

void playerCamera::stopLockedCameraMovement()
{
    stopRoutine(glideRoutine);
    // Cleared by hand, since a routine stopped midway does not reach the line that clears it.
    lockedCameraMoving = false;
}

/// This frame's part of a transition; all of it for a camera that has no speed.
float playerCamera::transitionStep()
{
    const float speed = currentLockedCameraAxisInfo->cameraTransitionSpeed;
    // A speed of 2 adds 0.04 in a frame of 0.02 s, so the glide takes half a second. Without the
    // 1, a speed of zero would leave the glide running forever.
    return speed > 0 ? getCurrentDeltaTime() * speed : 1;
}

// Blends from a fixed starting pose, so the pace is even, unlike turnByFixedAmount. The last pose
// is shown for a frame before the arrival is handled.
Routine playerCamera::glideViewOntoParent(bool isBeingSetToLocked)
{
    lockedCameraMoving = true;
    const Ref<Transform> view = mainCamera->transform();
    const Vec3 startPosition = view->localPosition();
    const Quat startRotation = view->localRotation();

    for (float progress = 0; progress < 1;) {
        progress += transitionStep();
        view->setLocalPose(Vec3::lerp(startPosition, Vec3::zero, progress),
                           Quat::lerp(startRotation, Quat::identity, progress));
        co_await Wait::nextFrame();
    }

    lockedCameraMoving = false;
    if (isBeingSetToLocked) {
        // Leaves the directions to updateLockedCamera, which may hold them back until the player
        // lets go of the stick.
        lockedCameraChanged = true;
        co_return;
    }

    arriveAtFreeCamera();
    // The state was chosen while the camera still counted as locked, which left the field of view alone.
    if (!fieldOfViewChanging && !ignoreMainCameraFovOnSetCameraState) moveFovToNewState();
}

}
