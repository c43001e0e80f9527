// The climbing step: each physics step it shapes the input, keeps the climber at his distance from the surface, moves
// and turns him over it, follows its corners, slides, runs at turbo, feeds the animator and lets go when the surface
// is lost, leans too far or must not be climbed. Rays from the body find the surface, or the probe does.
#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "core/utilities/TVN_Utils.h"
#include "movement/free_climbing/climbDetectionCollisionSystem.h"
#include "movement/free_climbing/freeClimbSystem.h"
#include "movement/free_climbing/freeClimbZoneSystem.h"

namespace Torvane {

namespace {

/// Seconds after the start before "Action ID" goes back to 0, so that the start clip has been chosen.
constexpr float actionIDResetDelay = 0.3f;
/// Below this a smoothed axis counts as let go.
constexpr float inputTolerance = 0.001f;
/// Above this in size an input is movement, and above the other one a run is turbo.
constexpr float movingInput = 0.01f;
constexpr float turboInput = 0.7f;
/// Metres that the movement-direction ray and the probe's placement ray start behind the climber.
constexpr float behindClimber = 0.3f;
/// The body-check rays, in metres.
constexpr float bodyRayLength = 1.1f;
constexpr float aboveAndBelowRayLength = 0.9f;
/// Degrees within which a ceiling or a floor faces the climber.
constexpr float facingSurfaceDegrees = 25;
/// Degrees of lean past which the ray towards a corner is made longer.
constexpr float leaningDegrees = 3;
/// Degrees from a corner's face at which it is reached.
constexpr float cornerReachedDegrees = 2;
/// The diagonal corner rays turn this far from forward.
constexpr float cornerRayDegrees = 45;

// The probe
constexpr float firstPlacementSpeed = 4;  ///< m/s onto the surface.
constexpr float firstPlacementRayLength = 2;
constexpr float placementTiltDegrees = 8;  ///< Past this the placement follows the surface's tilt.
constexpr float facingRayLength = 3;
constexpr float stillFacingDegrees = 3;  ///< Below this a still climber turns more gently...
constexpr float stillFacingSlowdown = 0.8f;
constexpr float turnFromDegrees = 1;  ///< ...and below this not at all.
constexpr float contactGraceTime = 0.5f;  ///< Seconds after the start before contact can be lost.
constexpr float contactLostTime = 1.2f;  ///< Seconds without contact before letting go.
constexpr float groundBelowProbe = 1;  ///< Metres within which ground under the probe is walked out onto.

}

void freeClimbSystem::updateControllerBehavior()
{
    if (!climbActive) return;
    playerController& controller = *mainPlayerController;
    const float now = Time::now();

    if (resetAnimatorIDValue && now > lastTimeClimbActive + actionIDResetDelay) {
        mainAnimator->setInteger(actionIDAnimatorID, 0);
        resetAnimatorIDValue = false;
    }
    if (movementInputPausedActive && now > lastTimeClimbActive + minDelayToUseMovementInputOnClimbStart)
        movementInputPausedActive = false;

    const float deltaTime = Time::physicsStep();
    playerTransformUp = playerTransform->up();
    playerTransformForward = playerTransform->forward();

    // The climber stops as the stick is let go, not when the smoothed axis has died away.
    currentVerticalMovement = controller.verticalInput;
    currentHorizontalMovement = controller.horizontalInput;
    if (movementInputPausedActive || movementInputDisabledOnSurface || adjustingPlayerToSurfaceCollisionDetection) {
        currentVerticalMovement = 0;
        currentHorizontalMovement = 0;
    }
    const Vec2 raw = controller.rawAxisValues;
    if (raw.x == 0 && Math::abs(currentHorizontalMovement) > inputTolerance) currentHorizontalMovement = 0;
    if (raw.y == 0 && Math::abs(currentVerticalMovement) > inputTolerance) currentVerticalMovement = 0;

    const bool stillClimbing = useRaycastDetectionToClimb
                                   ? updateRaycastDetectionState(playerTransform->position() + playerTransformUp,
                                                                 playerTransformForward, deltaTime)
                                   : updateCollisionDetectionState(playerTransformForward, deltaTime);
    if (!stillClimbing) return;

    // Each of these may let go; what follows must not act for a climb that has ended.
    checkSurfaceAngleToStopClimb();
    if (!climbActive) return;
    if (!surfaceFoundOnSide && !adjustingPlayerToSurfaceCollisionDetection) checkIfTopSurfaceReached();
    if (!climbActive) return;
    checkTopBottomAndFrontSurfaces();
}

// ---- Input ----

void freeClimbSystem::shapeInput(bool probePath)
{
    playerController& controller = *mainPlayerController;
    updateCheckCameraViewState();
    currentClimbMovementSpeed = isFirstPersonActive ? climbMovementSpeedFirstPerson : climbMovementSpeedThirdPerson;
    currentClimbRotationSpeed = isFirstPersonActive ? climbRotationSpeedFirstPerson : climbRotationSpeedThirdPerson;
    currentClimbVelocity = isFirstPersonActive ? climbVelocityFirstPerson : climbVelocityThirdPerson;
    const bool sliding = slidingDownActive || activateAutoSlideDownOnSurface;
    if (sliding) currentClimbVelocity = isFirstPersonActive ? SlideDownSpeedFirstPerson : slideDownSpeedThirdPerson;

    const bool inputHeld = movementInputPausedActive || movementInputDisabledOnSurface ||
                           (probePath && adjustingPlayerToSurfaceCollisionDetection);
    rawMovementInput = inputHeld ? Vec2::zero : controller.rawAxisValues;

    checkCurrentSurfaceDetected();
    if (!climbActive) return;

    if (sliding && !movementInputPausedActive && !cancelMovementInputActive && lowerBodySurfaceDetected &&
        surfaceDetectedOnMovementInputRaycast) {
        currentVerticalMovement = -1;
        currentHorizontalMovement *= 0.5f;
        rawMovementInput.y = -1;
    }
    if (cancelMovementInputActive) {
        currentVerticalMovement = 0;
        currentHorizontalMovement = 0;
        rawMovementInput = Vec2::zero;
    }
    // Without the legs on the surface the climber moves only sideways.
    if (!probePath && !lowerBodySurfaceDetected && !surfaceDetectedOnMovementInputRaycast) {
        currentVerticalMovement = 0;
        rawMovementInput.y = 0;
    }
    if (surfaceDetectedAbovePlayer) {
        currentVerticalMovement = Math::clamp(currentVerticalMovement, -1.0f, 0.0f);
        rawMovementInput.y = Math::clamp(rawMovementInput.y, -1.0f, 0.0f);
    }
    if (surfafeDetectedBelowPlayer) {
        currentVerticalMovement = Math::clamp(currentVerticalMovement, 0.0f, 1.0f);
        rawMovementInput.y = Math::clamp(rawMovementInput.y, 0.0f, 1.0f);
    }

    slidingDownResult = false;
    if (sliding && currentVerticalMovement != 0) {
        sendSlidingIdle(1);
        slidingDownResult = true;
    } else {
        sendSlidingIdle(0);
    }

    moving = Math::abs(currentVerticalMovement) > movingInput || Math::abs(currentHorizontalMovement) > movingInput;
    movementInputPressed = Vec3(rawMovementInput).lengthSquared() >= 1e-10f;
    updateTurbo();
}

void freeClimbSystem::sendSlidingIdle(int value)
{
    if (currentIDValue == value) return;
    currentIDValue = value;
    mainPlayerController->setCurrentIdleIDValue(value);
    mainPlayerController->updateIdleIDOnAnimator();
}

void freeClimbSystem::updateTurbo()
{
    playerController& controller = *mainPlayerController;
    currentClimbTurboSpeed = 1;
    const bool fastInput =
        Math::abs(currentVerticalMovement) > turboInput || Math::abs(currentHorizontalMovement) > turboInput;
    const bool sliding = slidingDownActive || activateAutoSlideDownOnSurface;
    if (fastInput && movementInputPressed && controller.running && !sliding) {
        currentClimbTurboSpeed = climbTurboSpeed;
        if (!turboActive) {
            controller.setCurrentAirSpeedValue(2);
            turboActive = true;
            checkEventsOnTurbo(true);
        }
    } else if (turboActive) {
        controller.setCurrentAirSpeedValue(1);
        turboActive = false;
        mainPlayerCamera->stopShakeCamera();
        checkEventsOnTurbo(false);
        eventOnRegularClimbSpeed();
    }
}

void freeClimbSystem::checkCurrentSurfaceDetected()
{
    if (!useClimbZoneDetectionRaycast) return;

    const float x = rawMovementInput.x;
    const float y = slidingDownResult ? -1 : rawMovementInput.y;
    const Vec3 up = playerTransformUp;
    const Vec3 right = playerTransform->right();
    Vec3 origin = playerTransform->position() + up - playerTransformForward * behindClimber;
    if (x > 0) origin += right * (x * rightOffsetToDetectSurfaceOnMovementInput);
    if (x < 0) origin += right * (x * leftOffsetToDetectSurfaceOnMovementInput);
    if (y > 0) origin += up * (y * upOffsetToDetectSurfaceOnMovementInput);
    if (y < 0) origin += up * (y * downOffsetToDetectSurfaceOnMovementInput);

    if (!Physics::raycast(origin, playerTransformForward, currentSurfaceHit, raycastDistance + behindClimber,
                          raycastLayermask)) {
        if (currentSurfaceDetected) {
            currentSurfaceDetected = nullptr;
            previousSurfaceDetected = nullptr;
            cancelMovementInputActive = false;
        }
        surfaceDetectedOnMovementInputRaycast = false;
        return;
    }

    currentSurfaceDetected = currentSurfaceHit.collider->object();
    surfaceDetectedOnMovementInputRaycast = true;
    if (currentSurfaceDetected == previousSurfaceDetected) return;

    previousSurfaceDetected = currentSurfaceDetected;
    if (avoidMovementTowardNoClimbZones)
        cancelMovementInputActive = !currentSurfaceHit.collider->getComponent<freeClimbZoneSystem>();
    if (avoidMovementTowardSurfacesToIgnore) {
        if (surfacesToIgnoreTagsList.contains(currentSurfaceDetected->tag())) {
            if (stopClimbIfSurfaceToIgnoreDetected) {
                stopClimbAndDetectState();
                return;
            }
            cancelMovementInputActive = true;
        } else {
            cancelMovementInputActive = false;
        }
    }
}

// ---- The ray-cast path ----

bool freeClimbSystem::updateRaycastDetectionState(Vec3 currentRaycastPosition, Vec3 currentRaycastDirection,
                                                  float currentFixedUpdateDeltaTime)
{
    const float deltaTime = currentFixedUpdateDeltaTime;
    const Vec3 position = playerTransform->position();
    const Vec3 up = playerTransformUp;
    const Vec3 chest = position + up;

    surfaceFoundOnRegularRaycast = false;
    const bool followingCorner = surfaceFoundOnSide || surfaceFoundOnCloseSide;
    Vec3 direction = followingCorner ? (lastSideDirection - chest).normalized() : currentRaycastDirection;
    float length = followingCorner ? raycastDistance * 2 : raycastDistance;
    // Right after the grab the climber is pulled onto a surface up to a metre farther off.
    if (movementInputPausedActive) length += 1;

    if (Physics::raycast(position + up * verticalRaycastOffset, direction, length, raycastLayermask))
        surfaceFoundOnRegularRaycast = true;
    Physics::raycast(chest, direction, hit, length, raycastLayermask);

    findCornerSurfaces(currentRaycastPosition, currentRaycastDirection, followingCorner);

    shapeInput(false);
    if (!climbActive) return false;

    Transform& body = *playerTransform;
    // A hit that a later ray wiped out gives no place to go to.
    if (surfaceFoundOnRegularRaycast && hit.collider) {
        if (useMovementCurve) currentClimbMovementSpeed = mainMovementCurve.evaluate(currentClimbMovementSpeed);
        const Vec3 target = hit.point + hit.normal * surfaceOffset - up;
        if (TVN_Utils::distance(body.position(), target) > 0.01f || movementInputPressed || movementInputPausedActive)
            body.setPosition(Vec3::lerp(body.position(), target,
                                        Math::clamp01(currentClimbTurboSpeed * currentClimbMovementSpeed * deltaTime)));
    }

    const bool cornerFollowed = surfaceFoundOnSide || surfaceFoundOnCloseSide;
    if (surfaceFoundOnRegularRaycast || cornerFollowed) {
        if (useVelocityCurve) currentClimbVelocity = mainVelocityCurve.evaluate(currentClimbVelocity);
        if (movementInputPressed) {
            const Vec3 local{currentHorizontalMovement, currentVerticalMovement, 0};
            mainRigidbody->setVelocity(body.transformDirection(local) *
                                       (currentClimbTurboSpeed * currentClimbVelocity));
        }
    }
    mainPlayerController->setCurrentVelocityValue(movementInputPressed || cornerFollowed ? mainRigidbody->velocity()
                                                                                         : Vec3::zero);

    feedAnimator(deltaTime);

    // From where the placement has just put the body.
    turnToFacedSurface(body.position() + up, cornerFollowed, deltaTime);

    if (!cornerFollowed && !movementInputPausedActive) {
        const Vec3 origin = body.position() + up * offsetToCheckIfStopClimbStateOnRaycast;
        if (Physics::raycast(origin, body.forward(), maxRaycastDistanceToStopClimb, raycastLayermask)) {
            lastTimeSurfaceNotFound = 0;
        } else if (lastTimeSurfaceNotFound == 0) {
            lastTimeSurfaceNotFound = Time::now();
        } else if (Time::now() > lastTimeSurfaceNotFound + minTimeToStopClimbIfNotSurfaceFound) {
            lastTimeSurfaceNotFound = 0;
            stopClimbAndDetectState();
            return false;
        }
    }
    return true;
}

/// Rays beside the body that find where the surface goes on round a corner: outside, diagonally from the side the
/// climber moves to; inside, straight along it. They take the place of the regular ray's hit.
void freeClimbSystem::findCornerSurfaces(Vec3 currentRaycastPosition, Vec3 currentRaycastDirection,
                                         bool followingCorner)
{
    const Vec3 position = playerTransform->position();
    const Vec3 up = playerTransformUp;
    const Vec3 right = playerTransform->right();
    const Vec3 chest = position + up;

    if (checkSidesEnabled && !followingCorner && !upperBodySurfaceDetected &&
        !Physics::raycast(currentRaycastPosition, currentRaycastDirection, raycastDistanceToCheckSides,
                          raycastLayermask)) {
        // From beside the body, a diagonal ray meets the face that goes on round an outside edge.
        Vec3 origin = currentRaycastPosition;
        Vec3 cornerDirection = currentRaycastDirection;
        if (currentHorizontalMovement > 0) {
            origin = position + right + up;
            cornerDirection = Quat::angleAxis(-cornerRayDegrees, Vec3::up) * currentRaycastDirection;
        } else if (currentHorizontalMovement < 0) {
            origin = position - right + up;
            cornerDirection = Quat::angleAxis(cornerRayDegrees, Vec3::up) * currentRaycastDirection;
        }
        if (Physics::raycast(origin, cornerDirection, hit, raycastDistance * 3, raycastLayermask)) {
            surfaceFoundOnRegularRaycast = true;
            surfaceFoundOnSide = true;
            lastSideDirection = hit.point;
            lastSideNormal = hit.normal;
        }
    }

    if (checkCloseSidesEnabled && !surfaceFoundOnCloseSide && currentHorizontalMovement != 0) {
        RaycastHit side;
        const Vec3 sideways = currentHorizontalMovement > 0 ? right : -right;
        if (Physics::raycast(chest, sideways, side, raycastDistanceToCheckCloseSides, raycastLayermask)) {
            surfaceFoundOnCloseSide = true;
            surfaceFoundOnRegularRaycast = true;
            lastSideDirection = side.point;
            lastSideNormal = side.normal;
            hit = side;
            surfaceFoundOnSide = false;
        }
    }
}

/// The body turned toward the surface it faces, or the corner it follows.
void freeClimbSystem::turnToFacedSurface(Vec3 chest, bool cornerFollowed, float deltaTime)
{
    RaycastHit facing;
    const bool facesSurface =
        cornerFollowed ? Physics::raycast(chest, (lastSideDirection - chest).normalized(), facing,
                                          raycastDistance + (leansOverGravity() ? 4.0f : 2.0f), raycastLayermask)
                       : Physics::raycast(chest, playerTransform->forward(), facing, raycastDistance, raycastLayermask);
    if (facesSurface) {
        hit = facing;
        const float turn = currentClimbRotationSpeed * deltaTime;
        playerTransform->setRotation(
            Quat::lerp(playerTransform->rotation(), Quat::lookRotation(-facing.normal, Vec3::up), turn));
        turnCameraWithClimber(turn);
        const bool cornerReached = Math::abs(Vec3::signedAngle(lastSideNormal, -playerTransform->forward(),
                                                               playerTransform->up())) < cornerReachedDegrees;
        if (cornerReached) {
            surfaceFoundOnSide = false;
            surfaceFoundOnCloseSide = false;
        }
    }
}

bool freeClimbSystem::leansOverGravity() const
{
    const float lean = Vec3::signedAngle(playerTransformUp, getCurrentNormal(), playerTransform->right());
    return Math::abs(lean) > leaningDegrees;
}

void freeClimbSystem::feedAnimator(float deltaTime)
{
    if ((slidingDownActive || activateAutoSlideDownOnSurface) && slidingDownResult) currentVerticalMovement = 0;
    mainAnimator->setFloat(horizontalAnimatorID, currentHorizontalMovement, inputLerpSpeed, deltaTime);
    mainAnimator->setFloat(verticalAnimatorID, currentVerticalMovement, inputLerpSpeed, deltaTime);
}

void freeClimbSystem::turnCameraWithClimber(float share)
{
    if (!rotateCameraToPlayerRotationOnClimbActiveEnabled) return;
    Transform& rig = *playerCameraTransform;
    const Vec3 up = playerTransform->up();
    rig.setRotation(Quat::lerp(rig.rotation(), Quat::lookRotation(Vec3::cross(rig.right(), up), up), share));
}

// ---- Lean limits and body checks, on the ray-cast path ----

void freeClimbSystem::checkSurfaceAngleToStopClimb()
{
    if (!useRaycastDetectionToClimb) return;

    surfaceAngle = 0;
    const Vec3 up = playerTransform->up();
    const Vec3 right = playerTransform->right();
    if (Physics::raycast(playerTransform->position() + up, playerTransform->forward(), raycastDistance,
                         raycastLayermask))
        surfaceAngle = Vec3::signedAngle(up, getCurrentNormal(), right);
    if (surfaceAngle == 0 || surfaceFoundOnSide || surfaceFoundOnCloseSide) return;

    const float now = Time::now();
    if (surfaceAngle < 0 && stopClimbAtMinAngleOnSurface) {
        if (surfaceAngle < minAngleToStopClimb) {
            if (lastTimeMinAngleOnSurfaceReached == 0) lastTimeMinAngleOnSurfaceReached = now;
        } else {
            lastTimeMinAngleOnSurfaceReached = 0;
        }
    }
    if (surfaceAngle > 0 && stopClimbAtMaxAngleOnSurface) {
        if (surfaceAngle > maxAngleToStopClimb) {
            if (lastTimeMaxAngleOnSurfaceReached == 0) lastTimeMaxAngleOnSurfaceReached = now;
        } else {
            lastTimeMaxAngleOnSurfaceReached = 0;
        }
    }

    const auto limitHeld = [&](float since) { return since != 0 && now > since + minTimeAngleLimitReachedToStopClimb; };
    if (limitHeld(lastTimeMinAngleOnSurfaceReached) || limitHeld(lastTimeMaxAngleOnSurfaceReached))
        stopClimbAndDetectState();
}

void freeClimbSystem::checkTopBottomAndFrontSurfaces()
{
    if (!useRaycastDetectionToClimb) return;
    playerController& controller = *mainPlayerController;
    const Vec3 position = playerTransform->position();
    const Vec3 up = playerTransform->up();
    const Vec3 forward = playerTransform->forward();
    const Vec3 right = playerTransform->right();

    if (checkSurfaceForLowerBodyEnabled) {
        // The air id chooses the pose: -1 climbs with the feet on the wall, 0 hangs by the hands.
        if (useHangStateOnNoSurfaceOnLowerBody) {
            const bool legsOnSurface =
                Physics::raycast(position + up * lowerBodyRaycastOffset, forward, bodyRayLength, raycastLayermask);
            if (legsOnSurface && !lowerBodySurfaceDetected) {
                controller.setCurrentAirIDValue(-1);
                lowerBodySurfaceDetected = true;
            } else if (!legsOnSurface && lowerBodySurfaceDetected) {
                controller.setCurrentAirIDValue(0);
                lowerBodySurfaceDetected = false;
            }
        } else if (!lowerBodySurfaceDetected) {
            controller.setCurrentAirIDValue(-1);
            lowerBodySurfaceDetected = true;
        }
        upperBodySurfaceDetected =
            Physics::raycast(position + up * upperBodyRaycastOffset, forward, bodyRayLength, raycastLayermask);
    }

    RaycastHit found;
    if (checkSurfaceAbovePlayerEnabled) {
        surfaceDetectedAbovePlayer = Physics::raycast(position + up * abovePlayerRaycastOffset, up, found,
                                                      aboveAndBelowRayLength, raycastLayermask) &&
                                     Math::abs(Vec3::signedAngle(found.normal, -up, right)) < facingSurfaceDegrees;
    }
    if (checkSurfaceBelowPlayerEnabled) {
        surfafeDetectedBelowPlayer = Physics::raycast(position + up * belowPlayerRaycastOffset, -up, found,
                                                      aboveAndBelowRayLength, raycastLayermask) &&
                                     Math::abs(Vec3::signedAngle(found.normal, up, right)) < facingSurfaceDegrees;
    }
}

// ---- The probe path ----

bool freeClimbSystem::updateCollisionDetectionState(Vec3 currentRaycastDirection, float currentFixedUpdateDeltaTime)
{
    const float deltaTime = currentFixedUpdateDeltaTime;
    climbDetectionCollisionSystem& probe = *mainClimbDetectionCollisionSystem;
    Transform& body = *playerTransform;
    const Vec3 up = playerTransformUp;
    const Vec3 right = body.right();
    const Vec3 forward = currentRaycastDirection;

    shapeInput(true);
    if (!climbActive) return false;

    if (adjustingPlayerToSurfaceCollisionDetection) {
        if (positionToAdjustPlayerToSurfaceCollision == Vec3::zero) {
            const Vec3 origin = body.position() + up - forward * behindClimber;
            if (Physics::raycast(origin, forward, hit, firstPlacementRayLength, raycastLayermask)) {
                const Vec3 base = hit.point + hit.normal * surfaceOffset;
                const float tilt = Vec3::signedAngle(forward, -hit.normal, right);
                positionToAdjustPlayerToSurfaceCollision =
                    Math::abs(tilt) > placementTiltDegrees ? base + (Quat::angleAxis(tilt, right) * -up).normalized()
                                                           : base - up;
            }
        }
        if (positionToAdjustPlayerToSurfaceCollision != Vec3::zero) {
            const Vec3 target = positionToAdjustPlayerToSurfaceCollision;
            body.setPosition(Vec3::moveTowards(body.position(), target, firstPlacementSpeed * deltaTime));
            if (TVN_Utils::distance(body.position(), target) < 0.01f &&
                Time::now() > lastTimeClimbActive + minDelayToAdjustDetectionCollision) {
                adjustingPlayerToSurfaceCollisionDetection = false;
                positionToAdjustPlayerToSurfaceCollision = Vec3::zero;
                probe.updateObjectPosition(body.position() - offsetFromProbe());
            }
        }
    } else {
        const Vec3 target = probe.getMainRigidbodyPosition() + offsetFromProbe();
        if (updateRigidbodyPositionSmoothlyOnDetectionCollision) {
            if (useMovementCurve) currentClimbMovementSpeed = mainMovementCurve.evaluate(currentClimbMovementSpeed);
            body.setPosition(Vec3::lerp(body.position(), target,
                                        Math::clamp01(currentClimbTurboSpeed * currentClimbMovementSpeed * deltaTime)));
        } else {
            body.setPosition(target);
        }
    }

    mainPlayerController->setCurrentVelocityValue(movementInputPressed ? mainRigidbody->velocity() : Vec3::zero);
    feedAnimator(deltaTime);

    Vec3 facingDirection;
    if (moving) {
        facingDirection = -probe.lastClimbNormal;
        lastClimbNormalValue = facingDirection;
    } else {
        facingDirection = lastClimbNormalValue != Vec3{-1, -1, -1} ? lastClimbNormalValue : -probe.lastClimbNormal;
    }
    const Vec3 probePosition = probe.getMainRigidbodyPosition();
    RaycastHit facing;
    Vec3 facingTarget = forward;
    if (Physics::raycast(probePosition, facingDirection, facing, facingRayLength, raycastLayermask) ||
        Physics::raycast(probePosition, forward, facing, facingRayLength, raycastLayermask))
        facingTarget = -facing.normal;

    angleDifferenceWithSurface = Vec3::angle(facingTarget, forward);
    if (angleDifferenceWithSurface < stillFacingDegrees && !moving) currentClimbRotationSpeed *= stillFacingSlowdown;
    const float turn = currentClimbRotationSpeed * deltaTime;
    if (angleDifferenceWithSurface >= turnFromDegrees)
        body.setRotation(Quat::lerp(body.rotation(), Quat::lookRotation(facingTarget), turn));
    turnCameraWithClimber(turn);

    const float now = Time::now();
    if (now <= lastTimeClimbActive + contactGraceTime || adjustingPlayerToSurfaceCollisionDetection) return true;
    if (climbContactCount >= 1) {
        lastTimeCollisionDetectionWithSurfaceNotFound = 0;
        return true;
    }
    if (lastTimeCollisionDetectionWithSurfaceNotFound == 0) lastTimeCollisionDetectionWithSurfaceNotFound = now;
    if (now <= lastTimeCollisionDetectionWithSurfaceNotFound + contactLostTime) return true;

    Vec3 normal = contactNormal;
    if (normal == Vec3::zero) normal = probe.lastClimbNormal;
    if (normal == Vec3::zero) normal = Vec3::up;
    const Vec3 gravityNormal = getCurrentNormal();
    const float slope = Math::abs(Vec3::angle(normal, gravityNormal));
    if (showDebugPrint)
        Log::info("stop climb due to collision dropped, checking surface on top{} {}", slope, toText(normal));

    if (!isWalkOutSlope(slope)) {
        if (!Physics::raycast(probePosition, -gravityNormal, groundBelowProbe, raycastLayermask)) {
            lastTimeSurfaceNotFound = 0;
            stopClimbAndDetectState();
            return false;
        }
        if (showDebugPrint) Log::info("ground detected");
    }
    walkOutOntoSurface();
    return false;
}

Vec3 freeClimbSystem::offsetFromProbe() const
{
    const Transform& body = *playerTransform;
    const Vec3 offset = climbDetectionCollisionPositionOffset;
    return body.right() * offset.x + body.up() * offset.y + body.forward() * offset.z;
}

void freeClimbSystem::walkOutOntoSurface()
{
    stopClimbToWalkOnSurfaceActive = true;
    mainAnimator->crossFadeInFixedTime(Animator::stringToHash(stopClimbToWalkOnSurfaceActionName), 0.1f);
    lastTimeSurfaceNotFound = 0;
    stopClimbAndDetectState();
}

}
