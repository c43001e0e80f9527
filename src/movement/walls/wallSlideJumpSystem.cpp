/*
 * Lets an airborne character stick to a wall in front of him, slide down it and jump off with a
 * half turn. Two states are nested: detection, during which this object is the controller's
 * current behavior, and the slide itself. updateControllerBehavior looks for a wall in the first
 * and holds or lowers the body in the second. Losing the wall, running out of time or jumping ends
 * both, while pulling back or reaching the ground ends just the slide, so he can stick again after
 * a wait.
 */
#include "movement/walls/wallSlideJumpSystem.h"

#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "character/ik/headTrack.h"
#include "movement/internal/modeSteps.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

namespace {

/// Seconds after the start before the animator's action id is cleared, once its state has been entered.
constexpr float actionIDHoldTime = 0.3f;
/// Metres off the wall's face that the body sticks at.
constexpr float wallGap = 0.1f;
/// Input past which it counts as toward or away from the wall.
constexpr float inputDeadZone = 0.001f;
/// Degrees within which the half turn has arrived.
constexpr float halfTurnDone = 0.2f;

}

void wallSlideJumpSystem::onStart()
{
    // Kept for setSliderEnabledState, which returns the setting to this value.
    originalSlideEnabled = slideEnabled;
    externalControlleBehaviorActiveAnimatorID = Animator::stringToHash(externalControlleBehaviorActiveAnimatorName);
    actionIDAnimatorID = Animator::stringToHash(actionIDAnimatorName);
    horizontalAnimatorID = Animator::stringToHash(horizontalAnimatorName);
}

// ---- Detection ----

void wallSlideJumpSystem::setCheckIfDetectSlideActiveState(bool state)
{
    playerController& controller = *mainPlayerController;
    if (state == checkIfDetectSlideActive || controller.useExternalControllerBehaviorPaused) return;

    if (state) {
        // If the way cannot be cleared, nothing has changed yet and detection stays off.
        if (!makeWayToStart(controller)) return;
        checkIfDetectSlideActive = true;
        controller.setExternalControllerBehavior(this);
    } else {
        checkIfDetectSlideActive = false;
        const Ref<externalControllerBehavior> current = controller.currentExternalControllerBehavior;
        // Another behavior may have taken over in the meantime. The controller is released just
        // when this object, or none, is current, so that the newcomer is not thrown out.
        if (!current || current == this) controller.setExternalControllerBehavior(nullptr);
    }
    controller.setFallDamageCheckPausedState(state);
    // Turning detection off also ends a slide in progress; without one the call does nothing.
    if (!checkIfDetectSlideActive) setSlideActiveState(false);
}

void wallSlideJumpSystem::enableCheckIfDetectSlideActiveStateExternally()
{
    if (!checkIfDetectSlideActive) setCheckIfDetectSlideActiveState(true);
}

void wallSlideJumpSystem::disableCheckIfDetectSlideActiveStateExternally()
{
    if (checkIfDetectSlideActive) setCheckIfDetectSlideActiveState(false);
}

// Takes the controller back after another behavior held it. Does nothing unless detection was on.
void wallSlideJumpSystem::checkIfResumeExternalControllerState()
{
    if (!checkIfDetectSlideActive) return;
    if (showDebugPrint) Log::info("resuming wall slide jump state");
    playerController& controller = *mainPlayerController;
    const Ref<externalControllerBehavior> current = controller.currentExternalControllerBehavior;
    if (current && current != this) current->disableExternalControllerState();
    // Cleared first because setCheckIfDetectSlideActiveState returns at once when the state it is
    // given is already set.
    checkIfDetectSlideActive = false;
    setCheckIfDetectSlideActiveState(true);
}

