#pragma once
#include "core/audio/AudioElement.h"

namespace Torvane {

/// How one fired projectile flies, what it does where it lands and how long it lives. Every shooter fills a fresh
/// one for every projectile: the projectile changes some of it in flight, so two must never share one.
struct projectileInfo {
    // Flight
    bool isHommingProjectile = false;
    bool isSeeker = false;
    bool targetOnScreenForSeeker = true;
    float waitTimeToSearchTarget = 0;  ///< Seconds between being given a target and taking it.
    bool useRaycastCheckingOnRigidbody = false;  ///< Sweeps each step's movement, so that fast shots hit thin walls.
    float customRaycastCheckingRate = 0;
    float customRaycastCheckingDistance = 0.1f;
    bool useRayCastShoot = false;  ///< Hit-scan: placed at the hit and landing there.
    bool useRaycastShootDelay = false;
    float raycastShootDelay = 0;
    bool getDelayWithDistance = false;
    float delayWithDistanceSpeed = 0;  ///< Units a second.
    float maxDelayWithDistance = 0;
    bool useFakeProjectileTrails = false;

    // Impact
    float projectileDamage = 0;
    float projectileSpeed = 0;  ///< Units a second along the forward axis.
    float impactForceApplied = 0;
    ForceMode forceMode = ForceMode::force;
    bool applyImpactForceToVehicles = false;
    float impactForceToVehiclesMultiplier = 0;
    float forceMassMultiplier = 1;  ///< 0: the push is not scaled by mass.
    bool projectileWithAbility = false;
    Ref<AudioClip> impactSoundEffect;
    Shared<AudioElement> impactAudioElement;
    Ref<SceneObject> scorch;  ///< Template.
    Ref<SceneObject> target;
    Ref<SceneObject> owner;
    Ref<SceneObject> projectileParticles;  ///< Template.
    Ref<SceneObject> impactParticles;  ///< Template.

    // Explosion
    bool isExplosive = false;
    bool isImplosive = false;
    float explosionForce = 0;
    float explosionRadius = 0;
    bool useExplosionDelay = false;
    float explosionDelay = 0;
    float explosionDamage = 0;
    bool pushCharacters = false;
    bool canDamageProjectileOwner = false;
    bool applyExplosionForceToVehicles = false;
    float explosionForceToVehiclesMultiplier = 0;
    bool killInOneShot = false;

    // Lifetime
    bool useDisableTimer = false;
    float noImpactDisableTimer = 0;
    float impactDisableTimer = 0;

    // What it may hit
    bool useCustomIgnoreTags = false;
    List<Tag> customTagsToIgnoreList;
    LayerMask targetToDamageLayer;
    LayerMask targetForScorchLayer;
    float scorchRayCastDistance = 0;
    int impactDecalIndex = 0;

    // Thrown shots and sticking
    bool launchProjectile = false;
    bool adhereToSurface = false;
    bool adhereToLimbs = false;
    bool ignoreSetProjectilePositionOnImpact = false;
    bool useGravityOnLaunch = false;
    bool useGraivtyOnImpact = false;

    // Passing through
    bool breakThroughObjects = false;
    bool infiniteNumberOfImpacts = false;
    int numberOfImpacts = 0;
    bool canDamageSameObjectMultipleTimes = false;
    Vec3 forwardDirection;  ///< The aim when it was fired.
    bool ignoreNewRotationOnProjectileImpact = false;
    bool stopBreakThroughObjectsOnLayer = false;
    LayerMask layerToStopBreahtThroughObjects;

    // Damage over time, sedation and push
    bool damageTargetOverTime = false;
    float damageOverTimeDelay = 0;
    float damageOverTimeDuration = 0;
    float damageOverTimeAmount = 0;
    float damageOverTimeRate = 0;
    bool damageOverTimeToDeath = false;
    bool removeDamageOverTimeState = false;
    bool sedateCharacters = false;
    float sedateDelay = 0;
    bool useWeakSpotToReduceDelay = false;
    bool sedateUntilReceiveDamage = false;
    float sedateDuration = 0;
    bool pushCharacter = false;
    float pushCharacterForce = 0;
    float pushCharacterRagdollForce = 0;
    bool setProjectileMeshRotationToFireRotation = false;

    // Remote events
    bool useRemoteEventOnObjectsFound = false;
    List<std::string> remoteEventNameList;
    bool useRemoteEventOnObjectsFoundOnExplosion = false;
    std::string remoteEventNameOnExplosion;

    // The damage request
    bool ignoreShield = false;
    bool canActivateReactionSystemTemporally = false;
    int damageReactionID = -1;
    int damageTypeID = -1;
    bool damageCanBeBlocked = true;

    // Pooling, owner and deflection
    bool projectilesPoolEnabled = false;
    int maxAmountOfPoolElementsOnWeapon = 0;
    bool allowDamageForProjectileOwner = false;
    bool projectileCanBeDeflected = true;

    // Slicing
    bool sliceObjectsDetected = false;
    LayerMask layerToSlice;
    bool useBodyPartsSliceList = false;
    List<std::string> bodyPartsSliceList;
    float maxDistanceToBodyPart = 0;
    bool randomSliceDirection = false;
    bool showSliceGizmo = false;
    bool activateRigidbodiesOnNewObjects = true;
    bool useGeneralProbabilitySliceObjects = false;
    float generalProbabilitySliceObjects = 0;  ///< Percent.

    /// Puts `impactSoundEffect` into the impact sound.
    void InitializeAudioElements()
    {
        if (!impactSoundEffect) return;
        if (!impactAudioElement) impactAudioElement = makeShared<AudioElement>();
        impactAudioElement->clip = impactSoundEffect;
    }
};

}
