/*
 * Carries a character through a hang: the body is taken from the controller, glided onto
 * holdLedgeZone, then climbed up, dropped or jumped off. setPlayerPauseState opens the hang and
 * resumePlayer closes it, so a change to one usually needs its counterpart in the other. In
 * between, routines write the transform directly, and adjustRoutine and climbMovementRoutine must
 * not run together because they pull the body toward different points. readClimbOrDropInput turns
 * the stick, the settings and the ground below into a climb or a drop. The flags climbingLedge,
 * grabbingSurface and activateClimbAction decide which ways out are open.
 */
#include "camera/rig/playerCamera.h"
#include "camera/shake/headBob.h"
#include "character/controller/playerController.h"
#include "grab_gravity/gravity/parentAssignedSystem.h"
#include "input/player/playerInputManager.h"
#include "movement/ledges/climbLedgeSystem.h"
#include "movement/ledges/internal/glides.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

namespace {

/// Seconds of the fade into the hang.
constexpr float holdFadeTime = 0.1f;
/// Degrees and metres within which the body has reached the hold point.
constexpr float facingWallAngle = 1;
constexpr float holdReachedDistance = 0.2f;
constexpr float climbReachedDistance = 0.03f;
/// Seconds that a glide may run past its length before it gives up.
constexpr float glideGrace = 1;
/// Input within this many degrees of the character's forward climbs; any other drops.
constexpr float climbInputAngle = 90;
/// m/s down that a drop starts with.
constexpr float dropSpeed = 10;
constexpr float headBobResumeDelay = 0.5f;

}

// ---- Taking the body from the controller, and giving it back ----

void climbLedgeSystem::setPlayerPauseState()
{
    // Steering, gravity and the ground check stop here because the glides set the position
    // themselves; left running, they would pull against them.
    playerController& controller = *playerControllerManager;
    controller.changeScriptState(false);
    controller.setHeadTrackCanBeUsedState(false);
    controller.setActionActiveState(true);
    controller.gravityForcePaused = true;
    controller.playerOnGroundAnimatorStateOnOverrideOnGround = true;
    controller.checkOnGroungPaused = true;
    controller.setPlayerVelocityToZero();
    controller.setFootStepManagerState(true);
    // A kinematic body is not moved by forces, and with its collider turned into a trigger below,
    // the wall does not push it away from the hold point.
    mainRigidbody->setKinematic(true);
    controller.currentVelocity = Vec3::zero;
    if (headBobManager) {
        headBobManager->stopAllHeadbobMovements();
        headBobManager->stopBobTransform();
        headBobManager->headBobCanBeUsed = false;
    }
    MainCollider->setTrigger(true);
    mainPlayerCamera->stopShakeCamera();

    // The view is stored once for the hang, so that input, hand matching and resumePlayer take the
    // same branch as the entry even if the view changes meanwhile.
    firstPersonActive = controller.isPlayerOnFirstPerson();
    if (!firstPersonActive) {
        animator->setBool(actionActiveAnimatorID, true);
        animator->crossFadeInFixedTime(holdOnLedgeActionName, holdFadeTime);
    }

    currentRayPosition = climbLedgeRayPosition->position();
    currentRayDirection = climbLedgeRayPosition->forward();

    // On a moving ledge the hang rides along with it.
    if (ledgeZoneFound && hit.collider) {
        const Ref<parentAssignedSystem> parentSystem = hit.collider->getComponent<parentAssignedSystem>();
        if (parentSystem) {
            currentParentAssignedSystem = parentSystem;
            // Read before setPlayerAndCameraParent replaces the parent. Null stands for a
            // character that was not a child of one, and resumePlayer hands it back as it is.
            previousParent = controller.isPlayerSetAsChildOfParent() ? playerTransform->parent() : nullptr;
            const Ref<Transform> newParent = parentSystem->getAssignedParentTransform();
            controller.setPlayerAndCameraParent(newParent);
            // Both target points join the same parent as the body. The glides read their positions
            // anew each frame, so they keep following a ledge that moves.
            holdLedgeZone->setParent(newParent);
            climbLedgZone->setParent(newParent);
        }
    }

    mainPlayerCamera->setMoveCameraPositionWithMouseWheelActiveState(false);
}

