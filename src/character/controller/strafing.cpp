// Keeping the body turned to where the camera looks.
#include "character/controller/playerController.h"

namespace Torvane {

// When to

bool playerController::hasToLookInCameraDirectionOnFreeFire() const
{
    // This flag outranks the conditions below, so with it set free fire does not ask for the
    // camera's direction at all.
    if (ignoreLookInCameraDirectionOnFreeFireActive) return false;
    return !isFiringFromTheHip() || lookInCameraDirectionOnFreeFire || useRelativeMovementToLockedCamera;
}

// Wanting to face the camera is not enough: lookInCameraDirectionOnFreeFireActive and
// canStrafeHere() can each veto it. updateStrafing() stores the outcome in
// lookInCameraDirectionActive.
bool playerController::hasToLookInCameraDirection() const
{
    const bool wanted =
        lookAlwaysInCameraDirection || (lookInCameraDirectionIfLookingAtTarget && isPlayerLookingAtTarget());
    return wanted && lookInCameraDirectionOnFreeFireActive && canStrafeHere();
}

bool playerController::isLookingInCameraDirection() const
{
    const bool aimsAlongCamera = isPlayerAiming() && hasToLookInCameraDirectionOnFreeFire();
    return aimsAlongCamera || lookInCameraDirectionActive || firstPersonActive;
}

void playerController::updateStrafeModeActiveState()
{
    strafeModeActive = (isAimingAlongCamera() || lookInCameraDirectionActive) && canStrafeHere();
}

void playerController::updateStrafing()
{
    // Crouching with weapons in use drops the strafe, unless the crouch option or full-body
    // awareness keeps it.
    const bool postureAllows =
        !crouching || !playerUsingWeapons || lookInCameraDirectionOnCrouchState || fullBodyAwarenessActive;
    // Has to be set first, because updateStrafeModeActiveState() reads it.
    lookInCameraDirectionActive = postureAllows && hasToLookInCameraDirection();
    updateStrafeModeActiveState();

    // Root motion is written only when the strafe changes, so a value set in between, as by
    // useFullBodyAwarenessSpeeds(), is not overwritten on every update.
    if (strafeModeActive == previousStrafeModeActive) return;
    previousStrafeModeActive = strafeModeActive;
    if (deactivateRootMotionOnStrafeActiveOnLockedView) useRootMotionActive = !strafeModeActive;
}

void playerController::suspendStrafingAtSpeed()
{
    const bool atSpeed = sprintEnabled ? running : walkSpeed == 1;

    // Written on every call while both flags hold, so strafing comes back by itself once the
    // character slows down.
    if (originalLookAlwaysInCameraDirection && disableLookAlwaysInCameraDirectionIfIncreaseWalkSpeedActive)
        lookAlwaysInCameraDirection = !atSpeed;

    // This one acts only when atSpeed changes. currentStrafeModeExternallyActive holds the last
    // atSpeed handled, so between changes other code may set lookAlwaysInCameraDirection.
    if (disableStrafeModeExternallyIfIncreaseWalkSpeedActive && atSpeed != currentStrafeModeExternallyActive) {
        lookAlwaysInCameraDirection = !atSpeed;
        currentStrafeModeExternallyActive = atSpeed;
    }
}

// The turn itself

void playerController::lookCameraDirection()
{
    if (wallRunningActive) {
        updateWallRunningState();
        return;
    }
    if (!usingAnimator) {
        copyCameraRotation();
        return;
    }

    if (wantsToFaceCamera()) turnTowardsCamera();
    // Both turns cannot happen in one call: off the ground in a weightless mode,
    // wantsToFaceCamera() has already returned false.
    if (isPlayerOnFFOrZeroGravityModeOn() && !playerOnGround) floatAlongCamera();
}

bool playerController::wantsToFaceCamera() const
{
    if (ignoreLookInCameraDirection) return false;
    if (playerOnGround)
        return fullBodyAwarenessActive || isAimingAlongCamera() || lookInCameraDirection || lookInCameraDirectionActive;

    if (isPlayerOnFFOrZeroGravityModeOn()) return false;
    if (fullBodyAwarenessActive || (playerIsAiming && !usingFreeFireMode)) return true;
    // Aiming without free fire has returned above, so what is left is free fire in the air, which
    // turns the body only while an outside action has asked for it.
    return rotateInCameraDirectionOnAirOnExternalActionActive && (playerIsAiming || usingFreeFireMode);
}

void playerController::turnTowardsCamera()
{
    const Vec3 cameraForward = playerCameraTransform->forward();
    const Vec3 flatForward = Vec3::projectOnPlane(cameraForward, playerTransformUp).normalized();
    // Measured from the unflattened camera direction, so pitch counts too: looking 30 degrees down
    // while facing straight ahead gives 30.
    const bool farOff = Vec3::angle(cameraForward, playerTransformForward) >= Math::abs(thresholdAngleDifference);

    const bool waitsForInput = lookAlwaysInCameraDirection && lookOnlyIfMoving && !playerUsingInput && !playerIsAiming;
    // Full-body awareness overrides both reasons to hold still: waiting for input and ignoring the
    // camera while strafing.
    const bool turnNow = fullBodyAwarenessActive || (!waitsForInput && !ignoreCameraDirectionOnStrafeMovement);

    if (!farOff) {
        // Fades the turn out at 2 units a second, so 0.5 takes a quarter of a second to reach
        // zero.
        turnAmount = Math::moveTowards(turnAmount, 0, 2 * currentFixedUpdateDeltaTime);
    } else if (turnNow) {
        constexpr float turnPerDegree = 0.06f;
        const Vec3 local = playerTransform->inverseTransformDirection(flatForward);
        // Adds to the turn already there. A camera 10 degrees to the right adds 0.6, one to the
        // left subtracts as much.
        turnAmount += Math::atan2(local.x, local.z) * Math::radToDeg * turnPerDegree;
    }
    if (rotateDirectlyTowardCameraOnStrafe || fullBodyAwarenessActive) turnAmount = 0;

    // Under full-body awareness the body is not rotated here; only the flag is kept up to date.
    // Otherwise a camera looking straight along the up axis leaves no flat direction to turn to,
    // hence the zero test.
    if (fullBodyAwarenessActive)
        lookCameraDirectionInFBAIsCurrentlyActive = turnNow;
    else if (turnNow && flatForward != Vec3::zero)
        turnBodyTowards(Quat::lookRotation(flatForward, playerTransformUp), farOff ? autoTurnSpeed : aimTurnSpeed);
}

void playerController::floatAlongCamera()
{
    if (firstPersonActive || characterRotatingToSurface || (lockedCameraActive && !playerIsAiming)) return;

    if (fullBodyAwarenessActive) lookCameraDirectionInFBAIsCurrentlyActive = playerIsAiming;

    // Uses the camera's whole rotation, pitch and roll included, as there is no ground to stay
    // upright on. Without aim the body eases round; with aim it snaps, or under full-body
    // awareness only the flag changes.
    if (!playerIsAiming)
        turnBodyTowards(playerCameraTransform->rotation(), zeroGravityLookCameraSpeed);
    else if (!fullBodyAwarenessActive)
        copyCameraRotation();
}

void playerController::copyCameraRotation()
{
    if (characterRotatingToSurface || pausePlayerRotateToCameraDirectionOnFirstPersonActive) return;
    playerTransform->setRotation(playerCameraTransform->rotation());
}

// Switches

void playerController::activateStrafeMode()
{
    lookAlwaysInCameraDirection = true;
    // Lets the character turn while standing still, since turnTowardsCamera() then no longer waits
    // for input.
    lookOnlyIfMoving = false;
}

void playerController::deactivateStrafeMode()
{
    // During full-body awareness both setters give the strafing values instead of the originals,
    // so the strafe survives this call.
    setOriginalLookAlwaysInCameraDirectionState();
    setOriginalLookOnlyIfMovingState();
}

void playerController::activateOrDeactivateStrafeMode(bool state)
{
    // Remembered even when nothing else changes, because setFullBodyAwarenessActiveState()
    // consults it on leaving to decide whether the strafe stays.
    strafeModeActivatedExternally = state;
    if (state)
        activateStrafeMode();
    else if (!fullBodyAwarenessActive)
        deactivateStrafeMode();
}

void playerController::activateOrDeactivateStrafeModeDuringActionSystem(bool state)
{
    if (state)
        activateStrafeMode();
    else
        deactivateStrafeMode();
}

void playerController::setOriginalLookAlwaysInCameraDirectionState()
{
    lookAlwaysInCameraDirection = fullBodyAwarenessActive || originalLookAlwaysInCameraDirection;
}

void playerController::setOriginalLookOnlyIfMovingState()
{
    lookOnlyIfMoving = !fullBodyAwarenessActive && originalLookOnlyIfMoving;
}

void playerController::setDisableStrafeModeExternallyIfIncreaseWalkSpeedActiveState(bool state)
{
    disableStrafeModeExternallyIfIncreaseWalkSpeedActive = state;
    // Starts the change detection in suspendStrafingAtSpeed() afresh: a character already at speed
    // loses its strafe on the next call, a slower one is left as it is.
    currentStrafeModeExternallyActive = false;
}

void playerController::setIgnoreLookInCameraDirectionOnFreeFireActiveState(bool state)
{
    ignoreLookInCameraDirectionOnFreeFireActive = state;
}

void playerController::setRotateInCameraDirectionOnAirOnExternalActionActiveState(bool state)
{
    rotateInCameraDirectionOnAirOnExternalActionActive = state;
}

void playerController::setPausePlayerRotateToCameraDirectionOnFirstPersonActiveState(bool state)
{
    pausePlayerRotateToCameraDirectionOnFirstPersonActive = state;
}

}
