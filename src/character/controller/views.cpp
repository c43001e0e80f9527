// How the character is seen: first person, full-body awareness and locked cameras.
#include "character/controller/playerController.h"

#include "camera/rig/playerCamera.h"
#include "character/ik/IKSystem.h"

namespace Torvane {

void playerController::setFirstPersonViewActiveState(bool state)
{
    firstPersonActive = state;
    // Runs on every call, whether the view changes or not.
    resetHeadBodState();

    if (firstPersonActive) {
        endSprintShake();
    } else {
        // The animator has been off, so these are to be written again.
        if (currentSurfaceBelowPlayer) previousValueOnGroundAnimatorState = false;
        // Set to the opposite of the real state so that a comparison with it finds a difference.
        previousValueCrouching = !crouching;
    }
    IKSystemManager->isThirdPersonView = !firstPersonActive;
}

void playerController::setFullBodyAwarenessActiveState(bool state)
{
    // Must come before the strafe calls. deactivateStrafeMode() reads this flag through its
    // setters, and with a stale true it would restore the strafing values instead of the
    // originals.
    fullBodyAwarenessActive = state;

    // On leaving, a strafe requested through activateOrDeactivateStrafeMode() stays on, so ending
    // full-body awareness does not cancel someone else's request.
    if (state)
        activateStrafeMode();
    else if (!strafeModeActivatedExternally)
        deactivateStrafeMode();

    // If full-body awareness keeps root motion, both the root motion setting and the movement
    // speeds stay untouched.
    if (!useRootMotionOnFullBodyAwareness) useFullBodyAwarenessSpeeds(state);

    if (useFBACustomMoveSpeedMultiplier) {
        // Leaving only clears the switch; customMoveSpeedMultiplier keeps its last value. Any
        // custom multiplier that was in use before is switched off along with it.
        useCustomMoveSpeedMultiplier = state;
        if (state) customMoveSpeedMultiplier = FBACustomMoveSpeedMultiplier;
    }
    IKSystemManager->fullBodyAwarenessActive = state;
}

void playerController::useFullBodyAwarenessSpeeds(bool state)
{
    // Entering forces root motion off, as the speeds set below are meant for movement without it.
    // Leaving goes back to the original setting, not to whatever was active just before.
    useRootMotionActive = !state && originalSetUseRootMotionActiveState;
    setApplyRootMotionState(useRootMotionActive);

    if (state)
        setNoRootMotionValues(FBAWalkMovementSpeed, FBARunMovementSpeed, FBASprintMovementSpeed, FBACrouchMovementSpeed,
                              FBACrouchRunMovementSpeed, FBAWalkStrafeMovementSpeed, FBARunStrafeMovementSpeed);
    else
        setOriginalNoRootMotionValues();
}

// Locked cameras

void playerController::setLockedCameraState(bool state, bool tankControls, bool relativeMovement,
                                            bool canMoveOnAimInTankMode)
{
    // The options are stored even when the camera is being released, so callers pass them in both
    // cases. useRelativeMovementToLockedCamera matters beyond movement:
    // hasToLookInCameraDirectionOnFreeFire() reads it too.
    lockedCameraActive = state;
    useTankControls = tankControls;
    useRelativeMovementToLockedCamera = relativeMovement;
    playerCanMoveOnAimInTankMode = canMoveOnAimInTankMode;
    tankModeCurrentlyEnabled = state && tankControls;
    // Only raised here, on each release; entering a locked camera does not clear it.
    if (!state) checkCameraDirectionFromLockedToFree = true;
}

void playerController::set3dOr2_5dWorldType(bool movingOn3dWorld)
{
    lockedPlayerMovement = movingOn3dWorld ? lockedPlayerMovementMode::world3d : lockedPlayerMovementMode::world2_5d;
}

// Removes drift off the side-view plane by pinning the one axis the character does not move along.
// With movement along x and a pivot at z 3, a body at (5, 1, 3.2) is moved to (5, 1, 3); height is
// left alone.
void playerController::keepToLockedCameraPlane()
{
    const Vec3 pivot = getOriginalLockedCameraPivotPosition();
    const Vec3 position = mainRigidbody->position();
    const Vec3 onPlane = moveInXAxisOn2_5d ? position.withZ(pivot.z) : position.withX(pivot.x);
    // Skipped when already on the plane, so the rigid body gets no needless move.
    if (onPlane != position) mainRigidbody->movePosition(onPlane);
}

// The camera rig

Ref<playerCamera> playerController::getPlayerCameraManager() const
{
    return playerCameraManager.as<playerCamera>();
}

// This and the calls below pass straight through to the rig without testing it, so
// playerCameraManager has to be assigned before they are used.
bool playerController::isSideViewActive() const
{
    return playerCameraManager->is2_5ViewActive();
}

void playerController::setPivotCameraTransformParentCurrentTransformToFollow()
{
    playerCameraManager->setPivotCameraTransformParentCurrentTransformToFollow();
}

void playerController::setPivotCameraTransformOriginalParent()
{
    playerCameraManager->setPivotCameraTransformOriginalParent();
}

void playerController::resetPivotCameraTransformLocalRotation()
{
    playerCameraManager->resetPivotCameraTransformLocalRotation();
}

void playerController::stopShakeCamera()
{
    playerCameraManager->stopShakeCamera();
}

void playerController::setUpdatePlayerCameraPositionOnLateUpdateActiveState(bool state)
{
    playerCameraManager->setUpdatePlayerCameraPositionOnLateUpdateActiveState(state);
}

void playerController::setUpdatePlayerCameraPositionOnFixedUpdateActiveState(bool state)
{
    playerCameraManager->setUpdatePlayerCameraPositionOnFixedUpdateActiveState(state);
}

// Feeds hasToLookInCameraDirection(), where it can start a strafe for as long as a target is
// looked at.
bool playerController::isPlayerLookingAtTarget() const
{
    return playerCameraManager->isPlayerLookingAtTarget();
}

bool playerController::istargetToLookLocated() const
{
    return playerCameraManager->istargetToLookLocated();
}

Ref<Transform> playerController::getCurrentTargetToLook() const
{
    return playerCameraManager->getCurrentTargetToLook();
}

// Asked afresh on each use by keepToLockedCameraPlane(), so a change of pivot takes effect at the
// next call.
Vec3 playerController::getOriginalLockedCameraPivotPosition() const
{
    return playerCameraManager->getOriginalLockedCameraPivotPosition();
}

}
