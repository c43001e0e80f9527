// Asking for a jump, and taking off from the ground or in the air.
#include "character/controller/playerController.h"

#include "movement/bodies/customCharacterControllerBase.h"
#include "movement/externalControllerBehavior.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

// The request

void playerController::inputJump()
{
    // The press itself moves nothing. setJumpActive records it in flags, and onGroundVelocity
    // later acts on jumpInput.
    if (acceptsActionInput() && canJumpActive && !jumpInputPaused) setJumpActive(false);
}

void playerController::inputReleaseJumpButton()
{
    if (acceptsActionInput() && canJumpActive) releaseJumpButton();
}

void playerController::releaseJumpButton()
{
    // Ends only the extra push of applyHeldJumpForce; the speed already gained remains.
    if (addJumpForceWhileButtonPressed) jumpButtonHoldActive = false;
}

void playerController::setJumpActive(bool activateJumpOnAir)
{
    // A mode that takes the press leaves jumpInput and doubleJump as they were, so the same press
    // cannot cause a second jump here.
    if (handJumpToMovementMode()) return;

    if (enabledRegularJump) {
        jumpInput = !activateJumpOnAir && !ladderFound;
        jumpActivatedByInput = true;
    }
    // A caller that passes true gets the air jump without the checks in canJumpInAir, the count of
    // jumps included.
    if (activateJumpOnAir || canJumpInAir()) doubleJump = true;

    if (addJumpForceWhileButtonPressed && (playerOnGround || useJumpForceOnAirJumpEnabled)) {
        lastTimeJumpButtonHoldActive = Time::now();
        jumpButtonHoldActive = true;
    }
}

bool playerController::handJumpToMovementMode()
{
    // During a wall run the press is used up here, and the other mode is not asked.
    if (wallRunningActive) {
        if (hasWallRunningMode()) wallRunningExternalControllerBehavior->setJumpActiveForExternalForce();
        return true;
    }

    const Ref<externalControllerBehavior> mode = currentExternalControllerBehavior;
    // The active flag is tested before mode is read, since setExternalControllerBehavior clears it
    // when the mode is null.
    if (!externalControllBehaviorActive || !mode->externalControllerJumpEnabled || !mode->behaviorCurrentlyActive)
        return false;
    mode->setJumpActiveForExternalForce();
    return true;
}

bool playerController::canJumpInAir() const
{
    if (playerOnGround || gravityPowerActive || isPlayerOnFFOrZeroGravityModeOn()) return false;
    // With maxNumberJumpsInAir at 2, a jumpsAmount of 0 or 1 still allows a jump and 2 does not. A
    // ladder allows one whatever the count, and land sets the count back to 0.
    const bool hasJumpLeft = ladderFound || (enabledDoubleJump && jumpsAmount < maxNumberJumpsInAir);
    return hasJumpLeft && hasPassed(readyToDoubleJumpTime, lastJumpTime);
}

// From the ground

void playerController::onGroundVelocity()
{
    const bool movedByAnimation = actionActiveWithMovement || (applyAnimatorVelocityWithoutMoving && !actionActive);
    // Without input the character stops at once, unless an animation or a vehicle is moving it.
    if (!hasMoveInput() && !movedByAnimation && !movingInsideVehicle) currentVelocity = Vec3::zero;

    // checkOnGround renews lastTimeAir while the character is off the ground, so this wait runs
    // from the landing.
    if (jumpInput && hasFirmFooting() && hasPassed(readyToJumpTime, lastTimeAir)) takeOff();
    // Dropped whether or not the jump took place, so a press that came too early is not carried
    // over.
    jumpInput = false;
}

/// Whether the landing has played far enough for the next jump.
bool playerController::hasFirmFooting() const
{
    const bool animatorHasNoSay = !movesByAnimator() || customCharacterControllerActive || fullBodyAwarenessActive ||
                                  ignoreAnimatorGroundStateOnJumpCheck;
    if (animatorHasNoSay) return true;
    // The second test limits the wait: half a second after landing the jump is allowed, even if
    // the animator has not reached that state.
    return animator->currentStateInfo(baseLayerIndex).isName("Grounded") || hasPassed(0.5f, lastTimeGround);
}

void playerController::takeOff()
{
    if (updateFootStepStateActive) enterFootStepState(footStepState::Jumping);
    if (customCharacterControllerActive)
        currentCustomCharacterControllerBase->activateJumpAnimatorState();
    else
        animator->setFloat(jumpAnimatorID, 0);

    // Cleared here because checkOnGround does not touch it while the body rises faster than half
    // the jump power.
    playerOnGround = false;
    jump = true;
    lastJumpTime = Time::now();
    if (keepLastMovementInputOnJump) lastMoveInputOnJump = currentMoveInput;
    // Replaces the old velocity instead of adding to it. Without move input, a jumpPower of 12
    // gives a jump straight up at 12.
    currentVelocity = currentMoveInput * activeAirSpeed() + playerTransformUp * jumpPower;

    if (drivesHeadBob()) enterHeadBobState(headbobState::Jump_Start);
    if (weaponsManagerLocated) weaponsManager->setWeaponsJumpStartPositionState(true);
    getUpForJump();
    if (useEventOnJump) eventOnJump();
    if (stopCrouchOnJumpEnabled) stopCrouchForJump();
}

void playerController::applyHeldJumpForce()
{
    if (!jumpButtonHoldActive) return;

    // With a wait of 0.1 s and a duration of 0.5 s, the push lasts from 0.1 s to 0.5 s after the
    // press, unless the button is released or the character lands first.
    if (hasPassed(addJumpForceDuration, lastTimeJumpButtonHoldActive))
        jumpButtonHoldActive = false;
    else if (hasPassed(minWaitToAddJumpForceAfterButtonPressed, lastTimeJumpButtonHoldActive))
        mainRigidbody->addForce(currentNormal * jumpForceAmontWhileButtonPressed, ForceMode::acceleration);
}

// In the air

void playerController::jumpInAir()
{
    currentVelocity += currentMoveInput * activeAirSpeed();
    // Decides how much a fall weakens the jump. At a vertical speed of -8, a power of 10 gives 10
    // with this option and 2 without it.
    if (removeVerticalSpeedOnDoubleJump) currentVelocity = Vec3::projectOnPlane(currentVelocity, playerTransformUp);
    currentVelocity += playerTransformUp * (useNewDoubleJumpPower ? doubleJumpPower : jumpPower);

    // A jump off a ladder uses up none of the air jumps.
    if (!ladderFound) ++jumpsAmount;
    lastDoubleJumpTime = Time::now();
    if (useEventOnJump) eventOnJump();
    doubleJump = false;
}

// Its power

void playerController::setJumpPower(float value)
{
    jumpPower = value;
    // checkOnGround takes the half as its speed limit, so writing jumpPower alone would leave that
    // limit at the old power.
    halfJumpPower = jumpPower * 0.5f;
}

void playerController::useJumpPlatform(Vec3 force, ForceMode mode)
{
    jumpInput = true;
    // Clearing the old speed first makes the launch equally strong however the character arrived;
    // in the other modes the force adds to the motion.
    if (mode == ForceMode::velocityChange) {
        setRigidbodyVelocityToZero();
        currentVelocity = Vec3::zero;
    }
    mainRigidbody->addForce(force, mode);
}

void playerController::useJumpPlatformWithKeyButton(bool state, float newJumpPower)
{
    // When state is false, newJumpPower is ignored.
    setJumpPower(state ? newJumpPower : originalJumpPower);
}

}
