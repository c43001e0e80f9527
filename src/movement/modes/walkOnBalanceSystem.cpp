/*
 * Walks the character along a list of waypoints, taking him out of normal control and handing him
 * back afterwards. setMovementSystemActivestate is the switch for both: on the way in it changes
 * the controller, camera and animator settings, and startOnPath picks a direction and slides him
 * onto the path. From then on updateControllerBehavior moves him by the stick, idle until the
 * slide clears adjustingPlayerToMovement. It ends the walk through stopMovement, after a fall
 * delay or at an end of the path, while setJumpActive ends it with a jump. A path has to be set
 * before the walk can start.
 */
#include "movement/modes/walkOnBalanceSystem.h"

#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "character/ik/headTrack.h"
#include "movement/internal/modeSteps.h"
#include "movement/zones/simpleWaypointSystem.h"

namespace Torvane {

namespace {

/// Metres from a waypoint at which the walk heads for the next one...
constexpr float waypointReachedDistance = 0.3f;
/// ...and within which the heading is held and the end is tested.
constexpr float waypointNearDistance = 0.4f;
/// Metres from the path at which the slide onto it has arrived.
constexpr float onPathDistance = 0.01f;
/// Degrees within which the body stands upright again.
constexpr float uprightDone = 0.01f;

}

// The ids stay zero until this has run, so it has to come before the first walk writes to the
// animator.
void walkOnBalanceSystem::onStart()
{
    externalControlleBehaviorActiveAnimatorID = Animator::stringToHash(externalControlleBehaviorActiveAnimatorName);
    actionIDAnimatorID = Animator::stringToHash(actionIDAnimatorName);
    horizontalAnimatorID = Animator::stringToHash(horizontalAnimatorName);
}

void walkOnBalanceSystem::setCurrentWaypoint(Ref<simpleWaypointSystem> newSimpleWaypointSystem)
{
    // A null system still replaces this reference while currentWayPoints stays, so the two need
    // not belong together.
    currentSimpleWaypointSystem = newSimpleWaypointSystem;
    if (newSimpleWaypointSystem) currentWayPoints = newSimpleWaypointSystem->wayPoints;
}

// ---- Starting and ending ----

void walkOnBalanceSystem::setMovementSystemActivestate(bool state)
{
    playerController& controller = *mainPlayerController;
    // Asking for the state already held does nothing, so callers may end a walk that never began.
    // An end is also ignored while the system is disabled or the controller has external behaviors
    // paused.
    if (!systemEnabled || state == movementSystemActive || controller.useExternalControllerBehaviorPaused) return;
    if (state) {
        if (controller.isPlayerDead()) return;
        // A path is walked from one waypoint toward another: a beam of fewer cannot be walked at all.
        if (currentWayPoints.size() < 2 || currentWayPoints.contains(nullptr)) {
            Log::warning("The beam's path has {} waypoints, and needs at least two", currentWayPoints.size());
            return;
        }
        // This is the last check that can refuse, and it comes before the method changes any state
        // of its own, so a refused start has nothing to undo here.
        if (!makeWayToStart(controller)) return;
    }

    // Set ahead of the calls and events below, so that if one of them asks for the same state
    // again the guard at the top turns it away.
    movementSystemActive = state;
    setBehaviorCurrentlyActiveState(state);
    setCurrentPlayerActionSystemCustomActionCategoryID();
    if (showDebugPrint) Log::info("Setting state as {}", state ? "True" : "False");
    controller.setExternalControlBehaviorForAirTypeActiveState(state);
    controller.setAddExtraRotationPausedState(state);

    modeSteps::leaveGround(controller, state);

    controller.setFootStepManagerState(state);
    controller.setIgnoreExternalActionsActiveState(state);
    controller.setPlayerVelocityToZero();

    if (state) {
        controller.setExternalControllerBehavior(this);
    } else {
        // Another behavior may hold the slot by now, and clearing it would take control away from
        // that one. Only an empty slot or this object's own is cleared.
        const Ref<externalControllerBehavior> current = controller.currentExternalControllerBehavior;
        if (!current || current == this) controller.setExternalControllerBehavior(nullptr);
        // The upright turn runs on as a routine after the walk has ended; the next start stops it
        // through adjustPlayerToMovementOnStart.
        if (playerTransform->up() != controller.getCurrentNormal()) resetPlayerRotation();
    }

    (state ? eventBeforeActivatingState : eventBeforeDeactivatingState)();
    controller.setFallDamageCheckPausedState(state);
    if (state) {
        eventOnStateEnabled();
    } else {
        eventOnStateDisabled();
        enableOrDisableTurbo(false);
    }

    if (mainHeadTrack) mainHeadTrack->setExternalHeadTrackPauseActiveState(state);
    controller.stopShakeCamera();
    controller.setPauseCameraShakeFromGravityActiveState(state);
    if (mainPlayerCamera) mainPlayerCamera->setPausePlayerCameraViewChangeState(state);
    controller.setLastTimeFalling();

    if (state) {
        startOnPath();
    } else {
        // A slide stopped halfway never reaches its own last line, so the flag is cleared by hand.
        // Left set, it would keep updateControllerBehavior idle.
        stopAdjustPlayerToMovementOnStartCoroutine();
        adjustingPlayerToMovement = false;
        if (mainAnimator) {
            mainAnimator->setBool(externalControlleBehaviorActiveAnimatorID, false);
            mainAnimator->setInteger(actionIDAnimatorID, 0);
        }
    }

    isFirstPersonActive = controller.firstPersonActive;
    if (setNewCameraStateOnThirdPerson && !isFirstPersonActive && mainPlayerCamera)
        modeSteps::switchCameraState(*mainPlayerCamera, state, newCameraStateOnThirdPerson, previousCameraState);

    // Gives back a pause left over from aiming, whichever way the walk is switching.
    pauseTurnAndForwardAnimatorValues(false);
    targetRotation = 0;
    lastTimeReverseMovementDirectionInput = 0;
    // Zero means he has not moved yet, which keeps the standing delay from running until his first
    // step. The walking delay does count from now, through lastTimeNotMoving.
    lastTimeMoving = 0;
    lastTimeNotMoving = Time::now();

    if (setPlayerAsChildActive) {
        if (state) {
            // The parent is remembered only when none is held, and forgotten again once restored.
            // setPlayerAsChildActive must keep its value from start to end, or the old parent is
            // not put back.
            if (!previousParent) previousParent = playerTransform->parent();
            controller.setPlayerAndCameraParent(playerParentTransform);
        } else {
            controller.setPlayerAndCameraParent(previousParent);
            previousParent = nullptr;
        }
    }
}

void walkOnBalanceSystem::startOnPath()
{
    // Called for its side effect: it leaves the nearest waypoint in currentWaypointIndex, and the
    // returned position is not needed.
    getClosestPosition(playerTransform->position());
    const int index = currentWaypointIndex;
    const int last = currentWayPoints.size() - 1;
    const Vec3 position = playerTransform->position();
    const Vec3 forward = playerTransform->forward();
    auto at = [&](int i) { return currentWayPoints[i]->position(); };

    bool forwardDirection = false;
    Vec3 point;
    float angle = 0;
    if (index == 0) {
        point = getClosestPointToLine(position, at(0), at(1));
        // The angle is measured against the direction pointing off the path's start, so more than
        // 90 degrees means he faces along it. Looking straight at waypoint 1 gives 180 and walks
        // forward; exactly 90 counts as backward.
        angle = Vec3::angle(at(0) - at(1), forward);
        forwardDirection = angle > 90;
    } else if (index == last) {
        point = getClosestPointToLine(position, at(last), at(last - 1));
        angle = Vec3::angle(at(last - 1) - at(last), forward);
        forwardDirection = angle > 90;
    } else {
        const Vec3 up = playerTransform->up();
        // Between the ends, the neighbour he faces more directly wins. With 30 degrees to the next
        // waypoint and 150 to the previous one he walks forward, and a tie goes backward.
        angle = Math::abs(Vec3::signedAngle(at(index + 1) - at(index), forward, up));
        const float towardPrevious = Math::abs(Vec3::signedAngle(at(index - 1) - at(index), forward, up));
        forwardDirection = angle < towardPrevious;
        // The slide aims at the segment he is about to walk, not at the one behind him.
        point = getClosestPointToLine(position, at(index), at(forwardDirection ? index + 1 : index - 1));
    }

    movingOnForwardDirection = forwardDirection;
    movingOnBackwardDirection = !forwardDirection;
    adjustPlayerToMovementOnStart(point);
    if (forwardDirection) {
        nextTargetWaypointIndex = Math::min(index + 1, last);
        movementDirectionMultiplier = 1;
    } else {
        nextTargetWaypointIndex = Math::max(index - 1, 0);
        // The sign makes the stick's forward mean the way he faced at the start. Facing back at
        // waypoint 2, he targets waypoint 1, and a stick value of 1 becomes -1, which is backward
        // along the path.
        movementDirectionMultiplier = -1;
    }
    if (mainAnimator) {
        mainAnimator->setInteger(actionIDAnimatorID, actionID);
        mainAnimator->setBool(externalControlleBehaviorActiveAnimatorID, true);
    }
    if (showDebugPrint)
        Log::info("Walking on a beam: angle {}, forward {}, backward {}, next waypoint {}", angle,
                  movingOnForwardDirection ? "True" : "False", movingOnBackwardDirection ? "True" : "False",
                  nextTargetWaypointIndex);
}

void walkOnBalanceSystem::setCurrentPlayerActionSystemCustomActionCategoryID()
{
    applyActionCategory(*mainPlayerController);
}

void walkOnBalanceSystem::stopMovement()
{
    // Both directions are read before the walk ends, since ending it can change his parent and
    // start turning him upright.
    const Vec3 forward = playerTransform->forward();
    const Vec3 up = playerTransform->up();
    setMovementSystemActivestate(false);
    // A fall after a delay sets ignoreJumpActive first, so he drops without a push. The flag
    // serves one ending only and is cleared below either way.
    if (!ignoreJumpActive && jumpOnEndState && jumpOnEndStateEnabled)
        setImpulseForce(forward * endOfSurfaceImpulse.z + up * endOfSurfaceImpulse.y, false);
    ignoreJumpActive = false;
}

void walkOnBalanceSystem::setJumpActive(Vec3 newImpulseOnJumpAmount)
{
    if (!movementSystemActive) return;
    // Ending the walk zeroes his velocity, so the jump has to come after it. The x part of the
    // impulse is not used.
    setMovementSystemActivestate(false);
    mainPlayerController->useJumpPlatform(playerTransform->up() * newImpulseOnJumpAmount.y +
                                              playerTransform->forward() * newImpulseOnJumpAmount.z,
                                          ForceMode::impulse);
}

void walkOnBalanceSystem::setImpulseForce(Vec3 forceAmount, bool /*useCameraDirection*/)
{
    Rigidbody& body = *mainRigidbody;
    Vec3 change = forceAmount;
    // With a limit set, the force is taken as the velocity wanted, and the change toward it is cut
    // to the limit. From rest, (0, 4, 3) has length 5, so a limit of 2.5 gives (0, 2, 1.5).
    // Without a limit the force is passed on whole, whatever the current velocity.
    if (maxVelocityChangeOnJump > 0) change = Vec3::clampLength(forceAmount - body.velocity(), maxVelocityChangeOnJump);
    modeSteps::push(*mainPlayerController, body, change);
}

void walkOnBalanceSystem::setMovementEnabledState(bool state)
{
    // The walk must end before systemEnabled drops, because a disabled system ignores the request
    // to end.
    if (!state) setMovementSystemActivestate(false);
    systemEnabled = state;
}

void walkOnBalanceSystem::pauseTurnAndForwardAnimatorValues(bool state)
{
    // The physics step calls this every time, so only changes reach the controller, and a pause
    // made elsewhere is not lifted from here.
    if (state == turnAndForwardAnimatorValuesPaused) return;
    mainPlayerController->setTurnAndForwardAnimatorValuesPausedState(state);
    turnAndForwardAnimatorValuesPaused = state;
}

// ---- Turbo ----

void walkOnBalanceSystem::enableOrDisableTurbo(bool state)
{
    const modeSteps::turbo turbo{turboActive, canUseTurboPausedState, useEventUseTurbo, eventOnStarTurbo,
                                 eventOnEndTurbo};
    if (modeSteps::switchTurbo(turbo, state) && !state) mainPlayerController->stopShakeCamera();
}

void walkOnBalanceSystem::inputChangeTurboState(bool state)
{
    if (movementSystemActive && turboEnabled) enableOrDisableTurbo(state);
}

void walkOnBalanceSystem::setCanUseTurboPausedState(bool state)
{
    // Running turbo is ended before the pause flag goes up, because that flag is handed to
    // switchTurbo as well.
    if (state && turboActive) enableOrDisableTurbo(false);
    canUseTurboPausedState = state;
}

// ---- The path ----

Vec3 walkOnBalanceSystem::getClosestPosition(Vec3 position)
{
    float nearest = Math::infinity;
    Vec3 closest;
    for (int i = 0; i < currentWayPoints.size(); i++) {
        // Null waypoints are skipped. When none is left, currentWaypointIndex keeps its old value.
        if (!currentWayPoints[i]) continue;
        const float distance = Vec3::distance(position, currentWayPoints[i]->position());
        if (distance < nearest) {
            nearest = distance;
            currentWaypointIndex = i;
            closest = currentWayPoints[i]->position();
        }
    }
    return closest;
}

Vec3 walkOnBalanceSystem::getClosestPointToLine(Vec3 point, Vec3 lineStart, Vec3 lineEnd)
{
    const Vec3 line = lineEnd - lineStart;
    const float length = line.length();
    if (length < 1e-5f) return lineStart;
    const Vec3 direction = line / length;
    // Clamping keeps the result on the segment. From (0, 0, 0) to (4, 0, 0), the point (3, 2, 0)
    // gives 3 along and lands on (3, 0, 0), while (6, 1, 0) gives 6, cut to 4, and lands on the
    // end.
    const float along = Math::clamp(Vec3::dot(point - lineStart, direction), 0.0f, length);
    return lineStart + direction * along;
}

// ---- Each physics step ----

void walkOnBalanceSystem::updateControllerBehavior()
{
    // The slide onto the path sets his position too, so the walk waits for it to finish.
    if (!movementSystemActive || movementPausedDebug || adjustingPlayerToMovement) return;
    playerController& controller = *mainPlayerController;
    const float now = Time::now();
    const float step = Time::delta();

    enableOrDisableTurbo(controller.running);

    verticalInput = controller.rawAxisValues.y * movementDirectionMultiplier;
    const int last = currentWayPoints.size() - 1;
    if (verticalInput > 0 && !movingOnForwardDirection) {
        movingOnForwardDirection = true;
        movingOnBackwardDirection = false;
        lastTimeReverseMovementDirectionInput = now;
        currentTargetDirection = Vec3::zero;
        // Turning round makes the waypoint he came from the target. Walking back from 3 he was
        // heading for 2, and now heads for 3 again. The held heading belonged to the old target
        // and is dropped.
        nextTargetWaypointIndex = Math::min(nextTargetWaypointIndex + 1, last);
        if (showDebugPrint) Log::info("moving forward");
    } else if (verticalInput < 0 && !movingOnBackwardDirection) {
        movingOnBackwardDirection = true;
        movingOnForwardDirection = false;
        lastTimeReverseMovementDirectionInput = now;
        currentTargetDirection = Vec3::zero;
        nextTargetWaypointIndex = Math::max(nextTargetWaypointIndex - 1, 0);
        if (showDebugPrint) Log::info("moving backward");
    }

    const bool moving = verticalInput != 0;
    if (moving) {
        lastTimeMoving = now;
        // lastTimeNotMoving is the last step he stood still, so this measures unbroken walking.
        // With a delay of 5 and a last stop at 12, he falls on the first step past 17.
        if (fallAfterDelayIfMoving && lastTimeNotMoving > 0 && now > lastTimeNotMoving + delayToFallIfMoving) {
            ignoreJumpActive = true;
            stopMovement();
            return;
        }
    } else {
        if (fallAfterDelayIfNotMoving && lastTimeMoving > 0 && now > lastTimeMoving + delayToFallIfNotMoving) {
            ignoreJumpActive = true;
            stopMovement();
            return;
        }
        lastTimeNotMoving = now;
    }

    const float speed = turboActive ? turboSpeed : movementSpeed;
    const bool aiming = controller.isPlayerAiming() && !controller.firstPersonActive;
    // First person keeps full speed. A multiplier of 0 holds him in place while he aims.
    currentAimSpeedMultipler = aiming ? speedOnAimMultiplier : 1;
    pauseTurnAndForwardAnimatorValues(aiming);

    Vec3 target = currentWayPoints[nextTargetWaypointIndex]->position();
    float distance = Vec3::distance(playerTransform->position(), target);
    // At an end of the path the index stays put. Otherwise the distance is measured again, so that
    // the end test below looks at the new waypoint and not at the one just passed.
    if (distance < waypointReachedDistance) {
        bool changed = false;
        if (movingOnForwardDirection && nextTargetWaypointIndex < last) {
            nextTargetWaypointIndex++;
            changed = true;
            if (showDebugPrint) Log::info("{} changing to next waypoint", nextTargetWaypointIndex);
        } else if (movingOnBackwardDirection && nextTargetWaypointIndex > 0) {
            nextTargetWaypointIndex--;
            changed = true;
            if (showDebugPrint) Log::info("changing to previous waypoint");
        }
        if (changed) {
            currentTargetDirection = Vec3::zero;
            target = currentWayPoints[nextTargetWaypointIndex]->position();
            distance = Vec3::distance(playerTransform->position(), target);
        }
    }

    bool reversePause = false;
    if (lastTimeReverseMovementDirectionInput > 0) {
        // After a reversal at time 10 with a delay of 0.7 he stays in place until 10.7, but the
        // turning below goes on, so he comes round before he walks.
        if (now < lastTimeReverseMovementDirectionInput + delayToResumeMovementOnReverseDirection)
            reversePause = true;
        else
            lastTimeReverseMovementDirectionInput = 0;
    }
    if (moving && !reversePause)
        playerTransform->setPosition(
            Vec3::moveTowards(playerTransform->position(), target, speed * currentAimSpeedMultipler * step));

    lookDirection = (target - playerTransform->position()).normalized();
    bool endReached = false;
    if (distance < waypointNearDistance) {
        // So close to the waypoint a small step swings the direction to it widely, so the first
        // one is held. The end is tested only when that heading is taken, not on each step nearby.
        if (currentTargetDirection == Vec3::zero) {
            currentTargetDirection = lookDirection;
            endReached =
                (movingOnForwardDirection && stopMovementIfLastPointReached && nextTargetWaypointIndex == last) ||
                (movingOnBackwardDirection && stopMovementIfFirstPointReached && nextTargetWaypointIndex == 0);
        }
        lookDirection = currentTargetDirection;
    }

    const Vec3 normal = controller.getCurrentNormal();
    const float angle = Vec3::signedAngle(playerTransform->forward(), lookDirection, normal);
    // targetRotation is a turn rate in degrees per second that eases toward the remaining angle.
    // With 90 degrees left, a lookDirectionSpeed of 10 and a step of 0.02, it goes from 0 to 18,
    // and he turns 0.36 degrees this step.
    targetRotation = Math::lerp(targetRotation, angle, Math::clamp01(lookDirectionSpeed * step));
    if (Math::abs(targetRotation) > 0.1f)
        playerTransform->rotate(playerTransform->up(), targetRotation * step, Space::world);

    const float animatorValue = reversePause ? 1.0f : turboActive ? 2.0f : moving ? 1.0f : 0.0f;
    if (mainAnimator) mainAnimator->setFloat(horizontalAnimatorID, animatorValue, inputLerpSpeed, step);

    // Left until last because stopMovement pushes along his forward direction, which should
    // include this step's turn.
    if (endReached) stopMovement();
}

// ---- Routines ----

void walkOnBalanceSystem::adjustPlayerToMovementOnStart(Vec3 targetPosition)
{
    // An upright turn left from the previous walk would go on rotating him against the new
    // heading.
    stopResetPlayerRotationCoroutine();
    restart(adjustPlayerToMovementHandle, adjustPlayerToMovementOnStartCoroutine(targetPosition));
}

void walkOnBalanceSystem::stopAdjustPlayerToMovementOnStartCoroutine()
{
    stopRoutine(adjustPlayerToMovementHandle);
}

Routine walkOnBalanceSystem::adjustPlayerToMovementOnStartCoroutine(Vec3 targetPosition)
{
    adjustingPlayerToMovement = true;
    const bool local = setPlayerAsChildActive && playerParentTransform;
    // In the parent's space the target stays in place on a parent that moves during the slide.
    const Vec3 target = local ? playerParentTransform->inverseTransformPoint(targetPosition) : targetPosition;
    auto current = [&] { return local ? playerTransform->localPosition() : playerTransform->position(); };
    // Already on the path, or no speed to slide with: he is set on it at once rather than never.
    const float distance = Vec3::distance(current(), target);
    const float duration = adjustPlayerToMovementSpeed > 0 ? distance / adjustPlayerToMovementSpeed : 0;
    float t = 0;
    float elapsed = 0;
    while (true) {
        t = duration > 0 ? t + Time::delta() / duration : 1;
        elapsed += Time::delta();
        // Each blend starts from where he is now, not from where the slide began. With a duration
        // of 0.2 and frames of 0.05, t runs 0.25, 0.5, 0.75, 1, and at 1 he is on the target.
        const Vec3 position = Vec3::slerp(current(), target, t);
        if (local)
            playerTransform->setLocalPosition(position);
        else
            playerTransform->setPosition(position);
        // The extra second is a way out if something keeps him off the target; without it the walk
        // would wait on the flag for good.
        if (Vec3::distance(current(), target) < onPathDistance || elapsed > duration + 1) break;
        co_await Wait::nextFrame();
    }
    adjustingPlayerToMovement = false;
}

void walkOnBalanceSystem::resetPlayerRotation()
{
    restart(resetPlayerRotationHandle, resetPlayerRotationCoroutine());
}

void walkOnBalanceSystem::stopResetPlayerRotationCoroutine()
{
    stopRoutine(resetPlayerRotationHandle);
}

Routine walkOnBalanceSystem::resetPlayerRotationCoroutine()
{
    const Vec3 normal = mainPlayerController->getCurrentNormal();
    // Crossing his right with the normal gives a forward that lies along the ground, so he
    // straightens up while roughly keeping his heading. The target is fixed here and does not
    // follow later changes of the normal.
    const Quat target = Quat::lookRotation(Vec3::cross(playerTransform->right(), normal), normal);
    float t = 0;
    float elapsed = 0;
    while (true) {
        t += Time::delta() * resetPlayerRotationSpeed;
        elapsed += Time::delta();
        playerTransform->setRotation(Quat::slerp(playerTransform->rotation(), target, t));
        // At a speed of 5, t reaches 1 after 0.2 seconds; the limit of 2 seconds ends the turn if
        // something else keeps rotating him.
        if (Quat::angle(playerTransform->rotation(), target) < uprightDone || elapsed > 2) break;
        co_await Wait::nextFrame();
    }
}

}
