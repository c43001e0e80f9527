/*
 * Carries a character along a Bezier curve: starting finds the curve's nearest point, glides the
 * body there and chooses a way to travel, then each update moves `progress` on and places the body
 * from it. `setRailSystemActivestate` is the one way in and out; jumping, reaching the end and
 * disabling the mode all go through it. `currentSpline` and `bezierDuration` have to be set before
 * starting. The glide and the slide both write the body's position, so `adjustingPlayerToRail`
 * keeps the slide waiting until the glide is over. A reversal runs the starting search again from
 * where the body is.
 */
#include "movement/rails/railSystem.h"

#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "character/ik/headTrack.h"
#include "core/spline/BezierSpline.h"
#include "movement/internal/modeSteps.h"
#include "movement/internal/uprightTurn.h"
#include "weapons/firearms/presentation/internal/glides.h"

namespace Torvane {

namespace {

/// Samples along the rail when looking for the nearest point, and the second search's passes and reach.
constexpr float nearestPointAccuracy = 100;
constexpr int nearestPointPasses = 30;
constexpr float nearestPointExtent = 0.025f;
/// Seconds after a shot during which the head-bob is left alone; it is stopped once after.
constexpr float headBobAfterShotDelay = 0.2f;

/// A factor on the travel's duration from turbo or aiming; zero or less, which would make the travel endless or
/// instant, changes nothing.
float durationFactor(float factor)
{
    return factor > 0 ? factor : 1;
}

}

void railSystem::onStart()
{
    // The names are hashed once here, so changing one later has no effect on the animator calls.
    externalControlleBehaviorActiveAnimatorID = Animator::stringToHash(externalControlleBehaviorActiveAnimatorName);
    actionIDAnimatorID = Animator::stringToHash(actionIDAnimatorName);
    horizontalAnimatorID = Animator::stringToHash(horizontalAnimatorName);
    // Kept so that a rail which overrides the setting can hand it back through
    // `setOriginalCanChangeDirectionEnabled`.
    originalCanChangeDirectionEnabled = canChangeDirectionEnabled;
}

// ---- Starting and ending ----

void railSystem::setRailSystemActivestate(bool state)
{
    // A repeated request does nothing, so the events and camera changes below run once per change
    // of state. A disabled mode refuses to end as well as to start.
    if (!railSystemEnabled || state == railSystemActive) return;
    playerController& controller = *mainPlayerController;
    if (controller.useExternalControllerBehaviorPaused) return;
    // Only starting has these conditions; ending must also work for a dead character or without a
    // path. `makeWayToStart` stands last, so it is not called when another condition already
    // refuses.
    if (state && (controller.isPlayerDead() || !currentSpline || !makeWayToStart(controller))) return;

    railSystemActive = state;
    // Read before `reportActiveState`, so the test after that call uses the value from before this
    // change.
    const bool wasActive = behaviorCurrentlyActive;
    if (showDebugPrint) Log::info("Setting state as {}", state ? "True" : "False");

    controller.setExternalControlBehaviorForAirTypeActiveState(state);
    modeSteps::leaveGround(controller, state);
    controller.setFootStepManagerState(state);
    controller.setAddExtraRotationPausedState(state);
    controller.setIgnoreExternalActionsActiveState(state);

    reportActiveState(controller, state);
    if (!state && wasActive) checkResetPlayerRotation();

    (state ? eventBeforeActivatingState : eventBeforeDeactivatingState)();
    controller.setFallDamageCheckPausedState(state);
    if (state) {
        eventOnStateEnabled();
    } else {
        eventOnStateDisabled();
        // Turbo follows the running state only during updates, which stop with the slide, so it
        // has to be ended here.
        if (turboActive) enableOrDisableTurbo(false);
    }

    if (mainHeadTrack) mainHeadTrack->setExternalHeadTrackPauseActiveState(state);
    playerCamera& camera = *mainPlayerCamera;
    camera.stopShakeCamera();
    camera.setPausePlayerCameraViewChangeState(state);
    controller.setLastTimeFalling();

    if (state) {
        // With 0 as the input, the way the body faces decides the direction. This also starts the
        // glide onto the rail.
        calculateMovementDirection(0);
        // The ID goes in before the flag here and is cleared after it on leaving, so the flag is
        // not up while the ID is 0.
        mainAnimator->setInteger(actionIDAnimatorID, actionID);
        mainAnimator->setBool(externalControlleBehaviorActiveAnimatorID, true);
    } else {
        // A ride can end during the glide, which would otherwise go on pulling the body towards
        // the rail.
        stopAdjustPlayerToRailOnStartCoroutine();
        mainAnimator->setBool(externalControlleBehaviorActiveAnimatorID, false);
        mainAnimator->setInteger(actionIDAnimatorID, 0);
    }

    isFirstPersonActive = controller.isPlayerOnFirstPerson();
    if (!isFirstPersonActive && setNewCameraStateOnThirdPerson)
        modeSteps::switchCameraState(camera, state, newCameraStateOnThirdPerson, previousCameraState);

    // The ride may end while aiming. The update that undoes the aim settings no longer runs then,
    // so they are undone here.
    if (turnAndForwardAnimatorValuesPaused) {
        setAimState(false);
        controller.setRotateInCameraDirectionOnAirOnExternalActionActiveState(false);
    }
    playerAiming = false;
    resetCameraShakeActive = false;
    // The slope factor is eased from step to step; back at 1, the next ride does not begin with
    // the last one's slope.
    currentInclinationSpeed = 1;
}

void railSystem::setRailEnabledState(bool state)
{
    // Ending comes first: once `railSystemEnabled` is false, `setRailSystemActivestate` returns at
    // once and could not end the slide.
    if (!state) setRailSystemActivestate(false);
    railSystemEnabled = state;
}

void railSystem::setCurrentPlayerActionSystemCustomActionCategoryID()
{
    applyActionCategory(*mainPlayerController);
}

// ---- On the rail ----

void railSystem::calculateMovementDirection(float inputDirection)
{
    progress = 0;
    progressTarget = 1;

    const BezierSpline& rail = *currentSpline;
    const Vec3 nearest = rail.FindNearestPointTo(playerTransform->position(), nearestPointAccuracy, nearestPointPasses,
                                                 nearestPointExtent);
    adjustPlayerToRailOnStart(nearest);

    // The search above gives a point in space, but the slide needs its place along the curve, so
    // samples are compared with that point and the closest one's `t` is kept. The result is only
    // as fine as one step; a tie keeps the earlier sample, and `t` = 1 itself is not tried.
    // Squared lengths are enough, as only their order counts.
    const float step = BezierSpline::AccuracyToStepSize(nearestPointAccuracy);
    float nearestDistance = Math::infinity;
    for (float t = 0; t < 1; t += step) {
        const float distance = (rail.GetPoint(t) - nearest).lengthSquared();
        if (distance < nearestDistance) {
            nearestDistance = distance;
            progress = t;
        }
    }

    lookDirection = rail.GetDirection(progress);
    // A body turned 60 degrees from the rail's direction travels towards 1, one turned 120 degrees
    // towards 0, and exactly 90 counts as backward.
    const float angle = Vec3::signedAngle(playerTransform->forward(), lookDirection, playerTransform->up());
    movingForward = Math::abs(angle) < 90;
    if (showDebugPrint) Log::info("{} {}  {}", movingForward ? "True" : "False", progress, angle);

    // A signed input overrides the facing. Flag and target have to agree, forward with 1 and
    // backward with 0, because the end test in `updateControllerBehavior` uses both.
    if (inputDirection > 0) {
        movingForward = true;
    } else if (inputDirection < 0) {
        movingForward = false;
        progressTarget = 0;
    } else if (!movingForward) {
        progressTarget = 0;
    }

    // Stamped on boarding too, so `minWaitToChangeDirection` also has to pass before the first
    // reversal. The two lines after it drop a hold or a reversal that was still waiting.
    lastTimeDirectionChanged = Time::now();
    lastTimeReverseMovementDirectionInput = 0;
    activateReverseDirectionActive = false;
}

float railSystem::travelDuration()
{
    // This is a time, not a speed, so turbo divides it: 10 s with a `turboSpeed` of 2 become 5 s.
    float duration = bezierDuration;
    if (turboActive) duration /= durationFactor(turboSpeed);

    if (adjustSpeedBasedOnInclination) {
        const Vec3 up = playerTransform->up();
        // The angle from the ground's normal to the body's up, about the body's right axis. Its
        // sign picks the down or the up factor; up to the threshold the factor is 1.
        const float slope = Vec3::signedAngle(mainPlayerController->getCurrentNormal(), up, playerTransform->right());
        float target = 1;
        if (Math::abs(slope) > minInclinationDifferenceToAffectSpeed)
            target = slope < 0 ? speedMultiplierOnInclinationDown : speedMultiplierOnInclinationUp;
        // Covers a share of the remaining gap: at a rate of 2 and a delta of 0.02 s, 4 % of it.
        // The clamp keeps a long delta from overshooting. As this advances stored state, a second
        // call in the same step would ease twice as far.
        currentInclinationSpeed = Math::lerp(currentInclinationSpeed, target,
                                             Math::clamp01(Time::delta() * speedMultiplierOnInclinationLerp));
        duration *= currentInclinationSpeed;
    }
    return duration;
}

void railSystem::updateControllerBehavior()
{
    if (!railSystemActive || movementOnRailPausedDebug || adjustingPlayerToRail) return;
    playerController& controller = *mainPlayerController;

    // Comes before the animator value and the duration are read, so both follow a turbo change in
    // the same step.
    enableOrDisableTurbo(controller.isPlayerRunning());
    float animatorValue = turboActive ? 1 : 0;
    float duration = travelDuration();

    currentAimSpeedMultipler = 1;
    playerAiming = !controller.isPlayerOnFirstPerson() &&
                   (controller.isPlayerAiming() || controller.usingFreeFireMode) &&
                   !controller.checkToKeepWeaponAfterAimingWeaponFromShooting;
    if (playerAiming) {
        currentAimSpeedMultipler = durationFactor(speedOnAimMultiplier);
        // The flag makes this switch happen once on entering aim, and the `else` branch below undo
        // it once on leaving.
        if (!turnAndForwardAnimatorValuesPaused) {
            setAimState(true);
            controller.setRotateInCameraDirectionOnAirOnExternalActionActiveState(true);
        }
        if (Time::now() < controller.getLastTimeFiring() + headBobAfterShotDelay) {
            resetCameraShakeActive = true;
        } else if (resetCameraShakeActive) {
            resetCameraShakeActive = false;
            mainPlayerCamera->stopAllHeadbobMovements();
        }
    } else if (turnAndForwardAnimatorValuesPaused) {
        setAimState(false);
        controller.setRotateInCameraDirectionOnAirOnExternalActionActiveState(false);
        mainPlayerCamera->stopAllHeadbobMovements();
    }

    // Aiming blocks new reversals, but one already waiting still goes through below.
    if (!playerAiming && canChangeDirectionEnabled) checkReverseDirectionInput();

    // With the default delays of 1 s and 0.5 s, a last input at 10.0 holds the slide until 10.5;
    // it then goes on the old way and turns just after 11.0.
    if (activateReverseDirectionActive && Time::now() > reverseDirectionInputTime + delayToReverseDirection) {
        activateReverseDirectionActive = false;
        calculateMovementDirection(reverseDirectionValue);
    }

    bool holdStill = false;
    // A stamp of 0 means that no hold is running.
    if (lastTimeReverseMovementDirectionInput > 0) {
        if (Time::now() < lastTimeReverseMovementDirectionInput + delayToResumeMovementOnReverseDirection) {
            animatorValue = 0;
            if (reduceSlideSpeedOnReversingDirection)
                duration *= reduceSlideSpeedOnReversingDirectionMultiplier;
            else
                holdStill = true;
        } else {
            lastTimeReverseMovementDirectionInput = 0;
        }
    }

    const float physicsStep = Time::physicsStep();
    mainAnimator->setFloat(horizontalAnimatorID, animatorValue, inputLerpSpeed, physicsStep);

    // A rail of no duration is travelled at once.
    const float travelled = duration * currentAimSpeedMultipler;
    // A share of the curve's parameter, not metres: a delta of 0.02 s over 5 s adds 0.004 to
    // `progress`.
    const float step = holdStill ? 0 : travelled > 0 ? Time::delta() / travelled : 1;
    progress += movingForward ? step : -step;

    const BezierSpline& rail = *currentSpline;
    playerTransform->setPosition(rail.GetPoint(progress));

    lookDirection = rail.GetDirection(progress);
    // `GetDirection` points towards growing progress, so it is flipped for a ride the other way
    // and the body faces where it goes. The reversal test relies on this, as it measures the stick
    // against the body's forward.
    if (!movingForward) lookDirection = -lookDirection;
    if (!playerAiming) {
        const Quat wanted = Quat::lookRotation(lookDirection, playerTransform->up());
        playerTransform->setRotation(Quat::lerp(playerTransform->rotation(), wanted, lookDirectionSpeed * physicsStep));
    }

    // Nothing clamps `progress`: passing the target is what ends the ride. Landing exactly on it
    // does not; a later step then ends it.
    if ((movingForward && progress > progressTarget) || (!movingForward && progress < progressTarget)) stopRail();
}

void railSystem::checkReverseDirectionInput()
{
    playerController& controller = *mainPlayerController;
    const Vec2 axes = controller.getRawAxisValues();
    if (axes.x == 0 && axes.y == 0) return;

    const Vec3 wanted =
        controller.getCurrentForwardDirection() * axes.y + controller.getCurrentRightDirection() * axes.x;
    const float angle = Vec3::signedAngle(playerTransform->forward(), wanted, playerTransform->up());
    // A pull to the side, up to 90 degrees from the body's forward, asks for nothing.
    if (Math::abs(angle) <= 90 || Time::now() <= lastTimeDirectionChanged + minWaitToChangeDirection) return;

    reverseDirectionValue = movingForward ? -1 : 1;
    // While the stick stays back, each step stamps these times anew, so both the hold and the
    // delay before turning count from the last such step.
    lastTimeReverseMovementDirectionInput = Time::now();
    reverseDirectionInputTime = lastTimeReverseMovementDirectionInput;
    activateReverseDirectionActive = true;
}

void railSystem::setAimState(bool aiming)
{
    turnAndForwardAnimatorValuesPaused = aiming;
    mainPlayerController->setTurnAndForwardAnimatorValuesPausedState(aiming);
}

void railSystem::stopRail()
{
    // The slide ends first, so that it no longer moves the body when the push comes. As the body
    // is turned towards the travel, unless aiming turned it elsewhere, one impulse serves both
    // ends of the rail.
    setRailSystemActivestate(false);
    setImpulseForce(playerTransform->forward() * endOfSurfaceImpulse.z + playerTransform->up() * endOfSurfaceImpulse.y,
                    false);
}

// ---- Jumps and pushes ----

void railSystem::setJumpActive(Vec3 newImpulseOnJumpAmount)
{
    // Off the rail a jump request does nothing. On it, an amount of (0, 5, 3) gives 5 along the
    // body's up and 3 along its forward; x is not used.
    if (!railSystemActive) return;
    setRailSystemActivestate(false);
    mainPlayerController->useJumpPlatform(playerTransform->up() * newImpulseOnJumpAmount.y +
                                              playerTransform->forward() * newImpulseOnJumpAmount.z,
                                          ForceMode::impulse);
}

void railSystem::setExtraImpulseForce(Vec3 forceAmount, bool useCameraDirection)
{
    setImpulseForce(forceAmount, useCameraDirection);
}

void railSystem::setImpulseForce(Vec3 forceAmount, bool /*useCameraDirection*/)
{
    modeSteps::push(*mainPlayerController, *mainRigidbody, forceAmount);
}

// ---- Turbo ----

void railSystem::inputChangeTurboState(bool state)
{
    if (railSystemActive && turboEnabled) enableOrDisableTurbo(state);
}

void railSystem::enableOrDisableTurbo(bool state)
{
    modeSteps::switchTurbo({turboActive, canUseTurboPausedState, useEventUseTurbo, eventOnStarTurbo, eventOnEndTurbo},
                           state);
}

void railSystem::setCanUseTurboPausedState(bool state)
{
    if (!state && turboActive) enableOrDisableTurbo(false);
    canUseTurboPausedState = state;
}

// ---- The glides ----

void railSystem::adjustPlayerToRailOnStart(Vec3 targetPosition)
{
    // An upright turn left over from the last ride would work against the slide's own turning of
    // the body.
    stopResetPlayerRotationCoroutine();
    restart(adjustPlayerToRailCoroutine, placeOnRail(targetPosition));
}

Routine railSystem::placeOnRail(Vec3 targetPosition)
{
    adjustingPlayerToRail = true;
    Transform& body = *playerTransform;
    const float duration =
        glides::durationFor(Vec3::distance(body.position(), targetPosition), adjustPlayerToRailSpeed);
    float t = 0;
    float timer = 0;
    bool reached = false;
    // `t` grows while each step starts from the place already reached, so the body covers a rising
    // share of what is left. The time limit ends the glide even when arrival is not measured, as
    // the slide would otherwise wait for good.
    while (!reached) {
        t += glides::stepOf(duration);
        body.setPosition(Vec3::slerp(body.position(), targetPosition, t));
        timer += Time::delta();
        reached = Vec3::distance(body.position(), targetPosition) < glides::arrivalDistance ||
                  timer > duration + glides::patience;
        co_await Wait::physicsStep();
    }
    adjustingPlayerToRail = false;
}

void railSystem::checkResetPlayerRotation()
{
    if (playerTransform->up() != mainPlayerController->getCurrentNormal())
        restart(resetPlayerRotationCoroutine,
                turnUpright(playerTransform, mainPlayerController->getCurrentNormal(), resetPlayerRotationSpeed));
}

void railSystem::stopAdjustPlayerToRailOnStartCoroutine()
{
    stopRoutine(adjustPlayerToRailCoroutine);
    // A stopped routine does not reach its own last line, so the flag is cleared here; left set,
    // it would report a glide that no longer runs.
    adjustingPlayerToRail = false;
}

void railSystem::stopResetPlayerRotationCoroutine()
{
    stopRoutine(resetPlayerRotationCoroutine);
}

}
