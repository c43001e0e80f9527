// The speed on the ground, from the animation or from the speed table, and the speed of the animation itself.
#include "character/controller/playerController.h"

#include "character/actions/playerActionSystem.h"

namespace Torvane {

// Runs once per animation step: it turns the clip's motion into body rotation and velocity, then
// hands the callback to the action system. With gravity power on, or when the animator does not
// move the character, the body is left alone, but a running action still gets its call.
void playerController::onRootMotion()
{
    if (movesByAnimator() && !gravityPowerActive) {
        // Added to the body's own rotation: the transform shows one that is up to a step behind.
        if (!fullBodyAwarenessOverridesRootMotion())
            mainRigidbody->moveRotation(mainRigidbody->rotation() * animator->deltaRotation());

        // An action that cannot happen in the air keeps driving the body when ground contact is
        // lost, for example halfway over a ledge.
        const bool carriedByAction = actionActive && !actionCanHappenOnAir;
        // rootMotionVelocity divides by the step time, so a step of zero length must not get
        // there. The body then keeps the velocity it had.
        if ((playerOnGround || carriedByAction) && Time::delta() > 0) takeVelocityFromAnimation();
    }

    if (playerActionSystemLocated && mainPlayerActionSystem->actionActive) mainPlayerActionSystem->OnAnimatorMove();
}

void playerController::takeVelocityFromAnimation()
{
    // An action takes its speed from the clip even with useRootMotionActive off. The smoothed
    // table speed does not advance during that time.
    characterVelocity = useRootMotionActive || actionActive ? rootMotionVelocity() : speedTableVelocity();

    // Works on a copy, so characterVelocity stays the plain movement without the extra velocity or
    // the limit on falling.
    Vec3 velocity = characterVelocity;
    if (addExtraCharacterVelocityActive) velocity += currentExtraCharacterVelocity;
    // Unless the action allows it, downward speed is cut to zero: -3 becomes 0, while 2 stays 2.
    if (actionActive && !allowDownVelocityDuringAction) velocity.y = Math::max(velocity.y, 0);

    mainRigidbody->setVelocity(velocity);
    currentVelocityChangeMagnitude = velocity.length();
}

// Turns the distance the clip covered in this step into a speed: 0.1 units in 0.02 s with a
// multiplier of 1.2 gives 6 units per second. The step time must be above zero.
Vec3 playerController::rootMotionVelocity() const
{
    // Outside an action the first flag is enough. During an action the custom multiplier counts
    // only if the second flag is set too; otherwise moveSpeedMultiplier is used.
    const bool custom =
        useCustomMoveSpeedMultiplier && (!actionActive || ignoreFBACustomMoveSpeedMultiplierOnActionActive);
    return animator->deltaPosition() * (custom ? customMoveSpeedMultiplier : moveSpeedMultiplier) / Time::delta();
}

// Picks a target speed, moves the smoothed speed towards it, and applies the result to the input
// direction.
Vec3 playerController::speedTableVelocity()
{
    constexpr float restAfterLanding = 0.2f;
    currentNoRootMovementSpeed = speedFromTable();
    // Turning costs speed outside strafe mode: a table speed of 4, a movement speed of 1 and a
    // turn of -0.5 leave 3.5. A sharp turn at a low table speed can take the target below zero.
    if (!strafeModeActive) currentNoRootMovementSpeed -= currentMovementSpeed * Math::abs(turnAmount);
    // Only the target drops to zero after a landing; the smoothed speed still has to follow it
    // down.
    if (Time::now() < lastTimeGround + restAfterLanding) currentNoRootMovementSpeed = 0;

    // The run speed also serves as the smoothing rate. With a step of 0.02 s and a run speed of 5,
    // a tenth of the gap closes per step, so 0 towards 4 gives 0.4.
    lerpNoRootMovementSpeed =
        Math::lerp(lerpNoRootMovementSpeed, currentNoRootMovementSpeed, Time::delta() * noRootRunMovementSpeed);

    if (!movesRelativeToLockedCamera()) return currentMoveInput * lerpNoRootMovementSpeed;
    // The length limit needs a positive number and the target can be negative, hence the absolute
    // value. With a target of zero this path stops at once, while the free camera path above
    // glides to rest.
    return Vec3::clampLength(lockedCameraMoveInput * lerpNoRootMovementSpeed, Math::abs(currentNoRootMovementSpeed));
}

// The order of the checks matters: running while crouched is tested before either state alone, and
// strafing only picks between speeds when the character is not crouched.
float playerController::speedFromTable() const
{
    if (running && crouching) return noRootCrouchRunMovementSpeed;
    if (running) return strafeModeActive ? noRootRunStrafeMovementSpeed : noRootSprintMovementSpeed;
    if (crouching) return noRootCrouchMovementSpeed;
    if (strafeModeActive) return noRootWalkStrafeMovementSpeed;
    if (walkSpeed < walkingPace) return noRootWalkMovementSpeed;
    // Here walkSpeed is at least walkingPace, and with enough forward input it scales the run
    // speed: 0.8 times 5 gives 4.
    return forwardAmount < walkingPace ? noRootWalkMovementSpeed / walkSpeed : walkSpeed * noRootRunMovementSpeed;
}

// Whether root motion is used

void playerController::updateRootMotionSwitch()
{
    // applyRootMotionAlwaysActive waives the need for ground contact and useRootMotionActive, but
    // not the full body awareness override.
    const bool wanted = !fullBodyAwarenessOverridesRootMotion() &&
                        (applyRootMotionAlwaysActive || (useRootMotionActive && playerOnGround));
    if (wanted != currentApplyRootMotionValue) setApplyRootMotionState(wanted);
}

// Change the animator's root motion through here, because updateRootMotionSwitch compares with the
// value stored below and would miss a change made directly on the animator.
void playerController::setApplyRootMotionState(bool state)
{
    animator->setApplyRootMotion(state);
    currentApplyRootMotionValue = state;
    rootMotionCurrentlyActive = state;
}

// Works in two stages over repeated calls: first it waits after the landing and switches root
// motion off, then it waits for the set duration and restores it.
void playerController::updateRootMotionPauseAfterLanding()
{
    if (!checkingDisableRootMotionTemporaly) return;

    if (rootMotionDisabledTemporaly) {
        const float duration = durationDisableRootMotionTemporalyOnLandThirdPerson;
        // Entering first person ends the pause at once instead of letting the duration run out.
        if (!firstPersonActive && !hasPassed(duration, lastTimeRootMotionDisabledTemporaly)) return;

        setOriginalUseRootMotionActiveState();
        rootMotionDisabledTemporaly = false;
        // Ends the whole sequence; without this the next call would begin another pause.
        checkingDisableRootMotionTemporaly = false;
    } else if (!firstPersonActive && hasPassed(waitToDisableRootMotionTemporalyOnLandThirdPerson, lastTimeGround)) {
        useRootMotionActive = false;
        rootMotionDisabledTemporaly = true;
        lastTimeRootMotionDisabledTemporaly = Time::now();
    }
}

void playerController::setDeactivateRootMotionOnStrafeActiveOnLockedViewState(bool state)
{
    deactivateRootMotionOnStrafeActiveOnLockedView = state;
    previousStrafeModeActive = false;

    if (!state)
        setOriginalUseRootMotionActiveState();
    else if (strafeModeActive)
        useRootMotionActive = false;
}

// Changing the speeds

void playerController::setNoRootMotionValues(float walk, float run, float sprint, float crouchWalk, float crouchRun,
                                             float walkStrafe, float runStrafe)
{
    noRootWalkMovementSpeed = walk;
    noRootRunMovementSpeed = run;
    noRootSprintMovementSpeed = sprint;
    noRootCrouchMovementSpeed = crouchWalk;
    noRootCrouchRunMovementSpeed = crouchRun;
    noRootWalkStrafeMovementSpeed = walkStrafe;
    noRootRunStrafeMovementSpeed = runStrafe;
}

void playerController::setOriginalNoRootMotionValues()
{
    setNoRootMotionValues(originalNoRootWalkMovementSpeed, originalNoRootRunMovementSpeed,
                          originalNoRootSprintMovementSpeed, originalNoRootCrouchMovementSpeed,
                          originalNoRootCrouchRunMovementSpeed, originalNoRootWalkStrafeMovementSpeed,
                          originalNoRootRunStrafeMovementSpeed);
}

void playerController::setPlayerControllerMovementValues(float newMoveSpeedMultiplier, float newAnimSpeedMultiplier,
                                                         float newJumpPower, float newAirSpeed, float newAirControl)
{
    moveSpeedMultiplier = newMoveSpeedMultiplier;
    animSpeedMultiplier = newAnimSpeedMultiplier;
    setJumpPower(newJumpPower);
    // One argument feeds both air speeds, which is why the reset has to correct the second one
    // afterwards.
    airSpeed = newAirSpeed;
    noAnimatorAirSpeed = newAirSpeed;
    airControl = newAirControl;
}

void playerController::resetPlayerControllerMovementValues()
{
    setPlayerControllerMovementValues(originalMoveSpeedMultiplier, originalAnimationSpeed, originalJumpPower,
                                      originalAirSpeed, originalAirControl);
    // Must come after the call above, which has just written the ordinary air speed into this
    // field.
    noAnimatorAirSpeed = originalNoAnimatorAirSpeed;
}

// The animator's speed

void playerController::updateAnimatorSpeed()
{
    // The multiplier applies only while moving on the ground, so idle and airborne clips play at
    // normal speed. While paused, the last speed is kept.
    if (!animatorSpeedUpdatePaused) currentAnimatorSpeed = playerOnGround && hasMoveInput() ? animSpeedMultiplier : 1;
    if (overrideAnimationSpeedActive) currentAnimatorSpeed = animSpeedMultiplier;

    // Slow motion stays out of `currentAnimatorSpeed`, where it would pile up while the speed is held.
    const float speed =
        regularMovementOnBulletTime ? currentAnimatorSpeed * getCurrentScaleTime() : currentAnimatorSpeed;
    // The compared value includes slow motion, so a change in time scale alone still reaches the
    // animator.
    if (speed == previousAnimatorSpeed) return;
    previousAnimatorSpeed = speed;
    animator->setSpeed(speed);
}

void playerController::setNewAnimSpeedMultiplierDuringXTime(float duration)
{
    // Stored before the routine starts, since the routine reads its waiting time from this field.
    changeAnimSpeedMultiplierDuration = duration;
    restart(animSpeedRoutine, holdAnimSpeedMultiplier());
}

Routine playerController::holdAnimSpeedMultiplier()
{
    overrideAnimationSpeedActive = true;
    animSpeedMultiplierChangedDuringXTimeActive = true;
    co_await Wait::seconds(changeAnimSpeedMultiplierDuration);
    restoreAnimSpeedMultiplier();
}

// Ends the hold without restoring the speed. The flags are cleared here because a stopped routine
// never reaches its own last step.
void playerController::stopSetNewAnimSpeedMultiplierDuringXTimeCoroutine()
{
    stopRoutine(animSpeedRoutine);
    overrideAnimationSpeedActive = false;
    animSpeedMultiplierChangedDuringXTimeActive = false;
}

void playerController::setRegularAnimSpeedMultiplier()
{
    if (overrideAnimationSpeedActive) restoreAnimSpeedMultiplier();
}

// Shared by the hold running out and by an early return to normal speed. The override flag is
// cleared first, so updateAnimatorSpeed no longer forces the multiplier.
void playerController::restoreAnimSpeedMultiplier()
{
    stopSetNewAnimSpeedMultiplierDuringXTimeCoroutine();
    setNormalVelocity();
    if (usedByAI) setCanMoveAIState(true);
}

}
