/*
 * Runs sliding in two stages: detection, which registers this behaviour with the controller, and
 * the slide itself, which starts once a downward probe finds ground. Starts and ends go through
 * setSlideActiveState, which switches ground state, view, weapons and gravity in pairs, so a
 * change to the start half usually needs its counterpart at the end. While sliding, updateSlide
 * turns the input into a speed and a probe point and moves the body there itself. Turning
 * detection off for good also ends the slide, whereas ending the slide leaves detection on.
 */
#include "movement/modes/slideSystem.h"

#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "character/ik/headTrack.h"
#include "grab_gravity/gravity/gravitySystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

namespace {

/// Seconds after a slide starts or ends before the detection probe may start another.
constexpr float slideRestartDelay = 1;
/// Seconds after the start before the animator's action id is cleared, once its state has been entered.
constexpr float actionIDHoldTime = 0.3f;
/// Metres above the feet where the two probes start.
constexpr float detectionProbeHeight = 1;
constexpr float slideProbeHeight = 2;
/// m/s under which a slide that has lost its slope comes to an end.
constexpr float stoppedSpeed = 0.5f;
/// Seconds that gravity takes to turn back after a sticking slide.
constexpr float gravityResetSpeed = 2;

}

void slideSystem::onStart()
{
    // The starting values of this and the gravity setting are kept so that later calls can restore
    // them after changes in play.
    originalSlideEnabled = slideEnabled;
    externalControlleBehaviorActiveAnimatorID = Animator::stringToHash(externalControlleBehaviorActiveAnimatorName);
    actionIDAnimatorID = Animator::stringToHash(actionIDAnimatorName);
    horizontalAnimatorID = Animator::stringToHash(horizontalAnimatorName);
    originalResetGravityDirectionOnSlideExitEnabled = resetGravityDirectionOnSlideExitEnabled;
}

// ---- Detection ----

void slideSystem::setCheckIfDetectSlideActiveState(bool state, bool slideActivatedBySlideZoneValue)
{
    playerController& controller = *mainPlayerController;
    if (controller.useExternalControllerBehaviorPaused) return;

    if (state) {
        currentSlideZonesAmountDetected++;
    } else {
        // Overlapping zones are counted: entering two gives 1, then 2; leaving one gives 1 and
        // returns below; leaving the other gives 0 and detection goes off. The floor keeps an
        // unmatched off call from driving the count negative.
        currentSlideZonesAmountDetected = Math::max(currentSlideZonesAmountDetected - 1, 0);
        if (currentSlideZonesAmountDetected > 0) {
            if (showDebugPrint) Log::info("Still inside {} slide zones", currentSlideZonesAmountDetected);
            return;
        }
    }
    // A further zone entered while detection is on raises the count and nothing else;
    // slideActivatedBySlideZone stays as the first call set it.
    if (state == checkIfDetectSlideActive) return;

    if (state) {
        if (!makeWayToStart(controller)) {
            // Detection did not start, so the entry just counted is dropped and the next one
            // begins from zero.
            currentSlideZonesAmountDetected = 0;
            return;
        }
        slideActivatedBySlideZone = slideActivatedBySlideZoneValue;
        checkIfDetectSlideActive = true;
        controller.setExternalControllerBehavior(this);
    } else {
        slideActivatedBySlideZone = slideActivatedBySlideZoneValue;
        checkIfDetectSlideActive = false;
        // Another behaviour may have become the controller's current one in the meantime; it is
        // left in place.
        const Ref<externalControllerBehavior> current = controller.currentExternalControllerBehavior;
        if (!current || current == this) controller.setExternalControllerBehavior(nullptr);
    }
    if (showDebugPrint) Log::info("Slide detection {}", state ? "on" : "off");

    controller.setFallDamageCheckPausedState(state);
    if (!checkIfDetectSlideActive) setSlideActiveState(false);
}

void slideSystem::enableCheckIfDetectSlideActiveStateExternally()
{
    if (!manualSlideCanBeEnabled || checkIfDetectSlideActive || slideActivatedBySlideZone) return;
    setCheckIfDetectSlideActiveState(true, false);
    manualSlideActive = true;
}

