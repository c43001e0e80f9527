// What the animator is told in every physics step.
#include "character/controller/playerController.h"

#include "movement/bodies/customCharacterControllerBase.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

// The order of the writers matters. writeTurn settles tankModeActive and writeModes settles
// scrollModeActive, and later writers read both. The clearing of forward and turn has to follow
// their writers to have the last word.
void playerController::updateAnimator()
{
    updateRootMotionSwitch();
    // Doubled before the branch, so that a custom body gets the sprint value too: a full run of 1
    // becomes 2.
    if (isSprinting()) forwardAmount *= 2;

    if (customCharacterControllerActive) {
        animateCustomBody();
        return;
    }

    writeForward();
    writeTurn();
    writeOnGround();
    writeMovementFlags();
    writeModes();
    writeAxes();
    if (!playerOnGround) writeJump();
    if (usingJetpack || flyModeActive || turnAndForwardAnimatorValuesPaused) clearForwardAndTurn();
    writeJumpLeg();
    writeAimingMode();
    updateAnimatorSpeed();
    writeIDs();
    if (updateUseStrafeLandingEnabled || fullBodyAwarenessActive) writeStrafeLanding();
}

void playerController::animateCustomBody()
{
    const Ref<customCharacterControllerBase> body = currentCustomCharacterControllerBase;
    // Each value is handed over only if the body asks for it, and its animator is updated last so
    // that it works with this step's values.
    if (body->updateForwardAmountInputValueFromPlayerController) body->updateForwardAmountInputValue(forwardAmount);
    if (body->updateTurnAmountInputValueFromPlayerController) body->updateTurnAmountInputValue(turnAmount);
    if (body->updateUsingInputValueFromPlayerController) body->updatePlayerUsingInputValue(playerUsingInput);
    updateAnimatorSpeed();
    body->updateCharacterControllerAnimator();
}

void playerController::writeDamped(int parameter, float value, float dampTime)
{
    // Damping uses the physics step as its time, because the writers run once in each such step.
    animator->setFloat(parameter, value, dampTime, currentFixedUpdateDeltaTime);
}

void playerController::writeOnChange(int parameter, bool value, bool& previousValue)
{
    // The remembered value stands for what the animator holds. Setting one of these parameters
    // elsewhere without it would leave the animator wrong until the value next changes.
    if (value == previousValue) return;
    previousValue = value;
    animator->setBool(parameter, value);
}

// Forward and turn

void playerController::writeForward()
{
    // With the weapon check stamped at 10.0, the aim counts as settled from 10.2 on, unless the
    // shot is from the hip.
    const bool settledIntoAim = !isFiringFromTheHip() && Time::now() >= lastTimeCheckToKeepWeapon + 0.2f;
    // Settled aiming drops the forward value at once, without damping. Movement in a 2.5D world is
    // exempt and keeps its forward blend.
    if (playerIsAiming && !isPlayerMovingOn2_5dWorld() && (lookInCameraDirectionActive || settledIntoAim))
        animator->setFloat(forwardAnimatorID, 0);
    else
        writeDamped(forwardAnimatorID, forwardAmount, animatorForwardInputLerpSpeed);
}

void playerController::writeTurn()
{
    if (!isTankModeActive()) {
        // Has to run before the write, since it may set the turn to zero.
        suppressTurnWhileStrafing();
        writeTurnAmount(turnAmountClampValue);
        tankModeActive = false;
    } else if (playerIsAiming) {
        if (isPlayerMoving(0)) turnAmount = 0;
        writeTurnAmount(1);
        // Aiming that allows movement leaves tank mode for the time being. The branch below
        // restores it from tankModeCurrentlyEnabled once the aim ends.
        if (playerCanMoveOnAimInTankMode) tankModeActive = false;
    } else {
        animator->setFloat(turnAnimatorID, 0);
        tankModeActive = tankModeCurrentlyEnabled;
    }
}

void playerController::writeTurnAmount(float limit)
{
    // An override passes through the same limit, and the result is stored back: with a limit of 1,
    // a turn of 1.4 becomes 1 for later readers too.
    turnAmount = Math::clamp(overrideTurnAmountActive ? overrideTurnAmount : turnAmount, -limit, limit);
    writeDamped(turnAnimatorID, turnAmount, animatorTurnInputLerpSpeed);
}

