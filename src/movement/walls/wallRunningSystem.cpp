/*
 * Starts, carries and ends a run along a wall beside an airborne character.
 * checkIfActivateExternalForce probes right, then left, and starts the run through
 * setWallRunningActiveState, which also switches events, animator, weapons, camera and footsteps
 * at both ends of a run. Meanwhile updateControllerBehavior moves the body toward a point ahead on
 * the wall, turns him parallel to it and leans his mesh. Runs end with a push through
 * endWithImpulse or setJumpActive. The side flags outlive the run: the push needs them, and they
 * delay a new run on the side just left.
 */
#include "movement/walls/wallRunningSystem.h"

#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "character/footsteps/footStepManager.h"
#include "movement/internal/modeSteps.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

namespace {

/// Seconds after a run before another may start.
constexpr float restartDelay = 0.05f;
/// Seconds of contact that a wall on the side just left needs before a run on it starts again.
constexpr float sameSideDelay = 0.3f;
/// Metres that the wall probe of a run reaches sideways.
constexpr float wallProbeLength = 1;
/// Forward input that keeps a run going.
constexpr float keepRunningInput = 0.7f;
/// Seconds that the lean takes to come back upright.
constexpr float leanResetDuration = 0.5f;
// Seconds after which the return gives up, three times its planned length, so the routine ends
// even if something else keeps moving the mesh.
constexpr float leanResetTimeout = 1.5f;

}

void wallRunningSystem::onStart()
{
    // Kept so that setOriginalWallRunningEnabledState can bring the setting back after it was
    // changed in play.
    originalWallRunningEnabled = wallRunningEnabled;
    actionActiveAnimatorID = Animator::stringToHash(actionActiveAnimatorName);
    // The lean shifts the mesh sideways but holds this height, both during a run and on the way
    // back upright.
    if (COM) originalCOMYPosition = COM->localPosition().y;
}

// ---- Starting ----

void wallRunningSystem::checkIfActivateExternalForce()
{
    if (!wallRunningEnabled || !wallRunningCanBeUsed) return;
    const playerController& controller = *mainPlayerController;
    if (controller.useFirstPersonPhysicsInThirdPersonActive || wallRunningActive ||
        controller.pauseAllPlayerDownForces || controller.ignoreExternalActionsActiveState)
        return;

    const float now = Time::now();
    // lastTimeWallRunningActive is stamped at the start of a run and again by a jump, so for 0.05
    // s after a jump no probe is cast and he can get clear of the wall.
    if (controller.verticalInput > 0 && !controller.crouching && now > lastTimeWallRunningActive + restartDelay) {
        playerTransformUp = playerTransform->up();
        playerTransformRight = playerTransform->right();
        // The up vector has length 1, so the probes start 1 m above his position and pass over low
        // edges beside him.
        const Vec3 origin = playerTransform->position() + playerTransformUp;

        // The right side goes first: between two walls in reach he takes the right one, and the
        // left is not probed.
        bool rightSide = true;
        bool found =
            Physics::raycast(origin, playerTransformRight, hit, raycastDistance, raycastLayermask, Triggers::ignore);
        if (!found) {
            rightSide = false;
            found = Physics::raycast(origin, -playerTransformRight, hit, raycastDistance, raycastLayermask,
                                     Triggers::ignore);
        }

        if (found) {
            // The same wall keeps the verdict that it had.
            const Ref<SceneObject> wall = hit.collider->object();
            // The rigidbody and tag tests run on first contact, and checkSurfaceDetected carries
            // their answer through later steps. To have a wall judged again,
            // previousSurfaceDetected must be cleared.
            if (wall != previousSurfaceDetected) {
                previousSurfaceDetected = wall;
                checkSurfaceDetected = true;
                if (ignoreRigidbodies && hit.rigidbody) checkSurfaceDetected = false;
                if (checkSurfaceDetected && useTagsToIgnore && tagsToIgnore.contains(wall->tag()))
                    checkSurfaceDetected = false;
            }
            currentSurfaceDetected = wall;

            bool& remembered = rightSide ? previouslyWallRunningOnRightSide : previouslyWallRunningOnLeftSide;
            const bool side = rightSide ? wallRunningOnRightSide : wallRunningOnLeftSide;
            // After a run the side flag is still set while the remembered one is false. The first
            // new contact on that side therefore copies the flag and starts the contact clock; on
            // a side not just used both are false and no clock starts.
            if (remembered != side) {
                remembered = side;
                lastTimeWallRunningOnRightSide = now;
                if (showDebugPrint) Log::info(rightSide ? "Running Right Side" : "Running Left Side");
            }

            if (checkForObstaclesInFront && checkSurfaceDetected) {
                const Vec3 away = rightSide ? -playerTransformRight : playerTransformRight;
                // The look ahead starts 1 m farther from the wall than he is, so it tests the path
                // beside the wall rather than the wall that he would run along.
                if (wallAhead(origin + away, playerTransform->forward())) {
                    checkSurfaceDetected = false;
                    wallRunningOnRightSide = wallRunningOnLeftSide = false;
                    previouslyWallRunningOnRightSide = previouslyWallRunningOnLeftSide = false;
                    currentSurfaceDetected = nullptr;
                    // With the wall forgotten, the next step tests it afresh. Otherwise the
                    // refusal just stored in checkSurfaceDetected would stick to this wall even
                    // once the way ahead is free.
                    previousSurfaceDetected = nullptr;
                }
            }

            if (checkSurfaceDetected) {
                // The sides are set before the start because setWallRunningActiveState picks its
                // events, clip and camera state by them.
                wallRunningOnRightSide = rightSide;
                wallRunningOnLeftSide = !rightSide;
                (rightSide ? previouslyWallRunningOnLeftSide : previouslyWallRunningOnRightSide) = false;
                bool& thisSide = rightSide ? previouslyWallRunningOnRightSide : previouslyWallRunningOnLeftSide;
                // Example: he leaves a right-hand wall and touches one on the right again at 10.0
                // s. The clock reads 10.0, so the run waits until after 10.3 s. A wall on the left
                // would have started one at once.
                if (thisSide && now < lastTimeWallRunningOnRightSide + sameSideDelay) return;
                setWallRunningActiveState(true);
                thisSide = false;
                return;
            }
        }
    }

    // Once half a second has passed since the last run ended, a step that gets here forgets both
    // sides, so the next wall on either side starts a run without the contact delay.
    if (now > lastTimeWallRunningDisabled + half) {
        previouslyWallRunningOnRightSide = previouslyWallRunningOnLeftSide = false;
        wallRunningOnRightSide = wallRunningOnLeftSide = false;
    }
}

