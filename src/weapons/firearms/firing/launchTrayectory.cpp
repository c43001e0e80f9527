/*
 * Draws a preview arc from a muzzle to the point the camera looks at, with an optional mark on the
 * surface there. Switching the state on starts a routine that, after each physics step, casts the
 * aiming ray, bends the line towards the landing point and then places the mark. The last landing
 * point, distance and hit are kept in members between updates, so the ray must be resolved before
 * the line and mark are drawn. The arc is a sine curve laid over a straight line, not a simulated
 * flight.
 */
#include "weapons/firearms/firing/launchTrayectory.h"

#include "camera/rig/playerCamera.h"

namespace Torvane {

namespace {

/// The arc rises by its length over this, times the pull of gravity.
constexpr float arcHeightDivisor = 65;

/// Ends closer in height than this count as level.
constexpr float levelTolerance = 0.1f;

/// Rays that meet the character look on from this far past it.
constexpr float selfHitSkip = 0.2f;

/// The landing mark floats this far off the surface.
constexpr float markLift = 0.08f;

}

void launchTrayectory::onStart()
{
    changeParableState(false);
}

// The routine also hides the mark when nothing is hit, so once it is stopped the mark must be
// switched off here or it would stay in the scene.
void launchTrayectory::changeParableState(bool state)
{
    parableEnabled = state;
    if (lineRenderer) lineRenderer->setEnabled(state);
    if (state) {
        restart(mainRoutine, runUpdate());
    } else {
        stopUpdateRoutine();
        if (targetPositionIcon && targetPositionIcon->activeSelf()) targetPositionIcon->setActive(false);
    }
}

void launchTrayectory::stopUpdateRoutine()
{
    stopRoutine(mainRoutine);
}

Routine launchTrayectory::runUpdate()
{
    while (true) {
        co_await Wait::physicsStep();
        updateTrayectoryState();
    }
}

void launchTrayectory::updateTrayectoryState()
{
    if (!parableEnabled || !shootPosition || !mainCameraTransform) return;

    startPosition = shootPosition->position();
    // With surface checking on, the ray has no limit; otherwise it ends at the same distance that
    // places the landing point when nothing is hit.
    currentRaycastDistance = raycastCheckingEnabled ? Math::infinity : maxDistanceWhenNoSurfaceFound;
    raycastOrigin = mainCameraTransform->position();
    raycastDirection = mainCameraTransform->forward();
    // A camera that is not free supplies its own aiming ray, which replaces the one along the
    // camera's forward axis.
    if (checkIfLockedCameraActive && mainPlayerCamera && !mainPlayerCamera->isCameraTypeFree()) {
        const Ray aim = mainPlayerCamera->getCameraRaycastDirection();
        raycastOrigin = aim.origin;
        raycastDirection = aim.direction;
    }
    newRay = Ray{raycastOrigin, raycastDirection};

    bool surfaceHit = false;
    if (Physics::raycast(newRay, hit, currentRaycastDistance, layer)) {
        bool landed = true;
        if (checkForPlayerCollider && playerCollider && hit.collider == playerCollider) {
            // The second ray starts beyond the character's collider so that it does not meet the
            // same surface again. Its hit distance counts from this new origin, not from the
            // camera.
            newRay = Ray{hit.point + newRay.direction * selfHitSkip, newRay.direction};
            // A miss past the character keeps the landing of the last update.
            landed = Physics::raycast(newRay, hit, currentRaycastDistance, layer);
        }
        if (landed) {
            hitDistance = hit.distance;
            rayPoint = hit.point;
            rayColliding = true;
            surfaceHit = true;
            if (lineRenderer && !lineRenderer->enabled()) lineRenderer->setEnabled(true);
        }
    } else if (useMaxDistanceWhenNoSurfaceFound) {
        // The line is still drawn to a point in the air, but `surfaceHit` stays false, so the mark
        // is hidden.
        hitDistance = maxDistanceWhenNoSurfaceFound;
        rayPoint = newRay.origin + newRay.direction * hitDistance;
        rayColliding = true;
        if (lineRenderer && !lineRenderer->enabled()) lineRenderer->setEnabled(true);
    } else {
        rayColliding = false;
        if (lineRenderer) lineRenderer->setEnabled(false);
    }

    if (rayColliding && lineRenderer) {
        endPosition = rayPoint;
        // At least one segment keeps the division below from being by zero. A setting of 10 gives
        // 11 points, with t running 0, 0.1 and so on to 1, so both ends are exact.
        const int segments = std::max(1, static_cast<int>(numberOfPoints));
        lineRenderer->setPositionCount(segments + 1);
        for (int point = 0; point < segments + 1; ++point) {
            currentRendererPosition = getParablePoint(startPosition, endPosition, static_cast<float>(point) / segments);
            lineRenderer->setPosition(point, currentRendererPosition);
        }
        lineRenderer->startWidth = width;
        lineRenderer->endWidth = width;

        if (animateTexture) {
            // Scroll and tiling both grow with the hit distance. At 20 units, with an animation
            // speed and tiling of 1, the offset falls by 1 a second and the texture scale is 4.
            currentAnimationOffset += animationSpeed * Time::delta() * hitDistance * -0.05f;
            auto material = lineRenderer->material();
            material->setTextureScale({tillingOffset * hitDistance * 0.2f, 1});
            material->setTextureOffset({currentAnimationOffset, material->textureOffset().y});
            if (material->hasProperty("_Color")) material->setColor("_Color", textureColor);
        }
    }

    // Without a surface under the landing point the mark has nothing to stand on, and is hidden.
    if (showTargetPositionIcon) updateShowTargetPositionIcon(rayColliding && surfaceHit);
}

// The sine is 0 at both ends and 1 halfway, so the curve meets start and end and peaks in the
// middle. Over 13 units with a gravity of 10 the peak is 13 / 65 * 10 = 2 units above the straight
// line.
Vec3 launchTrayectory::getParablePoint(Vec3 start, Vec3 end, float t)
{
    const Vec3 travel = end - start;
    const float distance = travel.length();
    const float height = distance / arcHeightDivisor * Physics::gravity().length();

    const Vec3 up = character ? character->transform()->up() : Vec3::up;
    const float startHeight = transform()->inverseTransformDirection(start).y;
    const float endHeight = transform()->inverseTransformDirection(end).y;

    Vec3 arcDirection = up;
    if (Math::abs(startHeight - endHeight) >= levelTolerance) {
        // `level` runs to the end from the start moved to the end's height. For a travel of (4, 3,
        // 0) it is (4, 0, 0), and the two cross products give (0, -48, 0), which points down. The
        // flip for a higher end turns that upward; a lower end already comes out upward.
        const Vec3 level = end - (start - up * startHeight + up * endHeight);
        const Vec3 right = Vec3::cross(travel, level);
        arcDirection = Vec3::cross(right, level);
        // A vertical shot leaves `level` at zero length and so no direction to bend in; the line
        // then stays straight instead of dividing by zero.
        arcDirection = arcDirection.length() < 0.00001f ? Vec3::zero : arcDirection.normalized();
        if (endHeight > startHeight) arcDirection = -arcDirection;
    }

    return start + travel * t + arcDirection * (Math::sin(t * Math::pi) * height);
}

// Reads the stored hit, so it may place the mark only when this update's ray has met a surface.
void launchTrayectory::updateShowTargetPositionIcon(bool surfaceLocated)
{
    if (!targetPositionIcon) return;
    if (!surfaceLocated) {
        if (targetPositionIcon->activeSelf()) targetPositionIcon->setActive(false);
        return;
    }
    if (!targetPositionIcon->activeSelf()) targetPositionIcon->setActive(true);
    auto mark = targetPositionIcon->transform();
    mark->setPosition(hit.point + hit.normal * markLift);
    // The mark lies flat on the surface while keeping its current heading, which lets the turn
    // below add up from one update to the next. When its right axis runs along the normal there is
    // no forward to derive, and the old rotation stays.
    const Vec3 forward = Vec3::cross(mark->right(), hit.normal);
    if (forward.lengthSquared() > 1e-10f) mark->setRotation(Quat::lookRotation(forward, hit.normal));
    if (rotateTargetPositionIcon) mark->rotate(Vec3::up, rotateTargetPositionIconSpeed * Time::delta());
}

}
