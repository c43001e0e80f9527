/*
 * Turns a particle collision callback into at most one event of each kind, using the first
 * contact's point however many particles hit. The layer filter runs before the counter, so objects
 * on other layers use up none of the allowed amount.
 */
#include "abilities/particles/particleCollisionDetection.h"

namespace Torvane {

void particleCollisionDetection::onParticleCollision(Ref<SceneObject> other)
{
    if (!detectionEnabled || !other) return;
    if (!mainParticleSystem) mainParticleSystem = getComponent<ParticleSystem>();
    if (!mainParticleSystem) return;

    const int count = mainParticleSystem->getCollisionEvents(other, collisionEvents);
    if (debugCollisionPrintActive) Log::info("{}", count);
    if (count == 0) return;

    if (useLayermaskOnObjectsDetected && !layermaskToCheck.contains(other->layer())) return;
    if (useCollisionMaxAmount) {
        // With a maximum of 3, the fourth accepted callback and those after it fire nothing; a
        // maximum of 0 blocks them all.
        if (currentCollisionCounter >= collisionMaxAmount) return;
        currentCollisionCounter++;
    }

    const Vec3 point = collisionEvents[0].intersection;
    if (useEventOnCollision) eventOnCollision(point);
    if (useEventOnCollisionObject) eventOnCollisionObject(other);
    if (debugCollisionPrintActive) {
        Log::info("{} {} {}", point.x, point.y, point.z);
        Log::info("Particle Collision Detected with object {}", other->name());
    }
}

}
