#pragma once
#include "core/audio/AudioElement.h"

namespace Torvane {

/// How a shot flies, what it does where it lands and how long it lives: the settings that every firearm, every weapon
/// attachment and every vehicle weapon holds under the same names, and gives each of its projectiles as they stand.
/// `projectileInfo` is one, filled by assigning the shooter's record to it.
struct projectileShotSettings {
    // Homing and seeking
    bool isHommingProjectile = false;
    bool isSeeker = false;
    bool targetOnScreenForSeeker = true;
    float waitTimeToSearchTarget = 0;  ///< Seconds of game time after launch before a homing round seeks a target.

    // Ray shots
    bool useRayCastShoot = false;  ///< Hit-scan: the shot is resolved by a ray, and the projectile lands on its hit.
    bool useRaycastShootDelay = false;
    float raycastShootDelay = 0;  ///< Seconds.
    bool getDelayWithDistance = false;
    float delayWithDistanceSpeed = 0;  ///< m/s: the delay is the distance to the hit over this speed.
    float maxDelayWithDistance = 0;  ///< Seconds.
    bool useFakeProjectileTrails = false;
    bool useRaycastCheckingOnRigidbody = false;  ///< Sweeps each step's movement, so that fast shots hit thin walls.
    float customRaycastCheckingRate = 0;
    float customRaycastCheckingDistance = 0.1f;  ///< Metres.

    // Flight and impact force
    float projectileSpeed = 0;  ///< m/s along the muzzle; a launched projectile's impulse when it has no parable speed.
    float impactForceApplied = 0;  ///< Push along the projectile's forward at the hit, in `forceMode`.
    ForceMode forceMode = ForceMode::force;
    bool applyImpactForceToVehicles = false;
    float impactForceToVehiclesMultiplier = 1;  ///< Scales `impactForceApplied` for a vehicle.
    bool projectileWithAbility = false;

    // What the impact shows and sounds like
    Ref<AudioClip> impactSoundEffect;
    Shared<AudioElement> impactAudioElement = makeShared<AudioElement>();
    Ref<SceneObject> scorch;  ///< Template.
    float scorchRayCastDistance = 0;  ///< Metres.
    Ref<SceneObject> projectileParticles;  ///< Template.
    Ref<SceneObject> impactParticles;  ///< Template.

    // Explosion
    bool isExplosive = false;
    bool isImplosive = false;
    bool useExplosionDelay = false;
    float explosionDelay = 0;  ///< Seconds of game time from the impact to the blast.
    float explosionForce = 0;  ///< Push for each kilogram of a body in reach, in `forceMode`.
    float explosionRadius = 0;  ///< Metres from the blast.
    float explosionDamage = 0;  ///< Health points at the blast.
    bool pushCharacters = false;
    bool applyExplosionForceToVehicles = true;
    float explosionForceToVehiclesMultiplier = 0.2f;  ///< Scales `explosionForce` for a vehicle.
    bool killInOneShot = false;

    // Lifetime
    bool useDisableTimer = false;
    float noImpactDisableTimer = 0;  ///< Seconds of game time a projectile flies without a hit before it is put away.
    float impactDisableTimer = 0;  ///< Seconds of game time a projectile stays after its hit.

    // Thrown shots and sticking
    bool launchProjectile = false;  ///< Projectiles are thrown on a curve.
    bool adhereToSurface = false;
    bool adhereToLimbs = false;
    bool ignoreSetProjectilePositionOnImpact = false;
    bool useGravityOnLaunch = false;
    bool useGraivtyOnImpact = false;
};

}
