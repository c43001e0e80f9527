/*
 * Applies one explosion to what its sphere overlaps. Each collider found goes through the same
 * steps in order: skip it if it is spared, hurt its object, send a remote event if asked, then
 * push its body. Damage comes before the push, so the push works with the state that the damage
 * left, such as a character that has just died. The list of vehicles already pushed lives for one
 * explosion and is shared by all its pushes.
 */
#include "damage/applying/applyDamage.h"

#include "core/events/remoteEventSystem.h"

namespace Torvane {

namespace {

using Target = applyDamage::Target;

constexpr float upwardsModifier = 3;

bool isSpared(const explosionInfo& explosion, Ref<Collider> collider, Ref<Collider> ownersCollider)
{
    // With no owner collider the comparison matches nothing, since a null collider has already
    // been spared by the first test.
    if (!collider || (!explosion.canDamageProjectileOwner && collider == ownersCollider)) return true;
    return explosion.checkObjectsInsideExplosionOwner &&
           collider->transform()->isChildOf(explosion.explosionOwnerTransform);
}

void hurt(const explosionInfo& explosion, Target victim, Vec3 position)
{
    // With the explosion at x = 0 and the victim at x = 3, outwards is (1, 0, 0). An implosive
    // explosion turns it into (-1, 0, 0).
    const Vec3 outwards = (position - explosion.explosionPosition).normalized();
    const Vec3 direction = explosion.isImplosive ? -outwards : outwards;
    // A kill replaces everything below it, so no ragdoll push and no damage over time follow.
    if (explosion.killObjectsInRadius)
        return applyDamage::killCharacter(explosion.projectile, victim, -direction, position, explosion.explosionOwner,
                                          false);

    applyDamage::checkHealth({.projectile = explosion.projectile,
                              .objectToDamage = victim,
                              .damageAmount = explosion.explosionDamage,
                              .direction = direction,
                              .position = position,
                              .projectileOwner = explosion.explosionOwner,
                              .ignoreShield = explosion.ignoreShield,
                              .damageCanBeBlocked = explosion.damageCanBeBlocked,
                              .damageTypeID = explosion.damageTypeID});
    if (explosion.pushCharacters && applyDamage::checkIfCharacterCanBePushedOnExplosions(victim))
        applyDamage::pushRagdoll(victim, direction);
    if (explosion.damageTargetOverTime)
        applyDamage::setDamageTargetOverTimeState(
            victim, {explosion.damageOverTimeDelay, explosion.damageOverTimeDuration, explosion.damageOverTimeAmount,
                     explosion.damageOverTimeRate, explosion.damageOverTimeToDeath, explosion.damageTypeID});
}

void blast(const explosionInfo& explosion, Rigidbody& body, Vec3 position, float forceForEachKilogram)
{
    // The force is given for each kilogram: 10 on a body of mass 5 makes 50.
    const float force = forceForEachKilogram * body.mass();
    if (explosion.isExplosive)
        body.addExplosionForce(force, explosion.explosionPosition, explosion.explosionRadius, upwardsModifier,
                               explosion.forceMode);
    // This is no alternative to the branch above: with both flags set, both forces are applied.
    // The projectile's scale stretches the pull on each axis, so a scale of (2, 1, 1) doubles its
    // x part.
    if (explosion.isImplosive) {
        const Vec3 scale = explosion.projectile ? explosion.projectile->transform()->localScale() : Vec3::one;
        body.addForce(Vec3::scale((explosion.explosionPosition - position).normalized(), scale) * force,
                      explosion.forceMode);
    }
}

void push(const explosionInfo& explosion, Target victim, Vec3 position, List<Ref<Rigidbody>>& pushedVehicles)
{
    if (!explosion.applyExplosionForceToVehicles) {
        // canApplyForce is true only for an object with a body that is not kinematic, which is why
        // the body can be dereferenced here.
        if (applyDamage::canApplyForce(victim))
            blast(explosion, *victim->getComponent<Rigidbody>(), position, explosion.explosionForce);
        return;
    }

    const Ref<Rigidbody> body = applyDamage::applyForce(victim);
    if (!body || pushedVehicles.contains(body)) return;

    // A vehicle has many colliders, but is pushed once.
    const bool isVehicle = applyDamage::isVehicle(victim);
    // A force of 100 with a multiplier of 3 pushes a vehicle with 300 for each kilogram, and other
    // bodies with 100.
    blast(explosion, *body, position,
          explosion.explosionForce * (isVehicle ? explosion.explosionForceToVehiclesMultiplier : 1));
    if (isVehicle) pushedVehicles.add(body);
}

}

void applyDamage::setExplosion(const explosionInfo& explosion)
{
    const LayerMask layers = explosion.userLayerMask ? explosion.layerToSearch : LayerMask::all();
    const Ref<Collider> ownersCollider =
        explosion.explosionOwner ? explosion.explosionOwner->getComponent<Collider>() : nullptr;
    List<Ref<Rigidbody>> pushedVehicles;

    for (const Ref<Collider> collider :
         Physics::overlapSphere(explosion.explosionPosition, explosion.explosionRadius, layers)) {
        if (isSpared(explosion, collider, ownersCollider)) continue;

        const Target victim = collider->object();
        // Read before the damage, because hurting the victim may destroy it. The test after hurt
        // then ends this turn before the victim is used again.
        const Vec3 position = victim->transform()->position();
        hurt(explosion, victim, position);
        if (!victim) continue;

        const auto remoteEvents =
            explosion.checkForRemoteEventsOnObject ? victim->getComponent<remoteEventSystem>() : nullptr;
        if (remoteEvents) remoteEvents->callRemoteEvent(explosion.remoteEventNameToActivate);
        push(explosion, victim, position, pushedVehicles);
    }
}

}