// Turns the camera-relative input into the character's own axes, where positive z means toward
// what he faces, and so toward the wall during a slide. With the camera looking back at him,
// pushing forward gives a negative z and counts as pulling away.
void wallSlideJumpSystem::updateInputValues()
{
    const playerController& controller = *mainPlayerController;
    currentVerticalMovement = controller.verticalInput;
    currentHorizontalMovement = controller.horizontalInput;
    moveInput = playerCameraTransform->forward() * currentVerticalMovement +
                playerCameraTransform->right() * currentHorizontalMovement;
    // Forward and sideways together would give a length of about 1.41; capping it at 1 keeps
    // diagonals from counting for more, while weaker input keeps its strength.
    if (moveInput.length() > 1) moveInput = moveInput.normalized();
    localMove = playerTransform->inverseTransformDirection(moveInput);
}

// Signed turn about his up axis that would bring him square to the wall; 0 means that he faces it
// head-on.
float wallSlideJumpSystem::facingAngle(Vec3 normal) const
{
    return Vec3::signedAngle(-playerTransform->forward(), normal, playerTransform->up());
}

// ---- Each physics step ----

void wallSlideJumpSystem::updateControllerBehavior()
{
    // One of the two runs in a step. sliderCanBeUsed and slideEnabled are asked just for
    // detection, so clearing sliderCanBeUsed keeps him from sticking again but does not end a
    // slide.
    if (slideActive)
        slideOnWall();
    else if (checkIfDetectSlideActive && slideEnabled && sliderCanBeUsed)
        detectWall();
}

void wallSlideJumpSystem::detectWall()
{
    const playerController& controller = *mainPlayerController;
    if (controller.useFirstPersonPhysicsInThirdPersonActive || controller.pauseAllPlayerDownForces ||
        controller.ignoreExternalActionsActiveState || controller.playerOnGround)
        return;

    updateInputValues();
    // The dead zone keeps tiny input from counting. Pulling back refuses the wall, and with the
    // second setting neutral input refuses it too.
    if (disableSlideIfInputPressedDown && localMove.z < -inputDeadZone) return;
    if (useInputPressUpToAdhereToSurface && localMove.z <= inputDeadZone) return;
    // The stamp is renewed when a slide ends, so he cannot stick again at once to the wall that he
    // has just let go.
    if (Time::now() < lastTimeSlideActive + minWaitTimeToAdhereAgain) return;

    const Vec3 up = playerTransform->up();
    const Vec3 origin = playerTransform->position() + up;
    bool wallFound = false;
    if (Physics::raycast(origin, playerTransform->forward(), hit, raycastDistance, raycastLayermask,
                         Triggers::ignore) &&
        facingAngle(hit.normal) <= minAngleToAdhereToWall) {
        adherePosition = hit.point + hit.normal * wallGap + up;
        wallFound = true;
    }
    RaycastHit ground;
    // Keeps him from sticking when the ground is near. The probe starts 1 m above his position, so
    // a reach of 1.5 m refuses the wall while ground lies within 0.5 m below that position.
    const bool groundFound = Physics::raycast(origin, -up, ground, downRaycastDistanceToCheckToAdhereToWall,
                                              raycastLayermask, Triggers::ignore);
    if (wallFound && !groundFound) setSlideActiveState(true);
}

