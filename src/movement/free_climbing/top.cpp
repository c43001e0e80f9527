// The top of the wall: when it ends within reach above the climber and its top is level enough, the climb ends and a
// scripted climb-up takes over, placed on the ledge. With the probe, a climber who reaches a gentle slope walks out.
#include "character/actions/actionSystem.h"
#include "character/controller/playerController.h"
#include "movement/free_climbing/climbDetectionCollisionSystem.h"
#include "movement/free_climbing/freeClimbSystem.h"

namespace Torvane {

namespace {

/// Degrees of lean past which the rays are made level with gravity, and past which the climber looks down.
constexpr float levelRaysFromDegrees = 5;
constexpr float lookingDownDegrees = -8;
constexpr float topRayLength = 2;
// The scan up the wall for its edge: from half a metre up and a little behind, in steps of 4 cm.
constexpr float scanStartHeight = 0.5f;
constexpr float scanStartBehind = 0.6f;
constexpr float scanStep = 0.04f;
constexpr int scanRays = 80;
constexpr float scanLengthLookingDown = 2;
constexpr float scanLength = 2.6f;
constexpr float shortestScanLookingDown = 1.5f;
// The ray down onto the ledge, from above the edge and slanting over it.
constexpr float ledgeRayHeight = 0.2f;
constexpr float ledgeRayLength = 3.3f;
constexpr float noLedge = -1;
constexpr float uprightWallDegrees = 90;
/// With the probe: steeper tops are never climbed onto, and a climber leaning less than this may climb a leaning wall.
constexpr float steepestTopDegrees = 30;
constexpr float lowTiltDegrees = 30;

}

void freeClimbSystem::checkIfTopSurfaceReached()
{
    const Vec3 gravityNormal = getCurrentNormal();
    Transform& body = *playerTransform;
    const Vec3 position = body.position();
    const Vec3 up = body.up();
    const Vec3 forward = body.forward();
    const Vec3 right = body.right();

    const float tilt = Vec3::signedAngle(up, gravityNormal, right);
    const Vec3 probeDirection =
        Math::abs(tilt) > levelRaysFromDegrees ? Quat::angleAxis(tilt, right) * forward : forward;

    const bool wallGoesOnAboveHead =
        Physics::raycast(position + up * checkTopSurfaceRaycastOffset, probeDirection, topRayLength, raycastLayermask);
    const bool wallAtFeet =
        !wallGoesOnAboveHead && Physics::raycast(position, probeDirection, topRayLength, raycastLayermask);
    if (!wallAtFeet) {
        if (useRaycastDetectionToClimb) return;
        const Vec3 contact = climbContactCount < 1 ? contactNormal : mainClimbDetectionCollisionSystem->lastClimbNormal;
        const float slope = Vec3::angle(gravityNormal, contact);
        if (isWalkOutSlope(slope)) {
            if (showDebugPrint)
                Log::info("surface valid to climb on top by stopping climb{} {}", slope, toText(contact));
            walkOutOntoSurface();
        }
        return;
    }

    RaycastHit wallHit;
    if (!scanUpToEdge(position, tilt, wallHit)) {
        if (showDebugPrint) Log::info("surface to climb not detected");
        return;
    }

    const Vec3 ledgeTarget = wallHit.point + up * scanStep;
    RaycastHit ledge;
    const float topAngle = Physics::raycast(ledgeTarget + gravityNormal * ledgeRayHeight, forward - up, ledge,
                                            ledgeRayLength, raycastLayermask)
                               ? Vec3::angle(gravityNormal, ledge.normal)
                               : noLedge;
    const float wallAngle = Vec3::signedAngle(gravityNormal, wallHit.normal, right);

    bool refused = Math::abs(Math::abs(wallAngle) - uprightWallDegrees) > maxAngleDifferenceOnSurfaceToClimb ||
                   (topAngle != noLedge && Math::abs(topAngle) > maxAngleDifferenceOnSurfaceToClimb);

    if (!useRaycastDetectionToClimb) {
        if (showDebugPrint)
            Log::info("surface valid to climb on top {}  {} {}", topAngle, wallAngle, toText(wallHit.normal));
        if (topAngle == noLedge) {
            refused = true;
        } else {
            if (showDebugPrint) Log::info("Top surface angle is {}", topAngle);
            const bool tooSteep = Math::abs(topAngle) > steepestTopDegrees;
            const bool walkOutPossible = !tooSteep && isWalkOutSlope(Math::abs(topAngle));
            if (tooSteep) refused = true;

            bool lowTiltAccepted = false;
            if (Math::abs(tilt) < lowTiltDegrees) {
                if (showDebugPrint) Log::info("checking if climb on top on low player rotation");
                if (ledgeTarget != Vec3::zero) {
                    if (showDebugPrint) Log::info("surface to climb target position by raycast located");
                    if (Math::abs(topAngle) <= maxAngleDifferenceOnSurfaceToClimb) {
                        if (showDebugPrint) Log::info("climb on top on low rotation checked properly, activating");
                        lowTiltAccepted = true;
                    }
                }
            }
            if (lowTiltAccepted) {
                refused = false;
            } else if (walkOutPossible) {
                if (showDebugPrint) Log::info("stop climb to walk normally");
                walkOutOntoSurface();
                refused = true;
            }
        }
    }
    if (refused || ledgeTarget == Vec3::zero) return;

    if (!climbSurfaceActionSystemTransform) {
        Log::warning("WARNING: the free climber has no climb-up action: set climbSurfaceActionSystemTransform");
        return;
    }
    climbUpOnto(ledgeTarget, wallHit.normal, probeDirection);
}

/// Up the wall until a ray passes over its edge; `wallHit` is the highest ray that still met the wall.
bool freeClimbSystem::scanUpToEdge(Vec3 position, float tilt, RaycastHit& wallHit)
{
    const Vec3 up = playerTransform->up();
    const Vec3 forward = playerTransform->forward();
    Vec3 origin = position + up * scanStartHeight - forward * scanStartBehind;
    float length = tilt < lookingDownDegrees ? scanLengthLookingDown : scanLength;
    RaycastHit scan;
    bool wallFound = false;
    bool edgeFound = false;
    for (int ray = 0; ray < scanRays && !edgeFound; ray++) {
        if (Physics::raycast(origin, forward, scan, length, raycastLayermask)) {
            wallHit = scan;
            wallFound = true;
            origin += up * scanStep;
            if (tilt < lookingDownDegrees) {
                if (length > shortestScanLookingDown) length -= 0.05f;
            } else if (length > 2 && scan.distance > 2) {
                length -= 0.06f;
            }
        } else {
            edgeFound = wallFound;
        }
    }
    return edgeFound;
}

void freeClimbSystem::climbUpOnto(Vec3 ledgeTarget, Vec3 wallNormal, Vec3 facing)
{
    playerController& controller = *mainPlayerController;
    isFirstPersonActive = controller.firstPersonActive;
    // A climber who rides a moving object climbs up with it.
    const Ref<Transform> parent =
        controller.playerSetAsChildOfParent ? controller.currentTemporalPlayerParent : Ref<Transform>();
    Transform& action = *climbSurfaceActionSystemTransform;
    action.setParent(parent);

    if (const Ref<actionSystem> climbUp = action.getComponent<actionSystem>()) {
        climbUp->setPlayerParentDuringActionActiveValues(parent != nullptr, parent);
        // In first person the action itself moves the character onto the ledge.
        if (isFirstPersonActive)
            climbUp->setUseMovingPlayerToPositionTargetValues(true, climbSurfaceTopSpeed, 0);
        else
            climbUp->setUseMovingPlayerToPositionTargetValues(false, 0, 0);
    }

    climbingOnTopInProcess = true;
    stopClimbAndDetectState();

    const Vec3 gravityNormal = getCurrentNormal();
    action.setPosition(ledgeTarget);
    action.setRotation(Quat::lookRotation(-wallNormal));
    if (action.up() != gravityNormal) {
        const float lean = Vec3::signedAngle(action.up(), gravityNormal, action.right());
        if (lean != 0) action.rotate(Vec3::right, lean, Space::self);
    }
    const float heading = Vec3::signedAngle(action.forward(), facing, action.up());
    if (Math::abs(heading) > levelRaysFromDegrees) action.rotate(Vec3::up, heading, Space::self);

    action.object()->setActive(true);
    eventToActivateClimbSurfaceActionSystem(playerTransform->object());
    if (showDebugPrint) Log::info("surface to climb detected");
}

}