void climbLedgeSystem::resumePlayer()
{
    // Stopped before anything is given back; a glide still running would go on writing the
    // position of a body that the controller moves again.
    stopRoutine(adjustRoutine);
    stopRoutine(climbMovementRoutine);

    playerController& controller = *playerControllerManager;
    // This reference, not previousParent, tells whether the hang changed the parent, because
    // previousParent may be null for a good reason. Clearing it keeps a later resume from
    // restoring an old parent.
    if (currentParentAssignedSystem) {
        controller.setPlayerAndCameraParent(previousParent);
        holdLedgeZone->setParent(nullptr);
        climbLedgZone->setParent(nullptr);
        currentParentAssignedSystem = nullptr;
    }

    surfaceBelowPlayerDetected = false;
    lastTimeLedgeChecked = Time::now();
    climbingLedge = false;
    activateClimbAction = false;
    climbLedgeActionActivated = false;
    loseLedgeActionActivated = false;
    previouslyMovingTowardSurfaceToHang = false;

    controller.setLastTimeFalling();
    controller.changeScriptState(true);
    controller.setHeadTrackCanBeUsedState(true);
    controller.setApplyRootMotionAlwaysActiveState(false);
    controller.setActionActiveState(false);
    controller.gravityForcePaused = false;
    controller.checkOnGroungPaused = false;
    controller.setFootStepManagerState(false);
    MainCollider->setTrigger(false);
    mainRigidbody->setKinematic(false);

    if (!firstPersonActive) {
        animator->setInteger(actionIDAnimatorID, 0);
        animator->setBool(actionActiveAnimatorID, false);
    }
    if (headBobManager) {
        headBobManager->pauseHeadBodWithDelay(headBobResumeDelay);
        headBobManager->headBobCanBeUsed = true;
    }
    if (carryingWeaponsPreviously && drawWeaponsAfterClimbLedgeIfPreviouslyCarried)
        weaponsManager->checkIfDrawSingleOrDualWeapon();
    if (useEvents) eventOnLedgeClimbed();
    grabbingSurface = false;
    mainPlayerCamera->setOriginalMoveCameraPositionWithMouseWheelActiveState();
}

// ---- Hanging ----

Routine climbLedgeSystem::adjustToHoldOnLedge()
{
    Transform& body = *playerTransform;
    const Vec3 up = body.up();
    // The turn is the angle from facing the wall to the present forward, so taking it off the
    // present heading faces the wall. Upright, with the wall at yaw 90 and the body at yaw 100,
    // turn is 10 and the target yaw 90.
    const float turn = Vec3::signedAngle(-surfaceFoundNormal, body.forward(), up);
    playerTargetRotation = body.eulerAngles() - up * turn;
    holdLedgeZone->setEulerAngles(playerTargetRotation);
    // The zone has to be turned before this line: the offset runs along its own right and forward,
    // so x goes sideways along the wall and z into it. The offset is added to the present
    // position, so the zone must be placed afresh for each hang.
    holdLedgeZone->setPosition(holdLedgeZone->position() + holdLedgeZone->right() * holdOnLedgeOffset.x +
                               up * holdOnLedgeOffset.y + holdLedgeZone->forward() * holdOnLedgeOffset.z);

    const float duration = ledgeGlides::duration(Vec3::distance(body.position(), holdLedgeZone->position()),
                                                 adjustToHoldOnLedgePositionSpeed);
    const Vec3 startAngles = body.eulerAngles();
    float moveTimer = 0;
    float turnTimer = 0;
    float elapsed = 0;
    while (true) {
        const float deltaTime = Time::delta();
        // The growing share is applied to the distance still left, not to the whole, so the glide
        // starts fast and eases in. With frames of 0.1 s and a duration of 0.5 s, the part left
        // goes 0.8, 0.48, 0.192, 0.0384, 0.
        moveTimer += ledgeGlides::share(deltaTime, duration);
        body.setPosition(Vec3::lerp(body.position(), holdLedgeZone->position(), moveTimer));
        // Unlike the move, the turn blends from fixed start angles and so runs evenly. The speed
        // is a share per second: at 4 the turn is complete after 0.25 s.
        turnTimer += deltaTime * adjustToHoldOnLedgeRotationSpeed;
        body.setEulerAngles(ledgeGlides::lerpEulerAngles(startAngles, playerTargetRotation, Math::clamp01(turnTimer)));
        elapsed += deltaTime;

        const bool facingWall = Math::abs(Vec3::signedAngle(-surfaceFoundNormal, body.forward(), up)) < facingWallAngle;
        const bool onHoldPoint = Vec3::distance(body.position(), holdLedgeZone->position()) < holdReachedDistance;
        // Heading and place must both be reached, as either may finish first. The time limit ends
        // a glide that cannot arrive: one planned for 0.5 s stops after 1.5 s at the latest, give
        // or take a frame.
        if ((facingWall && onHoldPoint) || elapsed > duration + glideGrace) break;
        co_await Wait::nextFrame();
    }
}

