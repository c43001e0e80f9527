#pragma once
#include "core/audio/AudioElement.h"
#include "weapons/projectiles/projectileShotSettings.h"

namespace Torvane {

/// How one fired projectile flies, what it does where it lands and how long it lives. Every shooter fills a fresh
/// one for every projectile: the projectile changes some of it in flight, so two must never share one.
struct projectileInfo : projectileShotSettings {
    projectileInfo()
    {
        impactForceToVehiclesMultiplier = 0;
        impactAudioElement = nullptr;
        applyExplosionForceToVehicles = false;
        explosionForceToVehiclesMultiplier = 0;
    }

    // Impact
    float projectileDamage = 0;
    float forceMassMultiplier = 1;  ///< 0: the push is not scaled by mass.
    Ref<SceneObject> target;
    Ref<SceneObject> owner;

    // Explosion
    bool canDamageProjectileOwner = false;

    // What it may hit
    bool useCustomIgnoreTags = false;
    List<Tag> customTagsToIgnoreList;
    LayerMask targetToDamageLayer;
    LayerMask targetForScorchLayer;
    int impactDecalIndex = 0;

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
