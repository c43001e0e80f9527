// Zero gravity and free floating, which the gravity component switches on and off.
#include "character/controller/playerController.h"

#include "camera/rig/cameraControllerManager.h"
#include "character/ik/IKSystem.h"

namespace Torvane {

void playerController::setZeroGravityModeOnState(bool state)
{
    // Set before changeWeightlessState(), which decides from the mode flags whether the ground
    // check is paused.
    zeroGravityModeOn = state;
    // The push comes only on entering and follows the body's own up, which need not be the
    // world's.
    if (state && pushPlayerWhenZeroGravityModeIsEnabled)
        useJumpPlatform(playerTransform->up() * pushZeroGravityEnabledAmount, ForceMode::impulse);

    changeWeightlessState(state, "Zero Gravity Mode");
    // Cleared at every switch, on or off, so a request to ignore the pause does not carry over to
    // the next one.
    ignoreSetCheckOnGrundStatePausedFFOrZGStateActive = false;
}

void playerController::setfreeFloatingModeOnState(bool state)
{
    freeFloatingModeOn = state;
    // Unlike zero gravity, this push has no option to disable it and is a plain force, not an
    // impulse.
    if (state) useJumpPlatform(playerTransform->up() * pushFreeFloatingModeEnabledAmount, ForceMode::force);

    playerCameraManager->changeCameraFov(false);
    changeWeightlessState(state, "Free Floating Mode");
}

void playerController::changeWeightlessState(bool state, const std::string& bodyStateName)
{
    // Entering from the ground leaves the ground check as it was; entering in the air may pause
    // it, and leaving a mode always resumes it.
    if (!state || !playerOnGround) setCheckOnGrundStatePausedFFOrZGState(state);
    movingVertically = false;
    setLastTimeFalling();

    IKSystemManager->setIKBodyState(state, bodyStateName);
    setFootStepManagerState(state);
    checkOtherStatesOnAirID(state);
}

void playerController::setCheckOnGrundStatePausedFFOrZGState(bool state)
{
    const bool modeStaysAfloat =
        (zeroGravityModeOn && pauseCheckOnGroundStateZG) || (freeFloatingModeOn && pauseCheckOnGroundStateFF);
    // Resuming needs no condition, but pausing needs an active mode whose option asks for it.
    // Otherwise the old value stays, so true can be passed without effect.
    if (!state || modeStaysAfloat) checkOnGroundStatePausedFFOrZG = state;
}

void playerController::setIgnoreSetCheckOnGrundStatePausedFFOrZGStateActive(bool state)
{
    ignoreSetCheckOnGrundStatePausedFFOrZGStateActive = state;
}

// Steering

void playerController::steerWeightless()
{
    // Starts from the plain move on each call, so vertical input from the last step does not pile
    // up.
    secondaryMoveInput = currentMoveInput;
    canMoveVertically = zeroGravityModeOn ? canMoveVerticallyOnZeroGravity : canMoveVerticallyOnFreeFloating;
    canMoveVerticallyAndHorizontal =
        canMoveVerticallyAndHorizontalZG || (freeFloatingModeOn && canMoveVerticallyAndHorizontalFF);
    if (movingVertically) addVerticalMoveInput();

    // An outside force replaces the steering altogether; the input worked out above is then not
    // turned into a velocity here.
    if (externalForceOnAirActive) {
        followExternalForceOnAir();
    } else if (zeroGravityModeOn) {
        secondaryMove = secondaryMoveInput * zeroGravityMovementSpeed * currentZeroGravitySpeedMultiplier;
        steerVelocityTowards(secondaryMove, zeroGravityControlSpeed);
    } else {
        secondaryMove = secondaryMoveInput * freeFloatingMovementSpeed * currentFreeFloatingSpeedMultiplier;
        steerVelocityTowards(secondaryMove, freeFloatingControlSpeed);
    }
}

void playerController::addVerticalMoveInput()
{
    // A factor on the input, not a final speed, since steerWeightless() multiplies by the movement
    // speed as well: 2 here and a movement speed of 5 give 10.
    currentVerticalSpeed = zeroGravityModeOn ? zeroGravityModeVerticalSpeed : freeFloatingModeVerticalSpeed;

    const Vec3 rise = playerCameraTransform->up() * verticalInput;
    // Either the rise is added to the ordinary move, or it replaces it. In the second case only
    // up, down and sideways remain, and forward input is dropped.
    if (canMoveVerticallyAndHorizontal)
        secondaryMoveInput += rise * currentVerticalSpeed;
    else
        secondaryMoveInput = (rise + mainCameraTransform->right() * horizontalInput) * currentVerticalSpeed;
}

// Input

void playerController::inputSetMoveVerticallyState(bool state)
{
    // canMoveVertically dates from the last steerWeightless(). The 2.5D view is left out because
    // steerFromTheSide() sets movingVertically itself.
    if (acceptsActionInput() && isPlayerOnFFOrZeroGravityModeOn() && canMoveVertically && isPlayerMovingOn3dWorld())
        movingVertically = state;
}

void playerController::inputSetChangeZeroGravityMovementSpeeState(bool state)
{
    if (acceptsActionInput() && zeroGravityModeOn) changeZeroGravityMovementVelocity(state);
}

void playerController::inputSetChangeFreeFloatingMovementSpeeState(bool state)
{
    if (acceptsActionInput() && freeFloatingModeOn) changeFreeFloatingMovementVelocity(state);
}

void playerController::changeZeroGravityMovementVelocity(bool increased)
{
    // Set outright, not multiplied up, so repeated calls do not add to the speed.
    currentZeroGravitySpeedMultiplier = increased ? zeroGravitySpeedMultiplier : 1;
    playerCameraManager->changeCameraFov(increased);
    movementSpeedIncreased = increased;
}

void playerController::changeFreeFloatingMovementVelocity(bool increased)
{
    currentFreeFloatingSpeedMultiplier = increased ? freeFloatingSpeedMultiplier : 1;
    playerCameraManager->changeCameraFov(increased);
    movementSpeedIncreased = increased;
}

}
