// Moving by pushes alone: in first person, or with a body that has no locomotion clips.
#include "character/controller/playerController.h"

namespace Torvane {

namespace {

// The factor scales the captured original, not the current speed, so calls do not pile up: an
// original of 4 and a factor of 1.5 give 6 however often it is asked for. The originals are 0
// until `onStart` captures them, so the setters below must come after it.
float scaledUnlessOriginal(float original, float factor, bool setOriginal)
{
    return setOriginal ? original : original * factor;
}

}

// Runs before `checkOnGround` in the physics step, so `playerOnGround` still holds the earlier
// answer. Ordinary steering in the air comes last and gives way to whatever else carries the body.
void playerController::moveWithoutAnimator()
{
    if (playerOnGround) {
        pushAlongGround();
    } else if (externalForceOnAirActive) {
        // By the share that the mode asks for, as with the animator: at once, a glider's wind, which is added to the
        // speed that it keeps, would lift him faster in every step.
        const float share = Math::clamp01(externalForceOnAirControlValue * Time::delta());
        // With a control of 5 and a step of 0.02 s the share is 0.1: a body at 10 m/s then aims
        // for 11 in a wind of 20.
        pushTowardsVelocity(Vec3::lerp(mainRigidbody->velocity(), externalForceOnAirValue, share));
        externalForceOnAirActive = false;
    } else if (!wallRunningActive && !gravityPowerActive && !pauseAllPlayerDownForces &&
               !externalControlBehaviorForAirTypeActive && !swimModeActive) {
        pushThroughAir();
    }

    // On the ground `onPhysicsStep` skips its own read, so without this one the rest of the step
    // would work from an old velocity.
    if (!gravityPowerActive) currentVelocity = mainRigidbody->velocity();
    currentVelocityChangeMagnitude = mainRigidbody->velocity().length();
}

void playerController::pushTowardsVelocity(Vec3 target)
{
    // The limit shortens the change but keeps its direction: from (3, 0, 0) to (0, 0, 4) the
    // change is 5 long, and a limit of 2.5 makes it (-1.5, 0, 2).
    velocityChange = Vec3::clampLength(target - mainRigidbody->velocity(), maxVelocityChange);
    mainRigidbody->addForce(velocityChange, ForceMode::velocityChange);
}

void playerController::pushAlongGround()
{
    // A zero input gives a zero target, so the push below brakes the body instead of letting it
    // coast.
    if (!isMoving) currentMoveInput = Vec3::zero;

    // The step in which a sprint is refused keeps the speed of the one before.
    const bool backwards = verticalInput < 0;
    // Permission is tested before the slide, so a refused sprint cannot go on sliding. A
    // `verticalInput` of 0 counts as forward.
    if (running && (!noAnimatorCanRun || (backwards && !noAnimatorCanRunBackwards)))
        stopRun();
    else if (running && !backwards && crouching && crouchSlidingActive)
        continueCrouchSlide();
    else
        noAnimatorCurrentMovementSpeed = backwards ? noAnimatorBackwardSpeed() : noAnimatorForwardSpeed();

    const Vec3 noAnimatorCurrentForce = currentMoveInput * (noAnimatorSpeed * noAnimatorCurrentMovementSpeed);
    pushTowardsVelocity(Vec3::projectOnPlane(noAnimatorCurrentForce, playerTransformUp) *
                        noAnimatorMovementSpeedMultiplier);
}

float playerController::noAnimatorForwardSpeed() const
{
    if (running) return crouching ? noAnimatorRunCrouchMovementSpeed : noAnimatorRunMovementSpeed;
    if (crouching) return noAnimatorCrouchMovementSpeed;
    // Axes of 0.7 and 0.7 take the strafe speed; 1 and 0.3, or a purely sideways move, take the
    // walk's.
    return isMovingDiagonally() ? noAnimatorStrafeMovementSpeed : noAnimatorWalkMovementSpeed;
}

float playerController::noAnimatorBackwardSpeed() const
{
    if (running) return crouching ? noAnimatorRunCrouchBackwardMovementSpeed : noAnimatorRunBackwardMovementSpeed;
    if (crouching) return noAnimatorCrouchBackwardMovementSpeed;
    return isMovingDiagonally() ? noAnimatorStrafeBackwardMovementSpeed : noAnimatorWalkBackwardMovementSpeed;
}

void playerController::pushThroughAir()
{
    // Chosen before the slide may end below, so the step in which its time runs out still steers
    // at the slide's speed.
    const float speed = crouchSlidingOnAirActive ? noAnimatorCrouchSlidingOnAirSpeed : noAnimatorAirSpeed;
    if (crouchSlidingOnAirActive && useNoAnimatorCrouchSlidingDurationOnAir &&
        hasPassed(noAnimatorCrouchSlidingDurationOnAir, lastTimeCrouchSlidingActive))
        stopCrouchSliding();

    // A mode that steers the body through the air itself, such as a dive, keeps the input's steering away.
    const Vec3 fall = Vec3::project(currentVelocity, playerTransformUp);
    // The target includes the present fall, or the push would brake it. With a multiplier of 1,
    // input (1, 0, 0), speed 11 and velocity (3, -9, 0) give (11, -9, 0).
    if (!ignoreInputOnAirControlActive)
        pushTowardsVelocity((currentMoveInput * speed + fall) * noAnimatorMovementSpeedMultiplier);
    // After the air control, as with the animator.
    checkIfActivateWallRunningState();
}

// The crouch slide

void playerController::continueCrouchSlide()
{
    // The slowing and the end are both counted from this moment, so renewing it on a slope holds
    // off both.
    if (keepCrouchSlidingOnInclinatedSurface && isSlidingOnSlope()) lastTimeCrouchSlidingActive = Time::now();

    if (hasPassed(noAnimatorCrouchSlidingLerpDelay, lastTimeCrouchSlidingActive)) {
        // A share of what is left, so the slowing itself fades: from 10 towards 4, at 2 a second
        // and steps of 0.02 s, the speed goes to 9.76, then 9.53.
        const float share = noAnimatorCrouchSlidingLerpSpeed * currentFixedUpdateDeltaTime;
        currentNoAnimatorSlidingCrouchSpeed =
            Math::lerp(currentNoAnimatorSlidingCrouchSpeed, noAnimatorRunCrouchMovementSpeed, share);
    } else {
        currentNoAnimatorSlidingCrouchSpeed = noAnimatorCrouchSlidingSpeed;
    }
    noAnimatorCurrentMovementSpeed = currentNoAnimatorSlidingCrouchSpeed;

    if (!hasPassed(noAnimatorCrouchSlidingDuration, lastTimeCrouchSlidingActive)) return;
    stopCrouchSliding();
    // `crouch` toggles, so the state is asked for again after `stopCrouchSliding`: a character
    // already standing would be made to duck.
    if (getUpAfterCrouchSlidingEnd && crouching) crouch();
}

bool playerController::isSlidingOnSlope() const
{
    if (hitAngle <= minInclinitaonSurfaceAngleToCrouchcSliding) return false;

    RaycastHit ahead;
    // Half a metre ahead, a slope of 20 degrees has dropped 0.18 and counts, while one of 10
    // degrees has dropped 0.09 and does not.
    return castDown(playerTransform->position() + playerTransformForward * 0.5f, 1, ahead) &&
           Math::abs(heightAboveFeet(ahead.point)) > 0.1f;
}

// Changing the speeds

void playerController::setUseFirstPersonPhysicsInThirdPersonActiveState(bool state)
{
    useFirstPersonPhysicsInThirdPersonActive = state;
}

void playerController::setOriginalNoAnimatorMovementSpeedMultiplierValue()
{
    noAnimatorMovementSpeedMultiplier = originalNoAnimatorMovementSpeedMultiplier;
}

void playerController::setNoAnimatorCanRunState(bool state, bool setOriginal)
{
    noAnimatorCanRun = setOriginal ? originalNoAnimCanRun : state;
}

void playerController::setNoAnimatorWalkMovementSpeed(float factor, bool setOriginal)
{
    noAnimatorWalkMovementSpeed = scaledUnlessOriginal(originalNoAnimWalkMovementSpeed, factor, setOriginal);
}

void playerController::setNoAnimatorRunMovementSpeed(float factor, bool setOriginal)
{
    noAnimatorRunMovementSpeed = scaledUnlessOriginal(originalNoAnimRunMovementSpeed, factor, setOriginal);
}

void playerController::setNoAnimatorCrouchMovementSpeed(float factor, bool setOriginal)
{
    noAnimatorCrouchMovementSpeed = scaledUnlessOriginal(originalNoAnimCrouchMovementSpeed, factor, setOriginal);
}

void playerController::setNoAnimatorStrafeMovementSpeed(float factor, bool setOriginal)
{
    noAnimatorStrafeMovementSpeed = scaledUnlessOriginal(originalNoAnimStrafeMovementSpeed, factor, setOriginal);
}

void playerController::setNoAnimatorWalkBackwardMovementSpeed(float factor, bool setOriginal)
{
    noAnimatorWalkBackwardMovementSpeed =
        scaledUnlessOriginal(originalNoAnimWalkBackwardMovementSpeed, factor, setOriginal);
}

void playerController::setNoAnimatorRunBackwardMovementSpeed(float factor, bool setOriginal)
{
    noAnimatorRunBackwardMovementSpeed =
        scaledUnlessOriginal(originalNoAnimRunBackwardMovementSpeed, factor, setOriginal);
}

void playerController::setNoAnimatorCrouchBackwardMovementSpeed(float factor, bool setOriginal)
{
    noAnimatorCrouchBackwardMovementSpeed =
        scaledUnlessOriginal(originalNoAnimCrouchBackwardMovementSpeed, factor, setOriginal);
}

void playerController::setNoAnimatorStrafeBackwardMovementSpeed(float factor, bool setOriginal)
{
    noAnimatorStrafeBackwardMovementSpeed =
        scaledUnlessOriginal(originalNoAnimStrafeBackwardMovementSpeed, factor, setOriginal);
}

// The two crouched-run speeds and the air speed keep their values, and so does the speed to which
// a crouch slide slows.
void playerController::setNoAnimatorGeneralMovementSpeed(float factor, bool setOriginal)
{
    setNoAnimatorWalkMovementSpeed(factor, setOriginal);
    setNoAnimatorRunMovementSpeed(factor, setOriginal);
    setNoAnimatorCrouchMovementSpeed(factor, setOriginal);
    setNoAnimatorStrafeMovementSpeed(factor, setOriginal);
    setNoAnimatorWalkBackwardMovementSpeed(factor, setOriginal);
    setNoAnimatorRunBackwardMovementSpeed(factor, setOriginal);
    setNoAnimatorCrouchBackwardMovementSpeed(factor, setOriginal);
    setNoAnimatorStrafeBackwardMovementSpeed(factor, setOriginal);
}

}