void wallSlideJumpSystem::slideOnWall()
{
    playerController& controller = *mainPlayerController;
    Rigidbody& body = *mainRigidbody;
    const float now = Time::now();
    // Runs once per slide: the flag is set at the start and dropped here, so the id is not written
    // again in later steps.
    if (resetAnimatorIDValue && now > lastTimeSlideActive + actionIDHoldTime) {
        if (mainAnimator) mainAnimator->setInteger(actionIDAnimatorID, 0);
        resetAnimatorIDValue = false;
    }

    const float delta = controller.getCurrentDeltaTime();
    playerTransformUp = playerTransform->up();
    playerTransformForward = playerTransform->forward();
    const Vec3 position = playerTransform->position();
    if (!Physics::raycast(position + playerTransformUp, playerTransformForward, hit, slideActiveRaycastDistance,
                          raycastLayermask, Triggers::ignore)) {
        // Past the end of the wall detection stops as well, so he falls freely and sticks to no
        // other wall until detection is turned on again.
        setCheckIfDetectSlideActiveState(false);
        return;
    }
    const float angle = facingAngle(hit.normal);

    updateInputValues();
    const bool towardWall = localMove.z > inputDeadZone;
    // Decided anew in each step: the waits must have passed, input toward the wall can hold him,
    // the time limit stops the slide down, and the forced setting, tested last, overrides them
    // all.
    slideDownInProcess = false;
    if ((slideDownOnWall || slideDownIfInputNotPressed) && now > lastTimeSlideActive + waitTimeToStartToSlideDown &&
        now > lastTimeInputPressed + waitTimeToStartToSlideDown) {
        slideDownInProcess = true;
        if (slideDownIfInputNotPressed && towardWall) {
            slideDownInProcess = false;
            // The stamp also holds him for the whole wait after the push. With a wait of 0.5 s and
            // a push read at 11.0 s, he stays put until 11.5 s even if he lets go at 11.1 s. A
            // push still held then stamps again, so he hangs without slipping.
            lastTimeInputPressed = now;
        }
    }
    if (stopSlideDownAfterTime && now > lastTimeSlideActive + timeToStopSlideDown) slideDownInProcess = false;
    if (forceSlowDownOnSurfaceActive) slideDownInProcess = true;

    if (disableSlideIfInputPressedDown && localMove.z < -inputDeadZone) {
        // Ends just the slide. Detection goes on, so he can take hold again once the wait has
        // passed, unlike the time limit below, which ends both.
        setSlideActiveState(false);
        return;
    }
    if (disableSlideOnWallAfterTime && now > lastTimeSlideActive + timeToDisableSlideDown) {
        setCheckIfDetectSlideActiveState(false);
        return;
    }

    const float step = Time::delta();
    if (mainAnimator)
        mainAnimator->setFloat(horizontalAnimatorID, slideDownInProcess ? 1.0f : 0.0f, inputLerpSpeed, step);

    if (slideDownInProcess) {
        RaycastHit lower;
        // The probe starts 1 m below his position, so the point it finds moves down along with him
        // and keeps him descending at the wall's face. Where the wall ends below, it finds nothing
        // and the body is not moved.
        if (Physics::raycast(position - playerTransformUp, playerTransformForward, lower, slideActiveRaycastDistance,
                             raycastLayermask, Triggers::ignore)) {
            adherePosition = lower.point + lower.normal * wallGap;
            // Speed and multiplier combine to metres per second: 2 with a multiplier of 1.5 and a
            // step of 0.02 s lowers him by at most 0.06 m.
            body.setPosition(Vec3::moveTowards(body.position(), adherePosition,
                                               delta * slideDownOnWallSpeed * slideDownSpeedMultiplier));
        }
        RaycastHit ground;
        // Ground is looked for just while he slides down. Reaching it ends the slide before the
        // velocity and turn below are handled.
        if (Physics::raycast(position, -playerTransformUp, ground, slideActiveRaycastDistance, raycastLayermask,
                             Triggers::ignore)) {
            setSlideActiveState(false);
            return;
        }
    } else if (Vec3::distance(body.position(), adherePosition) > 0.01f) {
        body.setPosition(Vec3::moveTowards(body.position(), adherePosition, delta * adhereToWallSpeed));
    }

    controller.currentVelocity = body.velocity();

    isFirstPersonActive = controller.firstPersonActive;
    currentSlideRotationSpeed = isFirstPersonActive ? slideRotationSpeedFirstPerson : slideRotationSpeedThirdPerson;
    // The eased value acts as a turn rate in degrees per second. With an angle of 20 and a speed
    // of 0.5 it becomes 10; with a delta of 0.02 s the step then turns by 0.2 degrees.
    targetRotation += (angle - targetRotation) * Math::clamp01(currentSlideRotationSpeed);
    if (Math::abs(targetRotation) > 0.001f) {
        const Ref<Transform> turned = isFirstPersonActive ? playerCameraTransform : playerTransform;
        turned->rotate(Vec3::up, delta * targetRotation, Space::self);
    }
}

// ---- Beginning and ending ----

