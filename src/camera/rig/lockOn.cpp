// Starting, keeping and ending a lock on a target or, under a locked camera, on the cursor's point.

#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"

namespace Torvane {

// Starts or ends a lock. A free camera needs a target, while a locked one can settle for the
// cursor's point. When a free camera finds no target, lockOnWithFreeCamera calls this again with
// false, and the outer call then carries on as an ending one.
void playerCamera::setLookAtTargetState(bool state, Ref<Transform> objectToLook)
{
    if (!lookAtTargetEnabled) return;

    lookAtTargetTransform->setRotation(
        Quat::lookRotation(mainCamera->transform()->forward(), playerCameraTransform->up()));
    lookingAtTarget = state;
    // Both timeouts in checkAimAssistTimeOut count from this moment.
    lastTimeAimAsisst = Time::now();
    // Cleared before the branches below, so that a release does not count as one more search.
    if (!state) searchingToTargetOnLockedCamera = false;
    lookingAtPoint = state && !isCameraTypeFree();
    // A free camera leaves this flag to setLookAtTargetStateManual, so a lock begun there without
    // the player's input can run out of time.
    if (!isCameraTypeFree()) lookintAtTargetByInput = state;

    if (state && isCameraTypeFree()) {
        lockOnWithFreeCamera(objectToLook);
    } else if (activeLookAtTargetOnLockedCamera || searchingToTargetOnLockedCamera) {
        if (!lockOnUnderLockedCamera(objectToLook)) return;
    } else {
        lookingAtFixedTarget = false;
        dropTargetToLook();
    }

    if (!lookingAtTarget) {
        // setManualAimState puts its own reach in place of these values, and ending the lock
        // brings the originals back.
        setMaxDistanceToCameraCenter(originalUsemaxDistanceToCameraCenterValue, originalMaxDistanceToCameraCenterValue);
        checkRemoveEventOnLockOnEnd();
    }
    showLookAtTargetIcon();
    // activateShowCameraCursorWhenNotAimingState raises this just before it calls here; lowering
    // it last lets it hold for that one call.
    activateIconWhenNotAiming = false;
}

void playerCamera::lockOnWithFreeCamera(Ref<Transform> objectToLook)
{
    if (objectToLook) {
        targetToLook = objectToLook;
        checkTargetToLookShader(objectToLook);
    } else if (!getClosestTargetToLook()) {
        // Clears lookingAtTarget, which the calling setLookAtTargetState reads next to decide
        // whether the lock has ended.
        setLookAtTargetState(false, nullptr);
        dropTargetToLook();
    }
}

/// False when the player asked for a target and there was none, which calls the whole lock off.
bool playerCamera::lockOnUnderLockedCamera(Ref<Transform> objectToLook)
{
    lookingAtFixedTarget = activeLookAtTargetOnLockedCamera;
    if (lookingAtFixedTarget) lookingAtPoint = false;

    checkTargetToLookShader(objectToLook);
    if (objectToLook) targetToLook = aimPointOf(objectToLook);

    // Without aim assist even a target that was passed in is dropped again, and the aim follows
    // the cursor.
    if (!currentLockedCameraAxisInfo || !currentLockedCameraAxisInfo->useAimAssist) {
        lookAtCursorPoint();
        return true;
    }

    // A given target wins; the search runs only when there is none.
    const bool found = objectToLook || getClosestTargetToLookOnLockedCamera();
    // While returnToCursor is at work the cursor must not jump to a target, however near.
    if (found && !settingShowCameraCursorWhenNotAimingBackToActive) {
        placeCursorOnPoint(targetToLook->position());
        return true;
    }

    lookAtCursorPoint();
    // A mere search without result still leaves a valid lock on the cursor's point. Only a lock
    // that the player asked for is called off.
    if (!activeLookAtTargetOnLockedCamera) return true;

    lookingAtTarget = false;
    lookingAtPoint = false;
    lookintAtTargetByInput = false;
    activeLookAtTargetOnLockedCamera = false;
    return false;
}

void playerCamera::lookAtCursorPoint()
{
    lookingAtFixedTarget = false;
    lookingAtPoint = true;
    dropTargetToLook();
}

void playerCamera::dropTargetToLook()
{
    targetToLook = nullptr;
    checkTargetToLookShader(nullptr);
}

// Marks the lock as the player's own, which takes it out of the general timeout in
// checkAimAssistTimeOut.
void playerCamera::setLookAtTargetStateManual(bool state, Ref<Transform> objectToLook)
{
    setLookAtTargetState(state, objectToLook);
    lookintAtTargetByInput = state;
}

// A locked camera that shows its cursor at rest goes back to the cursor whatever the state passed
// in.
void playerCamera::checkIfPlayerIsLookingAtDeadTarget(bool state)
{
    if (!isCameraTypeFree() && currentLockedCameraAxisInfo->showCameraCursorWhenNotAiming)
        returnToCursor();
    else
        setLookAtTargetStateManual(state, nullptr);
}

// Each frame

void playerCamera::lookAtTarget()
{
    const Transform& pivot = *pivotCameraTransform;
    lookTargetPosition = Vec3::zero;
    // The point comes first, even with a target set. Under a plain locked camera aimWithCursor
    // keeps it up to date.
    if (lookingAtPoint) {
        lookTargetPosition = pointTargetPosition;
        lookAtTargetTransform->setPosition(pivot.position());
    } else if (targetToLook) {
        // From the camera's own line of sight, so that the target is centred over a shoulder too.
        lookTargetPosition = targetToLook->position();
        lookAtTargetTransform->setPosition(pivot.position() +
                                           pivot.transformDirection(currentState->camPositionOffset.withZ(0)));
    }
    lookAtTargetTransform->lookAt(lookTargetPosition, playerCameraTransform->up());
    navMeshCurrentLookPos = lookAtTargetTransform->forward();

    if (useLookTargetIcon) {
        if (checkTargetOnScreen(lookTargetPosition))
            placeIconOnPoint(lookAtTargetIconRectTransform, lookTargetPosition);
    }
    if (!targetToLook && !lookingAtPoint) setLookAtTargetState(false, nullptr);
}

void playerCamera::checkAimAssistTimeOut()
{
    // A lock without the player's input ends altogether: begun at 10 s with a limit of 2 s, it
    // goes at the first check after 12 s. The player's own lock loses only its target, and only
    // while aiming under a locked camera.
    if (!lookintAtTargetByInput) {
        if (useTimeToStopAimAssist && Time::now() > lastTimeAimAsisst + timeToStopAimAssist)
            setLookAtTargetState(false, nullptr);
    } else if (!isCameraTypeFree() && useTimeToStopAimAssistLockedCamera && targetToLook && playerAiming) {
        if (Time::now() > lastTimeAimAsisst + timeToStopAimAssistLockedCamera) dropTargetToLook();
    }
}

// The player's input

void playerCamera::inputLookAtTarget()
{
    if (!cameraActionsInputEnabled || !lookAtTargetEnabled || !canActivateLookAtTargetEnabled || !cameraCanBeUsed)
        return;

    if (isCameraTypeFree()) {
        setLookAtTargetStateInput(!lookingAtTarget);
        return;
    }
    if (!canActiveLookAtTargetOnLockedCamera || using2_5ViewActive || !currentLockedCameraAxisInfo->canUseManualLockOn)
        return;

    if (searchingToTargetOnLockedCamera)
        inputWhileCyclingTargets();
    else
        inputToFixTarget();
}

// Presses alternate where the cursor shows at rest: one takes the next target, the following one
// gives it up for the cursor. Other cameras take the next target and leave the search.
void playerCamera::inputWhileCyclingTargets()
{
    const bool showsCursor = currentLockedCameraAxisInfo->showCameraCursorWhenNotAiming;
    if (showsCursor && targetToLook) {
        returnToCursor();
        return;
    }

    cycleToNextTarget();
    searchingToTargetOnLockedCamera = showsCursor;
    if (showsCursor && !targetToLook) returnToCursor();
}

void playerCamera::inputToFixTarget()
{
    const bool hadTarget = istargetToLookLocated();
    // Must be set before the lock is requested, because lockOnUnderLockedCamera reads it to tell a
    // fixed target from a search.
    activeLookAtTargetOnLockedCamera = !hadTarget;

    if (currentLockedCameraAxisInfo->showCameraCursorWhenNotAiming) {
        if (!hadTarget) setLookAtTargetStateInput(true);
        activeLookAtTargetOnLockedCamera = false;
        // Covers both a target given up and a request that found none.
        if (hadTarget || !targetToLook) returnToCursor();
    } else if (hadTarget) {
        dropTargetToLook();
    } else {
        setLookAtTargetStateInput(!lookingAtTarget);
    }
}

// During a search the state is ignored and the press moves on to the next target.
void playerCamera::setLookAtTargetStateInput(bool state)
{
    if (searchingToTargetOnLockedCamera)
        cycleToNextTarget();
    else
        setLookAtTargetStateManual(state, nullptr);
}

void playerCamera::cycleToNextTarget()
{
    List<Ref<Transform>>& targets = targetsListToLookTransform;
    targets.removeIf([](Ref<Transform> target) { return !target; });
    // Wraps round: with three targets, index 2 becomes 3 and then 0. An empty list also gives 0,
    // and the null passed on makes setLookAtTargetState look for a target itself.
    if (++currentTargetToLookIndex >= targets.size()) currentTargetToLookIndex = 0;

    const Ref<Transform> next = targets.empty() ? nullptr : targets[currentTargetToLookIndex];
    if (next) Log::info("new " + next->name());
    setLookAtTargetState(true, next);
}

void playerCamera::inputCheckActivateStrafeModeIfNoTargetsToLookFound()
{
    if (!cameraActionsInputEnabled || !isCameraTypeFree() || firstPersonActive) return;
    if (!activateStrafeModeIfNoTargetsToLookFound) return;
    // A lock blocks switching strafe mode on from here, but not switching off what was switched on
    // here.
    if (!strafeModeActivateFromNoTargetsFoundActive && lookingAtTarget) return;

    strafeModeActivateFromNoTargetsFoundActive = !strafeModeActivateFromNoTargetsFoundActive;
    playerControllerManager->activateOrDeactivateStrafeMode(strafeModeActivateFromNoTargetsFoundActive);
}

// Allowed, or forbidden, for a while

void playerCamera::setLookAtTargetEnabledStateDuration(bool currentState, float duration, bool nextState)
{
    restart(lockOnDurationRoutine, allowLockOnFor(currentState, duration, nextState));
}

// With false, 5 and true, locking on is refused for five seconds, then allowed again. The release
// comes at the end of the wait, whichever state follows.
Routine playerCamera::allowLockOnFor(bool meanwhile, float duration, bool afterwards)
{
    lookAtTargetEnabled = meanwhile;
    co_await Wait::seconds(duration);

    // Letting go is itself refused while locking on is off.
    lookAtTargetEnabled = true;
    setLookAtTargetStateInput(false);
    lookAtTargetEnabled = afterwards;
    if (afterwards) setOriginallookAtTargetSpeedValue();
}

}
