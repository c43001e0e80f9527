/*
 * Each update casts a ray from laserTransform, turns this object towards the hit and draws a
 * two-point line from its own position to there. Without a hit the object keeps its last
 * direction.
 */
#include "core/looks/simpleLaserObjectDetectorSystem.h"

namespace Torvane {

namespace {

// The ray has no limit, but a line needs an end, so a free beam is drawn this long.
constexpr float unobstructedLength = 1000;

}

void simpleLaserObjectDetectorSystem::onStart()
{
    startRoutine(laserAnimation());
}

void simpleLaserObjectDetectorSystem::onUpdate()
{
    animateLaser();
    if (!laserTransform || !lRenderer) return;

    RaycastHit hit;
    const bool obstructed =
        Physics::raycast(laserTransform->position(), laserTransform->forward(), hit, Math::infinity, obstacleLayermask);
    if (obstructed) transform()->lookAt(hit.point);
    laserDistance = obstructed ? hit.distance : unobstructedLength;

    const Vec3 start = transform()->position();
    lRenderer->setPositionCount(2);
    lRenderer->setPosition(0, start);
    lRenderer->setPosition(1, obstructed ? hit.point : start + transform()->forward() * laserDistance);
}

}