// Tells whether something within reach blocks the way. The angle is measured from head-on: with a
// limit of 5, a wall met at 3 degrees off square blocks, while one met at 30 degrees does not. A
// limit of 0 skips the angle test.
bool wallRunningSystem::wallAhead(Vec3 origin, Vec3 forward)
{
    RaycastHit ahead;
    if (!Physics::raycast(origin, forward, ahead, raycastDistanceObstaclesInFront, raycastLayermask, Triggers::ignore))
        return false;
    return minAngleForObstaclesInFront == 0 ||
           Math::abs(Vec3::angle(forward, -ahead.normal)) < minAngleForObstaclesInFront;
}

// ---- Beginning and ending ----

void wallRunningSystem::setWallRunningActiveState(bool state)
{
    // Repeated calls with the same state do nothing, so events fire once per change. While wall
    // running is disabled even an end is ignored, which is why a run must be ended before the
    // setting is cleared.
    if (!wallRunningEnabled || state == wallRunningActive) return;
    playerController& controller = *mainPlayerController;
    if (!state) lastTimeWallRunningDisabled = Time::now();
    // Free climbing wins over a new run. The test comes before the state changes, so a refused
    // start sends no events and leaves the controller alone.
    if (state && controller.freeClimbActive) return;

    wallRunningActive = state;
    setBehaviorCurrentlyActiveState(state);
    setCurrentPlayerActionSystemCustomActionCategoryID();
    controller.setWallRunningActiveValue(state);
    if (showDebugPrint) Log::info("Wall running active state {}", state ? "True" : "False");
    // Read at the start and again at the end, so the end events follow the view that is active at
    // that moment.
    isFirstPersonActive = controller.firstPersonActive;

    playerCamera* camera = mainPlayerCamera.get();
    if (state) {
        if (isFirstPersonActive) {
            eventOnWallRunningStartFirstPerson();
            (wallRunningOnRightSide ? eventOnWallRunningToRightFirstPerson : eventOnWallRunningToLeftFirstPerson)();
        } else {
            eventOnWallRunningStartThirdPerson();
            (wallRunningOnRightSide ? eventOnWallRunningToRightThirdPerson : eventOnWallRunningToLeftThirdPerson)();
            if (mainAnimator) {
                const std::string& clip =
                    wallRunningOnRightSide ? wallRunningRightActionName : wallRunnigLeftActionName;
                mainAnimator->crossFadeInFixedTime(Animator::stringToHash(clip), 0.1f);
                mainAnimator->setBool(actionActiveAnimatorID, true);
            }
        }
        extraYPosition = 0;
        // The run is held at this height plus extraYPosition, which starts from zero.
        playerYPositionOnWallRunningStart = playerTransform->position().y;
        controller.jumpsAmount = 0;
        lastTimeWallRunningActive = Time::now();
        if (camera) camera->changeCameraViewEnabled = false;
        // A return to upright left over from the last run would pull the mesh against the new
        // lean. Stopping it also drops a weapon draw that was still waiting in the same routine.
        if (useCharacterCOMOffset) stopResetCOMRotationCoroutine();
        if (!isFirstPersonActive && keepWeaponsOnWallRunning && mainPlayerWeaponsManager) {
            playerWeaponsManager& weapons = *mainPlayerWeaponsManager;
            // Asked before the weapon is put away, as the answer decides later whether it is drawn
            // again.
            carryingWeaponsPreviously = weapons.isPlayerCarringWeapon();
            if (carryingWeaponsPreviously) weapons.checkIfDisableCurrentWeapon();
            weapons.generalWeaponsInputActive = false;
        }
    } else {
        (isFirstPersonActive ? eventOnWallRunningEndFirstPerson : eventOnWallRunningEndThirdPerson)();
        if (!isFirstPersonActive && mainAnimator) mainAnimator->setBool(actionActiveAnimatorID, false);
        if (camera) camera->setOriginalchangeCameraViewEnabledValue();
        if (useCharacterCOMOffset) resetCOMRotation();
        if (keepWeaponsOnWallRunning && mainPlayerWeaponsManager)
            mainPlayerWeaponsManager->generalWeaponsInputActive = true;
        // When the weapon is to be drawn again the flag must survive, because
        // resetCOMRotationCoroutine reads it a second after the lean has settled.
        if (carryingWeaponsPreviously && !drawWeaponsIfCarriedPreviously) carryingWeaponsPreviously = false;
    }

    if (camera) camera->cameraPositionMouseWheelEnabled = !state;
    if (controller.stepManager) controller.stepManager->setWallRunningState(state, wallRunningOnRightSide);
    controller.setLastTimeFalling();

    if (setNewCameraStateOnThirdPerson && !isFirstPersonActive && camera) {
        const std::string& sideState =
            wallRunningOnRightSide ? newCameraStateOnThirdPersonRightSide : newCameraStateOnThirdPersonLeftSide;
        if (state) {
            // The state is saved before the switch. The end compares it with the side's own state,
            // so a camera that was already in that state is not set again, and an empty name means
            // that there is nothing to restore.
            previousCameraState = camera->getCurrentStateName();
            camera->setCameraStateOnlyOnThirdPerson(sideState);
        } else if (!previousCameraState.empty()) {
            if (previousCameraState != sideState) camera->setCameraStateOnlyOnThirdPerson(previousCameraState);
            previousCameraState.clear();
        }
    }

    // A leftover turn would swing him as soon as the next run begins. Clearing the surfaces
    // likewise makes the next contact judge its wall anew.
    rotationAmount = 0;
    currentSurfaceDetected = nullptr;
    previousSurfaceDetected = nullptr;
    checkSurfaceDetected = true;
}

