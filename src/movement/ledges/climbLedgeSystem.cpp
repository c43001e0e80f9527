/*
 * Decides frame by frame whether ledge climbing may run, looks after a climb in progress and
 * otherwise searches for a ledge, from the ground or in the air. The physics step steers the body
 * towards a surface to hang from and stores controller states that the frame update tests. A timed
 * pause blocks both, and ledge zones can change the reach of the search rays for a while.
 */
#include "movement/ledges/climbLedgeSystem.h"

#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"

namespace Torvane {

void climbLedgeSystem::onStart()
{
    // Hashed once here, so that the animator can be addressed by number instead of by text.
    actionActiveAnimatorID = Animator::stringToHash(actionActiveAnimatorName);
    actionIDAnimatorID = Animator::stringToHash(actionIDAnimatorName);

    // Both points are placed in the world from now on, wherever the body goes.
    if (climbLedgZone) climbLedgZone->setParent(nullptr);
    if (holdLedgeZone) holdLedgeZone->setParent(nullptr);

    // Kept before a ledge zone can change them, so that setOriginalRaycastDistance can restore
    // them.
    originalClimbLedgeRayForwardDistance = climbLedgeRayForwardDistance;
    originalClimbLedgeRayDownDistance = climbLedgeRayDownDistance;

    if (mainPlayerCamera) {
        mainCanvasSizeDelta = mainPlayerCamera->getMainCanvasSizeDelta();
        halfMainCanvasSizeDelta = mainCanvasSizeDelta * 0.5f;
        usingScreenSpaceCamera = mainPlayerCamera->isUsingScreenSpaceCamera();
    }
    if (hangFromLedgeIconRectTransform) originalDeviceIconPosition = hangFromLedgeIconRectTransform->position();
    originalOnlyHangFromLedgeIfPlayerIsNotMovingValue = onlyHangFromLedgeIfPlayerIsNotMoving;

    if (!playerTransform) playerTransform = transform();
    if (!mainCamera && mainPlayerCamera) mainCamera = mainPlayerCamera->getMainCamera();
}

void climbLedgeSystem::onDisable()
{
    // Routines left running would go on working on the body after the component is switched off.
    stopRoutine(adjustRoutine);
    stopRoutine(climbMovementRoutine);
    stopRoutine(pauseRoutine);
    stopRoutine(rotateRoutine);
}

void climbLedgeSystem::onUpdate()
{
    const playerController& controller = *playerControllerManager;

    if (climbLedgeActive) {
        pauseAllPlayerDownForces = controller.isPauseAllPlayerDownForcesActive();
        if (pauseAllPlayerDownForces || wallRunningActive || swimModeActive || freeClimbActive ||
            controller.isIgnoreExternalActionsActiveState() || climbLedgeActionPaused) {
            // An approach to a surface found from the ground is given up as soon as something else
            // has the body.
            if (surfaceToHangOnGroundFound) stopHangFromLedge();
            return;
        }

        playerOnGround = controller.isPlayerOnGround();
        firstPersonActive = controller.isPlayerOnFirstPerson();
        // `groundChecked` holds the last ground state seen, so this runs only on a change. The
        // grab count is cleared on landing, not on take-off, and so adds up over one stay in the
        // air.
        if (playerOnGround != groundChecked) {
            groundChecked = playerOnGround;
            if (groundChecked) currentGrabSurfaceAmount = 0;
        }

        if (climbingLedge) {
            // The hand is matched both while hanging and while climbing up; only the hanging phase
            // reads input.
            matchHandToLedge();
            if (!activateClimbAction) {
                // Written again each frame to hold the body facing the ledge; in first person the
                // rotation is left alone.
                if (!firstPersonActive) playerTransform->setEulerAngles(playerTargetRotation);
                readClimbOrDropInput();
            } else if (canStartToClimbLedge) {
                const float climbLength = firstPersonActive ? timeToClimbLedgeFirstPerson : timeToClimbLedgeThirdPerson;
                // A climb stamped at 10 s with a length of 1.5 s ends on the first frame after
                // 11.5 s. Returning then keeps this frame from searching for a ledge again.
                if (Time::now() > lastTimClimbLedge + climbLength) {
                    resumePlayer();
                    return;
                }
            }
        }
    }

    // Reached with ledge climbing switched off as well, so that the icon is still updated then.
    updateHangIcon();

    if (!climbLedgeActive || avoidPlayerGrabLedge) return;
    checkAvailability();
    if (!canUseClimbLedge) return;

    if (playerOnGround)
        checkHangFromLedgeOnGround();
    else
        detectLedgeOnAir();
}

void climbLedgeSystem::onPhysicsStep()
{
    const playerController& controller = *playerControllerManager;
    if (!climbLedgeActive || avoidPlayerGrabLedge || !canUseClimbLedge || climbLedgeActionPaused ||
        otherClimbActionActive || controller.isIgnoreExternalActionsActiveState())
        return;

    pauseAllPlayerDownForces = controller.isPauseAllPlayerDownForcesActive();
    if (pauseAllPlayerDownForces) return;
    // onUpdate tests these three flags but does not fetch them itself; they are stored here for
    // it.
    wallRunningActive = controller.isWallRunningActive();
    swimModeActive = controller.isSwimModeActive();
    freeClimbActive = controller.isFreeClimbActive();
    if (wallRunningActive || swimModeActive || freeClimbActive) return;

    if (checkForHangFromLedgeOnGround) steerTowardSurfaceToHang();
}

void climbLedgeSystem::setClimbLedgeActionPausedStateWithDuration(float pauseDuration)
{
    // A new pause replaces one still waiting, whose end would otherwise lift the pause early. Two
    // seconds, asked for again after one, end three seconds after the first call.
    restart(pauseRoutine, pauseClimbLedgeAction(pauseDuration));
}

Routine climbLedgeSystem::pauseClimbLedgeAction(float pauseDuration)
{
    // The first flag makes both updates return early, and the second keeps the search for ledges
    // off; they are set and cleared together.
    climbLedgeActionPaused = true;
    avoidPlayerGrabLedge = true;
    co_await Wait::seconds(pauseDuration);
    climbLedgeActionPaused = false;
    avoidPlayerGrabLedge = false;
}

// ---- Ledge zones ----

void climbLedgeSystem::setLedgeZoneFoundState(bool state)
{
    if (checkForLedgeZonesActive) ledgeZoneFound = state;
}

void climbLedgeSystem::setNewRaycastDistance(float forwardDistance, float downDistance, Vec3 newCheckDownRaycastOffset)
{
    // With zones off, the configured distances stay in force, and the matching reset is skipped as
    // well.
    if (!checkForLedgeZonesActive) return;
    climbLedgeRayForwardDistance = forwardDistance;
    climbLedgeRayDownDistance = downDistance;
    checkDownRaycastOffset = newCheckDownRaycastOffset;
}

void climbLedgeSystem::setOriginalRaycastDistance()
{
    if (!checkForLedgeZonesActive) return;
    climbLedgeRayForwardDistance = originalClimbLedgeRayForwardDistance;
    climbLedgeRayDownDistance = originalClimbLedgeRayDownDistance;
    // No original was saved for the offset, so it goes back to zero.
    checkDownRaycastOffset = Vec3::zero;
}

bool climbLedgeSystem::cast(Vec3 origin, Vec3 direction, float distance)
{
    // The ray is recorded whether it hits or not. `hit` is shared by all casts, so read it before
    // casting again, and only after a true result.
    currentRayPosition = origin;
    currentRayDirection = direction;
    // The character's own collider is a trigger while he hangs, and volumes are no walls.
    return Physics::raycast(origin, direction, hit, distance, layerMaskToCheck, Triggers::ignore);
}

}