void wallSlideJumpSystem::setSlideActiveState(bool state)
{
    // While the slide is disabled even an end is ignored, so callers must end it before they clear
    // slideEnabled. The pause, by contrast, blocks just the start.
    if (!slideEnabled || state == slideActive || (state && wallJumpSlidePaused)) return;
    playerController& controller = *mainPlayerController;

    slideActive = state;
    controller.setAddExtraRotationPausedState(state);
    controller.setExternalControlBehaviorForAirTypeActiveState(state);
    setBehaviorCurrentlyActiveState(state);
    setCurrentPlayerActionSystemCustomActionCategoryID();

    modeSteps::leaveGround(controller, state);
    if (state) {
        // Drops the speed of the fall, which would otherwise work against holding on to the wall.
        controller.setPlayerVelocityToZero();
    } else if (!jumpInputUsed && controller.currentSurfaceBelowPlayer) {
        controller.playerOnGround = true;
        controller.setOnGroundAnimatorIDValue(true);
    }

    controller.setFootStepManagerState(state);
    // Cleared after use, so a later end without a jump can ground him again.
    jumpInputUsed = false;
    if (showDebugPrint) Log::info("Slide active state {}", state ? "True" : "False");
    isFirstPersonActive = controller.firstPersonActive;

    playerCamera* camera = mainPlayerCamera.get();
    if (state) {
        if (isFirstPersonActive ? useEventsOnFirstPerson : useEventsOnThirdPerson)
            (isFirstPersonActive ? eventOnStartFirstPerson : eventOnStartThirdPerson)();
        if (!isFirstPersonActive && mainAnimator) {
            mainAnimator->setInteger(actionIDAnimatorID, actionID);
            mainAnimator->setBool(externalControlleBehaviorActiveAnimatorID, true);
        }
        controller.jumpsAmount = 0;
        if (camera) camera->changeCameraViewEnabled = false;
        if (!isFirstPersonActive && keepWeapons && mainPlayerWeaponsManager) {
            playerWeaponsManager& weapons = *mainPlayerWeaponsManager;
            // Must be asked before the weapon is put away, or the answer would describe the state
            // afterwards.
            carryingWeaponsPreviously = weapons.isPlayerCarringWeapon();
            if (carryingWeaponsPreviously) weapons.checkIfDisableCurrentWeapon();
            weapons.generalWeaponsInputActive = false;
        }
        resetAnimatorIDValue = true;
    } else {
        if (isFirstPersonActive ? useEventsOnFirstPerson : useEventsOnThirdPerson)
            (isFirstPersonActive ? eventOnEndFirstPerson : eventOnEndThirdPerson)();
        if (!isFirstPersonActive && mainAnimator) {
            mainAnimator->setBool(externalControlleBehaviorActiveAnimatorID, false);
            mainAnimator->setInteger(actionIDAnimatorID, 0);
        }
        if (camera) camera->setOriginalchangeCameraViewEnabledValue();
        if (keepWeapons && mainPlayerWeaponsManager) mainPlayerWeaponsManager->generalWeaponsInputActive = true;
        if (carryingWeaponsPreviously && !drawWeaponsIfCarriedPreviously) carryingWeaponsPreviously = false;
        resetAnimatorIDValue = false;
    }

    if (mainHeadTrack) mainHeadTrack->setHeadTrackSmoothPauseState(slideActive);
    if (camera) {
        camera->setPausePlayerCameraViewChangeState(slideActive);
        camera->stopShakeCamera();
    }
    controller.setLastTimeFalling();
    // Stamped on both changes: during a slide the time limits count from its start, and afterwards
    // the wait before sticking again counts from its end.
    lastTimeSlideActive = Time::now();
    // Zero leaves the first slide down to wait on the start time alone, until a push toward the
    // wall is recorded.
    lastTimeInputPressed = 0;
    targetRotation = 0;
}

void wallSlideJumpSystem::setCurrentPlayerActionSystemCustomActionCategoryID()
{
    applyActionCategory(*mainPlayerController);
}

// ---- The jump and pushes ----

