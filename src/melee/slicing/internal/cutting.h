#pragma once
// What the three cutters (the cutting volume, the slicing blade and the cutting projectile) do alike with an object
// they meet: decide by its surface whether it is cut or damaged and pushed, damage it, push it, measure the cut plane,
// and let a dropped character get up again when no body part was found to cut. Each cutter passes itself: their
// fields of damage and push share names, and their real differences are the arguments.
#include "character/playerComponentsManager.h"
#include "character/ragdoll/ragdollActivator.h"
#include "damage/applying/applyDamage.h"
#include "melee/slicing/surfaceToSlice.h"

namespace Torvane::Cutting {

enum class Outcome { cut, damageAndPush, damageOnly, none };

/// By the object's surface: cut when cutting is on and may come now; else damage and push, or, with cutting off,
/// damage alone, or nothing when the surface asks to be left alone then. No surface: damage and push.
inline Outcome decide(const Ref<surfaceToSlice>& surface, float minDelayToSliceSameObject, bool showDebugPrint,
                      const SceneObject& objectToProcess)
{
    if (showDebugPrint) Log::info("processing object {}", objectToProcess.name());
    if (!surface) {
        if (showDebugPrint) Log::info("Surface to slice not found on {}", objectToProcess.name());
        return Outcome::damageAndPush;
    }
    const bool canBeCut = surface->sliceCanBeActivated(minDelayToSliceSameObject);
    if (showDebugPrint)
        Log::info("Surface cut enabled state {} can activate slice {}", surface->cutSurfaceEnabled, canBeCut);
    if (surface->cutSurfaceEnabled) return canBeCut ? Outcome::cut : Outcome::damageAndPush;
    return surface->ignoreRegularDamageIfCutSurfaceNotEnabled ? Outcome::none : Outcome::damageOnly;
}

/// Carries out what `decide` chose: `cut` takes the cross-section material, the surface's own or else the cutter's.
template <class Cut, class Damage, class Push>
void carryOut(Outcome outcome, const Ref<surfaceToSlice>& surface, const Ref<Material>& defaultMaterial, Cut cut,
              Damage damage, Push push)
{
    switch (outcome) {
    case Outcome::cut: cut(surface->crossSectionMaterial ? surface->crossSectionMaterial : defaultMaterial); return;
    case Outcome::damageAndPush:
        damage();
        push();
        return;
    case Outcome::damageOnly: damage(); return;
    case Outcome::none: return;
    }
}

/// A cutter's damage to what it did not cut, from `source` and in the name of `owner`; at the object's own position
/// once it is dead.
template <class Cutter>
void damage(const Cutter& cutter, Ref<SceneObject> source, Ref<SceneObject> objectToDamage, Ref<SceneObject> owner,
            Vec3 direction, Vec3 position)
{
    if (!cutter.activateDamageOnSlice) return;
    if (applyDamage::checkIfDead(objectToDamage)) position = objectToDamage->transform()->position();
    applyDamage::checkCanBeDamaged({.projectile = source,
                                    .objectToDamage = objectToDamage,
                                    .damageAmount = cutter.damageAmountToApplyOnSlice,
                                    .direction = direction,
                                    .position = position,
                                    .projectileOwner = owner,
                                    .damageConstant = true,
                                    .searchClosestWeakSpot = true,
                                    .ignoreShield = cutter.ignoreShieldOnDamage,
                                    .ignoreDamageInScreen = false,
                                    .damageCanBeBlocked = true,
                                    .canActivateReactionSystemTemporally = cutter.canActivateReactionSystemTemporally,
                                    .damageReactionID = cutter.damageReactionID,
                                    .damageTypeID = cutter.damageTypeID});
}

/// A cutter's push along `direction` on what it did not cut, for each unit of the pushed body's mass.
template <class Cutter> void push(const Cutter& cutter, Ref<SceneObject> objectToPush, Vec3 direction)
{
    if (!cutter.applyForcesOnObjectsDetected || !objectToPush) return;
    if (cutter.checkObjectLayerAndTagToApplyForces &&
        (!cutter.targetToApplyForceLayer.contains(objectToPush->layer()) ||
         !cutter.tagetToApplyForceTagList.contains(Tag(objectToPush->tag()))))
        return;

    Vec3 force = direction * cutter.addForceMultiplier;
    Ref<Rigidbody> body;
    if (cutter.applyImpactForceToVehicles) {
        body = applyDamage::applyForce(objectToPush);
        if (applyDamage::isVehicle(objectToPush)) force *= cutter.impactForceToVehiclesMultiplier;
    } else if (applyDamage::canApplyForce(objectToPush)) {
        body = objectToPush->getComponent<Rigidbody>();
    }
    if (body) body->addForce(force * body->mass(), cutter.forceMode);
}

/// The centre of the plane through three points.
inline Vec3 planeCentre(Vec3 point1, Vec3 point2, Vec3 point3)
{
    return (point1 + point2 + point3) / 3;
}

/// The normal of the plane through three points, not normalised.
inline Vec3 planeNormal(Vec3 point1, Vec3 point2, Vec3 point3)
{
    return Vec3::cross(point2 - point1, point3 - point1);
}

inline Vec3 bodyVelocity(const Ref<SceneObject>& objectToSlice)
{
    const auto body = objectToSlice ? objectToSlice->getComponent<Rigidbody>() : nullptr;
    return body ? body->velocity() : Vec3::zero;
}

/// A character dropped for a cut that found no body part to cut gets up again, where it would otherwise lie held
/// down for good.
inline void releaseDroppedCharacter(const Ref<SceneObject>& character)
{
    if (!character) return;
    const auto components = character->getComponent<playerComponentsManager>();
    const auto ragdoll = components ? components->getRagdollActivator() : character->getComponent<ragdollActivator>();
    if (ragdoll) ragdoll->setCheckGetUpPausedState(false);
}

/// The character that owns a collider, where it is one of a character's.
inline Ref<SceneObject> characterOf(const Ref<Collider>& collider)
{
    return collider && applyDamage::isCharacter(collider->object()) ? collider->object() : nullptr;
}

}
