// Starting and ending the climb, jumping off, pushes from outside, the turns after it, and the view's changes.
#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "character/ik/headTrack.h"
#include "movement/free_climbing/climbDetectionCollisionSystem.h"
#include "movement/free_climbing/freeClimbSystem.h"
#include "movement/free_climbing/freeClimbZoneSystem.h"
#include "movement/internal/modeSteps.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/internal/glides.h"

namespace Torvane {

namespace {

/// Seconds of the turn away from the wall after a jump, at a speed of 1.
constexpr float jumpTurnDuration = 0.5f;
/// Seconds of the turns upright after the climb, before their speed factor, and how long each may take at most.
constexpr float playerUprightDuration = 1.5f;
constexpr float playerUprightPatience = 2.5f;
constexpr float cameraUprightDuration = 1;
constexpr float cameraUprightPatience = 2;
constexpr float uprightArrivalDegrees = 0.01f;
/// The value of `lastClimbNormalValue` that holds no direction.
constexpr Vec3 noClimbNormal{-1, -1, -1};

}

/// A turn of the body steps with the physics, where the transform of an interpolated body is its simulated pose;
/// the camera rig's turns step with the frames.
Wait freeClimbSystem::stepFor(const Transform& turned) const
{
    return &turned == playerTransform.get() ? Wait::physicsStep() : Wait::nextFrame();
}

void freeClimbSystem::onStart()
{
    // Keeps the designer's setting, which setClimbEnabledState() without an argument goes back to.
    originalClimbEnabled = climbEnabled;
    externalControlleBehaviorActiveAnimatorID = Animator::stringToHash(externalControlleBehaviorActiveAnimatorName);
    actionIDAnimatorID = Animator::stringToHash(actionIDAnimatorName);
    horizontalAnimatorID = Animator::stringToHash(horizontalAnimatorName);
    verticalAnimatorID = Animator::stringToHash(verticalAnimatorName);
    freeClimbAnimatorID = Animator::stringToHash(freeClimbAnimatorName);
}

void freeClimbSystem::setCurrentPlayerActionSystemCustomActionCategoryID()
{
    applyActionCategory(*mainPlayerController);
}

Vec3 freeClimbSystem::getCurrentNormal() const
{
    return mainPlayerController->getCurrentNormal();
}

// ---- Starting and ending ----

void freeClimbSystem::setClimbActiveState(bool state)
{
    // A disabled climb can neither start nor end here, so whoever disables it has to end it first.
    // A pause blocks only the start; a running climb can still end while paused.
    if (!climbEnabled || state == climbActive || (state && climbPaused)) return;
    playerController& controller = *mainPlayerController;
    Animator& animator = *mainAnimator;

    climbActive = state;
    controller.setAddExtraRotationPausedState(state);
    controller.setExternalControlBehaviorForAirTypeActiveState(state);
    controller.setFreeClimbActiveState(state);
    setBehaviorCurrentlyActiveState(state);
    setCurrentPlayerActionSystemCustomActionCategoryID();
    // Read before the branches below change the ground state; setClimbPoseAndWeapons() uses it to
    // choose between the hang from the ground and the hang from the air.
    const bool wasOnGround = controller.playerOnGround;

    if (state) {
        modeSteps::leaveGround(controller, true);
        controller.setPlayerVelocityToZero();
    } else {
        controller.setCheckOnGroungPausedState(false);
        controller.setPlayerOnGroundState(false);
        controller.playerOnGroundAnimatorStateOnOverrideOnGroundWithTime = true;
        controller.disableOverrideOnGroundAnimatorValue();
        controller.pauseResetAnimatorStateFOrGroundAnimator = true;
        // Off the wall in the air, the animator's ground value is left to the controller's own landing.
        if (jumpInputUsed) {
            // A jump is tested first, so that leaving the wall close above a floor still counts as
            // being in the air.
            controller.setOnGroundAnimatorIDValue(false);
        } else if (controller.currentSurfaceBelowPlayer || stopClimbToWalkOnSurfaceActive) {
            controller.setPlayerOnGroundState(true);
            controller.setOnGroundAnimatorIDValue(true);
        }
        // Holds for a single ending; left set, it would put the player on the ground at the end of
        // a later climb too.
        stopClimbToWalkOnSurfaceActive = false;
    }

    controller.setFootStepManagerState(state);
    if (showDebugPrint) Log::info("Climb active state {}", state ? "True" : "False");
    // Refreshed before the pose, the events, the turns and the camera state below, which all
    // depend on the view at this moment.
    isFirstPersonActive = controller.firstPersonActive;

    setClimbPoseAndWeapons(state, wasOnGround);

    if (mainHeadTrack) mainHeadTrack->setHeadTrackSmoothPauseState(climbActive);
    controller.setLastTimeFalling();
    mainPlayerCamera->stopShakeCamera();
    controller.setPauseCameraShakeFromGravityActiveState(state);

    // A jump is left out because setJumpActive() starts its own turn, away from the wall. A
    // character already upright needs none, and then the camera is not turned either.
    if (!state && !jumpInputUsed && playerTransform->up() != controller.getCurrentNormal()) {
        // The climb-up action in third person stands the character up itself.
        if (!(climbingOnTopInProcess && !isFirstPersonActive)) resetPlayerRotation();
        if (rotateCameraToPlayerRotationOnClimbActiveEnabled) resetCameraRotation();
    }

    // Cleared only now, since the choice of the turn above still reads it.
    climbingOnTopInProcess = false;
    if (useCameraOffsetOnClimbActiveEnabled) {
        mainPlayerCamera->setCameraPositionOffsetActiveState(state, cameraOffsetOnClimbActive,
                                                             cameraOffsetOnClimbActiveLerpSpeed);
        mainPlayerCamera->setUpdatePlayerCameraPositionOnFixedUpdateActiveState(state);
    }
    if (setNewCameraStateOnThirdPerson && !isFirstPersonActive)
        modeSteps::switchCameraState(*mainPlayerCamera, state, newCameraStateOnThirdPerson, previousCameraState);

    // Has to stay set until here: both the ground state and the upright turn above depend on it.
    jumpInputUsed = false;
    surfaceFoundOnSide = false;
    surfaceFoundOnCloseSide = false;
    // Forgets the direction of the last wall, so that nothing is carried over between climbs.
    lastClimbNormalValue = noClimbNormal;

    if (state) {
        eventOnClimbStateActive();
        eventOnRegularClimbSpeed();
    } else {
        eventOnStopClimbStateActive();
        // Turbo does not outlast the climb; the air speed goes back to 1 with it.
        if (turboActive) {
            controller.setCurrentAirSpeedValue(1);
            turboActive = false;
        }
        controller.setOriginalAirIDValue();
        // What this climb measured must not end the next one the moment it starts.
        lastTimeMinAngleOnSurfaceReached = 0;
        lastTimeMaxAngleOnSurfaceReached = 0;
        lastTimeSurfaceNotFound = 0;
    }

    upperBodySurfaceDetected = false;
    lowerBodySurfaceDetected = false;
    surfaceDetectedAbovePlayer = false;
    surfafeDetectedBelowPlayer = false;
    // Set at the end as well as at the start, so it holds the time of the last change.
    // updateCheckCameraViewState() also renews it.
    lastTimeClimbActive = Time::now();
    resetAnimatorIDValue = state;
    // The request to climb the next surface found is used up by this change of state.
    if (activateClimbStateOnNextSurfaceDetectedActive) setActivateClimbStateOnNextSurfaceDetectedActiveState(false);

    takeOrLeaveSurfaceParent(state);

    endSlideDown();

    // On a start exactly one of the two flags is set, so updateCheckCameraViewState() does not
    // take the view the climb began in for a change of view. After the end both are false.
    firstPersonChecked = state && isFirstPersonActive;
    thirdPersonChecked = state && !isFirstPersonActive;
    controller.pausePlayerRotateToCameraDirectionOnFirstPersonActive = firstPersonChecked;

    // Comes last, when takeOrLeaveSurfaceParent() has already given the probe its parent and the
    // character's own state is settled.
    if (!useRaycastDetectionToClimb) mainClimbDetectionCollisionSystem->enableOrDisableClimbDetection(state);
}

/// The action the body takes the climb up with, or leaves it by, and the weapons put away or given back.
void freeClimbSystem::setClimbPoseAndWeapons(bool state, bool wasOnGround)
{
    if (state) {
        checkEventsOnStateChange(true);
        if (!isFirstPersonActive) {
            bool airActionSet = false;
            // Grabbing from the air picks the air action if its check is on, and grabbing from the
            // ground picks the ground action likewise. With the matching check off, the plain
            // actionID is used, so one of the three is set in third person.
            if (!wasOnGround && checkIfClimbHangOnAirForAction) {
                mainAnimator->setInteger(actionIDAnimatorID, freeClimbHangFromAirActionID);
                airActionSet = true;
            }
            if (wasOnGround && checkIfClimbHangOnGroundForAction)
                mainAnimator->setInteger(actionIDAnimatorID, freeClimbHangFromGroundActionID);
            else if (!airActionSet)
                mainAnimator->setInteger(actionIDAnimatorID, actionID);
        }
        mainAnimator->setBool(externalControlleBehaviorActiveAnimatorID, true);
        mainPlayerController->setJumpsAmountValue(0);
        // With this setting on, the weapon is put away for the climb. In first person it is left
        // as it is.
        if (!isFirstPersonActive && keepWeapons) {
            playerWeaponsManager& weapons = *mainPlayerWeaponsManager;
            // Asked before the weapon is put away, since the answer is needed after the climb.
            carryingWeaponsPreviously = weapons.isPlayerCarringWeapon();
            if (carryingWeaponsPreviously) weapons.checkIfDisableCurrentWeapon();
            weapons.setGeneralWeaponsInputActiveState(false);
        }
    } else {
        checkEventsOnStateChange(false);
        // In both views: a climb that ends in first person would otherwise leave the body in its climbing pose for
        // the next time the view goes back to third person.
        mainAnimator->setBool(externalControlleBehaviorActiveAnimatorID, false);
        mainAnimator->setInteger(actionIDAnimatorID, 0);
        // Does not ask for the view, because it may have changed since the start; otherwise a
        // climb begun in third person and ended in first would leave the weapon input off.
        if (keepWeapons) mainPlayerWeaponsManager->setGeneralWeaponsInputActiveState(true);
        // The flag outlives the climb only when a carried weapon is to be drawn again.
        if (carryingWeaponsPreviously && !drawWeaponsIfCarriedPreviously) carryingWeaponsPreviously = false;
    }
}

/// A climbing zone that moves carries the climber along as its child, from the grab to the end of the climb.
void freeClimbSystem::takeOrLeaveSurfaceParent(bool state)
{
    if (state) {
        // Movement input is held back from the moment of the grab, while the body is still being
        // fitted to the surface.
        movementInputPausedActive = true;
        positionToAdjustPlayerToSurfaceCollision = Vec3::zero;
        if (!useRaycastDetectionToClimb) adjustingPlayerToSurfaceCollisionDetection = true;
        lastTimeCollisionDetectionWithSurfaceNotFound = 0;

        RaycastHit surface;
        // The ray starts one metre up along the body's own up axis, so it meets the wall in front
        // of the body rather than at its feet, even when the body is tilted.
        const Vec3 origin = playerTransform->position() + playerTransform->up();
        if (Physics::raycast(origin, playerTransform->forward(), surface, raycastDistance, raycastLayermask)) {
            const Ref<freeClimbZoneSystem> zone = surface.collider->getComponent<freeClimbZoneSystem>();
            // A zone without a parent transform is climbed like a fixed wall, even if it asks to
            // carry the player.
            if (zone && zone->setPlayerAsChild && zone->playerParentTransform) {
                mainPlayerController->setPlayerAndCameraParent(zone->playerParentTransform);
                if (!useRaycastDetectionToClimb)
                    mainClimbDetectionCollisionSystem->setNewParent(zone->playerParentTransform);
                // Remembered so that the end of the climb detaches only what this climb attached.
                // A parent set by something else is left in place when no zone was taken.
                playerParentAssigned = true;
            }
        }
    } else {
        if (playerParentAssigned) {
            mainPlayerController->setPlayerAndCameraParent(nullptr);
            if (!useRaycastDetectionToClimb) mainClimbDetectionCollisionSystem->setNewParent(nullptr);
        }
        playerParentAssigned = false;
        movementInputDisabledOnSurface = false;
    }
}

void freeClimbSystem::endSlideDown()
{
    // Without a slide to end, the idle pose is not touched.
    if (slidingDownActive || activateAutoSlideDownOnSurface) {
        slidingDownActive = false;
        activateAutoSlideDownOnSurface = false;
        currentIDValue = -1;
        mainPlayerController->setCurrentIdleIDValue(0);
        mainPlayerController->updateIdleIDOnAnimator();
    }
}

void freeClimbSystem::stopClimbAndDetectState()
{
    setClimbActiveState(false);
    // A climb asked for by input takes its surface detection down with it, so the wall still in
    // front does not start it again. Otherwise detection goes on.
    if (climbStateActivatedByInput) setCheckIfDetectClimbActiveState(false);
}

void freeClimbSystem::checkEventsOnStateChange(bool state)
{
    // The view at the moment of the call decides. A climb begun in third person and ended in first
    // fires the third person start event and the first person end event, each if its own setting
    // is on.
    if (isFirstPersonActive) {
        if (useEventsOnFirstPerson) (state ? eventOnStartFirstPerson : eventOnEndFirstPerson)();
    } else if (useEventsOnThirdPerson) {
        (state ? eventOnStartThirdPerson : eventOnEndThirdPerson)();
    }
}

void freeClimbSystem::checkEventsOnTurbo(bool state)
{
    if (useEventOnTurbo) (state ? eventOnStartTurbo : eventOnEndTurbo)();
}

// ---- Switches ----

void freeClimbSystem::setExternalForceEnabledState(bool state)
{
    setClimbEnabledState(state);
}

void freeClimbSystem::setClimbEnabledState(bool state)
{
    // The climb must end before the flag falls, because setClimbActiveState() returns at once when
    // climbing is disabled and the character would stay on the wall.
    if (!state) stopClimbAndDetectState();
    climbEnabled = state;
}

void freeClimbSystem::setClimbEnabledState()
{
    setClimbEnabledState(originalClimbEnabled);
}

void freeClimbSystem::setOriginalClimbEnabledState()
{
    // Detection is switched off only if a climb is running; one that is merely looking for a
    // surface keeps looking if climbing stays enabled.
    if (climbActive) setCheckIfDetectClimbActiveState(false);
    setClimbEnabledState();
}

void freeClimbSystem::setClimbPausedState(bool state)
{
    // Lifting the pause does not resume the climb that it ended; it only allows a new start.
    if (state && climbActive) stopClimbAndDetectState();
    climbPaused = state;
}

void freeClimbSystem::stopClimbFromDamageReceived()
{
    if (disableClimbStateOnDamageReceivedEnabled && climbActive) stopClimbAndDetectState();
}

// ---- Jumps and pushes ----

void freeClimbSystem::setJumpActive(Vec3 newImpulseOnJumpAmount)
{
    if (!climbActive) return;

    // Set before the climb ends, because setClimbActiveState() reads it to keep the player off the
    // ground and to skip the upright turn, and then clears it.
    jumpInputUsed = true;
    setClimbActiveState(false);
    // The impulse follows the body's axes, and x is not used. With the body facing the wall, (0,
    // 5, -3) pushes 5 along its up and 3 back, away from the wall.
    const Vec3 force =
        playerTransform->up() * newImpulseOnJumpAmount.y + playerTransform->forward() * newImpulseOnJumpAmount.z;
    // Pushed only after the climb has ended, since the climb's start and end both set the
    // controller's movement state.
    mainPlayerController->useJumpPlatform(force, ForceMode::impulse);
    if (climbStateActivatedByInput) setCheckIfDetectClimbActiveState(false);

    // Started after the end of the climb, which has refreshed the view that decides whether the
    // body or the camera turns.
    rotateCharacterOnJump();
    if (rotateCameraToPlayerRotationOnClimbActiveEnabled) resetCameraRotation();
}

void freeClimbSystem::setClimbImpulseForce(Vec3 forceAmount, bool /*useCameraDirection*/)
{
    Vec3 change = forceAmount;
    // With a limit set, the amount is a velocity to reach, and the push is the clamped difference.
    // For 10 m/s forward, a body at 4 m/s and a limit of 5, the difference of 6 is cut to 5. With
    // a limit of zero or less the amount itself is the change.
    if (maxVelocityChangeSlide > 0)
        change = Vec3::clampLength(forceAmount - mainRigidbody->velocity(), maxVelocityChangeSlide);
    velocityChange = change;
    modeSteps::push(*mainPlayerController, *mainRigidbody, change);
}

// ---- The turns ----

void freeClimbSystem::rotateCharacterOnJump()
{
    restart(rotateCharacterOnJumpCoroutine, turnOnJump());
}

Routine freeClimbSystem::turnOnJump()
{
    // In first person the view turns, and the body follows it by itself.
    Transform& turned = isFirstPersonActive ? *playerCameraTransform : *playerTransform;
    const float speed = isFirstPersonActive ? jumpRotationSpeedFirstPerson : jumpRotationSpeedThirdPerson;
    // A higher speed shortens the turn: a speed of 5 gives 0.1 s. A speed of zero or less gives a
    // duration of zero instead of a division by zero.
    const float duration = speed > 0 ? jumpTurnDuration / speed : 0;
    const Vec3 gravityNormal = getCurrentNormal();
    // Both cases face away from the wall. An upright body simply looks backwards. A tilted one
    // gets a level direction from gravity's up and its right axis; the order of the operands is
    // the reverse of the one in turnUpright(), which is why this points backwards and that one
    // forwards.
    const Quat target = playerTransform->up() == gravityNormal
                            ? Quat::lookRotation(-turned.forward(), turned.up())
                            : Quat::lookRotation(Vec3::cross(gravityNormal, playerTransform->right()), gravityNormal);
    float t = 0;
    float timer = 0;
    bool reached = false;
    while (!reached) {
        t += glides::stepOf(duration);
        // Each step starts from the rotation reached so far while t keeps growing, so the turn
        // closes in faster than evenly. With steps of 0.2, 0.8 of the angle is left after the
        // first step and 0.8 * 0.6 = 0.48 after the second.
        turned.setRotation(Quat::lerp(turned.rotation(), target, t));
        timer += Time::delta();
        // The time limit ends the loop even when something else keeps turning the same transform
        // and the target is never reached.
        reached =
            Quat::angle(turned.rotation(), target) < glides::arrivalDegrees || timer > duration + glides::patience;
        co_await stepFor(turned);
    }
}

void freeClimbSystem::resetPlayerRotation()
{
    if (showDebugPrint) Log::info("reset player rotation");
    // The speed divides the duration but not the patience: at 3 the turn is planned for 0.5 s and
    // may still take 2.5 s at most.
    restart(resetPlayerRotationCoroutine,
            turnUpright(playerTransform, playerUprightDuration / resetPlayerRotationSpeed, playerUprightPatience));
}

void freeClimbSystem::resetCameraRotation()
{
    if (showDebugPrint) Log::info("reset camera rotation");
    // Uses the player's rotation speed too, so one setting paces both turns; the camera has its
    // own shorter duration and patience.
    restart(
        resetCameraRotationCoroutine,
        turnUpright(playerCameraTransform, cameraUprightDuration / resetPlayerRotationSpeed, cameraUprightPatience));
}

Routine freeClimbSystem::turnUpright(Ref<Transform> turned, float duration, float patience)
{
    // Upright against gravity, about the turned object's own right axis, so that its heading stays.
    const Vec3 gravityNormal = getCurrentNormal();
    // Worked out once at the start, so a later change of gravity or heading does not move the
    // target of a running turn.
    const Quat target = Quat::lookRotation(Vec3::cross(turned->right(), gravityNormal), gravityNormal);
    float t = 0;
    float timer = 0;
    bool reached = false;
    while (!reached) {
        t += glides::stepOf(duration);
        turned->setRotation(Quat::slerp(turned->rotation(), target, t));
        timer += Time::delta();
        // When patience runs out, the turn stops where it is and does not jump to the target.
        reached = Quat::angle(turned->rotation(), target) < uprightArrivalDegrees || timer > patience;
        co_await stepFor(*turned);
    }
}

void freeClimbSystem::stopRotateCharacterOnJumpCoroutine()
{
    // Stopping leaves the rotation as the last step set it; neither the target nor the starting
    // rotation is applied.
    stopRoutine(rotateCharacterOnJumpCoroutine);
}

void freeClimbSystem::stopResetPlayerRotationCoroutine()
{
    stopRoutine(resetPlayerRotationCoroutine);
}

void freeClimbSystem::stopResetCameraRotationCoroutine()
{
    stopRoutine(resetCameraRotationCoroutine);
}

// ---- The view ----

void freeClimbSystem::updateCheckCameraViewState()
{
    playerController& controller = *mainPlayerController;
    isFirstPersonActive = controller.firstPersonActive;
    if (isFirstPersonActive) {
        // The flags make this act once per change of view, so it can be called repeatedly: while
        // the view stays the same, it returns here or at the matching test for third person.
        if (firstPersonChecked) return;
        controller.pausePlayerRotateToCameraDirectionOnFirstPersonActive = true;
        firstPersonChecked = true;
        thirdPersonChecked = false;
        return;
    }

    if (thirdPersonChecked) return;
    controller.pausePlayerRotateToCameraDirectionOnFirstPersonActive = false;
    // Only a return from first person needs the climbing pose set up again; a climb that began in
    // third person got it at its start.
    if (firstPersonChecked) {
        controller.setOnGroundState(false);
        controller.setOnGroundAnimatorIDValueWithoutCheck(false);
        controller.setFootStepManagerState(true);
        mainAnimator->play(freeClimbAnimatorID);
        mainAnimator->setBool(externalControlleBehaviorActiveAnimatorID, true);
        // Restarts the climb's timing, as setClimbActiveState() does, because the pose has just
        // been entered anew.
        lastTimeClimbActive = Time::now();
        resetAnimatorIDValue = true;
    }
    thirdPersonChecked = true;
    firstPersonChecked = false;
}

}
