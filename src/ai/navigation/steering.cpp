/*
 * Turns the move that navigation asks for into the input handed to the character. A request is
 * steered round obstacles, dropped by a pause or passed on as it is, then partner guiding may
 * replace it, and the result is cut to zero when tiny, scaled and published. Steering keeps its
 * directions between calls, so each call only blends a little further towards the wanted one.
 * Guiding also changes the current target, from the place the partner is led to over to the
 * partner himself and back.
 */
#include "ai/navigation/AINavMesh.h"

#include "ai/navigation/internal/navigationSteps.h"
#include "core/utilities/TVN_Utils.h"

namespace Torvane {

namespace {

/// Below this squared length a requested move counts as none.
constexpr float noMoveSquared = 1e-10f;
/// A final move shorter than this is no move at all.
constexpr float moveDeadZone = 0.01f;
/// The guide counts the partner back only this much inside the range when returning to fetch him.
constexpr float returnedToPartnerMargin = 0.5f;

}

void AINavMesh::moveNavMesh(Vec3 moveInput, bool crouch, bool jump)
{
    Vec3 move;
    // A request of no length skips the steering, so a plain stop takes effect at once instead of
    // being blended down. A real request made while paused still goes through it and fades out
    // there.
    const bool avoiding = useDynamicObstacleDetection && (targetIsFriendly || targetIsObject) &&
                          moveInput.lengthSquared() >= noMoveSquared;
    if (avoiding)
        move = avoidObstacles(moveInput);
    else
        move = moveNavMeshPaused ? Vec3::zero : moveInput;

    if (guidingPartnerActive && partnerLocated && partner && !attacking && (targetIsFriendly || targetIsObject))
        move = guidePartner(move);

    // Steering and guiding both fade by lerp, which comes near zero without reaching it. The cut
    // has to follow them, or the character would creep on with a tiny input.
    if (move.length() < moveDeadZone || pauseMovementToTarget) move = Vec3::zero;
    currentMovementDirection = move;
    if (showMoveInputDebugPrint) Log::info("{} move input {} {} {}", name(), move.x, move.y, move.z);

    AIMoveInput.moveInput = move * walkSpeed;
    AIMoveInput.crouchInput = crouch;
    AIMoveInput.jumpInput = jump;
    AIMoveInput.AIEnableInputMovementOnStrafe = calculateMoveValueWithDirectionToTargetActive;
    updateAIControllerInputValues();
    updateAICameraInputValues();
}

Vec3 AINavMesh::avoidObstacles(Vec3 requested)
{
    const auto character = AITransform ? AITransform : transform();
    // Must be set before detectObstacle runs, which lifts the start of its ray by currentUp.
    currentUp = character->up();
    currentForward = character->forward();
    const Vec3 wanted = moveNavMeshPaused ? Vec3::zero : requested;

    if (wanted.lengthSquared() < noMoveSquared) {
        newMoveDirection = wanted;
        if (showDynamicObstacleDebugPrint) Log::info("no obstacle detected");
    } else if (obstacleDetected || detectObstacle(wanted)) {
        probeAroundObstacle(wanted);
    } else {
        newMoveDirection = wanted;
        if (showDynamicObstacleDebugPrint) Log::info("no obstacle detected");
    }

    // Only more than 3 units beyond the stopping distance is a long request cut to length 1. With
    // currentMinDistance at 2 that means farther than 5; nearer, it keeps its length.
    if (currentDistanceToTarget > currentMinDistance + 3 && newMoveDirection.length() > 1)
        newMoveDirection = newMoveDirection.normalized();
    // With a physics step of 0.02 and a speed of 5 each call covers a tenth of the remaining turn.
    // The clamp keeps a high speed from overshooting the wanted direction.
    const float blend = Math::clamp(Time::physicsStep() * dynamicAvoidSpeed, 0.0f, 1.0f);
    currentMoveDirection = Vec3::lerp(currentMoveDirection, newMoveDirection, blend);
    return currentMoveDirection;
}

/// Two rays at most: the first that hits decides.
bool AINavMesh::detectObstacle(Vec3 requested)
{
    const auto character = AITransform ? AITransform : transform();
    return navigationSteps::detectObstacle(*this, character->position() + currentUp, requested);
}

void AINavMesh::probeAroundObstacle(Vec3 requested)
{
    const auto character = AITransform ? AITransform : transform();
    const float angle =
        navigationSteps::probeAroundObstacle(*this, character->position(), requested,
                                             {minObstacleRotation, mediumObstacleRotation, maximumObstacleRotation});
    if (obstacleDetected && showDynamicObstacleDebugPrint) {
        Log::info("obstacle detected, moving to the right is {}", toText(moveToRight));
        Log::info("avoid angle is {}", toText(angle));
    }
}

Vec3 AINavMesh::guidePartner(Vec3 move)
{
    const Vec3 position = AITransform ? AITransform->position() : transform()->position();
    currentDistanceToPartnerToGuide = TVN_Utils::distance(partner->position(), position);

    if (currentTarget != partner) {
        // Once the partner has dropped out of range the flag freezes both values, so the fade
        // below goes on from the last walking direction. With a range of 10 and an offset of 2 he
        // is lost at 10 and must come nearer than 8 before the range is judged again, which stops
        // flicker at the edge.
        if (!checkForPartnerToGuidDistance) {
            partnerToGuideOnRange = currentDistanceToPartnerToGuide < maxDistanceToPartnerWhenGuidingHim;
            lastMoveDirection = move.length() < 1e-5f ? Vec3::zero : move.normalized();
        }
        if (partnerToGuideOnRange) return move;

        const float fade = Math::clamp(Time::delta() * targetToGuideOutOfRangeLerpSpeed, 0.0f, 1.0f);
        lastMoveDirection = Vec3::lerp(lastMoveDirection, Vec3::zero, fade);
        checkForPartnerToGuidDistance = !(currentDistanceToPartnerToGuide <
                                          maxDistanceToPartnerWhenGuidingHim - distanceOffsetToSetGuideBackToRange);
        move = lastMoveDirection;
        // The faded direction was already copied to move, so clearing lastMoveDirection affects
        // later calls and not this one. While the partner is the target, the part below this block
        // runs instead.
        if (returnToTargetToGuideWhenOutOfRange &&
            currentDistanceToPartnerToGuide > maxDistanceToReturnToTargetToGuide) {
            returningToTargetToGuideActive = true;
            setTarget(partner);
            lastMoveDirection = Vec3::zero;
        }
        return move;
    }

    if (currentDistanceToPartnerToGuide < maxDistanceToPartnerWhenGuidingHim + returnedToPartnerMargin) {
        returningToTargetToGuideActive = false;
        setTarget(currentPositionTransformToGuide);
    }
    return move;
}

}