void slideSystem::disableCheckIfDetectSlideActiveStateExternally()
{
    if (!checkIfDetectSlideActive || slideActivatedBySlideZone) return;
    setCheckIfDetectSlideActiveState(false, false);
    manualSlideActive = false;
}

// ---- The slide ----

void slideSystem::setSlideActiveState(bool state)
{
    // Repeated calls do nothing, and while slideEnabled is off neither a start nor an end gets
    // through.
    if (!slideEnabled || state == slideActive) return;
    playerController& controller = *mainPlayerController;
    playerCamera& camera = *mainPlayerCamera;

    slideActive = state;
    setBehaviorCurrentlyActiveState(state);
    setCurrentPlayerActionSystemCustomActionCategoryID();
    controller.setAddExtraRotationPausedState(state);
    controller.setExternalControlBehaviorForAirTypeActiveState(state);
    if (showDebugPrint) Log::info("Slide {}", state ? "started" : "ended");

    if (state) {
        controller.playerOnGround = false;
        controller.setCheckOnGroungPausedState(true);
        controller.playerOnGroundAnimatorStateOnOverrideOnGroundWithTime = false;
        controller.overrideOnGroundAnimatorValue(0);
        controller.playerOnGroundAnimatorStateOnOverrideOnGround = false;
        controller.setOnGroundAnimatorIDValue(false);
    } else {
        controller.setCheckOnGroungPausedState(false);
        controller.playerOnGround = false;
        controller.playerOnGroundAnimatorStateOnOverrideOnGroundWithTime = true;
        controller.disableOverrideOnGroundAnimatorValue();
        controller.pauseResetAnimatorStateFOrGroundAnimator = true;
        // He leaves the slide as airborne, then counts as grounded at once if there is a surface
        // below him. After a jump that step is skipped, or the take-off would begin with him
        // marked as standing.
        if (jumpInputUsed) {
            controller.setOnGroundAnimatorIDValue(false);
        } else if (controller.currentSurfaceBelowPlayer) {
            controller.playerOnGround = true;
            controller.setOnGroundAnimatorIDValue(true);
        }
    }

    controller.setFootStepManagerState(state);
    // Both view methods and the camera state below branch on this, so it is read before them, at
    // the start and again at the end.
    isFirstPersonActive = controller.firstPersonActive;
    if (state)
        startSlideView();
    else
        endSlideView();

    camera.setPausePlayerCameraViewChangeState(slideActive);
    controller.setLastTimeFalling();
    if (mainHeadTrack) mainHeadTrack->setHeadTrackSmoothPauseState(slideActive);

    if (setNewCameraStateOnThirdPerson && !isFirstPersonActive) {
        if (state) {
            previousCameraState = camera.getCurrentStateName();
            camera.setCameraStateOnlyOnThirdPerson(newCameraStateOnThirdPerson);
        } else if (!previousCameraState.empty()) {
            // No switch is needed when the slide's camera state was already in use. The saved name
            // is cleared either way, as an empty one means that nothing is to be restored.
            if (previousCameraState != newCameraStateOnThirdPerson)
                camera.setCameraStateOnlyOnThirdPerson(previousCameraState);
            previousCameraState.clear();
        }
    }

    if (state) {
        if (mainGravitySystem) originalNormal = mainGravitySystem->getCurrentNormal();
    } else {
        checkResetGravityDirection();
    }

    camera.stopShakeCamera();
    // Stamped at the end as well as the start: the start time serves the animator reset and the
    // manual time limit, the end time holds off checkSlideStart.
    lastTimeSlideActive = Time::now();
    targetRotation = 0;
    // Closes a run that was still on when the slide ended. With both flags cleared, the first full
    // step of the next slide reports running or not running afresh.
    if (runStartEventActive && useEventtsOnRunSlideStateChange) eventOnStopRunOnSlide();
    runStartEventActive = false;
    runStopEventActive = false;
    canUseRunPaused = false;

    // This needs manualSlideActive and jumpInputUsed as they were during the slide, so
    // setJumpActive clears the first after this call, and the second is cleared last.
    if (!state && manualSlideActive && jumpInputUsed && controller.running) controller.forceStopRun();
    jumpInputUsed = false;
}

