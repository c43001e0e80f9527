/*
 * Drives a dive through three phases: an optional roll, the flight and landing, and the get-up.
 * movementActive spans them all, while rollDelayActive and activateGetUp mark the first and the
 * last. setMovementActiveState(true) starts the dive, but passing false merely begins the get-up;
 * onPhysicsStep later calls disableMovement, which gives the character back through
 * setPlayerState(false). The phases are timed on the unscaled clock, so a new timer must use it
 * too.
 */
#include "movement/modes/bulletTimeFiringSystem.h"

#include "abilities/time/timeBullet.h"
#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "character/ik/headTrack.h"
#include "input/player/playerInputManager.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

namespace {

/// Degrees between the stick and the camera's view within which he gets up forward...
constexpr float getUpForwardAngle = 45;
/// ...and past which he gets up backward.
constexpr float getUpBackwardAngle = 160;

}

// The hashes must exist before the first dive, because setPlayerState and the physics step address
// the animator through them.
void bulletTimeFiringSystem::onStart()
{
    externalControlleBehaviorActiveAnimatorID = Animator::stringToHash(externalControlleBehaviorActiveAnimatorName);
    actionIDAnimatorID = Animator::stringToHash(actionIDAnimatorName);
    horizontalAnimatorID = Animator::stringToHash(horizontalAnimatorName);
    verticalAnimatorID = Animator::stringToHash(verticalAnimatorName);
}

// ---- The input ----

void bulletTimeFiringSystem::checkIfSetBulletTimeFiringState()
{
    // During the get-up a press is ignored, until disableMovement clears activateGetUp.
    if (!movementEnabled || activateGetUp) return;
    const playerController& controller = *mainPlayerController;
    if (controller.closeCombatAttackInProcess) return;
    if (useOnlyWhenUsingFireWeapons) {
        if (!controller.isPlayerUsingWeapons() || !mainPlayerWeaponsManager) return;
        const playerWeaponsManager& weapons = *mainPlayerWeaponsManager;
        if (weapons.weaponsAreMoving() || weapons.currentWeaponIsMoving()) return;
    }
    if (controller.externalControllBehaviorActive || controller.actionActive || controller.playerIsBusy() ||
        !controller.canMove)
        return;
    playerIsCarryingWeapons = controller.isPlayerUsingWeapons();
    if (!playerIsCarryingWeapons && onlyActiveIfUsingFireWeapons) return;

    // A second press ends the dive: on the ground by getting up, in the air at once, since there
    // is nothing to get up from.
    if (movementActive) {
        if (controller.playerOnGround)
            setMovementActiveState(false);
        else
            disableMovement();
    } else if (controller.playerOnGround) {
        setMovementActiveState(true);
    }
}

// ---- The dive and the get-up ----

void bulletTimeFiringSystem::setMovementActiveState(bool state)
{
    if (!movementEnabled) return;
    if (state) {
        if (movementActive) return;
        // Set before setPlayerState, which picks the action category by this flag.
        movementActive = true;
        lastTimeMovementActive = Time::unscaledNow();
        if (startActionWithRoll)
            restart(activateJumpHandle, activateJumpCoroutine());
        else
            activateJumpForces();
        setPlayerState(true);
        checkTimeBullet(true);
        groundDetectedAfterJump = false;
        return;
    }

    if (!movementActive) return;
    const playerController& controller = *mainPlayerController;
    const Vec2 axis = playerInput ? playerInput->getPlayerMovementAxis() : Vec2::zero;
    // Without stick input he gets up along his own forward, so the angle then depends on how he
    // lies to the view.
    const Vec3 push = axis == Vec2::zero ? playerTransform->forward() : controller.currentMoveInput;
    // Measured from the push to the view, so a push to the right of the view comes out negative:
    // 90 degrees right gives -90 and the right event. A result of 30 counts as forward and 170 as
    // backward.
    const float angle = Vec3::signedAngle(push, mainCameraTransform->forward(), playerTransform->up());

    // movementActive stays true, which keeps the player state in place while he rises;
    // onPhysicsStep ends it after delayToResumeAfterGetUp.
    activateGetUp = true;
    lastTimeGetup = Time::unscaledNow();
    if (mainAnimator) {
        mainAnimator->setBool(externalControlleBehaviorActiveAnimatorID, false);
        mainAnimator->setInteger(actionIDAnimatorID, 0);
    }
    if (showDebugPrint) Log::info("Getting up at {} degrees from the view", angle);
    if (Math::abs(angle) < getUpBackwardAngle) {
        if (Math::abs(angle) < getUpForwardAngle) {
            if (showDebugPrint) Log::info("Getting up forward");
            eventOnGetUpForward();
        } else if (angle < 0) {
            if (showDebugPrint) Log::info("Getting up to the right");
            eventOnGetUpRight();
        } else {
            if (showDebugPrint) Log::info("Getting up to the left");
            eventOnGetUpLeft();
        }
    } else {
        if (showDebugPrint) Log::info("Getting up backward");
        eventOnGetUpBackward();
    }
    // Normal time returns as the get-up begins, not when it ends.
    checkTimeBullet(false);
    lastJumpDirection = Vec3::zero;
    groundDetectedAfterJump = false;
}