void wallSlideJumpSystem::setJumpActive(Vec3 newImpulseOnJumpAmount)
{
    if (!slideActive) return;
    // Set before the slide ends, because setSlideActiveState reads it there and then resets it.
    jumpInputUsed = true;
    // The axes are taken before the slide ends and before the turn begins, so the push follows the
    // pose that he had on the wall.
    const Vec3 up = playerTransform->up();
    const Vec3 forward = playerTransform->forward();
    setSlideActiveState(false);
    // He faces the wall, so a positive z pushes into it and a negative one away: (0, 6, -4) gives
    // 6 up and 4 off the wall. The x part is not used.
    mainPlayerController->useJumpPlatform(up * newImpulseOnJumpAmount.y + forward * newImpulseOnJumpAmount.z,
                                          ForceMode::impulse);
    setCheckIfDetectSlideActiveState(false);
    rotateCharacterOnJump();
}

// The force is taken along the world axes as given. With a limit it becomes a capped change toward
// the wanted velocity: 8 asked at 3 leaves 5, and a limit of 4 passes 4. With 0 it is passed on
// whole.
void wallSlideJumpSystem::setSlideImpulseForce(Vec3 forceAmount, bool /*useCameraDirection*/)
{
    Rigidbody& body = *mainRigidbody;
    velocityChange = forceAmount;
    if (maxVelocityChangeSlide > 0)
        velocityChange = Vec3::clampLength(forceAmount - body.velocity(), maxVelocityChangeSlide);
    modeSteps::push(*mainPlayerController, body, velocityChange);
}

void wallSlideJumpSystem::rotateCharacterOnJump()
{
    restart(rotateCharacterOnJumpHandle, rotateCharacterOnJumpCoroutine());
}

void wallSlideJumpSystem::stopRotateCharacterOnJumpCoroutine()
{
    stopRoutine(rotateCharacterOnJumpHandle);
}

// The view is read once, so the same transform is turned to the end even if the view changes on
// the way. A speed of 2 gives a duration of 0.25 s.
Routine wallSlideJumpSystem::rotateCharacterOnJumpCoroutine()
{
    const bool firstPerson = mainPlayerController->firstPersonActive;
    const Ref<Transform> turned = firstPerson ? playerCameraTransform : playerTransform;
    const float speed = firstPerson ? jumpRotationSpeedFirstPerson : jumpRotationSpeedThirdPerson;
    // A turn speed of 0 makes the turn at once rather than never.
    const float duration = speed > 0 ? 0.5f / speed : 0;
    // Fixed before the loop. Taken anew in each frame, the opposite direction would keep moving
    // ahead of the turn.
    const Quat target = Quat::lookRotation(-turned->forward(), turned->up());
    float t = 0;
    float elapsed = 0;
    while (true) {
        t = duration > 0 ? t + Time::delta() / duration : 1;
        elapsed += Time::delta();
        turned->setRotation(Quat::slerp(turned->rotation(), target, t));
        // The second test ends the turn a second after its planned time if something else keeps
        // rotating the transform and the goal is not met.
        if (Quat::angle(turned->rotation(), target) < halfTurnDone || elapsed > duration + 1) break;
        co_await Wait::nextFrame();
    }
}

// ---- Settings in play ----

void wallSlideJumpSystem::setSlideEnabledState(bool state)
{
    // Ended before the setting is cleared, since setSlideActiveState does nothing once it is off.
    // Detection may stay on, but it finds no wall until the setting returns.
    if (!state && slideActive) setSlideActiveState(false);
    slideEnabled = state;
}

void wallSlideJumpSystem::setSliderEnabledState()
{
    setSlideEnabledState(originalSlideEnabled);
}

void wallSlideJumpSystem::setOriginalSliderEnabledState()
{
    // Ends detection along with the slide, so that restoring the setting does not let him stick
    // again straight away.
    if (slideActive) setCheckIfDetectSlideActiveState(false);
    setSliderEnabledState();
}

void wallSlideJumpSystem::setWallJumpSlidePausedState(bool state)
{
    // Detection is left on, so he can stick again as soon as the pause is lifted. Until then
    // setSlideActiveState turns each start away.
    if (state && slideActive) setSlideActiveState(false);
    wallJumpSlidePaused = state;
}

}
