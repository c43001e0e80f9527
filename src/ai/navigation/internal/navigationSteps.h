#pragma once
#include "core/utilities/TVN_Utils.h"
#include "platform/gameplay.h"

// The steps that the AI's navigation and the player's point-and-click control share. Both name their settings and
// state alike, so each step takes either of them as `Nav`.

namespace Torvane::navigationSteps {

/// Positive angles turn to the character's right.
inline Vec3 turnedAbout(Vec3 direction, Vec3 up, float degrees)
{
    return Quat::angleAxis(degrees, up) * direction;
}

/// The detection rays of a navigation that is not avoiding anything yet; the first that hits decides. Records the
/// direction to avoid from, and whether to go round by the right.
template <class Nav> bool detectObstacle(Nav& nav, Vec3 origin, Vec3 avoidFrom)
{
    const struct {
        float angle;
        float length;
        bool turnsLeft;
    } rays[] = {
        {0, nav.dynamicRaycastDistanceForward, false},    {60, nav.dynamicRaycastDistanceDiagonal, true},
        {-60, nav.dynamicRaycastDistanceDiagonal, false}, {90, nav.dynamicRaycastDistanceSides, true},
        {-90, nav.dynamicRaycastDistanceSides, false},
    };
    for (const auto& ray : rays) {
        nav.currentCheckObstalceDirection = turnedAbout(nav.currentForward, nav.currentUp, ray.angle);
        if (!Physics::raycast(origin, nav.currentCheckObstalceDirection, nav.rayhit, ray.length,
                              nav.dynamicObstacleLayer, Triggers::ignore))
            continue;

        if (ray.turnsLeft) nav.moveToRight = false;
        if (ray.angle == 0) {
            // Blocked ahead and ahead-right too: go round by the left.
            nav.currentCheckObstalceDirection = turnedAbout(nav.currentForward, nav.currentUp, 60);
            if (Physics::raycast(origin, nav.currentCheckObstalceDirection, nav.rayhit, ray.length,
                                 nav.dynamicObstacleLayer, Triggers::ignore))
                nav.moveToRight = false;
        }
        nav.avoidDirection = avoidFrom;
        nav.obstacleDetected = true;
        return true;
    }
    return false;
}

/// The five probe rays of a navigation that is avoiding something, towards the end of its path. With nothing left
/// in the way the avoidance ends, and the last direction holds for this call; otherwise the direction to avoid from
/// is turned by `turnAngles` (x, y and z for obstacles nearer than 3, 2 and 1). Gives the angle turned by, 0 when
/// nothing is left in the way.
template <class Nav> float probeAroundObstacle(Nav& nav, Vec3 position, Vec3 requested, Vec3 turnAngles)
{
    const Vec3 origin = position + nav.currentUp;
    nav.numberOfObstacleDirectionDetected = 0;
    nav.obstacleDistance = 3;
    nav.obstacleOnForward = nav.obstacleOnRightForward = nav.obstacleOnLeftForward = false;
    nav.obstacleOnRight = nav.obstacleOnLeft = false;
    nav.currentForward =
        nav.pathCorners.empty() ? requested.normalized() : (nav.pathCorners.last() - position).normalized();

    const struct {
        float angle;
        float length;
        bool* flag;
    } rays[] = {
        {0, nav.dynamicRaycastDistanceForward, &nav.obstacleOnForward},
        {45, nav.dynamicRaycastDistanceAround, &nav.obstacleOnRightForward},
        {-45, nav.dynamicRaycastDistanceAround, &nav.obstacleOnLeftForward},
        {90, nav.dynamicRaycastDistanceAround, &nav.obstacleOnRight},
        {-90, nav.dynamicRaycastDistanceAround, &nav.obstacleOnLeft},
    };
    for (const auto& ray : rays) {
        if (!Physics::raycast(origin, turnedAbout(nav.currentForward, nav.currentUp, ray.angle), nav.rayhit, ray.length,
                              nav.dynamicObstacleLayer, Triggers::ignore))
            continue;
        *ray.flag = true;
        nav.numberOfObstacleDirectionDetected++;
        nav.obstacleDistance =
            ray.angle == 0 ? nav.rayhit.distance : Math::min(nav.obstacleDistance, nav.rayhit.distance);
    }

    nav.moveToRight = nav.obstacleOnLeft || nav.obstacleOnLeftForward || nav.obstacleOnForward;
    if (nav.numberOfObstacleDirectionDetected == 0) {
        nav.obstacleDetected = false;
        return 0;
    }

    float angle = 30;
    if (nav.obstacleDistance < 3) angle = turnAngles.x;
    if (nav.obstacleDistance < 2) angle = turnAngles.y;
    if (nav.obstacleDistance < 1) angle = turnAngles.z;
    if (!nav.moveToRight) angle = -angle;
    nav.newMoveDirection = turnedAbout(nav.avoidDirection, nav.currentUp, angle);
    return angle;
}

/// How an off-mesh link measures up.
struct LinkSize {
    float length = 0;
    float horizontalLength = 0;  ///< Heights ignored.
    float heightDifference = 0;
};

inline LinkSize measure(const OffMeshLinkData& link)
{
    return {
        .length = TVN_Utils::distance(link.startPosition, link.endPosition),
        .horizontalLength = TVN_Utils::distance(link.startPosition.withY(0), link.endPosition.withY(0)),
        .heightDifference = Math::abs(link.endPosition.y - link.startPosition.y),
    };
}

/// Whether the navigation's settings say not to jump a link of that size.
template <class Nav> bool jumpRefused(const Nav& nav, const LinkSize& size)
{
    return (nav.checkDistanceOnOffMeshLink && size.length < nav.minDistanceOnOffMeshLink) ||
           (nav.checkVerticalDistanceOnOffMeshLink && size.heightDifference < nav.minVerticalDistanceOnOffMeshLink) ||
           (nav.checkHorizontalDistanceOnOffMeshLink && size.horizontalLength < nav.minHorizontalDistanceOnOffMeshLink);
}

template <class Nav> float jumpPowerFor(const Nav& nav, float length)
{
    return Math::min(Math::max(nav.regularJumpPower + length * nav.jumpMultiplierPercentage, 0.0f), nav.maxJumpPower);
}

/// Keeps the last path while the goal has hardly moved and the path is fresh; otherwise asks the agent for a new one.
/// True when the path was kept or a path was found.
template <class Nav> bool keepOrRecalculatePath(Nav& nav, Vec3 targetPosition)
{
    if (TVN_Utils::distance(targetPosition, nav.lastPathTargetPosition) <= nav.maxDistanceToRecalculatePath &&
        !nav.pathCorners.empty() && Time::now() - nav.lastTimeCalculatePath <= nav.calculatePathRate)
        return true;

    nav.lastPathTargetPosition = targetPosition;
    nav.setAgentDestination(targetPosition);
    const bool found = nav.agent && nav.agent->calculatePath(targetPosition, nav.currentNavMeshPath);
    if (!nav.agent) nav.currentNavMeshPath.clear();
    nav.currentNavMeshPathStatus = nav.currentNavMeshPath.status;
    nav.pathCorners.clear();
    nav.pathCorners.addAll(nav.currentNavMeshPath.corners);
    nav.lastTimeCalculatePath = Time::now();
    return found;
}

}