/// A strafing move points sideways without asking for a turn, and so does its tail after the stick is let go.
void playerController::suppressTurnWhileStrafing()
{
    const bool facesCameraOnlyInMotion = lookAlwaysInCameraDirection && lookOnlyIfMoving && !playerIsAiming;
    // A one-time request: it drops strafing and its tail for this step, then clears itself.
    if (ignoreStrafeModeInputCheckActive) {
        ignoreStrafeModeInputCheckActive = false;
        lastTimePlayerUserInput = 0;
        strafeModeActive = false;
    } else if (strafeModeActive && (facesCameraOnlyInMotion || playerUsingInput)) {
        turnAmount = 0;
        // The time doubles as a flag: above zero, the tail is running.
        lastTimePlayerUserInput = Time::now();
    }

    if (lastTimePlayerUserInput <= 0) return;
    // The turn stays at zero until the movement has died down, and only then is the tail ended.
    // Otherwise the character would swing round as soon as the stick is released.
    if (isPlayerMoving(0))
        turnAmount = 0;
    else
        lastTimePlayerUserInput = 0;
}

// Flags and modes

void playerController::writeOnGround()
{
    onGroundAnimatorState = playerOnGround;
    if (overrideOnGroundAnimatorValueActive) {
        onGroundAnimatorState = playerOnGroundAnimatorStateOnOverrideOnGround;
        // A timed override expires only if it claims the ground. The step in which it runs out
        // still writes the claimed value, and the real state returns in the next one.
        if (playerOnGroundAnimatorStateOnOverrideOnGroundWithTime &&
            hasPassed(overrideOnGroundDuration, lastTimeOverrideOnGroundAnimator))
            overrideOnGroundAnimatorValueActive = false;
    }
    writeOnChange(onGroundAnimatorID, onGroundAnimatorState, previousValueOnGroundAnimatorState);
}

void playerController::writeMovementFlags()
{
    if (isPlayerMoving(0)) lastTimeInput = Time::now();
    // True when movement has been absent for longer than the set time, not when input is pressed.
    // Shorter pauses while strafing therefore do not count as idle. Tank controls and an obstacle
    // ahead make it true at once.
    lastTimeInputPressed =
        obstacleToAvoidMovementFound || isTankModeActive() || hasPassed(minTimeToSetIdleOnStrafe, lastTimeInput);
    writeOnChange(lastTimeInputPressedAnimatorID, lastTimeInputPressed, previousValueLastTimeInputPressed);

    // With an obstacle to avoid, the animator is told that the character stands, even while
    // movement is still being asked for.
    movingAnimator = isMoving && !obstacleToAvoidMovementFound;
    writeOnChange(movingAnimatorID, movingAnimator, previousValueMovingAnimator);

    // While aiming holds the character in place, its input is hidden from the animator.
    const bool rootedByAim =
        movementInputIgnoredOnAimActive || (tankModeActive && playerIsAiming && !playerCanMoveOnAimInTankMode);
    movementInputActive = playerUsingInput && !obstacleToAvoidMovementFound && !rootedByAim;
    writeOnChange(movementInputActiveAnimatorID, movementInputActive, previousValueMovementInputActive);

    writeOnChange(crouchAnimatorID, crouching, previousValueCrouching);
    movementRelativeToCameraAnimatorState = movesRelativeToLockedCamera();
    writeOnChange(movementRelativeToCameraAnimatorID, movementRelativeToCameraAnimatorState,
                  previousValueMovementRelativeToCameraState);
    carryingWeaponAnimatorState = isPlayerUsingWeapons();
    writeOnChange(carryingWeaponAnimatorID, carryingWeaponAnimatorState, previousValueCarryingWeaponAnimatorState);
}

void playerController::writeModes()
{
    // Decided only under a locked camera; under a free one the last value stands. Aiming a melee
    // weapon suspends scroll mode.
    if (lockedCameraActive)
        scrollModeActive = isPlayerMovingOn2_5dWorld() && !(playerUsingMeleeWeapons && playerIsAiming);
    animator->setBool(strafeModeActiveAnimatorID, strafeModeActive && !(lockedCameraActive && scrollModeActive));

    currentMovementID = playerIsAiming ? 1 : 0;
    // Scroll mode outranks tank mode. The number is damped on its way to the animator, so a change
    // from 0 to 2 passes through values around 1.
    currentPlayerModeID = scrollModeActive ? 2 : tankModeActive ? 1 : 0;
    writeDamped(movementIDAnimatorID, currentMovementID, updateSetFloatAnimatorSpeed);
    writeDamped(playerModeIDAnimatorID, currentPlayerModeID, updateSetFloatAnimatorSpeed);

    currentMovementSpeed = strafeModeActive && running ? defaultStrafeRunSpeed : defaultStrafeWalkSpeed;
    writeDamped(movementSpeedAnimatorID, currentMovementSpeed, strafeLerpSpeed);
}

