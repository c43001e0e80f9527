/*
 * Measures by raycast how far a rope at this place reaches, then fits the visible rope and the two
 * end points of its climbRopeTriggerSystem to that length. activateClimbRopeTrigger does the work,
 * after an optional look at the surfaces around it.
 */
#include "movement/ropes/portableClimbRopeTriggerSystem.h"

#include "movement/ropes/climbRopeTriggerSystem.h"

namespace Torvane {

namespace {

/// Metres: ground nearer than this below the rope makes it hang upwards instead, to the ceiling.
constexpr float nearGroundDistance = 3;

}

void portableClimbRopeTriggerSystem::onStart()
{
    if (activateOnStart) activateClimbRopeTrigger();
}

bool portableClimbRopeTriggerSystem::checkSurface()
{
    const Vec3 position = transform()->position();
    Physics::overlapSphere(position, raycastRadius, surfaceColliders);
    // The rope's own volume is no surface to hang from.
    surfaceColliders.removeIf(
        [&](const Ref<Collider>& collider) { return collider->transform()->isChildOf(transform()); });

    if (surfaceColliders.empty() && destroyObjectIfSurfaceNotFound) {
        if (showDebugPrint) Log::info("No surface found on portacle climb rope trigger system, destroy rope");
        destroy(object());
        return false;
    }
    if (!checkSurfaceInclination) return true;

    for (const Ref<Collider>& collider : surfaceColliders) {
        // The ray goes to the collider's origin and up to a metre past it, to get a normal; a
        // floor's gives 0 degrees, a wall's 90.
        const Vec3 towards = collider->transform()->position() - position;
        if (!Physics::raycast(position, towards, hit, towards.length() + 1, raycastLayermask)) continue;
        const float angle = Vec3::angle(Vec3::up, hit.normal);
        if (showDebugPrint) Log::info("Angle with surface found of {} degrees", angle);
        if (angle > maxSurfaceInclination) {
            if (showDebugPrint)
                Log::info("Surface angle not possible for portacle climb rope trigger system, destroy rope");
            destroy(object());
            return false;
        }
    }
    return true;
}

void portableClimbRopeTriggerSystem::activateClimbRopeTrigger()
{
    if (checkSurfaceLayer) checkSurface();

    const Vec3 position = transform()->position();
    const float limit = adjustRopeEndToAnyDistance ? Math::infinity : maxRaycastDistance;
    const Vec3 direction = useDownRaycastDirection ? Vec3::down : customRaycastDirection->forward();
    // Stands when the ray finds nothing: straight down, whichever way the ray was cast.
    Vec3 bottom = position + Vec3::down * maxRaycastDistance;
    const bool groundFound = Physics::raycast(position, direction, hit, limit, raycastLayermask);
    if (groundFound) bottom = hit.point;

    Vec3 top = position;
    float sign = 1;
    // With ground 2 m straight below and a ceiling 6 m above, the rope spans 8 m. The second ray
    // overwrites hit, so bottom had to be taken before it.
    if (groundFound && hit.distance < nearGroundDistance) {
        top = Physics::raycast(position, Vec3::up, hit, limit, raycastLayermask)
                  ? hit.point
                  : position + Vec3::up * maxRaycastDistance;
        sign = -1;
    }

    const float length = Vec3::distance(top, bottom);
    // A length of 10 gives a scale of 10.6. The z axis points from top to bottom, so a negative
    // scale stretches the rope upwards.
    ropePivotTransform->setLocalScale({1, 1, sign * (length + 0.01f * length + 0.5f)});
    ropePivotTransform->setRotation(Quat::lookRotation(bottom - top));

    // Room to grab above the foot of the rope, and to hang below its top.
    climbRopeTriggerSystem& rope = *mainClimbRopeTriggerSystem;
    // On a 10 m vertical rope the climb runs from 0.5 to 8 m above its foot.
    rope.bottomTransform->setPosition(bottom + Vec3::up * 0.5f);
    rope.topTransform->setPosition(top - Vec3::up * 2);
}

}