void bulletTimeFiringSystem::disableMovement()
{
    if (!movementActive) return;
    // A roll still waiting would otherwise leap after the dive has ended.
    stopActivateJumpCoroutine();
    rollDelayActive = false;
    // Cleared before setPlayerState so that the regular action category is chosen on the way out.
    movementActive = false;
    activateGetUp = false;
    setPlayerState(false);
}

void bulletTimeFiringSystem::stopActivateJumpCoroutine()
{
    stopRoutine(activateJumpHandle);
    rollDelayActive = false;
}

Routine bulletTimeFiringSystem::activateJumpCoroutine()
{
    rollDelayActive = true;
    // Slow motion starts together with the roll, so a scaled wait would stretch: 0.5 s at half
    // speed would last 1 s.
    co_await Wait::realSeconds(rollOnStartDuration);
    rollDelayActive = false;
    activateJumpForces();
}

void bulletTimeFiringSystem::activateJumpForces()
{
    updateIKEnabled = true;
    const Vec2 rawAxis = playerInput ? playerInput->getAuxRawMovementAxis() : Vec2::zero;
    Vec3 direction = playerTransform->forward();
    // A nonzero axis also proves that playerInput is set, since a missing one yields zero above;
    // that is why it can be used here without a check.
    if (rawAxis != Vec2::zero) {
        const Vec2 axis = playerInput->getPlayerMovementAxis();
        direction = Vec3(axis.x, 0, axis.y);
    }
    // Kept for onPhysicsStep, which pushes along the same line during the fall. The direction is
    // not normalized here, so a shorter stick vector gives a weaker push, both now and later.
    lastJumpDirection = direction;
    mainPlayerController->useJumpPlatform(direction * pushForce + playerTransform->up() * jumpForce,
                                          ForceMode::impulse);
}

// ---- The character's state ----

