/*
 * Moves the character through four conditions: out of the water, walking on the bottom, swimming
 * at the surface and diving. setSwimSystemActivestate starts and ends the whole mode, while
 * enableOrDisableSwimState switches between walking and swimming inside it, so swimSystemActive
 * stays true during a walk on the bottom. At the start of a swim chooseEntryState picks surface,
 * rise or dive from depth and speed, so the swim zone has to be set before the mode is started.
 * Each physics step measures the depth first, then either tests whether the walk is over or turns
 * input into a force on the body and looks for the bottom. The up and down inputs mainly set
 * movingUp and movingDown, which the next step reads.
 */
#include "movement/modes/swimSystem.h"

#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "character/ik/headTrack.h"
#include "devices/water/waterSurfaceSystem.h"
#include "input/player/playerInputManager.h"

namespace Torvane {

namespace {

/// Seconds after a resurrection in which the entry ignores the speed of the fall.
constexpr float resurrectionGrace = 3;
/// An entry deeper than this, in metres, and slower than `slowEntrySpeed`, dives.
constexpr float deepEntryDepth = 2;
constexpr float slowEntrySpeed = 1;
/// Metres under which a fast entry still rises by itself, and past which any entry dives.
constexpr float risingEntryDepth = 5;
constexpr float divingEntryDepth = 3;
/// Seconds after the entry in which the surface is not looked for, and the velocity is eased toward rest.
constexpr float entrySettleTime = 1;
// Metres per second taken off in each second: an entry at 4 m/s needs 0.4 s to come to rest, well
// inside the settle time.
constexpr float entryBrakePerSecond = 10;
/// Seconds after the entry before a swimmer too deep is pushed back up to his depth.
constexpr float pushUpDelay = 3;
// Leaves a band without any push: with the default depth of 1.6 m, a swimmer between 1.6 and 1.8 m
// is left alone, so the two corrections don't fight each other around one exact depth.
constexpr float pushUpMargin = 0.2f;
/// Seconds off the bottom before walking turns into swimming.
constexpr float walkingOffGroundTime = 1;
/// Metres above the feet where the bottom probes start, and the depth within which the swim collider is checked.
constexpr float groundProbeLift = 0.05f;
constexpr float colliderCheckDepth = 2;
/// The camera's pitch, in degrees, past which a diver heads up or down.
constexpr float divingPitch = 45;
/// The climb-out probe: its height above the feet, its reach, and the rise of each step up the wall.
constexpr float climbProbeHeight = 1.5f;
constexpr float climbProbeReach = 0.5f;
constexpr float climbScanReach = 2;
constexpr float climbScanStep = 0.04f;
// 100 steps of 0.04 m follow a wall for at most 4 m above the probe; a wall that goes on higher
// yields no edge.
constexpr int climbScanSteps = 100;

}

// ---- Starting and ending ----

void swimSystem::setSwimSystemActivestate(bool state)
{
    if (!swimSystemEnabled) return;
    playerController& controller = *mainPlayerController;
    if (state && controller.movingInsideVehicle) return;
    // A repeated request stops here, so the start and end events, the camera change and the
    // collider switch run once per change of state.
    if (state == swimSystemActive) return;
    if (state) {
        if (controller.isPlayerDead()) {
            if (showDebugPrint) Log::info("The character is dead: no swimming");
            return;
        }
        // Asked only after the other conditions hold. A refusal leaves the mode off with none of
        // the state below touched.
        if (!makeWayToStart(controller)) {
            if (showDebugPrint) Log::info("can't enable external controller, cancelling");
            return;
        }
    }

    // Has to be set before enableOrDisableSwimState runs, because that method reads this flag, not
    // its own argument, to tell a swim in progress from the end of the mode.
    swimSystemActive = state;
    controller.removeJumpInputState();
    reportActiveState(controller, state);

    walkingOnWater = false;
    setMovementToSurfaceOnEnterWaterActive = false;

    RaycastHit groundHit;
    const Vec3 down = -playerTransform->up();
    // With ground within reach below him, he starts as a walker: the swim sub-state isn't entered
    // and checkWalkingOnWater decides later when it is. A stop takes the other branch whether he
    // was walking or swimming.
    if (state && Physics::raycast(playerTransform->position(), down, groundHit, groundDetectionRaycastDistance,
                                  layerForGroundDetection, Triggers::ignore)) {
        if (showDebugPrint) Log::info("Ground under the water: walking on it");
        walkingOnWater = true;
        if (useEventOnWalkingOnWater) eventOnWalkingOnWater();
    } else {
        enableOrDisableSwimState(state);
    }

    if (swimCollider) {
        if (state) {
            // The pair is told to ignore each other before the swim collider is enabled; both move
            // with the same character and would otherwise push against each other.
            if (mainPlayerCollider) Physics::ignoreCollision(mainPlayerCollider, swimCollider, true);
            controller.setIgnoreCollisionOnExternalColliderOnlyWithExtraColliderList(swimCollider, true);
        }
        swimCollider->setEnabled(state);
    }

    if (!controller.firstPersonActive && setNewCameraStateOnThirdPerson && mainPlayerCamera) {
        playerCamera& camera = *mainPlayerCamera;
        if (state) {
            // The view is remembered by name, and an empty name means that no view was replaced,
            // so there is nothing to go back to at the end.
            previousCameraState = camera.getCurrentStateName();
            camera.setCameraStateOnlyOnThirdPerson(newCameraStateOnThirdPerson);
        } else if (!previousCameraState.empty()) {
            if (returnToPreviuosViewOnSwimEnd && previousCameraState != newCameraStateOnThirdPerson)
                camera.setCameraStateOnlyOnThirdPerson(previousCameraState);
            previousCameraState.clear();
        }
    }

    if (state) {
        // Both flags start out matching the present view, so followViewChange resets the animator
        // on a later change of view and not on the first step of the swim.
        firstPersonChecked = controller.firstPersonActive;
        thirdPersonChecked = !firstPersonChecked;
    } else {
        firstPersonChecked = false;
        thirdPersonChecked = false;
        // A swim that ends while its forces are paused would otherwise leave the pause behind, and
        // the next swim would start without any push.
        swimForcesPaused = false;
    }
}

void swimSystem::setSwimTrigger(Ref<Collider> trigger)
{
    currentSwimTrigger = trigger;
    currentSwimTriggerLocated = trigger != nullptr;
}

void swimSystem::setCurrentWaterSurfaceSystem(Ref<waterSurfaceSystem> surface)
{
    currentWaterSurfaceSystem = surface;
    updateSurfaceTransformDynamically = surface != nullptr;
}

void swimSystem::disableExternalControllerState()
{
    if (keepSwimStateActiveOnDeath && mainPlayerController->isPlayerDead()) return;
    setSwimSystemActivestate(false);
}

void swimSystem::setCurrentPlayerActionSystemCustomActionCategoryID()
{
    applyActionCategory(*mainPlayerController);
}

void swimSystem::checkResumeStateAfterExternalForceOrBehavior()
{
    // When the swim ended during the pause there is nothing to resume: the end has already cleared
    // the pause flag.
    if (!swimSystemActive) return;
    setCurrentPlayerActionSystemCustomActionCategoryID();
    swimForcesPaused = false;
}

void swimSystem::setEnableExternalForceOnSwimModeState(bool state)
{
    if (swimSystemActive) mainPlayerController->setEnableExternalForceOnSwimModeState(state);
}

// ---- The swim sub-state ----

void swimSystem::enableOrDisableSwimState(bool state)
{
    playerController& controller = *mainPlayerController;
    (state ? eventBeforeActivatingSwimSystem : eventBeforeDeactivatingSwimSystem)();
    controller.enableOrDisableSwimMode(state);

    if (state) {
        controller.currentAirID = swimID;
    } else {
        controller.setLastTimeFalling();
        controller.currentAirSpeed = 1;
        controller.currentAirID = regularID;
    }

    // Tests the mode and not the argument: a swimmer who touches the bottom arrives here with
    // state false while the mode is still active. He takes this branch, and turbo is not switched
    // off for him.
    if (swimSystemActive) {
        eventOnStateEnabled();
        if (mainHeadTrack) mainHeadTrack->useSmoothHeadTrackDisable = true;
    } else {
        eventOnStateDisabled();
        enableOrDisableTurbo(false);
        enableOrDisableVerticalMovementUp(false);
        enableOrDisableVerticalMovementDown(false);
        if (mainHeadTrack) mainHeadTrack->useSmoothHeadTrackDisable = false;
    }

    controller.stopShakeCamera();
    // Old up, down and dive states are cleared before chooseEntryState runs. Done after it, this
    // would cancel the rise or the dive that it had just chosen.
    movingUp = false;
    movingDown = false;
    if (currentlyDiving) setDivingState(false);

    if (swimSystemActive)
        chooseEntryState();
    else {
        // The held stick has to be released here, since no further swim step will run to do it and
        // the player's own input would stay overridden.
        if (overridingMovementToSurfaceActive && playerInput) playerInput->overrideInputValues(Vec2(), false);
        overridingMovementToSurfaceActive = false;
        currentlyOnSurface = false;
    }

    if (turnAndForwardAnimatorValuesPaused) {
        controller.setTurnAndForwardAnimatorValuesPausedState(false);
        turnAndForwardAnimatorValuesPaused = false;
    }
    // The id depends on the dive, surface and walking flags, so it is worked out again once all of
    // them have settled.
    updateCurrentStateIDValue();
    // chooseEntryState has used the flag by now. Left set, it would send the next entry to the
    // surface whatever its speed.
    enteringOnWaterFromWalking = false;
    // The camera test belongs to the swim step, which no longer runs once the mode is off, so the
    // end event is sent from here to pair with the start event.
    if (!swimSystemActive && cameraBelowWater) {
        cameraBelowWater = false;
        eventOnCameraUnderWaterEnd();
    }
    controller.setFootStepManagerState(state);
}

void swimSystem::chooseEntryState()
{
    const playerController& controller = *mainPlayerController;
    const float depth = zoneDepth();
    // The sign is dropped, so moving up and moving down at the same speed choose the same entry.
    const float verticalSpeed = Math::abs(localVerticalSpeed());

    bool skipSpeedTests = false;
    const bool deepSlowEntry = depth > deepEntryDepth && verticalSpeed < slowEntrySpeed;
    // A lastTimeResurrect of 0 counts as no resurrection. During the grace period the two
    // speed-based branches are skipped, while the dive test below still applies.
    if (controller.lastTimeResurrect > 0 && Time::now() < controller.lastTimeResurrect + resurrectionGrace) {
        enteringOnWaterFromWalking = false;
        skipSpeedTests = true;
    }
    if (deepSlowEntry) {
        enteringOnWaterFromWalking = false;
        skipSpeedTests = true;
    }

    // The first match wins. With the speed choice enabled and the default limits of 5 and 20 m/s,
    // an entry at 3 m/s starts at the surface, one at 12 m/s and 4 m deep rises by itself, and the
    // same speed at 6 m dives, as does 25 m/s at any depth. At 0.5 m/s and 2.5 m deep,
    // deepSlowEntry skips the speed branches and he dives. If nothing matches, the dive and
    // surface flags stay as they are.
    if (enteringOnWaterFromWalking) {
        if (showDebugPrint) Log::info("Walked into deeper water: swimming at the surface");
        overridingMovementToSurfaceActive = false;
        checkIfCloseToSurface = false;
        setDivingState(false);
    } else if (setInitialStateOnSurfaceOnEnterWater && useMaxSpeedToMoveToSurfaceOnSwimEnabled && !skipSpeedTests &&
               verticalSpeed < minSpeedToSetSwimOnSurfaceState) {
        if (showDebugPrint) Log::info("A slow entry: starting at the surface");
        setDivingState(false);
        setMovementToSurfaceOnEnterWaterActive = true;
    } else if (setInitialStateOnSurfaceOnEnterWater && useMaxSpeedToMoveToSurfaceOnSwimEnabled && !skipSpeedTests &&
               verticalSpeed < maxSpeedToMoveToSurfaceOnSwimEnabled && depth < risingEntryDepth) {
        if (showDebugPrint) Log::info("Rising to the surface after the entry");
        // Makes checkSurfaceReached wait out the settle time; without it a rise that begins close
        // to the surface could end on its first step.
        checkingToActivateMovementToSurfaceAutomaticallyActive = true;
        overridingMovementToSurfaceActive = true;
        movingUp = true;
        checkIfLookingInCameraDirection();
        movingDown = false;
        updateCurrentStateIDValue();
    } else if (deepSlowEntry || verticalSpeed > maxSpeedToMoveToSurfaceOnSwimEnabled || depth > divingEntryDepth) {
        if (showDebugPrint) Log::info("Diving after the entry");
        setDivingState(true);
    }
    // Starting point for both the one-second settle time and the three-second delay before a deep
    // surface swimmer is pushed up.
    lastTimeSwimActive = Time::now();
}

// ---- Each physics step ----

void swimSystem::updateControllerBehavior()
{
    if (!swimSystemActive) return;
    // Tested before anything is moved, so a character who has died gets no further push from this
    // step.
    if (mainPlayerController->isPlayerDead()) {
        setSwimSystemActivestate(false);
        return;
    }

    // Measured before everything else, because the walking test, the surface test, the depth
    // correction and the bottom probe all compare against this value.
    updateDistanceToSurface();
    if (walkingOnWater) {
        checkWalkingOnWater();
        return;
    }

    updateSwimActiveState();
    checkIfGroundDetectedOnSwimActiveState();
    if (useEventOnCameraUnderwaterEffect) checkCameraUnderWater();
}

void swimSystem::updateDistanceToSurface()
{
    if (updateSurfaceTransformDynamically && currentWaterSurfaceSystem) {
        const Vec3 position = playerTransform->position();
        const float level = currentWaterSurfaceSystem->GetWaterLevel(position);
        // A level of -1 is taken as no answer, and the depth of the swim zone is used instead.
        if (level != -1) {
            currentDistanceToSurface = Math::abs(position.y - level);
            return;
        }
    }
    currentDistanceToSurface = zoneDepth();
}

bool swimSystem::checkWalkingOnWater()
{
    const playerController& controller = *mainPlayerController;
    // After a swimmer has touched the bottom he gets one second off the ground before he swims
    // again, so a small hop doesn't flip the state. With the time at 0 there has been no such
    // touch, and leaving the ground starts the swim at once.
    if (!controller.playerOnGround &&
        (lastTimeWalkingOnWaterActive == 0 || Time::now() > lastTimeWalkingOnWaterActive + walkingOffGroundTime)) {
        // The sub-state starts while he still counts as walking, so it leaves the idle id of the walk; the next
        // change of state or the dive's pitch sets the swimmer's.
        enableOrDisableSwimState(true);
        walkingOnWater = false;
        lastTimeWalkingOnWaterActive = 0;
        return true;
    }
    if (currentDistanceToSurface > maxDistanceToWalkOnWater) {
        // Must be set before the call below: it makes chooseEntryState put him at the surface
        // without looking at his speed.
        enteringOnWaterFromWalking = true;
        walkingOnWater = false;
        enableOrDisableSwimState(true);
        return true;
    }
    return false;
}

void swimSystem::updateSwimActiveState()
{
    playerController& controller = *mainPlayerController;
    targetDirection = Vec3();
    currentHorizontalMovement = controller.horizontalInput;
    currentVerticalMovement = controller.verticalInput;

    overrideInputWhileSurfacing();

    // Runs before the view and weights are picked, so a diver who reaches the surface in this step
    // already strokes as a surface swimmer.
    checkSurfaceReached();

    // A diver follows the camera's pitch, so looking down and pushing forward takes him deeper. At
    // the surface the level rig base is used, and the stroke stays horizontal wherever the camera
    // looks.
    const Ref<Transform> view = currentlyDiving ? mainCameraTransform : playerCameraTransform;
    const float forwardWeight = currentlyDiving ? diveVerticalSpeedMultiplier : swimVerticalSpeedMultiplier;
    const float sideWeight = currentlyDiving ? diveHorizontalSpeedMultiplier : swimHorizontalSpeedMultiplier;
    targetDirection = view->forward() * (forwardWeight * currentVerticalMovement) +
                      view->right() * (sideWeight * currentHorizontalMovement);
    // Only the excess is cut: forward and sideways together at weight 1 give a length of 1.41,
    // brought back to 1, while a half-pressed stick keeps its 0.5.
    if (targetDirection.length() > 1) targetDirection = targetDirection.normalized();

    playerIsMoving = controller.isPlayerMoving(0.1f);

    // Has to come before the force is worked out, because it sets currentAimSpeedMultipler. It
    // also reads playerIsMoving before the up and down pushes below force it to true.
    followViewChange();

    const Vec3 up = playerTransform->up();
    totalForce = targetDirection * (swimForce * currentAimSpeedMultipler);
    if (movingUp) {
        totalForce += up * swimMoveUpSpeed;
        playerIsMoving = true;
    }
    if (movingDown) {
        totalForce -= up * swimMoveDownSpeed;
        playerIsMoving = true;
    }

    extraForce = Vec3();
    Rigidbody& body = *mainRigidbody;
    // Only a surface swimmer is held at a depth. During the settle time he is braked instead;
    // after that, with the defaults, he is pushed down when less than 1.6 m deep and up when more
    // than 1.8 m deep, the upward push waiting three seconds from the entry.
    if (currentlyOnSurface) {
        if (setMovementToSurfaceOnEnterWaterActive) {
            if (Time::now() < lastTimeSwimActive + entrySettleTime) {
                if (!swimForcesPaused)
                    body.setVelocity(Vec3::moveTowards(body.velocity(), Vec3(), entryBrakePerSecond * Time::delta()));
            } else {
                setMovementToSurfaceOnEnterWaterActive = false;
            }
        } else if (currentDistanceToSurface < autoAdjustDistanceToSwimSurface) {
            extraForce = -up * autoAdjustDistanceToSwimSurfaceSpeed;
        } else if (Time::now() > lastTimeSwimActive + pushUpDelay &&
                   currentDistanceToSurface > autoAdjustDistanceToSwimSurface + pushUpMargin) {
            extraForce = up * autoAdjustDistanceToSwimSurfaceSpeed;
        }
    }

    const float viewFactor = controller.firstPersonActive ? firstPersonSpeedMultiplier : 1.0f;
    if (playerIsMoving) {
        totalForce += extraForce;
        if (turboActive) totalForce *= swimTurboSpeed;
        // The cap comes after turbo and the depth correction, so neither can lift the push above
        // maxSwimVelocity.
        totalForce = Vec3::clampLength(totalForce, maxSwimVelocity);
        // Holds the size of the capped push while he strokes, but the body's real speed in the
        // branch without a stroke.
        velocityMagnitude = totalForce.length();
        // The water brakes a swimmer on the move too. The cap above bounds the stroke's force, not his speed, and
        // the body has no drag of its own (it would slow his falls on land too): without this a held stroke would add
        // speed for as long as it is held, until a wall stopped him.
        totalForce -= body.velocity() * waterFriction;
        if (!swimForcesPaused) pushBody(totalForce * viewFactor, useForceMode ? swimForceMode : ForceMode::force);
    } else {
        velocityMagnitude = body.velocity().length();
        if (velocityMagnitude > 0) totalForce = -body.velocity() * waterFriction;
        totalForce += extraForce;
        if (!swimForcesPaused) pushBody(totalForce * viewFactor, swimForceMode);
    }

    // The stop is delayed so that a riser drifts on for a moment (0.4 s by default) after reaching
    // the surface. A change of dive state in between clears the flag and cancels the stop.
    if (reachingSurfaceFromMovingInput &&
        Time::now() > lastTimeSurfaceReachedFromMovingInput + delayToResetVelocityWhenReachingSurfaceFromMovingInput) {
        controller.setPlayerVelocityToZero();
        reachingSurfaceFromMovingInput = false;
    }
}

/// While the swimmer rises to the surface, or dives or rises by the buttons, the stick is held for it and the
/// player's own input counts for nothing; on its way up by itself, the player's input can take it back.
void swimSystem::overrideInputWhileSurfacing()
{
    if (overridingMovementToSurfaceActive) {
        currentHorizontalMovement = 0;
        currentVerticalMovement = 0;
        checkIfCloseToSurface = true;
        if (playerInput) playerInput->overrideInputValues(Vec2(0, 1), true);
        if (cancelReturnToSurfaceIfInputPressed && playerInput &&
            playerInput->getRealMovementAxisInputAnyType().lengthSquared() >= 1e-10f) {
            // Called while movingUp is still set, since that is what makes it release the held
            // stick. The dive that follows gives the player control where he is.
            enableOrDisableVerticalMovementUp(false);
            overridingMovementToSurfaceActive = false;
            checkIfCloseToSurface = false;
            setDivingState(true);
        }
    } else {
        if (movingUp) {
            checkIfCloseToSurface = true;
            currentHorizontalMovement = 0;
            currentVerticalMovement = 0;
            // The stick is held forward when he faces the same way as the camera rig and backward
            // when he faces away from it; at 120 degrees between them the value is -1.
            if (playerInput) playerInput->overrideInputValues(Vec2(0, lookingInCameraDirection ? 1.0f : -1.0f), true);
        } else {
            checkIfCloseToSurface = false;
        }
        if (movingDown) {
            currentHorizontalMovement = 0;
            currentVerticalMovement = 0;
            if (playerInput) playerInput->overrideInputValues(Vec2(0, lookingInCameraDirection ? 1.0f : -1.0f), true);
        }
    }
}

/// A swimmer on its way up becomes a surface swimmer once it is near enough the surface, though not in the first
/// moments after entering the water.
void swimSystem::checkSurfaceReached()
{
    if (checkIfCloseToSurface) {
        bool testSurface = true;
        if (checkingToActivateMovementToSurfaceAutomaticallyActive) {
            if (Time::now() < lastTimeSwimActive + entrySettleTime)
                testSurface = false;
            else
                checkingToActivateMovementToSurfaceAutomaticallyActive = false;
        }
        if (testSurface && currentDistanceToSurface < minDistanceForSwimSurface) {
            enableOrDisableVerticalMovementUp(false);
            // The call above releases the stick only if movingUp was set, so the automatic rise
            // releases it here as well.
            if (overridingMovementToSurfaceActive && playerInput) playerInput->overrideInputValues(Vec2(), false);
            overridingMovementToSurfaceActive = false;
            checkIfCloseToSurface = false;
            setDivingState(false);
            // Must follow setDivingState, which clears the flag that this call sets.
            armVelocityReset();
        }
    }
}

/// What the view asks for: the animator set afresh when it changes between first and third person, and in third
/// person the dive turned with the camera.
void swimSystem::followViewChange()
{
    if (!mainPlayerController->firstPersonActive) {
        // The two flags remember the view handled last, so the animator is reset once per change
        // and not in every step.
        if (firstPersonChecked) {
            mainPlayerController->resetAnimator();
            mainPlayerController->setOnGroundState(false);
            mainPlayerController->setOnGroundAnimatorIDValueWithoutCheck(false);
            mainPlayerController->setFootStepManagerState(true);
            firstPersonChecked = false;
            thirdPersonChecked = true;
        }
        updateThirdPersonDiveDirection();
    } else {
        if (thirdPersonChecked) {
            mainPlayerController->resetAnimator();
            firstPersonChecked = true;
            thirdPersonChecked = false;
        }
        currentAimSpeedMultipler = 1;
        if (turnAndForwardAnimatorValuesPaused) {
            mainPlayerController->setTurnAndForwardAnimatorValuesPausedState(false);
            turnAndForwardAnimatorValuesPaused = false;
        }
    }
}

void swimSystem::updateThirdPersonDiveDirection()
{
    playerController& controller = *mainPlayerController;
    if (controller.characterRotatingToSurface || !controller.isPlayerMovingOn3dWorld()) return;

    const bool aiming = controller.isPlayerAiming();
    if (playerIsMoving && !aiming) {
        if (currentlyDiving && !movingUp && !movingDown) {
            currentStatID = idleIDFromCameraPitch();
            controller.currentIdleID = currentStatID;
            checkingDivingDirection = true;
            if (currentStatID == movingUpStateID && currentDistanceToSurface < minDistanceForSwimSurface) {
                setDivingState(false);
                armVelocityReset();
            }
        } else if (currentlyOnSurface && movingUp) {
            currentStatID = movingUpStateID;
            controller.currentIdleID = currentStatID;
            checkingDivingDirection = true;
        }
    } else if (!playerIsMoving && currentlyDiving && checkingDivingDirection) {
        // The direction id is dropped once, when the stick goes still; checkingDivingDirection
        // keeps this from repeating in every step at rest.
        updateCurrentStateIDValue();
        checkingDivingDirection = false;
    }

    if (aiming) {
        currentAimSpeedMultipler = swimSpeedOnAimMultiplier;
        controller.setTurnAndForwardAnimatorValuesPausedState(true);
        // Remembers that this class paused the animator values, so that they are released once, by
        // the end of aiming, a change to first person or a change of the swim sub-state.
        turnAndForwardAnimatorValuesPaused = true;
    } else {
        currentAimSpeedMultipler = 1;
        if (turnAndForwardAnimatorValuesPaused) {
            controller.setTurnAndForwardAnimatorValuesPausedState(false);
            turnAndForwardAnimatorValuesPaused = false;
        }
    }
}

int swimSystem::idleIDFromCameraPitch() const
{
    // Turning about the rig's right axis, looking down is positive: 60 degrees gives the sinking
    // id, -60 the rising id and 30 the plain dive id. Exactly 45 either way still counts as a
    // plain dive.
    const float pitch = Vec3::signedAngle(playerCameraTransform->forward(), mainCameraTransform->forward(),
                                          playerCameraTransform->right());
    if (pitch > divingPitch) return movingDownStateID;
    if (pitch < -divingPitch) return movingUpStateID;
    return diveStateID;
}

void swimSystem::checkIfGroundDetectedOnSwimActiveState()
{
    const Vec3 up = playerTransform->up();
    // Starting a little above the feet keeps the ray from beginning inside the bottom he touches.
    // With the default reach of 0.1 m it finds ground up to 0.05 m below the feet.
    const Vec3 origin = playerTransform->position() + up * groundProbeLift;
    RaycastHit groundHit;
    if (currentDistanceToSurface < maxDistanceToWalkOnWater &&
        Physics::raycast(origin, -up, groundHit, groundDetectionRaycastDistanceOnWater, layerForGroundDetection,
                         Triggers::ignore)) {
        // Starts the second of grace that checkWalkingOnWater gives before time off the ground
        // counts as swimming.
        lastTimeWalkingOnWaterActive = Time::now();
        // This and walkingOnWater are set before the call below: the first makes chooseEntryState
        // end a dive at the surface, the second makes the idle id the regular one.
        enteringOnWaterFromWalking = true;
        walkingOnWater = true;
        if (useEventOnWalkingOnWater) eventOnWalkingOnWater();
        enableOrDisableSwimState(false);
        return;
    }

    if (walkingOnWater || !checkGroundDistanceOnSwimOnSurface || !swimCollider) return;
    if (currentDistanceToSurface >= colliderCheckDepth) return;
    const bool nearBottom = Physics::raycast(origin, -up, groundHit, raycastDistanceToCheckOnSwimOnSurface,
                                             layerForGroundDetection, Triggers::ignore);
    // Equal values mean that the collider is in the wrong state: near the bottom and on, or clear
    // of it and off. It is switched only then.
    if (nearBottom == swimCollider->enabled()) swimCollider->setEnabled(!nearBottom);
}

void swimSystem::checkCameraUnderWater()
{
    const Vec3 cameraPosition = mainCameraTransform->position();
    bool below = false;
    // The trigger's bounds decide when there is a trigger; the height of the zone is the fallback.
    // With neither, the camera counts as above the water.
    if (currentSwimTriggerLocated && currentSwimTrigger)
        below = currentSwimTrigger->bounds().contains(cameraPosition);
    else if (currentSwimZoneTransform)
        below = cameraPosition.y < currentSwimZoneTransform->position().y;
    if (below == cameraBelowWater) return;

    cameraBelowWater = below;
    (below ? eventOnCameraUnderWaterStart : eventOnCameraUnderWaterEnd)();
}

void swimSystem::pushBody(Vec3 force, ForceMode mode)
{
    mainRigidbody->addForce(force, mode);
}

float swimSystem::zoneDepth() const
{
    // Without a zone the depth is 0, which the other tests read as being at the surface. Otherwise
    // it is measured along the character's own up axis, and its sign is lost.
    if (!currentSwimZoneTransform) return 0;
    return Math::abs(playerTransform->inverseTransformPoint(currentSwimZoneTransform->position()).y);
}

float swimSystem::localVerticalSpeed() const
{
    return playerTransform->inverseTransformDirection(mainRigidbody->velocity()).y;
}

void swimSystem::armVelocityReset()
{
    reachingSurfaceFromMovingInput = true;
    lastTimeSurfaceReachedFromMovingInput = Time::now();
}

// ---- Dive state and idle id ----

void swimSystem::setDivingState(bool state)
{
    // Kept before the flags change, so that the swim-to-dive events can tell a real change from a
    // repeated call. The start and end dive events above that test are sent on every call when
    // enabled.
    const bool wasDiving = currentlyDiving;
    currentlyDiving = state;
    currentlyOnSurface = !state;
    if (useEventsOnDiveStateChange) (state ? eventOnStartDive : eventOnEndDive)();
    updateCurrentStateIDValue();
    reachingSurfaceFromMovingInput = false;
    if (!swimSystemActive || wasDiving == state) return;

    if (wasDiving && useEventOnChangeDiveToSwim) eventOnChangeDiveToSwim();
    if (!wasDiving && useEventOnChangeSwimToDive) eventOnChangeSwimToDive();
}

void swimSystem::updateCurrentStateIDValue()
{
    int id = regularIdleID;
    if (swimSystemActive) {
        // Later lines override earlier ones, so walking beats surface and surface beats dive. The
        // -1 remains while neither surface nor dive has been chosen.
        id = -1;
        if (currentlyDiving) id = movingUp ? movingUpStateID : movingDown ? movingDownStateID : diveStateID;
        if (currentlyOnSurface) id = swimStateID;
        if (walkingOnWater) id = regularIdleID;
    }
    currentStatID = id;
    mainPlayerController->currentIdleID = id;
}

// ---- Up, down and turbo ----

void swimSystem::inputMoveUp(bool state)
{
    // While he rises by himself the buttons are ignored; only the movement stick can cancel that
    // rise, in overrideInputWhileSurfacing.
    if (!swimSystemActive || overridingMovementToSurfaceActive || !moveUpAndDownEnabled) return;
    if (state && currentlyOnSurface && canJumpWhenSwimmingOnSurface) {
        leaveWaterAtSurface();
        return;
    }
    enableOrDisableVerticalMovementUp(state);
}

void swimSystem::inputMoveDown(bool state)
{
    if (!swimSystemActive || overridingMovementToSurfaceActive || !moveUpAndDownEnabled) return;
    // Comes before the dive is started, so the idle id is worked out with movingDown already set.
    enableOrDisableVerticalMovementDown(state);
    if (!currentlyDiving) setDivingState(true);
}

void swimSystem::enableOrDisableVerticalMovementUp(bool state)
{
    // Looks at the old value before it is overwritten: only a rise that was under way has a held
    // stick to release.
    if (!state && movingUp && playerInput) playerInput->overrideInputValues(Vec2(), false);
    movingUp = state;
    if (state) {
        // The facing is sampled once, as the motion begins, and the held stick keeps that
        // direction even if the camera turns meanwhile.
        checkIfLookingInCameraDirection();
        movingDown = false;
    }
    updateCurrentStateIDValue();
}

void swimSystem::enableOrDisableVerticalMovementDown(bool state)
{
    if (!state && movingDown && playerInput) playerInput->overrideInputValues(Vec2(), false);
    movingDown = state;
    if (state) {
        checkIfLookingInCameraDirection();
        movingUp = false;
    }
    updateCurrentStateIDValue();
}

void swimSystem::checkIfLookingInCameraDirection()
{
    const Vec3 forward = playerTransform->forward();
    const Vec3 view = playerCameraTransform->forward();
    // A vector of zero length has no angle, so it counts as facing along the camera.
    lookingInCameraDirection =
        forward.lengthSquared() == 0 || view.lengthSquared() == 0 || Vec3::angle(forward, view) < 90;
}

void swimSystem::inputChangeTurboState(bool state)
{
    if (!swimSystemActive || overridingMovementToSurfaceActive || !turboEnabled) return;
    enableOrDisableTurbo(state);
}

void swimSystem::enableOrDisableTurbo(bool state)
{
    // canUseTurboPausedState works as a block: while it is true a start is refused, but an end
    // still goes through.
    if (state == turboActive || (state && canUseTurboPausedState)) return;
    turboActive = state;
    playerController& controller = *mainPlayerController;
    controller.enableOrDisableFlyModeTurbo(state);
    controller.currentAirSpeed = state ? 2 : 1;
    if (useEventUseTurboOnSwim) (state ? eventOnStarTurboOnSwim : eventOnEndTurboOnSwim)();
}

void swimSystem::setCanUseTurboPausedState(bool state)
{
    if (!state && turboActive) enableOrDisableTurbo(false);
    canUseTurboPausedState = state;
}

// ---- Leaving the water at the surface ----

void swimSystem::leaveWaterAtSurface()
{
    if (!onlyClimbOnCloseSurfaces) {
        jumpOutOfWater();
        return;
    }

    Vec3 edgePoint;
    Vec3 edgeNormal;
    if (findClimbOutEdge(edgePoint, edgeNormal)) {
        if (showDebugPrint) Log::info("An edge to climb out on at {} {} {}", edgePoint.x, edgePoint.y, edgePoint.z);
        if (climbSurfaceActionSystemTransform) {
            Transform& action = *climbSurfaceActionSystemTransform;
            // The action is placed at the edge and turned to face the wall, against its normal,
            // before it is activated and the event is sent.
            action.setPosition(edgePoint);
            action.setRotation(Quat::lookRotation(-edgeNormal, playerTransform->up()));
            action.object()->setActive(true);
        }
        eventToActivateClimbSurfaceActionSystem(playerTransform->object());
        enableOrDisableVerticalMovementUp(true);
        return;
    }

    if (allowJumpOnSwimIfNoCloseSurfaceToClimbFound)
        jumpOutOfWater();
    else
        enableOrDisableVerticalMovementUp(true);
}

bool swimSystem::findClimbOutEdge(Vec3& edgePoint, Vec3& edgeNormal) const
{
    const Vec3 up = playerTransform->up();
    const Vec3 forward = playerTransform->forward();
    const Vec3 probeStart = playerTransform->position() + up * climbProbeHeight;

    RaycastHit wallHit;
    if (!Physics::raycast(probeStart, forward, wallHit, climbProbeReach, layerForGroundDetection, Triggers::ignore))
        return false;
    // An upright wall has its normal 90 degrees from up and gives a lean of 0. Normals at 70 and
    // 110 degrees both give 20, so leaning back and overhanging count alike.
    const float lean = Math::abs(Math::abs(Vec3::signedAngle(up, wallHit.normal, playerTransform->right())) - 90);
    if (lean > maxAngleDifferenceOnSurfaceToClimb) return false;

    Vec3 scanStart = probeStart;
    RaycastHit lastHit;
    bool found = false;
    // Climbs the wall in small steps until a ray misses, which marks the top. For a top 0.5 m
    // above the probe, the rays hit up to 0.48 m and miss at 0.52 m. The scan reaches 2 m, farther
    // than the first probe, so a wall that slopes away is still followed.
    for (int step = 0; step < climbScanSteps; step++) {
        RaycastHit scanHit;
        if (!Physics::raycast(scanStart, forward, scanHit, climbScanReach, layerForGroundDetection, Triggers::ignore)) {
            found = step > 0;
            break;
        }
        lastHit = scanHit;
        scanStart += up * climbScanStep;
    }
    if (!found) return false;

    // One step above the last hit, so the point lies just over the edge: 0.52 m in the case above.
    edgePoint = lastHit.point + up * climbScanStep;
    edgeNormal = lastHit.normal;
    // A straight-line distance from the probe, not a height above the feet, so the gap to the wall
    // counts too. The output values are already written when this fails, so callers use them only
    // on true.
    return Vec3::distance(edgePoint, probeStart) <= maxClimbSurfaceHeight;
}

void swimSystem::jumpOutOfWater()
{
    mainPlayerController->useJumpPlatform(playerTransform->up() * jumpForceOnSurface, ForceMode::impulse);
}

}