void climbLedgeSystem::matchHandToLedge()
{
    if (firstPersonActive) return;
    // Under any other up direction startClimbLedgeAction glides the body instead, and a matched
    // hand would compete with that glide.
    if (!(playerControllerManager->getCurrentNormal() == Vec3::up)) return;
    if (Time::now() >= lastTimClimbLedge + timeToClimbLedgeThirdPerson) return;
    if (animator->isMatchingTarget()) return;
    // The whole part of normalizedTime counts finished loops, so 2.3 means 0.3 of the way through
    // the clip. Past matchEndValue the matching window has closed.
    const float stateTime = animator->currentStateInfo(baseLayerIndex).normalizedTime;
    if (Math::clamp01(stateTime - std::floor(stateTime)) > matchEndValue) return;

    const Transform& body = *playerTransform;
    animator->matchTarget({
        .position = climbLedgZone->position() + body.forward() * handOffset,
        .rotation = climbLedgZone->rotation(),
        .part = AvatarTarget::rightHand,
        .positionWeight = matchMaskValue,
        .rotationWeight = matchMaskRotationValue,
        .startTime = matchStartValue,
        .endTime = matchEndValue,
        .layer = baseLayerIndex,
    });
}

void climbLedgeSystem::readClimbOrDropInput()
{
    // Gives the hang a moment to settle, so that a stick still held from the approach does not
    // climb or drop at once.
    if (Time::now() <= lastTimeHoldOnEdge + minWaitToClimbAfterHoldOnLedge) return;

    const Transform& body = *playerTransform;
    if (climbIfSurfaceFoundBelowPlayer) {
        RaycastHit below;
        // Radius and cast length are the same setting, so the probe reaches two radii down: with
        // 0.5 it finds ground up to 1 m below the body's position. A hit leads to the climb branch
        // below, not to a drop.
        surfaceBelowPlayerDetected =
            Physics::sphereCast(body.position(), raycastRadiusToCheckSurfaceBelowPlayer, -body.up(), below,
                                raycastRadiusToCheckSurfaceBelowPlayer, layerMaskToCheck, Triggers::ignore);
    }

    const Vec2 axes = playerInput->getPlayerRawMovementAxis();
    if (!(axes == Vec2::zero)) {
        const playerController& controller = *playerControllerManager;
        const Vec3 direction =
            controller.getCurrentForwardDirection() * axes.y + controller.getCurrentRightDirection() * axes.x;
        // When the controller's forward matches the body's, a stick at (1, 1) gives 45 degrees and
        // climbs, while (1, -1) gives 135 and drops. On a ledge that cannot be climbed, forward
        // input does nothing.
        directionAngle = Vec3::signedAngle(direction, body.forward(), body.up());
        if (Math::abs(directionAngle) < climbInputAngle) {
            if (canClimbCurrentLedgeZone) climbLedgeActionActivated = true;
        } else {
            loseLedgeActionActivated = true;
        }
    }

    const bool autoClimb = firstPersonActive ? autoClimbInFirstPerson : autoClimbInThirdPerson;
    if (canClimbCurrentLedgeZone && autoClimb) climbLedgeActionActivated = true;

    // Climbing is tested first, so it wins when an automatic climb and a drop are asked for in the
    // same frame.
    if (climbLedgeActionActivated || surfaceBelowPlayerDetected)
        startClimbLedgeAction();
    else if (loseLedgeActionActivated)
        startLoseLedgeAction();
}