void bulletTimeFiringSystem::setPlayerState(bool state)
{
    playerController& controller = *mainPlayerController;
    const bool thirdPerson = !controller.firstPersonActive;
    playerWeaponsManager* weapons = mainPlayerWeaponsManager.get();

    if (state) {
        if (mainAnimator) {
            mainAnimator->setInteger(actionIDAnimatorID, startActionWithRoll ? actionIDWithRoll : actionID);
            mainAnimator->setBool(externalControlleBehaviorActiveAnimatorID, true);
        }
        if (thirdPerson && setNewCameraStateOnThirdPerson && mainPlayerCamera) {
            // Saved before the new state replaces it, and left empty when no switch is made, which
            // tells the exit that there is nothing to restore.
            previousCameraState = mainPlayerCamera->getCurrentStateName();
            mainPlayerCamera->setCameraStateOnlyOnThirdPerson(newCameraStateOnThirdPerson);
        }
        // Remembered from the start because the weapons may be put aside during the dive; the exit
        // acts on this and not on what he holds by then.
        carryingWeaponsPreviously = weapons && weapons->isPlayerCarringWeapon();
        if (carryingWeaponsPreviously) {
            if (keepWeaponsDuringAction) {
                weapons->checkIfDisableCurrentWeapon();
                weapons->resetWeaponHandIKWeight();
            } else {
                weapons->enableOrDisableIKOnWeaponsDuringAction(false);
            }
        }
    } else {
        if (mainAnimator) {
            mainAnimator->setBool(externalControlleBehaviorActiveAnimatorID, false);
            mainAnimator->setInteger(actionIDAnimatorID, 0);
        }
        if (thirdPerson && setNewCameraStateOnThirdPerson && mainPlayerCamera && !previousCameraState.empty()) {
            // If the dive began in the very camera state it asks for, there is nothing to switch
            // back. The name is cleared either way, so a later exit cannot restore an old one.
            if (previousCameraState != newCameraStateOnThirdPerson)
                mainPlayerCamera->setCameraStateOnlyOnThirdPerson(previousCameraState);
            previousCameraState.clear();
        }
        if (carryingWeaponsPreviously && weapons) {
            if (drawWeaponsAfterAction) {
                weapons->checkIfDrawSingleOrDualWeapon();
            } else {
                if (weapons->isAimingWeapons()) weapons->setPauseUpperBodyRotationSystemActiveState(false);
                weapons->enableOrDisableIKOnWeaponsDuringAction(true);
            }
        }
        carryingWeaponsPreviously = false;
        // After a get-up this does nothing, as slow motion is already off. It matters for a dive
        // ended in the air, which skips the get-up.
        checkTimeBullet(false);
    }

    setCurrentPlayerActionSystemCustomActionCategoryID();
    // From here on the same flag goes both ways, so whatever the start pauses the end resumes. A
    // new pause belongs in this run and not in one of the branches above.
    updateIKEnabled = state;
    controller.setIgnoreExternalActionsActiveState(state);
    controller.setAddExtraRotationPausedState(state);
    controller.setUseExternalControllerBehaviorPausedState(state);
    controller.ignoreLookInCameraDirectionOnFreeFireActive = state;
    controller.setIgnoreInputOnAirControlActiveState(state);
    if (mainHeadTrack) mainHeadTrack->setHeadTrackSmoothPauseState(state);
    if (weapons) {
        weapons->pauseUpperBodyRotationSystemActive = state;
        weapons->pauseRecoilOnWeaponActive = state;
        weapons->pauseWeaponReloadActive = state;
        weapons->pauseWeaponAimMovementActive = state;
    }
    // Listeners run before the footstep and action input switches below, so what they set there is
    // overwritten.
    checkEventOnStateChange(state);
    controller.setFootStepManagerState(state);
    controller.setPlayerActionsInputEnabledState(!state);
}

void bulletTimeFiringSystem::checkTimeBullet(bool state)
{
    if (!useTimeBullet || !mainTimeBullet) return;
    timeBullet& slowMotion = *mainTimeBullet;
    if (state) {
        // activateTime is called both to start and to end slow motion, so timeBulletActive keeps
        // the calls in pairs and makes repeated requests harmless. The scale is written before the
        // call in both cases.
        if (timeBulletActive) return;
        slowMotion.timeBulletTimeSpeed = timeBulletScale;
        slowMotion.activateTime();
        timeBulletActive = true;
        if (useEventsOnTimeBullet) eventOnTimeBulletStart();
    } else {
        if (!timeBulletActive) return;
        slowMotion.setOriginalTimeBulletTimeSpeed();
        slowMotion.activateTime();
        timeBulletActive = false;
        if (useEventsOnTimeBullet) eventOnTimeBulletEnd();
    }
}

void bulletTimeFiringSystem::resetActionIdOnTimeBulletJump()
{
    if (mainAnimator) mainAnimator->setInteger(actionIDAnimatorID, 0);
}

void bulletTimeFiringSystem::setCurrentPlayerActionSystemCustomActionCategoryID()
{
    const int id = movementActive ? customActionCategoryID : regularActionCategoryID;
    // A negative ID, which is the default for both settings, leaves the controller's category as
    // it was.
    if (id >= 0) mainPlayerController->setCurrentCustomActionCategoryID(id);
}

void bulletTimeFiringSystem::checkEventOnStateChange(bool state)
{
    (state ? eventOnStart : eventOnEnd)();
}

// ---- Each step ----

