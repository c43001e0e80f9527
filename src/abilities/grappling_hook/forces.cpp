/*
 * Drives whatever the hook moves, once per physics step. `updateGrapplingHookState` chooses
 * between pulling an object by setting its velocity, pulling the character by handing the
 * controller a force, and swinging, where a separate body on a joint is simulated and the
 * character is placed on it. The three ways share the distance and force fields and end through
 * `removeHook`. The update routine can outlast the hook, since a pending camera change waits for
 * the character to land. `addJoint` and `removeJoint` carry the velocity into the swing and out of
 * it.
 */
#include "abilities/grappling_hook/grapplingHookSystem.h"

#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"

namespace Torvane {

namespace {

/// A swing rope shorter than this lets go: the character has reached the tip.
constexpr float minSwingRopeLength = 3;
/// Share of the distance to the tip that the swing joint allows at most and at least.
constexpr float jointMaxShare = 0.8f;
constexpr float jointMinShare = 0.25f;
/// Seconds the automatic pull stays on after its last trigger.
constexpr float automaticPullHold = 0.5f;
/// Seconds after the attach before ground close below lets go of a swing.
constexpr float groundReleaseDelay = 0.6f;
constexpr float sweepStepDegrees = 5;
// Bounds the sweep to the left. At 5 degrees a step, 101 rays span 500 degrees, so a range of up
// to a full turn is not cut short.
constexpr int maxLeftSweepRays = 101;
constexpr float animatorFadeSeconds = 0.1f;

}

// One unit above the character's position along its own up, so the point follows a tilted
// character.
Vec3 grapplingHookSystem::characterHookOrigin() const
{
    const Ref<Transform> body = playerControllerTransform;
    return body->position() + body->up();
}

Vec3 grapplingHookSystem::hookPoint() const
{
    const Vec3 tip = grapplingHookTipTransform->position();
    // The offset is added in world axes and does not turn with the tip.
    return useHookTargetPostionOffset ? tip + hookTargetPositionOffset : tip;
}

void grapplingHookSystem::stopUpdateRoutine()
{
    stopRoutine(updateRoutine);
    grapplingHookUpdateActive = false;
}

Routine grapplingHookSystem::updateGrapplingHookCoroutine()
{
    while (true) {
        // Waiting first puts the first forces on the physics step after the start.
        co_await Wait::physicsStep();
        updateGrapplingHookState();
    }
}

void grapplingHookSystem::updateGrapplingHookState()
{
    // Pulling an object excludes the rest: neither the character's forces nor the camera check
    // below run meanwhile.
    if (attractingObjectActive) {
        applyAttractionForces();
        return;
    }

    if (grapplingHookActive) {
        if (!grapplingHookTipTransform) {
            // What the tip held was destroyed, and the tip with it.
            restoreTip();
            removeHook();
            return;
        }
        applyHookForces();
        if (useEventsOnChangeCameraView) {
            firstPersonActive = mainPlayerCamera->isFirstPersonActive();
            // Comparing with the last step's view fires the event on a change instead of on every
            // step.
            if (firstPersonActive != previoslyFirstPersonActive) {
                previoslyFirstPersonActive = firstPersonActive;
                if (firstPersonActive)
                    eventOnSetFirstPersonView();
                else
                    eventOnSetThirdPersonView();
            }
        }
    }

    // Runs after the hook is gone, so the routine must be kept alive until the character lands;
    // this branch then stops it. The camera state is set for a free third-person camera, but the
    // request is cleared in either case.
    if (checkinGrapplingHookCameraStateAfterDeactivate && mainPlayerController->playerOnGround) {
        if (!mainPlayerCamera->isFirstPersonActive() && mainPlayerCamera->isCameraTypeFree())
            mainPlayerCamera->setCameraStateExternally(cameraStateNameOnGrapplingHookDeactivate);
        checkinGrapplingHookCameraStateAfterDeactivate = false;
        stopUpdateRoutine();
    }
}

// ---- Being pulled ----

void grapplingHookSystem::applyHookForces()
{
    playerController& controller = *mainPlayerController;
    const Ref<Transform> body = playerControllerTransform;
    const Vec3 origin = characterHookOrigin();
    const Vec3 target = hookPoint();

    // The parts below are summed up, so the force of the last step must be cleared first.
    currentForceToApply = Vec3();
    currentDistance = Vec3::distance(origin, target);

    if (useSwingForcesActive) {
        updateSwingForces(origin, target);
    } else {
        // The custom distance applies when the character itself is attracted with custom values;
        // otherwise the general one decides.
        currentMinDistanceToStopAttractObject = attractPlayerActive && useCustomForceAttractionValues
                                                    ? customMinDistanceToStopAttractObject
                                                    : minDistanceToAttract;
        // On arrival the last direction still hands the controller one more velocity.
        if (currentDistance > currentMinDistanceToStopAttractObject)
            pullForceToApply = (target - origin).normalized();
        else
            removeHook();

        currentMovementSpeed = increaseSpeedActive ? increasedMovementSpeed : regularMovementSpeed;
        currentForceToApply += pullForceToApply * currentMovementSpeed;
        pullForceToApplyNormalize = pullForceToApply.normalized();

        // The cross product is perpendicular to both up and the pull. It shrinks as the pull turns
        // vertical, so sideways steering fades when the hook point is straight overhead.
        const Vec3 sideways = Vec3::cross(body->up(), pullForceToApplyNormalize) * controller.horizontalInput;
        Vec3 forward;
        if (useVerticalMovementOnHook) {
            forward = body->up() * controller.verticalInput;
        } else {
            // Clamping turns a backward input of -1 into 0, so the player cannot brake the pull.
            const float input = ignoreBackWardsMovementOnHook ? Math::clamp(controller.verticalInput, 0.0f, 1.0f)
                                                              : controller.verticalInput;
            forward = pullForceToApplyNormalize * input;
        }
        movementDirection = (sideways + forward) * inputMovementMultiplier;
        currentForceToApply += movementDirection;
        if (addVerticalFallingSpeed) currentForceToApply -= body->up() * verticalFallingSpeed;

        controller.setExternalForceOnAir(currentForceToApply, airControlAmount);
        lastVelocityAdded = currentForceToApply;
    }

    if (rotatePlayerTowardTargetDirection) turnTowardTarget();

    // A swing has no arrival: `updateSwingForces` decides its release, and the end animation and
    // the stuck check belong to the straight pull.
    if (useSwingForcesActive) return;

    // Plays the end animation once the remaining distance falls below a share of the initial one:
    // with 20 at the start and a share of 0.3, below 6. The flag keeps it from restarting on later
    // steps.
    if (!closeToReachTargetChecked &&
        currentDistance < initialDistanceToTarget * minDistancePercentageToUseHookEndAction) {
        if (setAnimatorState) {
            mainAnimator->setInteger(actionIDAnimatorID, hookEndActionID);
            mainAnimator->crossFadeInFixedTime(Animator::stringToHash(hookEndActionName), animatorFadeSeconds);
        }
        closeToReachTargetChecked = true;
    }
    checkIfObjectIsMoving();
}

void grapplingHookSystem::turnTowardTarget()
{
    const Ref<Transform> body = playerControllerTransform;
    const Vec3 up = body->up();
    // Flattening the direction onto the character's own ground plane makes it turn about its up
    // axis without tilting.
    pullForceToApplyNormalize = Vec3::projectOnPlane(pullForceToApplyNormalize, up);
    const Vec3 forward = body->forward();
    // A hook point straight above or below leaves almost no flat direction, and an angle taken
    // from it would be meaningless, so none is applied.
    angleToTargetDirection = forward.length() * pullForceToApplyNormalize.length() < 1e-15f
                                 ? 0
                                 : Vec3::signedAngle(forward, pullForceToApplyNormalize, up);
    // Turns by a share of the remaining angle, so it slows near the end: 40 degrees at speed 10
    // and a step of 0.02 gives 40 * 0.5 * 10 * 0.02 = 4 degrees. Angles within the minimum are
    // left alone.
    if (Math::abs(angleToTargetDirection) > minAngleDifferenceToRotatePlayer)
        body->rotate(up, angleToTargetDirection * 0.5f * rotatePlayerSpeed * Time::delta(), Space::world);
}

// ---- Pulling an object ----

void grapplingHookSystem::applyAttractionForces()
{
    if (!grapplingHookTipTransform || !currentRigidbodyToAttract) {
        // The object, or the tip with it, is gone. The hook lets go at once: a request that only armed the release
        // would leave it attached outside object mode, pulling the character to the new tip.
        restoreTip();
        if (grapplingHookActive) removeHook();
        attractingObjectActive = false;
        return;
    }

    currentForceToApply = Vec3();
    const Vec3 origin = characterHookOrigin();
    const Vec3 tip = grapplingHookTipTransform->position();
    currentDistance = Vec3::distance(origin, tip);
    currentMinDistanceToStopAttractObject =
        useCustomForceAttractionValues ? customMinDistanceToStopAttractObject : minDistanceToStopAttractObject;

    if (currentDistance <= currentMinDistanceToStopAttractObject) {
        // Set before the release, so that whatever reads it during `removeHook` sees that the
        // distance was the cause.
        attractionHookRemovedByDistance = true;
        removeHook();
        return;
    }

    // The direction runs from the tip to the character, the reverse of the pull on the character.
    pullForceToApply = (origin - tip).normalized();
    currentMovementSpeed = increaseSpeedActive ? increasedAttractionForce : regularAttractionForce;
    currentForceToApply = pullForceToApply * currentMovementSpeed;

    const bool lift = useCustomForceAttractionValues ? customAddUpForceForAttraction : addUpForceForAttraction;
    const float liftForce = useCustomForceAttractionValues ? customUpForceForAttraction : upForceForAttraction;
    const float liftDuration =
        useCustomForceAttractionValues ? customAddUpForceForAttractionDuration : addUpForceForAttractionDuration;
    // The lift acts for the first moments of the hook: attached at 8.0 with a duration of 0.5, it
    // ends at 8.5.
    if (lift && Time::now() < lastTimeHookActive + liftDuration)
        currentForceToApply += playerControllerTransform->up() * liftForce;

    // The force is used as a velocity and replaces the one the body had, so the object's mass does
    // not slow the pull.
    currentRigidbodyToAttract->setVelocity(currentForceToApply);
    lastVelocityAdded = currentForceToApply;
    checkIfObjectIsMoving();
}

// ---- Swinging ----

void grapplingHookSystem::updateSwingForces(Vec3 playerPosition, Vec3 targetPosition)
{
    playerController& controller = *mainPlayerController;
    const Ref<Transform> body = playerControllerTransform;
    const Vec2 axis = controller.getRawAxisValues();
    movementDirection = Vec3(axis.x, 0, axis.y).normalized();

    const float now = Time::now();
    // Zero means that no trigger is pending. A trigger at 3.0 keeps the pull on until 3.5 unless
    // one of the conditions below renews it.
    if (lastTimeAutomaticPullActive > 0 && now > lastTimeAutomaticPullActive + automaticPullHold)
        lastTimeAutomaticPullActive = 0;
    if (lastTimeAutomaticPullActive == 0) automaticPullActive = false;

    // The time of automatic pull after the throw depends on whether the character stood on the
    // ground at that moment.
    const float grace =
        lastTimeHookActivatedPlayerOnGround ? durationAutoPullOnThrowHookOnGround : durationAutoPullOnThrowHookOnAir;
    const bool groundBelow = Physics::raycast(playerPosition, -body->up(), raycastDistanceToCheckBelowPlayer,
                                              layerToCheckSurfaces, Triggers::ignore);
    const bool inGrace = grace > 0 && now < lastTimeHookActive + grace;
    const bool tooLong = useMaxSwingLength && currentDistance > maxSwingLength;
    // Shortens the rope when the ground is close, just after the throw, or when the rope exceeds
    // its greatest length.
    if (groundBelow || inGrace || tooLong) {
        automaticPullActive = true;
        lastTimeAutomaticPullActive = now;
    }

    if (currentDistance < minSwingRopeLength) {
        removeHook();
        return;
    }

    Rigidbody& swing = *mainSwingRigidbody;
    // The stick is read relative to the camera and flattened to the horizontal. Normalizing again
    // keeps the camera's pitch from weakening it: looking 60 degrees down would otherwise halve a
    // forward push.
    const Vec3 steering =
        Vec3::projectOnPlane(mainPlayerCamera->transform()->transformDirection(movementDirection), Vec3::up)
            .normalized();
    const float precision = increaseSpeedActive ? airControlPrecisionIncreasedSpeed : airControlPrecisionRegularSpeed;
    swing.addForce(steering * precision - controller.getCurrentNormal() * gravityForceDown, swingForceMode);

    if (manualPullActive || automaticPullActive) {
        const float pullForce = lastTimeHookActivatedPlayerOnGround ? hookPullForceOnGround : hookPullForceOnAir;
        swing.addForce((targetPosition - swing.position()).normalized() * pullForce * Time::smoothDelta(),
                       hookPullForceMode);
        const float ropeLength = Vec3::distance(swing.position(), targetPosition);
        // A distance of 10 gives limits of 8 and 2.5. As the upper one lies below the present
        // distance, the joint draws the body in, and the next step measures again from there.
        swingJoint->maxDistance = ropeLength * jointMaxShare;
        swingJoint->minDistance = ropeLength * jointMinShare;
    }
    if (manualExtendActive) {
        // The air pull force is added here as extra length: distance 10 and force 5 give 15, and
        // so an upper limit of 12, which lets the body drop. Coming after the pull, these limits
        // win when both are active.
        const float ropeLength = Vec3::distance(swing.position(), targetPosition) + hookPullForceOnAir;
        swingJoint->maxDistance = ropeLength * jointMaxShare;
        swingJoint->minDistance = ropeLength * jointMinShare;
    }

    // Zero turns the speed limit off.
    if (maxSwingSpeedClamp != 0) swing.setVelocity(Vec3::clampLength(swing.velocity(), maxSwingSpeedClamp));

    currentDistance = Vec3::distance(playerPosition, grapplingHookTipTransform->position());
    // The simulated body leads: the controller receives its velocity, and the character's own body
    // is set to its position.
    controller.setExtraCharacterVelocity(swing.velocity());
    mainRigidbody->setPosition(swing.position());

    // The delay gives a swing begun on the ground time to rise before nearby ground can end it. If
    // so configured, the check also waits while the automatic pull is lifting the character.
    if (checkIfTooCloseToGroundToStopSwing && now > lastTimeHookActive + groundReleaseDelay &&
        (!automaticPullActive || !onlyCheckIfCloseToGroundWhenAutomaticPullNotActive) &&
        Physics::raycast(playerPosition, -body->up(), minDistanceToStopSwingOnGroundDetected, layerToCheckSurfaces,
                         Triggers::ignore))
        removeHook();

    // Without the height, the angle tells whether the tip lies ahead of the character or behind
    // it. Beyond 90 degrees the character has swung past the point below the tip; the flag limits
    // the animator change to the crossing.
    const Vec3 towardsTip = (targetPosition - playerPosition).withY(0);
    angleWithCenter = Vec3::angle(body->forward(), towardsTip);
    if (angleWithCenter > 90 && !swingPassCenterChecked) {
        if (setAnimatorState) mainAnimator->setInteger(actionIDAnimatorID, swingMovingPassCenterID);
        swingPassCenterChecked = true;
        lastTimeSwingPassCenterChecked = now;
        if (showDebugPrint) Log::info("swing center reached");
    } else if (angleWithCenter <= 90 && swingPassCenterChecked) {
        if (setAnimatorState) mainAnimator->setInteger(actionIDAnimatorID, swingMovingForwardID);
        swingPassCenterChecked = false;
        lastTimeSwingPassCenterChecked = -1;
        if (showDebugPrint) Log::info("swing moving forward reached");
    }
}

void grapplingHookSystem::addJoint(Vec3 jointPosition)
{
    Rigidbody& swing = *mainSwingRigidbody;
    // The swing body takes over the character's pose and velocity, so the swing continues the
    // motion the character had.
    swing.setPosition(mainRigidbody->position());
    swing.setRotation(mainRigidbody->rotation());
    swing.setVelocity(mainRigidbody->velocity());

    // With automatic configuration on, the joint would work out its own anchor in place of the
    // hook point.
    swingJoint->setAutoConfigureConnectedAnchor(false);
    swingJoint->setConnectedAnchor(jointPosition);
    const float ropeLength = Vec3::distance(playerControllerTransform->position(), jointPosition);
    swingJoint->maxDistance = ropeLength * jointMaxShare;
    swingJoint->minDistance = ropeLength * jointMinShare;

    // The swing body starts at the character's position, so their colliders would otherwise push
    // each other apart.
    Physics::ignoreCollision(mainSwingCollider, mainPlayerController->mainCollider);
    swing.object()->setActive(true);
}

void grapplingHookSystem::removeJoint()
{
    // The velocity is read before the body is switched off and given to the controller at the end,
    // so the character flies on with the swing's momentum. The extra velocity is cleared in
    // between, or the swing's last speed would be left set as well.
    const Vec3 velocity = mainSwingRigidbody->velocity();
    mainPlayerController->setExtraCharacterVelocity(Vec3());
    mainSwingRigidbody->object()->setActive(false);
    mainPlayerController->addExternalForce(velocity);
}

// ---- Finding a swing point when the aim misses ----

bool grapplingHookSystem::checkGetClosestSurfaceIfNotFoundOnMainRaycast(float tiltAngle)
{
    const Vec3 base = Quat::euler(tiltAngle, 0, 0) * mainPlayerCamera->transform()->forward();
    const Vec2 range = swingClosestSurfaceAngleSearchRange;
    // The rays write to a local result, so `hit` keeps its value when nothing is found.
    RaycastHit rayHit;

    // The sweep through positive angles compares its hits and keeps the nearest surface. An upper
    // range of 60 casts 13 rays, from 0 to 60 degrees.
    if (range.y >= 0) {
        bool found = false;
        RaycastHit closest;
        for (float angle = 0; angle <= range.y; angle += sweepStepDegrees) {
            const Vec3 direction = Quat::euler(0, angle, 0) * base;
            if (!Physics::raycast(currentRaycastPosition, direction, rayHit, maxRaycastDistance, layerToCheckSurfaces,
                                  Triggers::ignore))
                continue;
            currentRaycastDirection = direction;
            if (!found || rayHit.distance < closest.distance) closest = rayHit;
            found = true;
        }
        if (found) {
            hit = closest;
            return true;
        }
    }

    // Tried when the first sweep found nothing. It stops at its first hit, so it favours the
    // smallest turn from straight ahead over the nearest surface.
    if (range.x <= 0) {
        float angle = 0;
        for (int ray = 0; ray < maxLeftSweepRays && angle <= -range.x; ++ray, angle += sweepStepDegrees) {
            const Vec3 direction = Quat::euler(0, -angle, 0) * base;
            if (Physics::raycast(currentRaycastPosition, direction, rayHit, maxRaycastDistance, layerToCheckSurfaces,
                                 Triggers::ignore)) {
                currentRaycastDirection = direction;
                hit = rayHit;
                return true;
            }
        }
    }
    return false;
}

// ---- A hook that makes no progress ----

void grapplingHookSystem::checkIfObjectIsMoving()
{
    if (!checkIfObjectStuck) return;

    const float now = Time::now();
    // Zero marks a hook not yet measured; the first call sets the distance and time to compare
    // with.
    if (lastTimeObjectMoving == 0) {
        currentDistance = Vec3::distance(playerControllerTransform->position(), hookPoint());
        lastDistanceToObject = currentDistance;
        lastTimeObjectMoving = now;
    }
    if (now > lastTimeObjectMoving + timeToStopHookIfStuck) {
        lastTimeObjectMoving = now;
        // Progress is judged once per period. With a margin of 0.5 and a last distance of 10, a
        // present distance of 9.8 counts as stuck, as 10 <= 10.3, while 8 does not, as 10 > 8.5.
        if (lastDistanceToObject <= currentDistance + minDistanceToCheckStuck) {
            if (showDebugPrint) Log::info("position hasn't changed in {} time, stop hook", timeToStopHookIfStuck);
            removeHook();
        }
        lastDistanceToObject = currentDistance;
    }
}

}
