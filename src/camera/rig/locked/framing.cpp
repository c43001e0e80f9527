// Where a locked camera's pivot goes: after the player, along a path, or between several targets.

#include "camera/rig/playerCamera.h"
#include "camera/rig/rigMath.h"
#include "character/controller/playerController.h"
#include "core/spline/BezierSpline.h"

namespace Torvane {

using namespace RigMath;

namespace {

constexpr int splineRefinements = 30;
constexpr float splineRefinementExtent = 0.025f;

/// Moves the two sides of a range by as much as the other range sticks out, and returns that shift.
float pushAlong(float& low, float& high, float targetLow, float targetHigh)
{
    // The low side is tested first. A range of 0 to 4 with a target at 3 to 5 shifts by 1, to 1 to
    // 5; a target inside the range gives 0.
    const float shift = targetLow < low ? targetLow - low : Math::max(targetHigh - high, 0);
    low += shift;
    high += shift;
    return shift;
}

/// From 0 to 1. With no full spread given, any spread is full.
float spreadFraction(float spread, float fullSpread)
{
    // A spread of 5 out of 20 gives 0.25. The test also keeps a full spread of zero out of the
    // division.
    if (fullSpread > 0) return Math::clamp01(spread / fullSpread);
    return spread > 0 ? 1 : 0;
}

/// Eases an offset towards its goal, and returns it.
Vec3 ease(Vec3& offset, Vec3 goal, Vec3& velocity, float smoothTime)
{
    // Offset and velocity both belong to the caller and must last from frame to frame, or the
    // easing would start afresh each time.
    return offset = Vec3::smoothDamp(offset, goal, velocity, smoothTime, Time::delta());
}

}

void playerCamera::followLockedInLateUpdate()
{
    if (driving) followPlayerPositionOnLockedCamera(currentLateUpdateDeltaTime);
    if (followFixedCameraPosition) lockedCameraAxis->setPosition(currentLockedCameraAxisTransform->position());
}

// Needs a current locked camera. Finds the goal, moves the pivot there at once or smoothly, and
// takes lockedMainCameraTransform along to the same place.
void playerCamera::followPlayerPositionOnLockedCamera(float deltaTimeToUse)
{
    const cameraAxis& camera = *currentLockedCameraAxisInfo;
    if (!camera.followPlayerPosition) return;

    const Vec3 goal = followGoal(camera);
    lockedCameraPivot->setPosition(camera.followPlayerPositionSmoothly ? stepPivotTowards(camera, goal, deltaTimeToUse)
                                                                       : goal);
    lockedMainCameraTransform->setPosition(lockedCameraPivot->position());
}

Vec3 playerCamera::followGoal(const cameraAxis& camera)
{
    const Vec3 player = targetToFollow->position();
    // On a spline or a waypoint path the path itself decides. The focus box, the offsets and the
    // limits of getPositionToLimit play no part.
    if (camera.useWaypoints && camera.useSpline)
        return camera.mainSpline->FindNearestPointTo(player, camera.splineAccuracy, splineRefinements,
                                                     splineRefinementExtent);
    if (camera.useWaypoints) return nearestPointOnPath(camera.waypointList, player);

    // A limit holds the pivot back, but the aim must stay with the player.
    if (useCameraLimit)
        lookCameraParent->setPosition(player);
    else
        lookCameraParent->setLocalPosition(Vec3::zero);
    return getPositionToLimit(true);
}

Vec3 playerCamera::stepPivotTowards(const cameraAxis& camera, Vec3 goal, float deltaTime)
{
    Vec3 position = lockedCameraPivot->position();
    // Despite the setting's name this is a steady speed: 5 units per second over 0.02 s moves the
    // pivot by 0.1.
    if (camera.useLerpToFollowPlayerPosition)
        return Vec3::moveTowards(position, goal, camera.followPlayerPositionSpeed * deltaTime);
    // Here the same setting serves as a smoothing time, so a larger value makes the camera slower,
    // not faster.
    if (!camera.useSeparatedVerticalHorizontalSpeed)
        return Vec3::smoothDamp(position, goal, lockedCameraFollowPlayerPositionVelocity,
                                camera.followPlayerPositionSpeed, getCurrentDeltaTime());

    // Height and place along the line are smoothed as running values of their own, not read back
    // from the pivot. That is why resetFraming has to set them when a camera takes over.
    newVerticalPosition = Math::smoothDamp(newVerticalPosition, goal.y, newVerticalPositionVelocity,
                                           camera.verticalFollowPlayerPositionSpeed, Time::delta());
    newHorizontalPosition = Math::smoothDamp(newHorizontalPosition, goal[alongLine()], newHorizontalPositionVelocity,
                                             camera.horizontalFollowPlayerPositionSpeed, Time::delta());
    // The third coordinate, across the line, stays as the pivot has it.
    position.y = newVerticalPosition;
    position[alongLine()] = newHorizontalPosition;
    return position;
}

// Clears what the previous framing left behind. Without it the pivot would set out from old
// running values, and old offsets would still have to fade.
void playerCamera::resetFraming(const cameraAxis& camera)
{
    if (camera.lockedCameraPivot) {
        newVerticalPosition = lockedCameraPivot->position().y;
        newHorizontalPosition = lockedCameraPivot->position()[alongLine()];
    }
    if (camera.lookAtPlayerPosition) faceLookPoint(1);

    horizontalOffsetOnSide = Vec3::zero;
    horizontalOffsetOnSideOnMoving = Vec3::zero;
    verticalOffsetOnMove = Vec3::zero;
    // Makes calculateBoundPosition build a new box around the player at its next call.
    focusArea = nullptr;
}

Vec3 playerCamera::getPositionToLimit(bool calculateOnRunTime)
{
    const cameraAxis& camera = *currentLockedCameraAxisInfo;
    Vec3 position =
        followingMultipleTargets ? frameMultipleTargets() : playerCameraTransform->position() + extraPositionOffset;

    if (calculateOnRunTime) {
        // The box's centre replaces the position found above, while the look-ahead and the peek
        // are added to it.
        if (camera.useBoundToFollowPlayer) position = calculateBoundPosition(true);
        if (using2_5ViewActive || useTopDownView) position += lookAheadOffset(camera);
        if (using2_5ViewActive && camera.use2_5dVerticalOffsetOnMove) position += peekOffset(camera);
    } else {
        // Called for its effect alone: it rebuilds the focus box around the player, and its result
        // is not needed.
        calculateBoundPosition(false);
    }
    // Comes last, so that no offset can carry the pivot past the limits.
    return useCameraLimit ? keepInsideLimits(position) : position;
}

// Along a path

Vec3 playerCamera::nearestPointOnPath(const List<Ref<Transform>>& waypoints, Vec3 player)
{
    // Squared distances are enough, as they are only compared with each other.
    const auto distanceTo = [&](Vec3 point) { return Vec3::distanceSquared(point, player); };

    closestWaypoint = nullptr;
    for (int index = 0; index < waypoints.size(); ++index) {
        const Ref<Transform> waypoint = waypoints[index];
        if (!waypoint) continue;
        // On a tie the earlier waypoint stays.
        if (closestWaypoint && distanceTo(waypoint->position()) >= distanceTo(closestWaypoint->position())) continue;
        closestWaypoint = waypoint;
        closestWaypointIndex = index;
    }
    if (!closestWaypoint) {
        Log::warning("WARNING: Closest position of the player to the waypoint list not found, make sure it is properly "
                     "configured");
        // With no usable waypoint the pivot simply goes after the player.
        return player;
    }

    Vec3 nearest = closestWaypoint->position();
    // Tries the two segments that meet at the closest waypoint. With waypoints at x = 0, 10 and 20
    // and the player at x = 12, the closest is 10; the segment towards 20 yields 12, which is
    // nearer and wins.
    for (const int neighbour : {closestWaypointIndex - 1, closestWaypointIndex + 1}) {
        // The ends of the list have one neighbour only, and an empty entry counts as none.
        if (!waypoints.hasIndex(neighbour) || !waypoints[neighbour]) continue;
        const Vec3 point = projectOnSegment(waypoints[neighbour]->position(), closestWaypoint->position(), player);
        if (distanceTo(point) < distanceTo(nearest)) nearest = point;
    }
    return nearest;
}

// Stays within the segment: a player beyond either end gets that end. Mind the order of arguments,
// as the Vec3 call takes the player first.
Vec3 playerCamera::projectOnSegment(Vec3 start, Vec3 end, Vec3 playerPosition)
{
    return Vec3::closestPointOnSegment(playerPosition, start, end);
}

// Showing more of where the player is heading

Vec3 playerCamera::lookAheadOffset(const cameraAxis& camera)
{
    if (!camera.useHorizontalOffsetOnFaceSide && !camera.useHorizontalOffsetOnFaceSideOnMoving) return Vec3::zero;

    // In side view only movement along the horizontal counts, so that a jump does not bring on the
    // moving offset.
    const auto movesAbove = [&](float tolerance) {
        return using2_5ViewActive ? playerControllerManager->isPlayerMovingHorizontal(tolerance)
                                  : playerControllerManager->isPlayerMoving(tolerance);
    };
    const bool stands = camera.useHorizontalOffsetOnFaceSide && !movesAbove(camera.inputToleranceOnFaceSide);
    const bool moves =
        camera.useHorizontalOffsetOnFaceSideOnMoving && movesAbove(camera.inputToleranceOnFaceSideOnMoving);
    const Vec3 side = using2_5ViewActive ? facedSideOfLine() : targetToFollow->forward();

    // Both offsets are eased on each call, the one not wanted towards zero. With 2 for standing
    // and 4 for moving, setting off fades the first from 2 to 0 while the second grows to 4. The
    // two speed settings serve as smoothing times.
    return ease(horizontalOffsetOnSide, side * (stands ? camera.horizontalOffsetOnFaceSide : 0),
                horizontalOffsetOnSideVelocity, camera.horizontalOffsetOnFaceSideSpeed) +
           ease(horizontalOffsetOnSideOnMoving, side * (moves ? camera.horizontalOffsetOnFaceSideOnMoving : 0),
                horizontalOffsetOnSideOnMovingVelocity, camera.horizontalOffsetOnFaceSideOnMovingSpeed);
}

Vec3 playerCamera::facedSideOfLine() const
{
    const float angle = Vec3::angle(targetToFollow->forward(), lockedCameraPivot->transformDirection(lineDirection()));
    // Facing exactly across the line counts as backwards on an X line and as forwards on a Z line.
    const bool facesAlong = moveInXAxisOn2_5d ? angle < 90 : angle <= 90;
    return facesAlong ? lineDirection() : -lineDirection();
}

Vec3 playerCamera::peekOffset(const cameraAxis& camera)
{
    // Both settings are distances, hence the minus sign: a bottom offset of 2 lowers the view by
    // 2.
    const float height = byVerticalMoveInput(camera.verticalTopOffsetOnMove, -camera.verticalBottomOffsetOnMove);
    return ease(verticalOffsetOnMove, Vec3::up * height, verticalOffsetOnMoveVelocity,
                camera.verticalOffsetOnMoveSpeed);
}

/// 0 while neither is held.
float playerCamera::byVerticalMoveInput(float whenUp, float whenDown) const
{
    const float input = playerControllerManager->getRawAxisValues().y;
    if (input == 0) return 0;
    // Only the sign of the input matters, so a slight push gives the full value.
    return input > 0 ? whenUp : whenDown;
}

// The focus box

Vec3 playerCamera::calculateBoundPosition(bool calculateOnRunTime)
{
    const cameraAxis& camera = *currentLockedCameraAxisInfo;
    const Bounds body = mainCollider->bounds();
    // The box lives on between frames, which lets the player move about inside it without moving
    // the camera. Asked for outside the run time, it starts anew.
    if (!calculateOnRunTime || !focusArea) focusArea = share(FocusArea::around(body, camera));

    focusArea->update(body);
    focusTargetPosition = focusArea->centre + camera.boundOffset;
    return focusTargetPosition;
}

playerCamera::FocusArea playerCamera::FocusArea::around(const Bounds& target, const cameraAxis& camera)
{
    // Width and depth are measured from the body's centre, height from its lowest point. With the
    // centre at x = 10, a left bound of 1 and a right bound of 2, the box spans 9 to 12.
    FocusArea area{.left = target.center.x - camera.widthBoundLeft,
                   .right = target.center.x + camera.widthBoundRight,
                   .top = target.min().y + camera.heightBoundTop,
                   .bottom = target.min().y,
                   .front = target.center.z + camera.depthBoundFront,
                   .backward = target.center.z - camera.depthBoundBackward};
    area.findCentre();
    return area;
}

void playerCamera::FocusArea::update(const Bounds& target)
{
    // The shift made by this update, not a speed per second. Each pair of sides moves together, so
    // the box keeps its size.
    velocity = {pushAlong(left, right, target.min().x, target.max().x),
                pushAlong(bottom, top, target.min().y, target.max().y),
                pushAlong(backward, front, target.min().z, target.max().z)};
    findCentre();
}

// Has to follow every change to the sides, because the centre is stored and not worked out on
// reading.
void playerCamera::FocusArea::findCentre()
{
    centre = Vec3(left + right, bottom + top, front + backward) / 2;
}

// Several targets

Vec3 playerCamera::frameMultipleTargets()
{
    // Stands when there is no box to frame.
    Vec3 position = playerCameraTransform->position();
    if (const std::optional<Bounds> box = boundsOf(multipleTargetsToFollowList))
        position = multipleTargetsToFollowList.size() == 1 ? box->center : frameBox(*box);

    // Read only now, because frameBox above writes it.
    const float spread = currentMultipleTargetsFov;
    // Between 40 and 80 degrees, with a full spread of 20, a spread of 5 gives 0.25 and so 50
    // degrees.
    if (useMultipleTargetFov)
        quickChangeFovValue(
            Math::lerp(multipleTargetsMinFov, multipleTargetsMaxFov, spreadFraction(spread, multipleTargetsFovSpeed)));

    if (using2_5ViewActive || useTopDownView) {
        // The coordinate that takes the view away from the targets: depth in side view, height
        // from above. It is a reference, so the addition below changes the position itself.
        float& distance = using2_5ViewActive ? position[acrossLine()] : position.y;
        multipleTargetsCurrentYPosition = distance;
        // At a quarter of the full spread and a maximum of 8, the view moves off by 2.
        distance += spreadFraction(spread, multipleTargetsYPositionSpeed) * multipleTargetsMaxHeight;
    }
    return position;
}

Vec3 playerCamera::frameBox(const Bounds& box)
{
    // The spread is the box's width as this view sees it. In other views it is left as it was.
    if (useTopDownView)
        currentMultipleTargetsFov = box.size().x;
    else if (using2_5ViewActive)
        currentMultipleTargetsFov = box.size()[alongLine()];
    // When the field of view makes room for the targets, the height need not.
    if (useMultipleTargetFov) return box.center;

    // The height grows with the half diagonal on the ground: extents of 3 and 4 give 5, and a
    // multiplier of 2 puts the view 10 above the centre, before the clamp.
    const float height = box.center.y + box.extents.xz().length() * multipleTargetsHeightMultiplier;
    return box.center.withY(Math::clamp(height, minMultipleTargetHeight, maxMultipleTargetHeight));
}

void playerCamera::setFollowingMultipleTargetsState(bool state, bool activatingFunctionFromEditor)
{
    followingMultipleTargets = state;
}

void playerCamera::setMultipleTargetsToFollowList(const List<Ref<Transform>>& targets,
                                                  bool activatingFunctionFromEditor)
{
    multipleTargetsToFollowList = targets;
}

}
