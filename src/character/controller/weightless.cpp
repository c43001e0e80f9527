// Zero gravity and free floating, which the gravity component switches on and off.
#include "character/controller/playerController.h"

#include "camera/rig/cameraControllerManager.h"
#include "character/ik/IKSystem.h"

namespace Torvane {

void playerController::setZeroGravityModeOnState(bool state)
{
    zeroGravityModeOn = state;
    if (state && pushPlayerWhenZeroGravityModeIsEnabled)
        useJumpPlatform(playerTransform->up() * pushZeroGravityEnabledAmount, ForceMode::impulse);

    changeWeightlessState(state, "Zero Gravity Mode");
    ignoreSetCheckOnGrundStatePausedFFOrZGStateActive = false;
}

void playerController::setfreeFloatingModeOnState(bool state)
{
    freeFloatingModeOn = state;
    if (state) useJumpPlatform(playerTransform->up() * pushFreeFloatingModeEnabledAmount, ForceMode::force);

    playerCameraManager->changeCameraFov(false);
    changeWeightlessState(state, "Free Floating Mode");
}

void playerController::changeWeightlessState(bool state, const std::string& bodyStateName)
{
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
    if (!state || modeStaysAfloat) checkOnGroundStatePausedFFOrZG = state;
}

void playerController::setIgnoreSetCheckOnGrundStatePausedFFOrZGStateActive(bool state)
{
    ignoreSetCheckOnGrundStatePausedFFOrZGStateActive = state;
}

// Steering

void playerController::steerWeightless()
{
    canMoveVertically = zeroGravityModeOn ? canMoveVerticallyOnZeroGravity : canMoveVerticallyOnFreeFloating;
    const Vec3 secondaryMoveInput = movingVertically ? verticalMoveInput() : currentMoveInput;

    if (externalForceOnAirActive) {
        followExternalForceOnAir();
    } else if (zeroGravityModeOn) {
        const float speed = zeroGravityMovementSpeed * currentZeroGravitySpeedMultiplier;
        steerVelocityTowards(secondaryMoveInput * speed, zeroGravityControlSpeed);
    } else {
        const float speed = freeFloatingMovementSpeed * currentFreeFloatingSpeedMultiplier;
        steerVelocityTowards(secondaryMoveInput * speed, freeFloatingControlSpeed);
    }
}

Vec3 playerController::verticalMoveInput() const
{
    const float currentVerticalSpeed = zeroGravityModeOn ? zeroGravityModeVerticalSpeed : freeFloatingModeVerticalSpeed;
    const bool canMoveVerticallyAndHorizontal =
        canMoveVerticallyAndHorizontalZG || (freeFloatingModeOn && canMoveVerticallyAndHorizontalFF);

    const Vec3 rise = playerCameraTransform->up() * verticalInput;
    if (canMoveVerticallyAndHorizontal) return currentMoveInput + rise * currentVerticalSpeed;
    return (rise + mainCameraTransform->right() * horizontalInput) * currentVerticalSpeed;
}

// Input

void playerController::inputSetMoveVerticallyState(bool state)
{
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