void slideSystem::startSlideView()
{
    playerController& controller = *mainPlayerController;
    playerCamera& camera = *mainPlayerCamera;
    if (isFirstPersonActive) {
        if (useEventsOnFirstPerson) eventOnStartFirstPerson();
    } else {
        if (useEventsOnThirdPerson) eventOnStartThirdPerson();
        const bool standing =
            manualSlideActive ? useSlideStandingActionIDOnManualSlide : useSlideStandingActionIDOnTriggerSlide;
        if (mainAnimator) {
            mainAnimator->setInteger(actionIDAnimatorID, standing ? slideStandingActionID : actionID);
            mainAnimator->setBool(externalControlleBehaviorActiveAnimatorID, true);
        }
    }
    controller.jumpsAmount = 0;
    camera.changeCameraViewEnabled = false;

    if (!isFirstPersonActive && keepWeapons && mainPlayerWeaponsManager) {
        playerWeaponsManager& weapons = *mainPlayerWeaponsManager;
        carryingWeaponsPreviously = weapons.isPlayerCarringWeapon();
        weapons.checkIfDisableCurrentWeapon();
        weapons.generalWeaponsInputActive = false;
    }
    if (!isFirstPersonActive && setNewAimWeaponCameraState) {
        // Saved only while nothing is held, so that the slide's own state name cannot replace the
        // one to return to.
        if (defaultThirdPersonStateName.empty()) defaultThirdPersonStateName = camera.getDefaultThirdPersonStateName();
        camera.setDefaultThirdPersonStateName(newCameraState);
        camera.useCustomThirdPersonAimActivePaused = true;
        camera.setUseCustomThirdPersonAimActiveState(true, customDefaultThirdPersonAimRightStateName,
                                                     customDefaultThirdPersonAimLeftStateName);
    }
    // Asks updateSlide to set the action id back to 0 after actionIDHoldTime.
    resetAnimatorIDValue = true;
}

void slideSystem::endSlideView()
{
    playerCamera& camera = *mainPlayerCamera;
    if (isFirstPersonActive) {
        if (useEventsOnFirstPerson) eventOnEndFirstPerson();
    } else {
        if (useEventsOnThirdPerson) eventOnEndThirdPerson();
        if (mainAnimator) {
            mainAnimator->setBool(externalControlleBehaviorActiveAnimatorID, false);
            mainAnimator->setInteger(actionIDAnimatorID, 0);
        }
    }
    camera.setOriginalchangeCameraViewEnabledValue();
    // Weapon input comes back whichever view is active, but no weapon is drawn again here.
    if (keepWeapons && mainPlayerWeaponsManager) mainPlayerWeaponsManager->generalWeaponsInputActive = true;
    if (setNewAimWeaponCameraState) {
        if (!defaultThirdPersonStateName.empty()) {
            camera.setDefaultThirdPersonStateName(defaultThirdPersonStateName);
            defaultThirdPersonStateName.clear();
        }
        camera.useCustomThirdPersonAimActivePaused = false;
        camera.setUseCustomThirdPersonAimActiveState(false, "", "");
    }
    resetAnimatorIDValue = false;
}

void slideSystem::setCurrentPlayerActionSystemCustomActionCategoryID()
{
    applyActionCategory(*mainPlayerController);
}

void slideSystem::stopSlide()
{
    // mainSlideTransform is empty until updateSlide has run once, hence the fallback to the
    // character's own axes.
    const Ref<Transform> direction = mainSlideTransform ? mainSlideTransform : playerTransform;
    setSlideActiveState(false);
    setSlideImpulseForce(direction->forward() * endOfSurfaceImpulse.z + direction->up() * endOfSurfaceImpulse.y, false);
    currentSurfaceNormal = Vec3();
}

