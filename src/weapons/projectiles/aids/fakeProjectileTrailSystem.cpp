/*
 * Carries a trail from its starting point to a target, then fades and removes it.
 * instantiateFakeProjectileTrail starts the flight, and onUpdate moves the trail until
 * stopTrailMovement is called, then shortens it to nothing. endTrail destroys the object, or
 * disables and resets it for reuse.
 */
#include "weapons/projectiles/aids/fakeProjectileTrailSystem.h"

namespace Torvane {

void fakeProjectileTrailSystem::instantiateFakeProjectileTrail(Vec3 target)
{
    if (!trailEnabled) {
        if (object()->activeSelf()) object()->setActive(false);
        return;
    }
    object()->setActive(true);
    originalPosition = transform()->position();
    // Detached so that the weapon's movement no longer drags the trail along.
    transform()->setParent(nullptr);
    trailActive = true;
    transform()->lookAt(target);
    targetPosition = target;
    lastTimeInstantiated = Time::now();
}

void fakeProjectileTrailSystem::onUpdate()
{
    if (!trailActive) return;
    if (!mainTrail) mainTrail = getComponent<TrailRenderer>();

    if (movementActive) {
        // A time of 0 puts the trail on its target at once.
        timerSpeed = speedMultiplier != 0 ? timerSpeed + Time::delta() / speedMultiplier : 1;
        // At 0.5 seconds, a frame of 0.02 adds 0.04, so arrival takes 25 frames; the clamp then
        // holds the trail on its target.
        transform()->setPosition(Vec3::lerp(originalPosition, targetPosition, Math::clamp01(timerSpeed)));
    } else if (mainTrail) {
        mainTrail->time -= Time::delta() * reduceTrailTimeSpeed;
        if (mainTrail->time <= 0) {
            endTrail();
            return;
        }
    } else {
        endTrail();
        return;
    }

    if (destroyTrailAfterTime && Time::now() > lastTimeInstantiated + maxSpawnTime) endTrail();
}

void fakeProjectileTrailSystem::endTrail()
{
    if (disableInsteadOfDestroyActive) {
        object()->setActive(false);
        resetFakeProjectileTrail();
    } else {
        destroy(object());
    }
}

void fakeProjectileTrailSystem::resetFakeProjectileTrail()
{
    if (!trailActive) return;
    trailActive = false;
    if (!mainTrail) mainTrail = getComponent<TrailRenderer>();
    if (mainTrail) {
        // Fading has used this time up, so it is restored, and old points are cleared before the
        // next flight.
        mainTrail->time = 1;
        mainTrail->clear();
    }
    timerSpeed = 0;
    movementActive = true;
    destroyTrailAfterTime = false;
}

}
