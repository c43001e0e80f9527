/*
 * Casts a ray along the object's forward axis in every frame, hands the body it meets to the
 * damage code and places the hit effects there. The ray's length is kept in laserDistance, which
 * then sets the far end of the drawn line, so the ray has to come before the drawing.
 */
#include "ai/turrets/enemyLaser.h"

#include "damage/applying/applyDamage.h"

namespace Torvane {

namespace {

/// How far a beam that meets nothing is drawn.
constexpr float beamReach = 1000;

}

void enemyLaser::onStart()
{
    // The beam runs along this object, so its points are in its own space.
    if (lRenderer) lRenderer->useWorldSpace = false;
    startRoutine(laserAnimation());
}

void enemyLaser::onUpdate()
{
    RaycastHit hit;
    const Vec3 origin = transform()->position();
    const Vec3 forward = transform()->forward();
    // Triggers are no bodies: the beam passes through them.
    if (Physics::raycast(origin, forward, hit, Math::infinity, layer, Triggers::ignore)) {
        // laserDamage counts per frame: the default 0.2 adds up to 12 a second at 60 frames a
        // second.
        applyDamage::checkHealth({
            .projectile = object(),
            .objectToDamage = hit.collider->object(),
            .damageAmount = laserDamage,
            .direction = -forward,
            .position = hit.point - hit.normal * 0.25f,
            .projectileOwner = owner,
            .damageConstant = true,
            .searchClosestWeakSpot = true,
            .ignoreShield = ignoreShield,
            .ignoreDamageInScreen = false,
            .damageCanBeBlocked = damageCanBeBlocked,
            .canActivateReactionSystemTemporally = false,
            .damageReactionID = -1,
            .damageTypeID = damageTypeID,
        });
        laserDistance = hit.distance;
        if (hitSparks) {
            hitSparks->setActive(true);
            hitSparks->transform()->setRotation(Quat::lookRotation(hit.normal, transform()->up()));
        }
        if (hitParticles) {
            hitParticles->setActive(true);
            // Pulled back 2% of the way to the origin, which keeps the particles in front of the
            // surface: 1 unit for a hit 50 units away.
            hitParticles->transform()->setPosition(hit.point + (origin - hit.point) * 0.02f);
            hitParticles->transform()->setRotation(Quat::identity);
        }
    } else {
        if (hitSparks) hitSparks->setActive(false);
        if (hitParticles) hitParticles->setActive(false);
        laserDistance = beamReach;
    }

    // Both points are local, so the line ends at the hit while this object is unscaled.
    if (lRenderer) {
        lRenderer->setPositionCount(2);
        lRenderer->setPosition(0, Vec3());
        lRenderer->setPosition(1, Vec3::forward * laserDistance);
    }
    animateLaser();
}

}