void slideSystem::setJumpActive(Vec3 impulse)
{
    if (!slideActive) return;
    // Set before the slide ends, because setSlideActiveState reads it to keep him off the ground
    // and then clears it.
    jumpInputUsed = true;
    setSlideActiveState(false);
    mainPlayerController->useJumpPlatform(playerTransform->up() * impulse.y + playerTransform->forward() * impulse.z,
                                          ForceMode::impulse);
    // A slide by hand has no zone exit to switch detection off, so the jump does it. In a zone
    // detection stays on, and he can slide again after slideRestartDelay.
    if (!slideActivatedBySlideZone) {
        setCheckIfDetectSlideActiveState(false, false);
        manualSlideActive = false;
    }
}

void slideSystem::setSlideImpulseForce(Vec3 force, bool /*useCameraDirection*/)
{
    Rigidbody& body = *mainRigidbody;
    velocityChange = force;
    // With a limit set, the force acts as a target velocity: asked for 8 m/s while moving at 5 the
    // same way, a limit of 2 cuts the change of 3 to 2, giving 7. Without a limit the full 8 is
    // added, giving 13.
    if (maxVelocityChangeSlide > 0) velocityChange = Vec3::clampLength(force - body.velocity(), maxVelocityChangeSlide);
    mainPlayerController->setVelocityChangeValue(velocityChange);
    body.addForce(velocityChange, ForceMode::velocityChange);
}

// ---- Settings in play ----

void slideSystem::setAdhereToSurfacesActiveState(bool state)
{
    if (!adhereToSurfacesEnabled) return;
    if (state && !adhereToSurfacesActive && mainGravitySystem) originalNormal = mainGravitySystem->getCurrentNormal();
    // The slide has to stop while adhereToSurfacesActive is still true, because
    // checkResetGravityDirection returns early once it is false and gravity would not turn back.
    if (!state && disableSlideWhenDisablingAdhereState) stopSlide();
    adhereToSurfacesActive = state;
}

void slideSystem::setSlideEnabledState(bool state)
{
    // The slide ends before the flag drops; in the other order setSlideActiveState would refuse
    // the call and leave the slide running.
    if (!state && slideActive) setSlideActiveState(false);
    slideEnabled = state;
}

void slideSystem::setSliderEnabledState()
{
    setSlideEnabledState(originalSlideEnabled);
}

void slideSystem::setOriginalSliderEnabledState()
{
    if (slideActive) setCheckIfDetectSlideActiveState(false, false);
    setSlideEnabledState(originalSlideEnabled);
}

void slideSystem::setCurrentSlideTransform(Ref<Transform> slideTransform)
{
    // Leaving one of two overlapping zones must not erase the direction while the other still
    // holds him, so an empty transform is ignored until the count is zero.
    if (!slideTransform && currentSlideZonesAmountDetected > 0 && slideActivatedBySlideZone) return;
    currentSlideTransform = slideTransform;
}

// ---- Each physics step ----

void slideSystem::updateControllerBehavior()
{
    // The step that starts a slide does not move him yet; the movement begins with the next one.
    if (slideActive)
        updateSlide();
    else
        checkSlideStart();
}

void slideSystem::checkSlideStart()
{
    const playerController& controller = *mainPlayerController;
    if (!checkIfDetectSlideActive || !slideEnabled || !sliderCanBeUsed) return;
    if (controller.useFirstPersonPhysicsInThirdPersonActive || controller.pauseAllPlayerDownForces ||
        controller.ignoreExternalActionsActiveState)
        return;
    if (Time::now() <= lastTimeSlideActive + slideRestartDelay) return;

    const Vec3 up = playerTransform->up();
    if (Physics::raycast(playerTransform->position() + up * detectionProbeHeight, -up, hit, raycastDistance,
                         raycastLayermask, Triggers::ignore))
        setSlideActiveState(true);
}