void wallRunningSystem::setWallRunningEnabledState(bool state)
{
    // The order matters: the run ends while the setting is still on, since
    // setWallRunningActiveState ignores calls once it is off. The sides are cleared after the
    // push, which needs them to find the direction away from the wall.
    if (!state && wallRunningActive) {
        endWithImpulse(wallRunningStopMovemmentImpulse);
        wallRunningOnRightSide = wallRunningOnLeftSide = false;
        previouslyWallRunningOnRightSide = previouslyWallRunningOnLeftSide = false;
    }
    wallRunningEnabled = state;
}

void wallRunningSystem::setCurrentPlayerActionSystemCustomActionCategoryID()
{
    applyActionCategory(*mainPlayerController);
}

// Ending leaves wallRunningOnRightSide as it was, so the push that follows still knows which way
// is off the wall.
void wallRunningSystem::endWithImpulse(Vec3 impulse)
{
    setWallRunningActiveState(false);
    setWallRunningImpulseForce(impulse, false);
}

// ---- The run ----

void wallRunningSystem::updateControllerBehavior()
{
    playerController& controller = *mainPlayerController;
    Rigidbody& body = *mainRigidbody;
    playerTransformUp = playerTransform->up();
    playerTransformForward = playerTransform->forward();
    playerTransformRight = playerTransform->right();
    // Unlike the start, the run probes just the side that it began on, so a second wall opposite
    // cannot take it over.
    const Vec3 wallDirection = wallRunningOnRightSide ? playerTransformRight : -playerTransformRight;
    const Vec3 origin = playerTransform->position() + playerTransformUp;
    const float now = Time::now();

    if (!controller.isPlayerMovingVertical(keepRunningInput)) {
        endWithImpulse(wallRunningStopMovemmentImpulse);
    } else {
        if (!Physics::raycast(origin, wallDirection, wallRunningHit, wallProbeLength, raycastLayermask,
                              Triggers::ignore)) {
            endWithImpulse(wallRunningEndOfSurfaceImpulse);
        } else {
            const float speed = controller.running ? wallSprintSpeed : wallRunningSpeed;
            // The aim point lies 1 m ahead of where the probe met the wall and is renewed in each
            // step, so he follows the wall's course without reaching the point.
            Vec3 target = wallRunningHit.point + playerTransformForward;
            const float height = playerYPositionOnWallRunningStart + extraYPosition;
            // Swaps the height of the aim point for the run's own. With up as (0, 1, 0), a target
            // of (3, 2.4, 5) and a height of 1.3 become (3, 1.3, 5). Without this he would climb,
            // because the probe hits the wall 1 m above his position.
            target = target - playerTransformUp * Vec3::dot(target, playerTransformUp) + playerTransformUp * height;
            currentMovementDirection = target;

            // Sliding down takes precedence: while it is on, sideways input does not steer the
            // height, not even before the delay has passed.
            if (useDownMovementOnWallRunning || autoUseDownMovementOnWallRunningActive) {
                if (now > lastTimeWallRunningActive + delayDownMovementOnWallRunning)
                    extraYPosition -= downMovementOnWallRunningAmount;
            } else if (useUpAndDownMovementOnWallRunning) {
                if (now > lastTimeWallRunningActive + upAndDownMovementOnWallRunningDelay) {
                    const float input = controller.horizontalInput;
                    const float change = Math::abs(input) > half ? input * upAndDownMovementOnWallRunningAmount : 0;
                    // Input toward the wall raises him and input away lowers him. On a left-hand
                    // wall, input -1 with an amount of 0.02 gives a change of -0.02, which is
                    // negated to a rise of 0.02. Input of 0.5 or less either way is ignored.
                    extraYPosition += wallRunningOnRightSide ? change : -change;
                }
            }

            if ((useStopWallRunnigAfterDelay || autoUseStopWallRunningAfterDelay) &&
                now > lastTimeWallRunningActive + stopWallRunningDelay)
                endWithImpulse(wallRunningStopMovemmentImpulse);

            body.setPosition(Vec3::moveTowards(body.position(), target, speed * controller.getCurrentDeltaTime()));
        }

        // Also in the step in which the wall ended: the end push may then come twice.
        if (checkForObstaclesInFront && wallAhead(origin, playerTransformForward))
            endWithImpulse(wallRunningEndOfSurfaceImpulse);
    }

    controller.currentVelocity = body.velocity();

    const float step = Time::delta();
    // The angle is what still separates his right from the wall's inward direction on a right-hand
    // wall, or from its normal on a left-hand one. It is zero when he faces along the wall.
    const Vec3 normal = wallRunningHit.normal;
    const float angle = wallRunningOnRightSide ? Vec3::signedAngle(playerTransformRight, -normal, playerTransformUp)
                                               : Vec3::signedAngle(playerTransformRight, normal, playerTransformUp);
    if (showDebugPrint) Log::info("running on right side value {}", wallRunningOnRightSide ? "True" : "False");
    const float turnRate = controller.firstPersonActive ? playerRotationToSurfaceSpeedFirstPerson
                                                        : playerRotationToSurfaceSpeedThirdPerson;
    // The turn is eased, then applied as this step's rotation. With an angle of 10, a rate of 14
    // and a step of 0.02 s the share is 0.28, so the first step turns him 2.8 degrees and the next
    // measures about 7.2 left.
    rotationAmount = Math::lerp(rotationAmount, angle, Math::clamp01(turnRate * step));
    if (Math::abs(rotationAmount) > 0.001f) playerTransform->rotate(playerTransformUp, rotationAmount, Space::world);

    controller.setCurrentFootStepsState();
    if (controller.updateHeadbobState) controller.setCurrentHeadBobState();

    if (useCharacterCOMOffset && COM) {
        // The targets mirror with the side: with a 10 degree and 0.15 m offset, a right-hand wall
        // gives -10 and -0.15, a left-hand one 10 and 0.15. A share of the remaining way is
        // covered per step, so the lean settles softly.
        const float sign = wallRunningOnRightSide ? -1.0f : 1.0f;
        currentRotationTarget = sign * rotationOffsetOnCharacterCOM;
        currentPositionTarget = sign * positionOffsetOnCharacterCOM;
        const float share = Math::clamp01(offsetAdjustmentSpeed * step);
        COM->setLocalRotation(
            Quat::lerp(COM->localRotation(), Quat::angleAxis(currentRotationTarget, Vec3::forward), share));
        COM->setLocalPosition(
            Vec3::lerp(COM->localPosition(), Vec3(currentPositionTarget, originalCOMYPosition, 0), share));
    }
}

