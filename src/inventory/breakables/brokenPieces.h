#pragma once
#include "damage/applying/applyDamage.h"

namespace Torvane::brokenPieces {

/// Makes every mesh of `pieces` a loose body; for a fade, collects its materials into `faded` and gives them
/// `fadeShader` where there is one. Lists the meshes' objects in `pieceObjects` when that is given.
struct pieceSettings {
    bool addOnlyMissingParts = false;  ///< Keep a body and a collider that a piece already has.
    bool convexMeshCollider = false;  ///< Rather than a box.
    bool activeMeshesOnly = false;
    bool fade = false;
    Ref<Shader> fadeShader;
};
List<Ref<Rigidbody>> loosenPieces(Ref<SceneObject> pieces, const pieceSettings& settings, List<Ref<Material>>& faded,
                                  List<Ref<SceneObject>>* pieceObjects = nullptr);

/// Lowers the alpha of every material by `step`; true when all are invisible (or there are none).
bool fadeMaterials(const List<Ref<Material>>& materials, float step);

/// The transparent shader for fading: the custom one, the one already found, or the one of that name.
Ref<Shader> chooseFadeShader(bool useCustomShader, Ref<Shader> customShader, Ref<Shader> found,
                             const std::string& shaderName);

/// What the crate and the barrel clear away after a break.
struct removal {
    Ref<SceneObject> owner;  ///< Destroyed with its pieces.
    float& timeToRemove;  ///< Counts down in place.
    bool fade = false;  ///< Over five seconds, once the countdown ends.
    bool removeWithoutFading = false;
    const List<Ref<Material>>& materials;
};
/// Once per physics step: the countdown, then the fade or the removal. The owner's component must outlive it.
Routine removeAfterCountdown(removal settings);

/// Switches off the intact body: the object's collider, and its meshes, which a model keeps on the objects below.
void hideIntactBody(Ref<SceneObject> owner);

/// The explosion of a breakable or a barrel, whose settings have the same names on both.
template <class Source> explosionInfo explosionOf(const Source& source, Ref<SceneObject> owner, bool canDamageOwner)
{
    return {
        .explosionPosition = source.transform()->position(),
        .explosionRadius = source.damageRadius,
        .userLayerMask = source.userLayerMask,
        .layerToSearch = source.layer,
        .explosionOwner = owner,
        .canDamageProjectileOwner = canDamageOwner,
        .projectile = source.object(),
        .killObjectsInRadius = source.killObjectsInRadius,
        .isExplosive = true,
        .explosionDamage = source.explosionDamage,
        .pushCharacters = source.pushCharacters,
        .applyExplosionForceToVehicles = source.applyExplosionForceToVehicles,
        .explosionForceToVehiclesMultiplier = source.explosionForceToVehiclesMultiplier,
        .explosionForce = source.explosionForce,
        .forceMode = source.explosionForceMode,
        .checkObjectsInsideExplosionOwner = true,
        .explosionOwnerTransform = owner->transform(),
        .ignoreShield = source.ignoreShield,
        .checkForRemoteEventsOnObject = source.useRemoteEventOnObjectsFound,
        .remoteEventNameToActivate = source.remoteEventName,
        .damageTypeID = source.damageTypeID,
        .damageTargetOverTime = source.damageTargetOverTime,
        .damageOverTimeDelay = source.damageOverTimeDelay,
        .damageOverTimeDuration = source.damageOverTimeDuration,
        .damageOverTimeAmount = source.damageOverTimeAmount,
        .damageOverTimeRate = source.damageOverTimeRate,
        .damageOverTimeToDeath = source.damageOverTimeToDeath,
        .removeDamageOverTimeState = source.removeDamageOverTimeState,
        .damageCanBeBlocked = source.damageCanBeBlocked,
    };
}

/// Kills the object's own health when it is still alive, so that its death events run.
void killOwnHealth(Ref<SceneObject> owner);

}