void slideSystem::updateSlide()
{
    playerController& controller = *mainPlayerController;
    const float step = Time::delta();
    if (resetAnimatorIDValue && Time::now() > lastTimeSlideActive + actionIDHoldTime) {
        if (mainAnimator) mainAnimator->setInteger(actionIDAnimatorID, 0);
        resetAnimatorIDValue = false;
    }

    currentHorizontalMovement = controller.horizontalInput;
    currentVerticalMovement = controller.verticalInput;
    moveInput = playerCameraTransform->forward() * currentVerticalMovement +
                playerCameraTransform->right() * currentHorizontalMovement;
    // Full forward and sideways input together has a length of about 1.41 and is cut to 1, so
    // diagonals are no stronger. Shorter input keeps its length, so a half-pushed stick gives half
    // the effect.
    if (moveInput.length() > 1) moveInput = moveInput.normalized();
    // The input is built on the camera's axes and read on the character's, so x is sideways and z
    // forward for him even when the camera looks elsewhere.
    localMove = playerTransform->inverseTransformDirection(moveInput);
    if (mainAnimator) mainAnimator->setFloat(horizontalAnimatorID, localMove.x, inputLerpSpeed, step);

    mainSlideTransform = slideActivatedBySlideZone && currentSlideTransform ? currentSlideTransform : playerTransform;
    checkRunEvents();

    playerTransformUp = playerTransform->up();
    playerTransformForward = playerTransform->forward();
    const Vec3 heading = slideActivatedBySlideZone ? mainSlideTransform->forward() : playerCameraTransform->forward();
    targetRotation = Vec3::signedAngle(playerTransformForward, heading, playerTransformUp);

    currentSlideSpeed = slideSpeedFromInput();
    Rigidbody& body = *mainRigidbody;
    if (!adhereToSurfacesActive) {
        if (changeSpeedBasedOnSurfaceAngle) {
            // The normal comes from an earlier step's probe, as this step's runs further down.
            // Past the minimum the whole slope counts, not just the excess: 30 degrees at a
            // multiplier of 0.1 adds 3 m/s.
            const float slope =
                Math::abs(Vec3::signedAngle(playerTransformUp, currentSurfaceNormal, playerTransform->right()));
            if (slope > minAngleToIncreaseSpeed) currentSlideSpeed += slope * speedOnSurfaceAngleMultiplier;
        }
        if (stopSlideIfSurfaceAngleTooLow && Math::abs(targetRotation) < minAngleToStopSlide) {
            // The speed follows half of the body's own velocity, so the slide ends once the body
            // is below 1 m/s: 0.9 gives 0.45, under stoppedSpeed.
            currentSlideSpeed = body.velocity().length() / 2;
            if (currentSlideSpeed < stoppedSpeed) {
                setCheckIfDetectSlideActiveState(false, false);
                return;
            }
        }
    }

    // Steering works by shifting the probe: sideways input of 0.5 with an amount of 1 aims half a
    // metre to the side. Starting 2 m up with a reach of 3, the ray finds ground down to 1 m below
    // the body's position.
    const Vec3 probe = body.position() + playerTransformUp * slideProbeHeight +
                       playerTransformForward * regularSlideMovementAmount +
                       mainSlideTransform->right() * (localMove.x * horizontalInputAmount);
    if (Physics::raycast(probe, -playerTransformUp, slideHit, slideActiveRaycastDistance, raycastLayermask,
                         Triggers::ignore)) {
        currentMovementDirection = slideHit.point;
        // At 6 m/s and a step of 0.02 s he moves 0.12 m toward the point. moveTowards does not
        // overshoot, so the distance to the point also caps the movement of one step.
        body.setPosition(Vec3::moveTowards(body.position(), currentMovementDirection, currentSlideSpeed * step));
        currentSurfaceNormal = slideHit.normal;
    } else {
        // The slide is over here, so the rest of the step, which turns him and sticks him to the
        // surface, must not run.
        stopSlide();
        return;
    }

    controller.currentVelocity = body.velocity();
    // The turn is a share of the remaining angle, so it eases out: 30 degrees at a rate of 5 and a
    // step of 0.02 s turns 3 degrees now and less in later steps.
    if (Math::abs(targetRotation) > 0.001f)
        playerTransform->rotate(playerTransformUp, targetRotation * slideRotationSpeed * step, Space::world);
    if (controller.updateHeadbobState) controller.setCurrentHeadBobState();
    if (adhereToSurfacesActive) stickToSurface();

    if (manualSlideActive && stopManualSlideAfterTimeDelay &&
        Time::now() > lastTimeSlideActive + timeDelayToStopManualSlide) {
        setCheckIfDetectSlideActiveState(false, false);
        manualSlideActive = false;
    }
}