// ---- Pushes and the jump ----

void wallRunningSystem::setWallRunningImpulseForce(Vec3 forceAmount, bool useCameraDirection)
{
    const Ref<Transform> axes = useCameraDirection ? playerCameraTransform : playerTransform;
    Vec3 push = axes->forward() * forceAmount.z + axes->up() * forceAmount.y;
    push = wallRunningOnRightSide ? push - axes->right() * forceAmount.x : push + axes->right() * forceAmount.x;
    Rigidbody& body = *mainRigidbody;
    // With a limit, the push is read as a wanted velocity, and the change toward it is capped. A
    // push of 10 forward at 4 forward asks for 6, and a limit of 5 lets 5 through. With 0 the push
    // goes on unchanged.
    if (maxVelocityChangeWallRunning > 0)
        push = Vec3::clampLength(push - body.velocity(), maxVelocityChangeWallRunning);
    velocityChange = push;
    modeSteps::push(*mainPlayerController, body, push);
}

void wallRunningSystem::setJumpActive()
{
    if (!wallRunningActive) return;
    playerController& controller = *mainPlayerController;
    bool useCamera = false;
    if (useSurfaceAngleDiffToJumpInCameraDirection) {
        const float angle = Math::abs(
            Vec3::signedAngle(playerCameraTransform->forward(), playerTransform->forward(), playerTransform->up()));
        // Both ends are excluded: with a range of 20 to 80, a look 45 degrees off his forward
        // jumps along the camera, while exactly 20 takes the normal jump.
        useCamera = angle > surfaceAngleDiffRangeToWallRunning.x && angle < surfaceAngleDiffRangeToWallRunning.y;
    }
    setWallRunningImpulseForce(useCamera ? wallRunningImpulseOnJumpCameraDirection : wallRunningImpulseOnJump,
                               useCamera);
    controller.currentVelocity = mainRigidbody->velocity();
    // Stamped again so that the restart delay counts from the jump, not from the start of the run.
    lastTimeWallRunningActive = Time::now();
    controller.setWallRunningActiveValue(false);
    setWallRunningActiveState(false);
}