void bulletTimeFiringSystem::onPhysicsStep()
{
    if (!movementActive) return;
    const float now = Time::unscaledNow();
    if (activateGetUp) {
        // While he gets up nothing else of the step runs, so no push, landing check or second
        // get-up can interfere.
        if (now > lastTimeGetup + delayToResumeAfterGetUp) disableMovement();
        return;
    }
    playerController& controller = *mainPlayerController;

    Vec3 cameraForward = mainCameraTransform->forward();
    cameraForward.y = 0;
    cameraForward = cameraForward.length() > 0 ? cameraForward.normalized() : Vec3::zero;
    // The flattened view in his own axes drives the blend: looking where he faces gives (0, 1),
    // looking to his right (1, 0). A view straight up or down has no heading and gives (0, 0).
    const Vec3 local = playerTransform->inverseTransformDirection(cameraForward);
    if (mainAnimator) {
        mainAnimator->setFloat(horizontalAnimatorID, local.x);
        mainAnimator->setFloat(verticalAnimatorID, local.z);
    }

    const float sinceStart = now - lastTimeMovementActive;
    // The wait keeps the ground he leaps from from counting as a landing. Once set, the flag stays
    // for the dive, so a bounce does not bring the fall push back.
    if (controller.playerOnGround && sinceStart > minWaitToCheckOnGroundState) groundDetectedAfterJump = true;

    if (!rollDelayActive) {
        // Both limits count from the start of the dive: a delay of 0.2 and a duration of 0.8 push
        // for 0.6 s. A duration no longer than the delay gives no push.
        if (extraSpeedOnFall > 0 && sinceStart > delayToAddExtraSpeedOnFall &&
            sinceStart < addExtraSpeedOnFallDuration && !groundDetectedAfterJump)
            controller.addExternalForce(lastJumpDirection * extraSpeedOnFall);
        // This delay also counts from the start, not from landing. With a delay of 3 s, a landing
        // after 2 s gets up at 3 s, while one after 4 s gets up at once.
        if (getUpAfterDelayOnGround && groundDetectedAfterJump && sinceStart > delayToGetUpOnGround) {
            setMovementActiveState(false);
            return;
        }
    }

    if (useEventsOnTimeBullet && timeBulletActive && sinceStart > timeBulletDuration) checkTimeBullet(false);
}

void bulletTimeFiringSystem::onUpdate()
{
    if (!movementActive || activateGetUp) return;
    // Not updated during the get-up, so the look fades out on the last point aimed at. A point far
    // ahead keeps his gaze nearly parallel to the camera's, though they start from different
    // places.
    lookDirectionTarget = mainCameraTransform->position() + mainCameraTransform->forward() * lookDirectionForwardOffset;
}

void bulletTimeFiringSystem::updateOnAnimatorIKState()
{
    if (!updateIKEnabled || !mainAnimator) return;
    Animator& animator = *mainAnimator;
    // Uses the weight left by the previous call; the changes below show on the next one.
    animator.setLookAtWeight(bodyWeight, 0.5f, 1, 1, 0.7f);
    animator.setLookAtPosition(lookDirectionTarget);

    // Unscaled, so the arms rise and sink at the same pace in slow motion.
    const float frame = Time::unscaledDelta();
    const float t = bodyWeightLerpSpeed > 0 ? Math::clamp01(currentTimeForRisingHands / bodyWeightLerpSpeed) : 1;
    // A zero raise time raises or lowers the arms at once.
    auto armsShare = [&] {
        return timeForRaisingHands > 0 ? Math::clamp01(currentTimeForRisingHands / timeForRaisingHands) : 1.0f;
    };
    if (activateGetUp || rollDelayActive) {
        // Multiplies on every call, so the look fades quickly: with the timer at 0.5 and
        // bodyWeightLerpSpeed at 1, the weight halves, and the shrinking timer then cuts it faster
        // still.
        bodyWeight *= t;
        if (armsIKActive) {
            // The raising timer runs backward, so arms caught halfway sink from there. With
            // armsWeight 1 and a raise time of 0.5 s, a timer at 0.25 gives a weight of 0.5.
            currentTimeForRisingHands -= frame;
            currentArmsWeight = armsWeight * armsShare();
            if (currentTimeForRisingHands <= 0) {
                armsIKActive = false;
                currentTimeForRisingHands = 0;
                currentArmsWeight = 0;
            }
        }
    } else {
        bodyWeight = 1 + (bodyWeight - 1) * t;
        armsIKActive = true;
        // The cap matters for lowering: without it a long flight would pile up time, and the arms
        // would stay up well into the get-up.
        currentTimeForRisingHands = Math::min(currentTimeForRisingHands + frame, timeForRaisingHands);
        currentArmsWeight = armsWeight * armsShare();
    }
}

}