void slideSystem::checkRunEvents()
{
    // A paused run counts as not running. The two flags let each change through once, and they are
    // kept up to date even when the events are switched off.
    runningActive = mainPlayerController->running && !canUseRunPaused;
    if (runningActive && !runStartEventActive) {
        runStartEventActive = true;
        runStopEventActive = false;
        if (useEventtsOnRunSlideStateChange) eventOnStartRunOnSlide();
    } else if (!runningActive && !runStopEventActive) {
        runStopEventActive = true;
        runStartEventActive = false;
        if (useEventtsOnRunSlideStateChange) eventOnStopRunOnSlide();
    }
}

float slideSystem::slideSpeedFromInput() const
{
    // With a base of 6, forward input of 0.5 at 2 per unit gives 7, and backward input of -0.5 at
    // 4 per unit gives 4. Backward input does not slow a run. The multiplier covers this sum, but
    // not the slope bonus added by updateSlide.
    float speed = runningActive ? slideSprintSpeed : slideSpeed;
    if (localMove.z > 0) speed += localMove.z * slideVerticalSpeed;
    speed += Math::abs(localMove.x) * slideHorizontalSpeed;
    if (localMove.z < 0 && !runningActive) speed += localMove.z * slideSlowDownSped;
    return speed * slideSpeedMultiplier;
}

// ---- Sticking to surfaces ----

void slideSystem::stickToSurface()
{
    if (!mainGravitySystem) return;
    gravitySystem& gravity = *mainGravitySystem;
    // A rate of 5 and a step of 0.02 s give a tenth of the way per step; the clamp stops a long
    // step from turning past the surface.
    const float share = Math::clamp01(adhereToSurfacesRotationSpeed * Time::delta());
    const Vec3 normal = Vec3::lerp(gravity.getCurrentNormal(), currentSurfaceNormal, share);

    // Crossing his right axis with the normal gives a forward direction that lies along the
    // surface, so he tilts with it and keeps his heading. The camera rig gets the same treatment
    // from its own right axis.
    const Vec3 bodyForward = Vec3::cross(playerTransform->right(), normal);
    playerTransform->setRotation(
        Quat::lerp(playerTransform->rotation(), Quat::lookRotation(bodyForward, normal), share));
    const Vec3 rigForward = Vec3::cross(playerCameraTransform->right(), normal);
    playerCameraTransform->setRotation(
        Quat::lerp(playerCameraTransform->rotation(), Quat::lookRotation(rigForward, normal), share));

    // Gravity and the controller hold separate copies of the normal, and they must agree, or he
    // would be pulled one way and oriented another.
    gravity.currentNormal = normal;
    gravity.currentRotatingNormal = normal;
    mainPlayerController->currentNormal = normal;
}

void slideSystem::checkResetGravityDirection()
{
    if (!adhereToSurfacesActive || !mainGravitySystem) return;
    gravitySystem& gravity = *mainGravitySystem;
    // A zero originalNormal means that none was saved. Gravity is turned back only if it has moved
    // away from the saved direction, which is then cleared so that it cannot be used twice.
    if (resetGravityDirectionOnSlideExitEnabled && gravity.currentRotatingNormal != originalNormal &&
        originalNormal != Vec3())
        gravity.checkRotateToSurface(originalNormal, gravityResetSpeed);
    originalNormal = Vec3();
}

}