void playerController::writeAimingMode()
{
    const bool aimsOnPurpose = !isFiringFromTheHip();
    // A shot from the hip shows the aiming pose only on request. With full body awareness that is
    // the aim input held by the weapons manager, otherwise the new weapon ID.
    const bool weaponAsksForIt =
        fullBodyAwarenessActive ? weaponsManagerLocated && weaponsManager->aimModeInputPressed : usingNewWeaponID;
    aimingModeActiveAnimatorState = playerIsAiming && (aimsOnPurpose || weaponAsksForIt);
    writeOnChange(aimingModeActiveAnimatorID, aimingModeActiveAnimatorState,
                  previousValueAimingModeActiveAnimatorState);
}

void playerController::writeIDs()
{
    writeDamped(playerStatusIDAnimatorID, playerStatusID, playerStatusIDLerpSpeed);
    writeDamped(idleIDAnimatorID, currentIdleID, updateSetFloatAnimatorSpeed);
    writeDamped(strafeIDAnimatorID, currentStrafeID, updateSetFloatAnimatorSpeed);
    writeDamped(crouchIDAnimatorID, currentCrouchID, updateSetFloatAnimatorSpeed);
    writeDamped(airIDAnimatorID, currentAirID, updateSetFloatAnimatorSpeed);
    writeDamped(airSpeedAnimatorID, currentAirSpeed, updateSetFloatAnimatorSpeed);
    writeDamped(shieldActiveAnimatorID, currentShieldActive, updateSetFloatAnimatorSpeed);
    // Written as a damped number, so the animator sees input fade in and out between 0 and 1.
    writeDamped(inputAmountID, playerUsingInput ? 1 : 0, updateSetFloatAnimatorSpeed);
}

void playerController::writeStrafeLanding()
{
    currentUseStrafeLanding = strafeModeActive && (canStrafeHere() || fullBodyAwarenessActive) ? 1 : 0;
    // Integers cannot be damped, so this is written only when it changes.
    if (currentUseStrafeLanding == lastCurrentUseStrafeLandingValue) return;
    lastCurrentUseStrafeLandingValue = currentUseStrafeLanding;
    animator->setInteger(useStrafeLandingID, currentUseStrafeLanding);
}

// Sideways and forward input, for the strafing and tank blends

Vec2 playerController::axesForAnimator()
{
    if (movesRelativeToLockedCamera() && currentLockedCameraTransform) {
        // Aiming uses the full range, so a slow walk does not shrink the strafing blend.
        currentWalkSpeedOnLockedCamera = playerIsAiming ? 1 : walkSpeed;
        const Vec3 stick{horizontalInput, 0, verticalInput};
        lockedCameraMoveInput =
            currentLockedCameraTransform->transformDirection(stick) * currentWalkSpeedOnLockedCamera;
        // The stick is turned into the world by the camera and back into the character's frame. If
        // camera and character face opposite ways on level ground, a stick pushed fully forward at
        // walk speed 1 gives -1, a step backwards.
        lockedMove = playerTransform->inverseTransformDirection(lockedCameraMoveInput);
        return lockedMove.xz();
    }

    if (tankModeActive) {
        if (isSprinting()) {
            // This changes the member itself, so code that reads the input later in the step sees
            // the doubled value.
            verticalInput *= 2;
        } else {
            currentWalkSpeedOnLockedCamera = playerIsAiming ? 1 : walkSpeed;
            // The cap acts on forward input only: at a walk speed of 0.5, an input of 1 becomes
            // 0.5 and -1 stays as it is.
            verticalInput = Math::min(verticalInput, currentWalkSpeedOnLockedCamera);
        }
    }
    return {horizontalInput, verticalInput};
}

