// Hugging the ground. Each step on it picks a point, `hitPoint`, and a speed at which the body is pulled there: the
// ground underfoot, the slope ahead, the top of a step, or the body's own place when it is to stand still.
#include "character/controller/playerController.h"

#include "character/body/stairAdherenceSystem.h"

namespace Torvane {

void playerController::stickToGround()
{
    adhereToGround = false;
    if (!playerOnGround) return;

    followSlopesAndStairs();
    if (!slopeFound && !stairsFound) adhereAtRegularSpeed();
    holdStill();

    if (!adhereToGround) return;
    const float reach = currentGroundAdherence * currentFixedUpdateDeltaTime;
    mainRigidbody->movePosition(Vec3::moveTowards(mainRigidbody->position(), hitPoint, reach));
}

void playerController::adhereAtRegularSpeed()
{
    adhereToGround = true;
    currentGroundAdherence = regularGroundAdherence;
}

void playerController::followSlopesAndStairs()
{
    slopeFound = false;
    movingOnSlopeUp = false;
    movingOnSlopeDown = false;
    stairsFound = false;

    currentAdherenceInput = movesRelativeToLockedCamera() ? lockedCameraMoveInput : currentMoveInput;

    const bool groundAhead = probeAhead(currentAdherenceInput * maxRayDistanceRange, hit);
    const float angleAhead = groundAhead ? angleOfSurface(hit) : 0;

    checkForSlopes = true;
    if (angleAhead != 0 || hitAngle != 0) {
        const Vec3 direction = chooseSlopeDirection(currentAdherenceInput);
        checkForSlopes = isSlopeInRange(hitAngle) && isSlopeInRange(angleAhead);
        if (checkForSlopes) followSlope(direction);
    }

    stairsMoveInput = walkSpeed > 0 ? currentAdherenceInput / walkSpeed : Vec3::zero;
    currentDetectedSurface = probeForStairs(stairsMoveInput);

    const bool treadAhead = hitAngle == 0 || stairInclinationDetected;
    const bool treadUnderfoot = !slopeFound || mainHitAngle == 0 || isStairInclination(mainHitAngle);

    // The foot of a steep slope can pass for a step, which would then lift the limit on the slope's angle for good.
    if (!treadUnderfoot) stairStepDetected = false;
    if (!groundAhead || !checkForSlopes || !treadAhead || !treadUnderfoot) return;

    if (checkForStairAdherenceSystem) findStairAdherenceSystem(currentDetectedSurface);
    followStairs(stairsMoveInput);
}

float playerController::probeDistance() const
{
    return walkSpeed > walkingPace ? rayDistance - 0.2f : rayDistance;
}

bool playerController::probeAhead(Vec3 offset, RaycastHit& probeHit)
{
    rayPosition = rayPos + offset;
    raycastDistance = probeDistance();
    return castDown(rayPosition, raycastDistance, probeHit);
}

// Slopes

/// Along the move whenever that can differ from the heading. Tank controls that only turn have no move, so it is
/// zeroed.
Vec3 playerController::chooseSlopeDirection(Vec3& move) const
{
    if (firstPersonActive) return move;
    if (isSideViewActive()) return playerIsAiming ? move : playerTransformForward;
    if (isAimingAlongCamera() || lookInCameraDirectionActive) return move;
    if (!isTankModeActive()) return playerTransformForward;

    if (!isPlayerUsingVerticalInput()) move = Vec3::zero;
    return move;
}

bool playerController::isSlopeInRange(float angle) const
{
    return !useMaxSlopeInclination || (angle >= minSlopeInclination && angle <= maxSlopeInclination);
}

void playerController::followSlope(Vec3 direction)
{
    rayPosition = rayPos + direction * maxSlopeRayDistance;
    if (!castDown(rayPosition, rayDistance + 0.5f, adherenceHit)) return;

    hitPointVerticalPosition = heightAboveFeet(adherenceHit.point);
    mainHitPointVerticalPosition = heightAboveFeet(mainHitPoint);
    slopeFound = true;
    adhereToGround = true;
    hitPoint = adherenceHit.point;
    movingOnSlopeUp = hitPointVerticalPosition >= mainHitPointVerticalPosition;
    movingOnSlopeDown = !movingOnSlopeUp;

    if (movesByAnimator())
        currentGroundAdherence = movingOnSlopeUp ? slopesGroundAdherenceUp : slopesGroundAdherenceDown;
    else
        currentGroundAdherence =
            movingOnSlopeUp ? noAnimatorSlopesGroundAdherenceUp : noAnimatorSlopesGroundAdherenceDown;
}

// Stairs

bool playerController::isStairInclination(float angle) const
{
    return angle >= minStairInclination && angle <= maxStairInclination;
}

/// Measures the surface a full stride ahead, and returns its object.
Ref<SceneObject> playerController::probeForStairs(Vec3 stride)
{
    if (!probeAhead(stride, adherenceHit)) return nullptr;

    hitAngle = angleOfSurface(adherenceHit);
    if (checkStairsWithInclination) {
        if (!stairStepDetected) stairInclinationDetected = false;
        if (hitAngle != 0 && isStairInclination(hitAngle)) stairInclinationDetected = true;
    }
    return adherenceHit.collider->object();
}

void playerController::findStairAdherenceSystem(Ref<SceneObject> surface)
{
    if (surface == currentTargetDetected) return;
    currentTargetDetected = surface;
    stairAdherenceSystemDetected = false;

    // With nothing a stride ahead, as at the top of a flight, the stairs are the ground underfoot.
    Ref<stairAdherenceSystem> stairs = surface ? surface->getComponent<stairAdherenceSystem>() : nullptr;
    if (!stairs && currentSurfaceBelowPlayer) stairs = currentSurfaceBelowPlayer->getComponent<stairAdherenceSystem>();
    if (!stairs) return;

    if (stairs->modifyStairsValuesOnPlayer) stairs->setStairsValuesOnPlayer(this);
    stairAdherenceSystemDetected = true;
}

void playerController::setStairsValues(float minValue, float maxValue, float adherence)
{
    currentStairAdherenceSystemMinValue = minValue;
    currentStairAdherenceSystemMaxValue = maxValue;
    currentStairAdherenceSystemAdherenceValue = adherence;
}

void playerController::followStairs(Vec3 stride)
{
    const bool ownLimits = stairAdherenceSystemDetected;
    currentStairMinValue = ownLimits ? currentStairAdherenceSystemMinValue : stairsMinValue;
    currentStairMaxValue = ownLimits ? currentStairAdherenceSystemMaxValue : stairsMaxValue;
    currentStairAdherenceValue = ownLimits ? currentStairAdherenceSystemAdherenceValue : stairsGroundAdherence;

    constexpr float longestOffset = 1.1f;
    rayPosition = rayPos + stride * maxStairsRayDistance;
    const Vec3 offset = Vec3::clampLength(currentPlayerUp + stride * maxStairsRayDistance, longestOffset);
    if (!castDown(currentPlayerPosition + offset, probeDistance(), adherenceHit)) {
        stairStepDetected = false;
        return;
    }
    if (showDebugPrint) Log::info("checking for stairs");

    // Measured from the feet, which are the origin of the character's frame.
    const float stepHeight = heightAboveFeet(adherenceHit.point);
    if (!stairStepDetected) {
        if (stepHeight > 0) upDistance = stepHeight;
        if (!isClimbableStep(stepHeight)) return;
    }
    if (showDebugPrint) Log::info("{}", stairStepDetected ? "climbing step" : "stair step detected");

    stairsFound = true;
    adhereToGround = true;
    hitPoint = adherenceHit.point;
    currentGroundAdherence = stairClimbingSpeed();

    constexpr float levelWithStep = 0.02f;
    stairStepDetected = Math::abs(stepHeight) >= levelWithStep;
    if (!stairStepDetected && showDebugPrint) Log::info("new step reached");
}

bool playerController::isClimbableStep(float height) const
{
    return height > 0 && height >= currentStairMinValue && height <= currentStairMaxValue;
}

float playerController::stairClimbingSpeed() const
{
    // A walk climbs more gently, with the animator or without.
    const float speed = movesByAnimator() ? currentStairAdherenceValue : noAnimatorStairsGroundAdherence;
    return speed * Math::clamp01(walkSpeed + 0.3f);
}

// Standing still

void playerController::holdStill()
{
    const bool hasInput = isTankModeActive() ? isPlayerUsingVerticalInput() : isPlayerUsingInput();

    if (hitAngle == 0) {
        if (hasInput) return;
        adhereAtRegularSpeed();
        if (stairStepDetected) hitPoint = currentPlayerPosition;
    } else if (!hasInput || (slopeFound && !isPlayerMoving(0.99f))) {
        holdStillOnSlope(hasInput);
    }
}

void playerController::holdStillOnSlope(bool hasInput)
{
    adhereToGround = true;

    // On a slope the capsule rests on its side, with the feet a little above the ground.
    const bool resting =
        Physics::sphereCast(rayPos, originalRadius, -currentPlayerUp, adherenceHit, 0.75f, layer, Triggers::ignore) ||
        distanceToGround < 0.05f;

    if (movingOnSlopeUp) {
        hitPoint = resting ? currentPlayerPosition : mainHitPoint;
    } else if (movingOnSlopeDown) {
        if (resting && !isPlayerMoving(hasInput ? 0.25f : 0.05f))
            hitPoint = currentPlayerPosition;
        else if (!resting && !hasInput)
            hitPoint = mainHitPoint;
    }
}

}
