/*
 * Carries hits, kills, shield changes and collisions from one body collider to the character's
 * health. Damage is scaled here for the body part that was struck, and health then decides how
 * much of it counts. setCharacter has to supply the owner before anything gets through.
 */
#include "damage/health/characterDamageReceiver.h"

#include "damage/shields/shieldSystem.h"

namespace Torvane {

void characterDamageReceiver::setCharacter(Ref<SceneObject> newCharacter, Ref<health> currentHealth)
{
    character = newCharacter;
    healthManager = currentHealth;
    characterAssigned = true;
}

void characterDamageReceiver::setDamage(damageInfo damage)
{
    if (!healthManager) return;

    // The parameter is a by-value copy, so the caller's damage stays as it was: 10 with a
    // multiplier of 2 reaches the owner as 20.
    damage.damageAmount *= damageMultiplier;
    damage.ignoreShield = false;
    healthManager->setDamage(damage);
    if (useHealthAmountOnSpot) checkHealthAmountOnSpot(damage.damageAmount);
}

void characterDamageReceiver::killCharacter(Ref<SceneObject> projectile, Vec3 direction, Vec3 position,
                                            Ref<SceneObject> attacker, bool damageConstant)
{
    if (healthManager) healthManager->killCharacter(direction, position, attacker, projectile, damageConstant);
}

float characterDamageReceiver::getShieldAmountToLimit() const
{
    return healthManager && healthManager->useShield ? healthManager->mainShieldSystem->getShieldAmountToLimit() : -1;
}

void characterDamageReceiver::addAuxShieldAmount(float amount)
{
    if (healthManager && healthManager->useShield) healthManager->mainShieldSystem->addAuxShieldAmount(amount);
}

void characterDamageReceiver::onCollisionEnter(const Collision& collision)
{
    // The flag alone does not prove that there is an owner, since setCharacter raises it even for
    // a null health.
    if (!characterAssigned || !healthManager || healthManager->isDead()) return;

    if (healthManager->canRagdollReceiveDamageOnImpact())
        healthManager->setRagdollImpactReceivedInfo(collision.relativeVelocity, collision.collider);
    if (healthManager->isReceiveDamageFromCollisionsEnabled())
        healthManager->setImpactReceivedInfo(collision.relativeVelocity);
}

}