// ---- Climbing up, dropping and jumping off ----

void climbLedgeSystem::startClimbLedgeAction()
{
    if (!canClimbCurrentLedgeZone) return;

    playerController& controller = *playerControllerManager;
    controller.setApplyRootMotionAlwaysActiveState(true);
    // The glide to the hold point may still be under way and would drag the body back down from
    // the climb.
    stopRoutine(adjustRoutine);
    controller.overrideOnGroundAnimatorValue(timeToClimbLedgeThirdPerson + 0.5f);
    controller.setFootStepManagerState(false);

    lastTimClimbLedge = Time::now();
    // From here inputJumpOnHoldLedge refuses, so a climb cannot be broken off by a jump;
    // resumePlayer clears the flag.
    activateClimbAction = true;
    canStartToClimbLedge = true;

    if (firstPersonActive) {
        restart(climbMovementRoutine, climbLedgeOnFirstPersonMovement());
    } else {
        animator->setInteger(actionIDAnimatorID, climbLedgeActionID);
        mainRigidbody->setKinematic(false);
        // In a gravity of its own the clip's motion would climb the wrong way: the body is moved instead.
        if (!(controller.getCurrentNormal() == Vec3::up)) {
            const Transform& body = *playerTransform;
            // The target moves half a metre back and 0.15 m up along the body's own axes, which
            // stay right when up is not the world's. The flag is set before the routine starts
            // because the routine reads it once, at its top.
            climbLedgZone->setPosition(climbLedgZone->position() - body.forward() * 0.5f + body.up() * 0.15f);
            activatingManualMatchTargetPosition = true;
            restart(climbMovementRoutine, climbLedgeOnFirstPersonMovement());
        }
    }
    if (useEvents) eventOnStartLedgeClimb();
}

Routine climbLedgeSystem::climbLedgeOnFirstPersonMovement()
{
    Transform& body = *playerTransform;
    // A glide that stands in for the clip's motion runs at a quarter of the speed: a setting of 4
    // gives 1 m/s, so 2 m take 2 s. Clearing the flag afterwards returns the next climb to full
    // speed.
    const float speed =
        activatingManualMatchTargetPosition ? 0.25f * climbLedgeSpeedFirstPerson : climbLedgeSpeedFirstPerson;
    activatingManualMatchTargetPosition = false;
    const float duration = ledgeGlides::duration(Vec3::distance(body.position(), climbLedgZone->position()), speed);

    float moveTimer = 0;
    float elapsed = 0;
    while (true) {
        const float deltaTime = Time::delta();
        moveTimer += ledgeGlides::share(deltaTime, duration);
        body.setPosition(Vec3::lerp(body.position(), climbLedgZone->position(), moveTimer));
        elapsed += deltaTime;
        // The climb has to end closer than the hold does, within 3 cm rather than 20, and it has
        // the same second of grace.
        if (Vec3::distance(body.position(), climbLedgZone->position()) < climbReachedDistance ||
            elapsed > duration + glideGrace)
            break;
        co_await Wait::nextFrame();
    }
}

void climbLedgeSystem::startLoseLedgeAction()
{
    // A wall caught by inputGrabSurface clears climbingLedge, so this drop serves ledges alone;
    // such a wall is let go by a second press.
    if (!climbingLedge) return;
    activateClimbAction = true;
    // Set along the body's own down, so it also fits a turned gravity. resumePlayer leaves
    // currentVelocity alone, and the controller takes over with this speed.
    playerControllerManager->currentVelocity = -playerTransform->up() * dropSpeed;
    resumePlayer();
    if (useEvents) eventOnLedgeLose();
}

void climbLedgeSystem::inputJumpOnHoldLedge()
{
    if (!climbLedgeActive || !canJumpWhenHoldLedge || !(climbingLedge || grabbingSurface) || activateClimbAction)
        return;
    // The body must be given back first: while it is kinematic and the controller's script is off,
    // a jump force would have nothing to act on.
    resumePlayer();
    playerControllerManager->useJumpPlatform(playerTransform->up() * jumpForceWhenHoldLedge, jumpForceMode);
    if (useEvents) eventOnLedgeJump();
}

}