// ---- The lean ----

void wallRunningSystem::resetCOMRotation()
{
    restart(resetCOMRotationHandle, resetCOMRotationCoroutine());
}

void wallRunningSystem::stopResetCOMRotationCoroutine()
{
    stopRoutine(resetCOMRotationHandle);
}

// Brings the mesh upright, then draws the weapon that was put away for the run if that is wanted.
// Both live in one routine, so a new run stops them together.
Routine wallRunningSystem::resetCOMRotationCoroutine()
{
    if (COM) {
        const Vec3 targetPosition(0, originalCOMYPosition, 0);
        float t = 0;
        float elapsed = 0;
        while (elapsed < leanResetTimeout) {
            // The share grows while the start point is the current pose, so the motion speeds up.
            // With frames of 0.1 s the shares 0.2, 0.4 and 0.6 leave 80, 48 and then about 19
            // percent of the lean.
            t += Time::delta() / leanResetDuration;
            elapsed += Time::delta();
            COM->setLocalPosition(Vec3::slerp(COM->localPosition(), targetPosition, t));
            COM->setLocalRotation(Quat::slerp(COM->localRotation(), Quat::identity, t));
            if (Quat::angle(COM->localRotation(), Quat::identity) < 0.2f &&
                Vec3::distance(COM->localPosition(), targetPosition) < 0.01f)
                break;
            co_await Wait::nextFrame();
        }
    }
    if (!drawWeaponsIfCarriedPreviously) co_return;
    co_await Wait::seconds(1);
    const playerController& controller = *mainPlayerController;
    // A second has passed, so the situation is checked again: he may have changed view, started
    // another run or lost control meanwhile. The flag is cleared either way, so the draw is tried
    // once.
    if (carryingWeaponsPreviously && !controller.firstPersonActive && !wallRunningActive && controller.canMove &&
        mainPlayerWeaponsManager)
        mainPlayerWeaponsManager->checkIfDrawSingleOrDualWeapon();
    carryingWeaponsPreviously = false;
}

}
