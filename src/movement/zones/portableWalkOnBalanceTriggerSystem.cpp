/*
 * Sets a balance beam against a nearby wall and stretches it across the gap in front.
 * activateWalkOnBalanceTrigger runs the optional surface check, then the turn out of the wall,
 * then the measuring ray. That ray starts from the position and heading standOutOfWall leaves, so
 * the order can't change. The steps share hit and surfaceColliders as scratch space, so neither
 * keeps a result for later.
 */
#include "movement/zones/portableWalkOnBalanceTriggerSystem.h"

namespace Torvane {

namespace {

/// Metres that the beam stands out of the wall.
constexpr float wallGap = 0.1f;

}

void portableWalkOnBalanceTriggerSystem::onStart()
{
    if (activateOnStart) activateWalkOnBalanceTrigger();
}

void portableWalkOnBalanceTriggerSystem::checkSurface()
{
    const Vec3 position = transform()->position();
    Physics::overlapSphere(position, raycastRadius, surfaceColliders);
    // The beam's own parts are no wall to stand out of.
    surfaceColliders.removeIf(
        [&](const Ref<Collider>& collider) { return collider->transform()->isChildOf(transform()); });

    if (surfaceColliders.empty() && destroyObjectIfSurfaceNotFound) {
        if (showDebugPrint) Log::info("No surface found on portacle walk on balance trigger system, destroy object");
        destroy(object());
    }
    if (!checkSurfaceInclination) return;

    for (const Ref<Collider>& collider : surfaceColliders) {
        // The ray aims at the collider's pivot and runs a metre past it, to reach a surface lying
        // a little behind the pivot. It reports the first thing met on the layers, which may be
        // another collider than the listed one.
        const Vec3 towards = collider->transform()->position() - position;
        if (!Physics::raycast(position, towards, hit, towards.length() + 1, raycastLayermask)) continue;
        // Measured from world up: a floor gives 0, an upright wall 90. With a minimum of 60, a 45
        // degree slope is refused and the wall passes.
        const float angle = Vec3::angle(Vec3::up, hit.normal);
        if (showDebugPrint) Log::info("Angle with surface found of {} degrees", angle);
        if (angle < minSurfaceInclination) {
            if (showDebugPrint)
                Log::info("Surface angle not possible for portacle walk on balance trigger system, destroy object");
            destroy(object());
        }
    }
}

void portableWalkOnBalanceTriggerSystem::standOutOfWall()
{
    Transform& beam = *transform();
    // A wall straight ahead comes first; the sphere search below serves only when this ray misses.
    if (Physics::raycast(beam.position(), beam.forward(), hit, maxRaycastDistance, raycastLayermask)) {
        // Forward now points away from the wall, so the measuring ray crosses the gap instead of
        // running back into this surface.
        beam.setRotation(Quat::lookRotation(hit.normal));
        beam.setPosition(hit.point + hit.normal * wallGap);
        // Only the heading is kept, so the beam stays level even when the wall leans.
        beam.setEulerAngles({0, beam.eulerAngles().y, 0});
        return;
    }

    const Vec3 position = beam.position();
    Physics::overlapSphere(position, raycastRadius, surfaceColliders);
    surfaceColliders.removeIf(
        [&](const Ref<Collider>& collider) { return collider->transform()->isChildOf(transform()); });
    // The first collider whose ray hits anything decides; distances are not compared.
    for (const Ref<Collider>& collider : surfaceColliders) {
        const Vec3 towards = collider->transform()->position() - position;
        if (!Physics::raycast(position, towards, hit, towards.length() + 1, raycastLayermask)) continue;
        beam.setRotation(Quat::lookRotation(hit.normal));
        beam.setPosition(hit.point + hit.normal * wallGap);
        return;
    }
}

void portableWalkOnBalanceTriggerSystem::activateWalkOnBalanceTrigger()
{
    if (checkSurfaceLayer) checkSurface();
    standOutOfWall();

    const Transform& beam = *transform();
    const Vec3 position = beam.position();
    const Vec3 forward = beam.forward();
    // The limit bounds only the search: a miss still puts the end maxRaycastDistance ahead, even
    // with an endless ray.
    const float limit = adjustEndToAnyDistance ? Math::infinity : maxRaycastDistance;
    const Vec3 end = Physics::raycast(position, forward, hit, limit, raycastLayermask)
                         ? hit.point
                         : position + forward * maxRaycastDistance;

    startTransform->setPosition(position);
    endTransform->setPosition(end);
    const float length = Vec3::distance(position, end);
    // The beam gets one percent and a further 0.5 on top of the gap: 4 m gives a z scale of 4 +
    // 0.04 + 0.5 = 4.54.
    pivotTransform->setLocalScale({1, 1, length + 0.01f * length + 0.5f});
}

}
