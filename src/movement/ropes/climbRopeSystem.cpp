/*
 * Switches a rope climb on and off in setMovementSystemActivestate and, while it is on, turns
 * input into movement in updateControllerBehavior. A start first glides the body onto the line
 * between the two end points, and the climb waits on adjustingPlayerToMovement until that is done.
 * Leaving at an end of the rope or by a jump goes through the same switch; the push comes after
 * it, because the switch zeroes the velocity. The glides are routines that write the body's or the
 * camera's transform over several physics steps.
 */
#include "movement/ropes/climbRopeSystem.h"

#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "character/ik/headTrack.h"
#include "movement/internal/modeSteps.h"
#include "movement/internal/uprightTurn.h"
#include "movement/ropes/climbRopeTriggerMatchSystem.h"
#include "movement/ropes/climbRopeTriggerSystem.h"
#include "weapons/firearms/presentation/internal/glides.h"

namespace Torvane {

namespace {

/// Degrees between the view and the character's forward past which a jump in first person keeps the view's way.
constexpr float firstPersonJumpKeepViewAngle = 45;
/// Seconds for the turn after a jump at a speed of 1.
constexpr float jumpTurnDuration = 0.5f;
/// Degrees of the turn about the rope, each physics step, at full sideways input.
constexpr float turnDegreesPerStep = 4;

// Projects the point onto the line and clamps it to the segment. From (0,10,0) to (0,0,0), the
// point (1,3,0) gives along = 7 and so (0,3,0); one at height 12 gives -2, clamped to 0, and so
// the start.
Vec3 closestPointOnSegment(Vec3 point, Vec3 start, Vec3 end)
{
    const Vec3 segment = end - start;
    const float length = segment.length();
    if (length < 0.00001f) return start;

    const Vec3 direction = segment / length;
    const float along = Math::clamp(Vec3::dot(point - start, direction), 0.0f, length);
    return start + direction * along;
}

}

void climbRopeSystem::onStart()
{
    externalControlleBehaviorActiveAnimatorID = Animator::stringToHash(externalControlleBehaviorActiveAnimatorName);
    actionIDAnimatorID = Animator::stringToHash(actionIDAnimatorName);
    horizontalAnimatorID = Animator::stringToHash(horizontalAnimatorName);
    originalActionID = actionID;
}

// ---- Starting and ending ----

void climbRopeSystem::setMovementSystemActivestate(bool state)
{
    // Asking for the state already held does nothing, so a trigger exit after a jump does not run
    // the ending twice.
    if (!systemEnabled || state == movementSystemActive) return;
    playerController& controller = *mainPlayerController;
    if (controller.useExternalControllerBehaviorPaused) return;
    if (state && (controller.isPlayerDead() || !makeWayToStart(controller))) return;

    movementSystemActive = state;
    const bool wasActive = behaviorCurrentlyActive;
    if (showDebugPrint) Log::info("Setting state as {}", state ? "True" : "False");

    controller.setExternalControlBehaviorForAirTypeActiveState(state);
    controller.setAddExtraRotationPausedState(state);
    modeSteps::leaveGround(controller, state);
    controller.setFootStepManagerState(state);
    controller.setIgnoreExternalActionsActiveState(state);
    controller.setPlayerVelocityToZero();

    reportActiveState(controller, state);
    if (!state && wasActive && !jumpActivated) checkResetPlayerRotation();

    (state ? eventBeforeActivatingState : eventBeforeDeactivatingState)();
    controller.setFallDamageCheckPausedState(state);
    if (state) {
        eventOnStateEnabled();
    } else {
        eventOnStateDisabled();
        if (turboActive) enableOrDisableTurbo(false);
    }

    if (mainHeadTrack) mainHeadTrack->setExternalHeadTrackPauseActiveState(state);
    playerCamera& camera = *mainPlayerCamera;
    camera.stopShakeCamera();
    controller.setPauseCameraShakeFromGravityActiveState(state);
    camera.setPausePlayerCameraViewChangeState(state);
    controller.setLastTimeFalling();

    if (state) {
        // Both end points must be set before a start and stay set until the end, since the climb
        // reads them too.
        const Vec3 top = topTransform->position();
        const Vec3 bottom = bottomTransform->position();
        Vec3 point = closestPointOnSegment(playerTransform->position(), top, bottom);
        point = closestPointOnSegment(point, top, bottom);
        // The direction runs from bottom to top, so that the body's up axis, along which the climb
        // moves, points to the top.
        adjustPlayerToMovementOnStart(point, (top - bottom).normalized());
        mainAnimator->setInteger(actionIDAnimatorID, actionID);
        mainAnimator->setBool(externalControlleBehaviorActiveAnimatorID, true);
    } else {
        // The climb may end while the body is still being placed, and the glide would go on
        // pulling it to the rope.
        stopAdjustPlayerToMovementOnStartCoroutine();
        mainAnimator->setBool(externalControlleBehaviorActiveAnimatorID, false);
        mainAnimator->setInteger(actionIDAnimatorID, 0);
    }

    // Taken anew at both start and end, so a jump, which ends the climb first, works with the view
    // of that moment.
    isFirstPersonActive = controller.isPlayerOnFirstPerson();
    if (!isFirstPersonActive && setNewCameraStateOnThirdPerson)
        modeSteps::switchCameraState(camera, state, newCameraStateOnThirdPerson, previousCameraState);

    // The climb may end in the middle of aiming, and no later update would then lift the pause on
    // the animator's values.
    if (turnAndForwardAnimatorValuesPaused) setAimState(false);
    targetRotation = 0;
    jumpActivated = false;

    if (setPlayerAsChildActive) {
        const Ref<Transform> cameraTransform = controller.getPlayerCameraGameObject()->transform();
        if (state) {
            if (!previousParent) previousParent = playerTransform->parent();
            playerTransform->setParent(playerParentTransform);
            cameraTransform->setParent(playerParentTransform);
        } else {
            playerTransform->setParent(previousParent);
            cameraTransform->setParent(previousParent);
            previousParent = nullptr;
        }
    }

    if (setMainColliderAsTriggerOnStateActive) controller.mainCollider->setTrigger(state);
}

void climbRopeSystem::setMovementEnabledState(bool state)
{
    // The climb has to end first: with systemEnabled already false, the call would return without
    // doing anything.
    if (!state) setMovementSystemActivestate(false);
    systemEnabled = state;
}

void climbRopeSystem::setCurrentPlayerActionSystemCustomActionCategoryID()
{
    applyActionCategory(*mainPlayerController);
}

// ---- The climb ----

void climbRopeSystem::updateControllerBehavior()
{
    if (!movementSystemActive || movementPausedDebug || adjustingPlayerToMovement) return;
    playerController& controller = *mainPlayerController;

    enableOrDisableTurbo(controller.isPlayerRunning());

    const Vec2 axes = controller.getRawAxisValues();
    verticalInput = axes.y * movementDirectionMultiplier;
    horizontalInput = axes.x;
    movingUp = false;
    movingDown = false;
    rotatingHorizontally = false;
    topReached = false;

    float animatorValue = 0;
    if (verticalInput > 0) {
        movingUp = true;
        animatorValue = 1;
    } else if (verticalInput < 0) {
        movingDown = true;
        animatorValue = -1;
    }
    if (horizontalInput != 0) rotatingHorizontally = true;

    const Vec3 position = playerTransform->position();
    bool leaveRope = false;
    // The end counts from both sides of its point, so a step must stay shorter than twice this
    // distance or it could pass over it: 15 m/s over 0.02 s is 0.3 m, against 0.36 m at the
    // default.
    if (movingUp && Vec3::distance(position, topTransform->position()) < minDistanceToReachTopOrBottom) {
        movingUp = false;
        animatorValue = 0;
        if (stopClimbOnTopReached) {
            topReached = true;
            leaveRope = true;
        }
    }
    if (movingDown && Vec3::distance(position, bottomTransform->position()) < minDistanceToReachTopOrBottom) {
        movingDown = false;
        animatorValue = 0;
        if (stopCLimbOnBottomReached) leaveRope = true;
    }

    float speed = movementUpSpeed;
    if (turboActive) {
        if (movingUp) speed = movementUpTurboSpeed;
        if (movingDown) speed = movementDownTurboSpeed;
        animatorValue *= 2;
    } else if (movingDown) {
        speed = movementDownSpeed;
    }

    currentAimSpeedMultipler = 1;
    const bool aiming = !controller.isPlayerOnFirstPerson() && controller.isPlayerAiming();
    // With a factor of 0 the climb stands still while aiming, but the turn about the rope goes on,
    // since it does not use the factor.
    if (aiming) currentAimSpeedMultipler = speedOnAimMultiplier;
    if (aiming != turnAndForwardAnimatorValuesPaused) setAimState(aiming);

    const float delta = Time::delta();
    if (movingUp || movingDown) {
        const Vec3 up = playerTransform->up();
        // The speed sets the length of the step and the multiplier only caps it: 5 m/s over 0.02 s
        // moves 0.1 m towards a point 1 m away. Up follows the rope because placeOnRope aligned
        // the body with it.
        const Vec3 target =
            movingUp ? position + up * movementAmountMultiplierUp : position - up * movementAmountMultiplierDown;
        playerTransform->setPosition(Vec3::moveTowards(position, target, speed * currentAimSpeedMultipler * delta));
    }

    const float physicsStep = Time::physicsStep();
    const float turnTarget = rotatingHorizontally ? horizontalInput : 0;
    // Eases towards the input. With lookDirectionSpeed 5 and a step of 0.02 s the share is 0.1, so
    // full input gives 0.1, then 0.19, which turns the body by 0.4 and 0.76 degrees. At speed 0 it
    // does not turn.
    targetRotation = Math::lerp(targetRotation, turnTarget, Math::clamp01(lookDirectionSpeed * physicsStep));
    if (Math::abs(targetRotation) > 0.001f)
        playerTransform->rotate(playerTransform->up(), turnDegreesPerStep * targetRotation, Space::world);

    mainAnimator->setFloat(horizontalAnimatorID, animatorValue, inputLerpSpeed, physicsStep);

    // Comes last because it ends the climb, and the moves and the animator value above belong to
    // one still running.
    if (leaveRope) stopMovement();
}

void climbRopeSystem::setAimState(bool aiming)
{
    turnAndForwardAnimatorValuesPaused = aiming;
    mainPlayerController->setTurnAndForwardAnimatorValuesPausedState(aiming);
}

void climbRopeSystem::stopMovement()
{
    const Vec3 impulse = topReached ? endOfSurfaceTopImpulse : endOfSurfaceBottomImpulse;
    setMovementSystemActivestate(false);
    // Pushed after the end of the climb, which sets the velocity to zero and would wipe out an
    // earlier push.
    setImpulseForce(playerTransform->forward() * impulse.z + playerTransform->up() * impulse.y, false);
}

// ---- Jumps and pushes ----

void climbRopeSystem::setJumpActive(Vec3 newImpulseOnJumpAmount)
{
    if (!movementSystemActive) return;
    playerController& controller = *mainPlayerController;

    // Has to be set before the end, which reads it to leave out the turn upright.
    jumpActivated = true;
    setMovementSystemActivestate(false);
    // The end clears the flag; the turn after the jump stands in for the turn upright.
    const Vec3 up = playerTransform->up();
    const Vec3 forward = playerTransform->forward();
    // The plain jump turns the body away from the direction that z multiplies, so a negative z
    // pushes him off backwards, the way he will then face.
    currentDirectionToRotatePlayer = -forward;
    Vec3 jumpDirection = forward;

    if (isFirstPersonActive) {
        const Vec3 viewForward = mainPlayerCamera->transform()->forward();
        // At 30 degrees the view still counts as facing the rope and turns round; at 60 it keeps
        // the way it is looking.
        if (Math::abs(Vec3::signedAngle(forward, viewForward, up)) > firstPersonJumpKeepViewAngle)
            currentDirectionToRotatePlayer = viewForward;
    }

    if (checkClimbRopeTriggerMatchSystemListOnJump) {
        if (const Ref<climbRopeTriggerMatchSystem> behind = findRopeBehind()) {
            if (showDebugPrint)
                Log::info("jumping to trigger match with index {}", climbRopeTriggerMatchSystemList.indexOf(behind));
            // Flattened across the up axis, so a rope hanging higher or lower changes only the
            // heading; the lift comes from y alone.
            const Vec3 towards =
                Vec3::projectOnPlane(behind->transform()->position() - playerTransform->position(), up).normalized();
            currentDirectionToRotatePlayer = towards;
            jumpDirection = -towards;
        }
    }

    controller.useJumpPlatform(jumpDirection * newImpulseOnJumpAmount.z + up * newImpulseOnJumpAmount.y,
                               ForceMode::impulse);
    rotatePlayerAfterJump();
}

// Chooses by angle, not by distance; null when none fits. It runs after the climb has ended and
// relies on currentClimbRopeTriggerSystem still naming the rope just left, to pass it over.
Ref<climbRopeTriggerMatchSystem> climbRopeSystem::findRopeBehind() const
{
    const Vec3 up = playerTransform->up();
    const Vec3 back = -playerTransform->forward();
    Ref<climbRopeTriggerMatchSystem> best;
    // Despite its name this is the upper limit, and it shrinks with each better match. With 60,
    // ropes at 70, 50 and 20 degrees give the last; with 0 no rope can qualify.
    float bestAngle = minAngleWithClimbRopeTriggerMatchSystem;
    for (const Ref<climbRopeTriggerMatchSystem>& match : climbRopeTriggerMatchSystemList) {
        if (!match || match->mainClimbRopeTriggerSystem == currentClimbRopeTriggerSystem) continue;
        const Vec3 towards =
            Vec3::projectOnPlane(match->transform()->position() - playerTransform->position(), up).normalized();
        const float angle = Vec3::angle(towards, back);
        if (angle < bestAngle) {
            best = match;
            bestAngle = angle;
        }
    }
    return best;
}

void climbRopeSystem::setExtraImpulseForce(Vec3 forceAmount, bool useCameraDirection)
{
    setImpulseForce(forceAmount, useCameraDirection);
}

void climbRopeSystem::setImpulseForce(Vec3 forceAmount, bool /*useCameraDirection*/)
{
    modeSteps::push(*mainPlayerController, *mainRigidbody, forceAmount);
}

// ---- Turbo ----

void climbRopeSystem::inputChangeTurboState(bool state)
{
    if (movementSystemActive && turboEnabled) enableOrDisableTurbo(state);
}

void climbRopeSystem::enableOrDisableTurbo(bool state)
{
    const modeSteps::turbo mode{turboActive, canUseTurboPausedState, useEventUseTurbo, eventOnStarTurbo,
                                eventOnEndTurbo};
    // updateControllerBehavior calls this again and again, so the shake is stopped only when
    // switchTurbo returns true for a switch to off.
    if (modeSteps::switchTurbo(mode, state) && !state) mainPlayerCamera->stopShakeCamera();
}

void climbRopeSystem::setCanUseTurboPausedState(bool state)
{
    if (!state && turboActive) enableOrDisableTurbo(false);
    canUseTurboPausedState = state;
}

// ---- The rope ----

void climbRopeSystem::setTransformElements(Ref<Transform> bottom, Ref<Transform> top)
{
    bottomTransform = bottom;
    topTransform = top;
}

void climbRopeSystem::setSetPlayerAsChildStateState(bool state, Ref<Transform> parent)
{
    // To be set before the start, which reads both to choose the parent and the way of placing.
    setPlayerAsChildActive = state;
    playerParentTransform = parent;
}

void climbRopeSystem::addClimbRopeTriggerMatchSystem(Ref<climbRopeTriggerMatchSystem> match)
{
    // A match is held once however often it is added, so one removal takes it off the list.
    if (!climbRopeTriggerMatchSystemList.contains(match)) climbRopeTriggerMatchSystemList.add(match);
}

void climbRopeSystem::removeClimbRopeTriggerMatchSystem(Ref<climbRopeTriggerMatchSystem> match)
{
    climbRopeTriggerMatchSystemList.remove(match);
}

// ---- The glides ----

void climbRopeSystem::adjustPlayerToMovementOnStart(Vec3 targetPosition, Vec3 ropeDirection)
{
    // A turn upright left from the last climb would work against this glide, as both write the
    // body's rotation.
    stopResetPlayerRotationCoroutine();
    restart(adjustPlayerToMovementCoroutine, placeOnRope(targetPosition, ropeDirection));
}

Routine climbRopeSystem::placeOnRope(Vec3 targetPosition, Vec3 ropeDirection)
{
    adjustingPlayerToMovement = true;
    Transform& body = *playerTransform;

    // On a rope that carries its climber, only the height along the rope is kept: he hangs on its line, wherever the
    // rope has gone meanwhile. The climber is made its child only after this first step.
    const Ref<Transform> rope = setPlayerAsChildActive ? playerParentTransform : nullptr;
    Vec3 localTarget = targetPosition;
    if (rope) {
        localTarget = rope->inverseTransformPoint(targetPosition);
        localTarget.x = 0;
        localTarget.z = 0;
    }
    const auto target = [&] { return rope ? rope->transformPoint(localTarget) : localTarget; };

    // Crossing the body's right with the rope keeps its heading: right (1,0,0) and rope (0,1,0)
    // give forward (0,0,1). The result is fixed for the whole glide, and it hides the field of the
    // same name.
    const Quat targetRotation = Quat::lookRotation(Vec3::cross(body.right(), ropeDirection), ropeDirection);
    const float duration = glides::durationFor(Vec3::distance(body.position(), target()), adjustPlayerToMovementSpeed);
    float t = 0;
    float timer = 0;
    bool reached = false;
    while (!reached) {
        t += glides::stepOf(duration);
        // Each blend starts from the current pose, not the first one: with t at 0.1 and then 0.2,
        // 0.9 and then 0.72 of the gap is left.
        body.setPosition(Vec3::lerp(body.position(), target(), t));
        body.setRotation(Quat::slerp(body.rotation(), targetRotation, t));
        timer += Time::delta();
        // Place and rotation must both be close; the time limit ends a glide that never arrives
        // and would hold up the climb.
        reached = (Quat::angle(body.rotation(), targetRotation) < glides::arrivalDegrees &&
                   Vec3::distance(body.position(), target()) < glides::arrivalDistance) ||
                  timer > duration + glides::patience;
        co_await Wait::physicsStep();
    }
    adjustingPlayerToMovement = false;
}

void climbRopeSystem::checkResetPlayerRotation()
{
    if (playerTransform->up() != mainPlayerController->getCurrentNormal()) resetPlayerRotation();
}

void climbRopeSystem::resetPlayerRotation()
{
    restart(resetPlayerRotationCoroutine,
            turnUpright(playerTransform, mainPlayerController->getCurrentNormal(), resetPlayerRotationSpeed));
}

void climbRopeSystem::rotatePlayerAfterJump()
{
    restart(rotatePlayerAfterJumpCoroutine, turnAfterJump());
}

Routine climbRopeSystem::turnAfterJump()
{
    // In first person the view turns, and the body follows it by itself.
    Transform& turned = isFirstPersonActive ? *mainPlayerCamera->transform() : *playerTransform;
    const float speed = isFirstPersonActive ? jumpRotationSpeedFirstPerson : jumpRotationSpeedThirdPerson;
    // Speed 1 takes 0.5 s and speed 0.5 takes 1 s; a speed of 0 or less gives 0 and avoids the
    // division.
    const float duration = speed > 0 ? jumpTurnDuration / speed : 0;
    const Quat target = Quat::lookRotation(currentDirectionToRotatePlayer, turned.up());
    float t = 0;
    float timer = 0;
    bool reached = false;
    while (!reached) {
        t += glides::stepOf(duration);
        turned.setRotation(Quat::slerp(turned.rotation(), target, t));
        timer += Time::delta();
        reached =
            Quat::angle(turned.rotation(), target) < glides::arrivalDegrees || timer > duration + glides::patience;
        co_await Wait::physicsStep();
    }
    checkResetPlayerRotation();
}

void climbRopeSystem::stopAdjustPlayerToMovementOnStartCoroutine()
{
    stopRoutine(adjustPlayerToMovementCoroutine);
    // A stopped routine never reaches its own last line, and with the flag left set the climb
    // would keep waiting.
    adjustingPlayerToMovement = false;
}

void climbRopeSystem::stopResetPlayerRotationCoroutine()
{
    stopRoutine(resetPlayerRotationCoroutine);
}

void climbRopeSystem::stopRotatePlayerAfterJumpCoroutine()
{
    stopRoutine(rotatePlayerAfterJumpCoroutine);
}

}
