/*
 * Turns a held button into an aimed teleport and moves the character there. useAbilityPressDown
 * starts the hold, updateAbilityState opens the aim and refreshes the target through searchTarget,
 * and useAbilityPressUp passes that target to teleportPlayer, whose routine moves the character
 * until glideArrived ends it. The stages share flags: searchingForTeleport for the hold,
 * teleportCanBeExecuted for the aim and teleportInProcess for the move. Cutting a move short takes
 * two steps in order: stopTeleporting ends the routine and returns control, then
 * setTeleportEndState restores pose and view.
 */
#include "abilities/teleport/playerTeleportSystem.h"

#include "abilities/playerAbilitiesSystem.h"
#include "abilities/time/timeBullet.h"
#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "character/playerComponentsManager.h"
#include "grab_gravity/gravity/gravitySystem.h"

namespace Torvane {

namespace {

/// The target lies this far out of the surface aimed at, so that the character arrives beside it, not in it.
constexpr float arrivalLift = 0.4f;
/// The mark floats this far off the surface.
constexpr float markLift = 0.1f;
/// A target whose surface faces more than this many degrees away from the character's up is a ceiling...
constexpr float ceilingAngle = 150;
/// ...and the character arrives this far below it.
constexpr float ceilingDrop = 2;
/// An arrival this close is exact enough, unless the caller gives its own.
constexpr float defaultArrivalTolerance = 0.01f;
/// Within this many metres of the target, the glide ends at the latest after `nearTimeout` seconds...
constexpr float nearDistance = 1;
constexpr float nearTimeout = 0.5f;
/// ...and at the latest this many seconds after its planned duration.
constexpr float lateTimeout = 0.5f;
/// Seconds of the glide before something just ahead may end it, so that it can leave the ground it starts on.
constexpr float capsuleCheckDelay = 0.7f;
/// Metres between the two ends of the arrival capsule, along the character's up.
constexpr float capsuleHeight = 2;
/// A hook target nearer than this gives no direction to aim along.
constexpr float hookTargetMinDistance = 0.00001f;

}

// Fills only the references left unset, the controller and the camera before the transforms taken
// from them. The gravity system and the bullet time are not looked up here.
void playerTeleportSystem::onStart()
{
    const Ref<playerComponentsManager> components = getComponentInParent<playerComponentsManager>(Inactive::include);
    if (!components) return;
    if (!mainPlayerController) mainPlayerController = components->getPlayerController();
    if (!playerControllerTransform && mainPlayerController)
        playerControllerTransform = mainPlayerController->transform();
    if (!mainPlayerCamera) mainPlayerCamera = components->getPlayerCamera();
    if (!mainCameraTransform && mainPlayerCamera) mainCameraTransform = mainPlayerCamera->getCameraTransform();
}

// ---- What the ability does ----

void playerTeleportSystem::disableAbility()
{
    // The end steps too: a glide cut short would leave the pose, the field of view and the teleport's flag behind.
    stopTeleportInProcess();
    // Works because stopTeleportInProcess leaves teleportInProcess set. In the reverse order the
    // flag would already be down, the stop would return early unless the button was held, and the
    // routine would go on moving the character.
    setTeleportEndState();
    teleportingEnabled = false;
}

void playerTeleportSystem::deactivateAbility()
{
    stopTeleportInProcess();
    setTeleportEndState();
}

void playerTeleportSystem::useAbilityPressDown()
{
    holdTeleport();
    checkUseEventOnUseAbility();
}

void playerTeleportSystem::useAbilityPressUp()
{
    releaseTeleport();
    abilityCurrentlyActiveFromPressDown = false;
    abilityCurrentlyActiveFromPressUp = false;
}

// ---- Aiming ----

bool playerTeleportSystem::gravityForbidsTeleport() const
{
    if (mainGravitySystem && mainGravitySystem->isSearchingSurface()) return true;
    return mainPlayerController && mainPlayerController->isPlayerOnZeroGravityMode() && !canTeleportOnZeroGravity;
}

bool playerTeleportSystem::movementInputGiven() const
{
    return mainPlayerController && mainPlayerController->isPlayerUsingInput();
}

void playerTeleportSystem::holdTeleport()
{
    if (mainPlayerAbilitiesSystem && mainPlayerAbilitiesSystem->playerCurrentlyBusy) return;
    if (!teleportingEnabled || gravityForbidsTeleport()) return;
    // A moving character cannot begin the hold, except with a hook target. A refused press does
    // not raise searchingForTeleport, so it opens no aim later.
    if (movementInputGiven() && !currentTeleportHookTarget) return;

    searchingForTeleport = true;
    lastTimeTeleportButtonPressed = Time::now();
}

void playerTeleportSystem::updateAbilityState()
{
    if (!teleportingEnabled || gravityForbidsTeleport()) return;

    if (searchingForTeleport) {
        if (!teleportCanBeExecuted) {
            if (currentTeleportHookTarget) teleportActivateByHookTarget = true;
            // A glide under way or a hook target opens the aim at once; otherwise the button must
            // be held. Pressed at second 5 with the default 0.4, the aim opens on the first update
            // after 5.4.
            if (teleportInProcess || currentTeleportHookTarget ||
                Time::now() > lastTimeTeleportButtonPressed + holdButtonTimeToActivateTeleport)
                startAiming();
        }
        // Without a mark the target is found all the same: a release must not go to a stale or zero point.
        if (teleportCanBeExecuted) searchTarget();

        const bool busy = mainPlayerAbilitiesSystem && mainPlayerAbilitiesSystem->playerIsBusy();
        if (busy || (stopTeleportIfMoving && !teleportActivateByHookTarget && movementInputGiven()))
            stopTeleportInProcess();
    }

    if (teleportInProcess && stopTeleportIfMoving && !teleportActivateByHookTarget && movementInputGiven()) {
        stopTeleporting();
        setTeleportEndState();
        if (addForceIfTeleportStops && mainPlayerController && playerControllerTransform) {
            const Vec3 toTarget = currentTeleportPosition - playerControllerTransform->position();
            // Pushed only after stopTeleporting, which zeroes the body's velocity through
            // setPlayerControlState and could wipe out an earlier push. The direction is
            // normalised, so the force is the same 2 metres from the target as 20.
            mainPlayerController->addExternalForce(toTarget.normalized() * forceIfTeleportStops);
        }
    }
}

void playerTeleportSystem::startAiming()
{
    teleportCanBeExecuted = true;
    if (useTeleportMark) showMark(true);

    // Only a character on the ground and not gliding keeps its control while aiming. For the
    // others stopTeleporting runs first and the hang last, because stopTeleporting gives control
    // back and would undo the hang.
    bool hang = true;
    if (teleportInProcess) {
        stopTeleporting();
    } else if (mainPlayerController && mainPlayerController->isPlayerOnGround()) {
        hang = false;
    } else {
        stopTeleporting();
    }
    if (useBulletTimeOnTeleport && mainTimeBullet) mainTimeBullet->setBulletTimeState(true, bulletTimeScaleOnTeleport);
    if (hang) setPlayerControlState(false);
}

void playerTeleportSystem::searchTarget()
{
    if (!mainCameraTransform) return;

    Vec3 origin = mainCameraTransform->position();
    Vec3 direction = mainCameraTransform->forward();
    if (currentTeleportHookTarget && playerControllerTransform) {
        origin = playerControllerTransform->position() + playerControllerTransform->up();
        const Vec3 toHook = currentTeleportHookTarget->position() - origin;
        direction = toHook.length() < hookTargetMinDistance ? Vec3::zero : toHook.normalized();
    }

    Vec3 markPosition;
    if (Physics::raycast(origin, direction, hit, maxDistanceToTeleport, teleportLayerMask)) {
        // With a floor at height 0 and its normal pointing up, the target lies at 0.4 and the mark
        // at 0.1.
        currentTeleportPosition = hit.point + hit.normal * arrivalLift;
        markPosition = hit.point + hit.normal * markLift;
        currentTeleportPositionNormal = hit.normal;
        teleportSurfaceFound = true;
    } else {
        teleportSurfaceFound = false;
        // A miss falls back to the camera's view, even when the ray was aimed at a hook. The
        // normal is reset as well, so that teleportRoutine does not judge this point by a ceiling
        // found earlier.
        currentTeleportPosition =
            mainCameraTransform->position() + mainCameraTransform->forward() * maxDistanceToTeleportAir;
        markPosition = currentTeleportPosition;
        currentTeleportPositionNormal = Vec3::up;
    }

    if (!useTeleportMark || !teleportMark) return;
    teleportMark->transform()->setPosition(markPosition);
    // The same condition as in releaseTeleport, so the mark is hidden when letting go would move
    // nobody.
    if (useTeleportIfSurfaceNotFound || teleportSurfaceFound) {
        teleportMark->transform()->setRotation(Quat::lookRotation(currentTeleportPositionNormal));
        teleportMark->setActive(true);
    } else {
        teleportMark->setActive(false);
    }
}

void playerTeleportSystem::showMark(bool state)
{
    if (teleportMark) teleportMark->setActive(state);
}

void playerTeleportSystem::endSlowMotion()
{
    if (useBulletTimeOnTeleport && mainTimeBullet) mainTimeBullet->setBulletTimeState(false, 1);
}

void playerTeleportSystem::releaseTeleport()
{
    if (mainPlayerAbilitiesSystem && mainPlayerAbilitiesSystem->playerIsBusy()) return;
    if (!teleportingEnabled) return;

    // A release before the aim opened skips the move and only clears the state below.
    if (teleportCanBeExecuted) {
        if (useTeleportIfSurfaceNotFound || teleportSurfaceFound) {
            teleportPlayer(playerControllerTransform, currentTeleportPosition, true, true, cameraFovOnTeleport,
                           cameraFovOnTeleportSpeed, teleportSpeed, rotateTowardTeleportPosition,
                           teleportInstantlyToPosition, useActionSystemOnTeleport, useSmoothCameraFollowStateOnTeleport,
                           smoothCameraFollowDuration, 0);
            // Only while the glide lasts: its end frees the ground check again, but an arrival at once has ended
            // already, and a check paused now would never come back.
            if (mainPlayerController && teleportInProcess) {
                mainPlayerController->setCheckOnGroungPausedState(true);
                mainPlayerController->setPlayerOnGroundState(false);
            }
        } else {
            stopTeleporting();
        }
        endSlowMotion();
    }

    teleportCanBeExecuted = false;
    searchingForTeleport = false;
    if (useTeleportMark) showMark(false);
}

// ---- Moving ----

void playerTeleportSystem::teleportPlayer(Ref<Transform> objectToMove, Vec3 position, bool checkPositionAngle,
                                          bool changeFov, float newFovValue, float fovChangeSpeed,
                                          float teleportSpeedValue, bool rotatePlayerTowardPosition,
                                          bool teleportInstantlyToPositionValue, bool useActionSystemOnTeleportValue,
                                          bool useSmoothCameraFollowStateOnTeleportValue,
                                          float smoothCameraFollowDurationValue, float teleportDistanceOffsetValue)
{
    if (!objectToMove) {
        Log::warning("WARNING: the teleport of " + object()->name() + " has no character to move");
        return;
    }
    stopTeleporting();
    restart(teleportHandle, teleportRoutine({
                                .objectToMove = objectToMove,
                                .target = position,
                                .checkPositionAngle = checkPositionAngle,
                                .changeFov = changeFov,
                                .newFovValue = newFovValue,
                                .fovChangeSpeed = fovChangeSpeed,
                                .speed = teleportSpeedValue,
                                .rotatePlayerTowardPosition = rotatePlayerTowardPosition,
                                .instantly = teleportInstantlyToPositionValue,
                                .useActionSystem = useActionSystemOnTeleportValue,
                                .useSmoothCameraFollow = useSmoothCameraFollowStateOnTeleportValue,
                                .smoothCameraFollowTime = smoothCameraFollowDurationValue,
                                .distanceOffset = teleportDistanceOffsetValue,
                            }));
}

// Takes its settings by value because it lives across frames, after the caller has returned. The
// flag goes up first: without it setTeleportEndState would do nothing.
Routine playerTeleportSystem::teleportRoutine(glide move)
{
    teleportInProcess = true;
    checkEventOnTeleport(true);

    // Kept in a member because the move may be ended from outside the routine, and
    // setTeleportEndState must then know whether to stop the pose.
    currentUseActionSystemOnTeleportValue = move.useActionSystem;
    if (currentUseActionSystemOnTeleportValue && !actionNameUsedOnTeleport.empty() && mainPlayerController)
        mainPlayerController->activateCustomAction(actionNameUsedOnTeleport);
    if (move.useSmoothCameraFollow && mainPlayerCamera)
        mainPlayerCamera->activateUseSmoothCameraFollowStateDuration(move.smoothCameraFollowTime);
    setPlayerControlState(false);
    if (changeCameraFovOnTeleport && move.changeFov && mainPlayerCamera)
        mainPlayerCamera->setMainCameraFov(move.newFovValue, move.fovChangeSpeed);

    const Ref<Transform> mover = move.objectToMove;
    const Vec3 start = mover->position();
    const float distance = Vec3::distance(start, move.target);
    // Neither a standstill nor a target underfoot may divide by zero.
    const float plannedDuration = move.speed > 0 ? distance / move.speed : 0;
    const Vec3 direction = distance > 0 ? (move.target - start) / distance : Vec3::zero;

    // A ceiling at height 5 gave a target at 4.6, and its normal points down, 180 degrees from up,
    // so the target drops to 2.6. The normal comes from the last aim, not from the parameters, so
    // this check fits only a position that searchTarget found.
    if (move.checkPositionAngle && Vec3::angle(mover->up(), currentTeleportPositionNormal) > ceilingAngle)
        move.target += currentTeleportPositionNormal * ceilingDrop;
    const float tolerance = move.distanceOffset > 0 ? move.distanceOffset : defaultArrivalTolerance;

    if (move.instantly) {
        // Stops short by the tolerance, back along the line of travel: an offset of 1.5 leaves 1.5
        // metres, no offset leaves 0.01.
        mover->setPosition(move.target - direction * tolerance);
        if (move.rotatePlayerTowardPosition) {
            const Vec3 flat = Vec3::projectOnPlane(direction, mover->up());
            mover->rotate(mover->up(), Vec3::signedAngle(mover->forward(), flat, mover->up()), Space::world);
        }
    } else {
        const float startTime = Time::now();
        float timeNear = -1;
        float progress = 0;
        while (true) {
            // A planned duration of 0, from no distance or no speed, gives full progress and
            // arrives in one step.
            progress = plannedDuration > 0 ? progress + Time::delta() / plannedDuration : 1;
            // Each step starts from the current position, so it covers a growing share of what is
            // left, not an even part of the route. With 2 planned seconds and frames of 0.1, the
            // shares are 0.05, 0.1 and 0.15, and 20 metres shrink to 19, 17.1 and about 14.5.
            mover->setPosition(Vec3::lerp(mover->position(), move.target, Math::clamp01(progress)));
            if (move.rotatePlayerTowardPosition) {
                const Vec3 flat = Vec3::projectOnPlane(move.target - mover->position(), mover->up());
                const float angle = Vec3::signedAngle(mover->forward(), flat, mover->up());
                // Small angles are left alone, and larger ones close by a part each frame: 40
                // degrees at rotation speed 5 and a frame of 0.02 turn by 40 * 0.5 * 5 * 0.02 = 2
                // degrees.
                if (Math::abs(angle) > minAngleToRotateTowardTeleportDirection)
                    mover->rotate(mover->up(), angle * 0.5f * teleportRotationSpeed * Time::delta(), Space::world);
            }
            // Tested after the step and before the wait, so a move that arrives in its first step
            // finishes without waiting a frame.
            if (glideArrived(move, direction, plannedDuration, Time::now() - startTime, timeNear)) break;
            co_await Wait::nextFrame();
        }
    }

    setPlayerControlState(true);
    setTeleportEndState();
}

// Ends the glide for the first of four reasons: too long near the target, close enough, over time,
// or something ahead. Only the second measures arrival; the others leave the character wherever it
// is.
bool playerTeleportSystem::glideArrived(const glide& move, Vec3 startDirection, float plannedDuration, float elapsed,
                                        float& timeNear) const
{
    const Ref<Transform> mover = move.objectToMove;
    const float distance = Vec3::distance(mover->position(), move.target);
    const float tolerance = move.distanceOffset > 0 ? move.distanceOffset : defaultArrivalTolerance;
    // Stamped once and kept by the caller between frames, even if the distance grows again. First
    // near at second 3, the glide ends after 3.5 whatever distance remains.
    if (distance < nearDistance && timeNear < 0) timeNear = Time::now();
    if (timeNear >= 0 && Time::now() > timeNear + nearTimeout) return true;
    if (distance < tolerance) return true;
    if (elapsed > plannedDuration + lateTimeout) return true;
    if (elapsed > capsuleCheckDelay && useCapsuleCastToCheckTargetReached) {
        const Vec3 bottom = mover->position();
        const Vec3 top = bottom + mover->up() * capsuleHeight;
        RaycastHit ahead;
        // Looks along the direction of the start, not the present one, from a capsule standing at
        // the character's position.
        if (Physics::capsuleCast(bottom, top, capsuleCastRadius, startDirection, ahead, maxCapsuleCastDistance,
                                 teleportLayerMask))
            return true;
    }
    return false;
}

// The flag makes this run once per teleport, so callers may add it after a stop without checking.
// It does not end the routine, which has to be stopped before.
void playerTeleportSystem::setTeleportEndState()
{
    if (!teleportInProcess) return;

    teleportInProcess = false;
    if (currentUseActionSystemOnTeleportValue && !actionNameUsedOnTeleport.empty() && mainPlayerController)
        mainPlayerController->stopCustomAction(actionNameUsedOnTeleport);
    if (changeCameraFovOnTeleport && mainPlayerCamera) mainPlayerCamera->setOriginalCameraFov();
    checkEventOnTeleport(false);
}

// False hands the body to the glide or the hang in the air, true gives it back. Velocity is
// cleared both ways, so neither the earlier fall nor the glide carries over.
void playerTeleportSystem::setPlayerControlState(bool state)
{
    if (!mainPlayerController) return;
    playerController& controller = *mainPlayerController;
    controller.changeScriptState(state);
    controller.setGravityForcePuase(!state);
    controller.setPhysicMaterialAssigmentPausedState(!state);
    controller.setCheckOnGroungPausedState(!state);
    controller.setUsingAbilityActiveState(!state);
    if (const Ref<Rigidbody> body = controller.getRigidbody()) body->setVelocity(Vec3::zero);
    if (state) return;
    controller.setZeroFrictionMaterial();
    controller.setPlayerOnGroundState(false);
    controller.setLastTimeFalling();
}

// With no glide running this still gives control back and clears the velocity. It leaves
// teleportInProcess, the pose and the view to setTeleportEndState.
void playerTeleportSystem::stopTeleporting()
{
    stopRoutine(teleportHandle);
    setPlayerControlState(true);
}

void playerTeleportSystem::stopTeleportInProcess()
{
    // With neither a hold nor a move, nothing is touched: without this return an idle character
    // would lose its velocity and a slow motion started elsewhere would end.
    if (!teleportInProcess && !searchingForTeleport) return;

    teleportCanBeExecuted = false;
    // Whoever slowed time, a cancelled teleport ends it, and it does not come back after a pause.
    if (mainTimeBullet) mainTimeBullet->disableTimeBulletTotally();
    teleportActivateByHookTarget = false;
    searchingForTeleport = false;
    if (useTeleportMark) showMark(false);
    stopTeleporting();
}

void playerTeleportSystem::resumeIfTeleportActive()
{
    // Ends a move at the point it has reached, with its end steps; an aim without a move is left
    // alone.
    if (!teleportInProcess) return;
    stopTeleporting();
    setTeleportEndState();
}

void playerTeleportSystem::checkEventOnTeleport(bool state)
{
    if (state) {
        if (useEventsOnStartTeleport) eventsOnStartTeleport();
    } else if (useEventsOnEndTeleport) {
        eventsOnEndTeleport();
    }
}

void playerTeleportSystem::setTeleportHookTarget(Ref<Transform> hookTarget)
{
    // While hook points are off, even a null target is ignored and the earlier one stays.
    // Otherwise null returns the aim to the camera.
    if (!useFixedTeleportHookPointsEnabled) return;
    currentTeleportHookTarget = hookTarget;
}

}