void playerController::writeAxes()
{
    Vec2 axes = axesForAnimator();
    const bool aimingInFlight = isFlyingOrSwimming() && isMoving && playerIsAiming;
    // Aiming in third person while moving in flight or water uses no directional blend.
    if (aimingInFlight && !firstPersonActive && !characterRotatingToSurface) axes = Vec2::zero;

    const bool tank = isTankModeActive();
    currentHorizontalInputLerpSpeed = tank ? inputTankControlsHorizontalLerpSpeed : inputHorizontalLerpSpeed;
    currentVerticalInputLerpSpeed = tank ? inputTankControlsVerticalLerpSpeed : inputVerticalLerpSpeed;
    currentHorizontalValue = axes.x;
    currentVerticalValue = axes.y;
    writeDamped(horizontalAnimatorID, currentHorizontalValue, currentHorizontalInputLerpSpeed);
    writeDamped(verticalAnimatorID, currentVerticalValue, currentVerticalInputLerpSpeed);

    // Comes after the first pair is written, so only the strafing pair below is set to zero. A
    // character under AI control strafes in the animator only when it aims or has strafe mode on.
    if (obstacleToAvoidMovementFound || (usedByAI && !playerIsAiming && !AIStrafeModeActive)) {
        currentHorizontalValue = 0;
        currentVerticalValue = 0;
    }
    currentInputStrafeHorizontalLerpSpeed =
        tank ? inputTankControlsHorizontalStrafeLerpSpeed : inputStrafeHorizontalLerpSpeed;
    currentInputStrafeVerticalLerpSpeed =
        tank ? inputTankControlsVerticalStrafeLerpSpeed : inputStrafeVerticalLerpSpeed;
    writeDamped(horizontalStrafeAnimatorID, currentHorizontalValue, currentInputStrafeHorizontalLerpSpeed);
    writeDamped(verticalStrafeAnimatorID, currentVerticalValue, currentInputStrafeVerticalLerpSpeed);
}

// In the air

void playerController::writeJump()
{
    // Without a fall there is no vertical speed worth showing, so the value is reset at once.
    if (gravityPowerActive || isPlayerOnFFOrZeroGravityModeOn()) {
        currentJumpAnimatorValue = 0;
        animator->setFloat(jumpAnimatorID, 0);
        return;
    }

    constexpr float fullFall = -9;
    // An externally held jump leg shows the pose of a full fall, whatever the real speed.
    currentJumpAnimatorValue = jumpLegExternallyActiveState ? fullFall : getVerticalSpeed();
    // Half the step's time makes the damping approach its target more slowly than the other
    // parameters do.
    animator->setFloat(jumpAnimatorID, currentJumpAnimatorValue, updateSetFloatAnimatorSpeed,
                       currentFixedUpdateDeltaTime * 0.5f);
}

void playerController::writeJumpLeg()
{
    // The whole part of the normalised time counts finished loops, and only the fraction matters.
    // A time of 3.7 with an offset of 0.2 gives 0.9, which lies in the second half of the cycle,
    // so the sign is flipped.
    const float cycle = Math::repeat(animator->currentStateInfo(baseLayerIndex).normalizedTime + runCycleLegOffset, 1);
    const float leadingLeg = cycle < 0.5f ? forwardAmount : -forwardAmount;
    if (playerOnGround) {
        animator->setFloat(jumpLegAnimatorID, leadingLeg);
        return;
    }

    // In an ordinary jump the leg of the take-off stays ahead.
    if (isPlayerOnFFOrZeroGravityModeOn()) {
        // Zero means no leg chosen yet, so the blend starts from the leg that leads now. Zero
        // gravity then goes straight to 1, and free floating eases towards it.
        if (currentJumpLeg == 0) currentJumpLeg = leadingLeg;
        currentJumpLeg = zeroGravityModeOn ? 1 : Math::lerp(currentJumpLeg, 1, currentFixedUpdateDeltaTime);
        animator->setFloat(jumpLegAnimatorID, currentJumpLeg);
    }

    if (gravityPowerActive || jumpLegExternallyActiveState) {
        const float halfStep = currentFixedUpdateDeltaTime * 0.5f;
        // May follow the block above in the same step, and then has the last word. The leg drifts
        // to 1 with weapons or aimed powers and to 0 without: a step of 0.02 covers 1% of the gap,
        // and the write damps it further.
        currentJumpLeg = Math::lerp(currentJumpLeg, playerUsingWeapons || aimingPowers ? 1 : 0, halfStep);
        animator->setFloat(jumpLegAnimatorID, currentJumpLeg, updateSetFloatAnimatorSpeed, halfStep);
    }
}

}
