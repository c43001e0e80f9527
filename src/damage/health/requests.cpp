/*
 * Turns requests to lose health, hit a weak spot or kill the character into a damageInfo and hands
 * it to setDamage, so none of them subtracts health itself. Apart from killCharacter, they start
 * from selfInflicted and change only the fields in which they differ. The other methods bring the
 * character back to life, hold back that return, or pass vehicle and ragdoll requests on.
 */
#include "damage/health/health.h"

#include "character/ragdoll/ragdollActivator.h"
#include "damage/applying/applyDamage.h"
#include "damage/shields/shieldSystem.h"

namespace Torvane {

// The object is its own attacker and projectile, and the hit lies 1.5 units along the body's own
// up axis, so the point tilts with the body.
damageInfo health::selfInflicted(float amount) const
{
    constexpr float chestHeight = 1.5f;
    const Transform& body = *transform();
    return {.damageAmount = amount,
            .fromDirection = body.forward(),
            .damagePos = body.position() + body.up() * chestHeight,
            .attacker = object(),
            .projectile = object()};
}

void health::takeHealth(float damageAmount)
{
    damageInfo damage = selfInflicted(damageAmount);
    damage.ignoreShield = true;
    setDamage(damage);
}

void health::takeConstantDamage(float damageAmount)
{
    damageInfo damage = selfInflicted(damageAmount);
    damage.damageConstant = true;
    setDamage(damage);
}

void health::takeConstantDamageWithoutShield(float damageAmount)
{
    damageInfo damage = selfInflicted(damageAmount);
    damage.damageConstant = true;
    damage.ignoreShield = true;
    setDamage(damage);
}

void health::damageSpot(int elementIndex, float damageAmount)
{
    if (!advancedSettings.weakSpots.hasIndex(elementIndex))
        return Log::warning("WARNING: {} has no weak spot {}", name(), elementIndex);

    damageInfo damage = selfInflicted(damageAmount);
    // The point lies on the spot itself, at distance 0, so that a search for the closest spot
    // leads back to it. A spot without a transform gives the object's own position.
    damage.damagePos = positionOf(*advancedSettings.weakSpots[elementIndex]);
    damage.searchClosestWeakSpot = true;
    damage.damageCanBeBlocked = true;
    setDamage(damage);
}

void health::takeDamageFromDebugDamageSourceTransform(float damageAmount)
{
    if (!debugDamageSourceTransform) return;

    damageInfo damage = selfInflicted(damageAmount);
    damage.fromDirection = debugDamageSourceTransform->forward();
    damage.damagePos = debugDamageSourceTransform->position();
    damage.ignoreShield = true;
    setDamage(damage);
}

// The damage is exactly the health left, such as 35 at 35 health, and it skips the shield so that
// none of it is absorbed there.
void health::killCharacter(Vec3 fromDirection, Vec3 damagePos, Ref<SceneObject> attacker, Ref<SceneObject> projectile,
                           bool damageConstant)
{
    setDamage({.damageAmount = healthAmount,
               .fromDirection = fromDirection,
               .damagePos = damagePos,
               .attacker = attacker,
               .projectile = projectile,
               .damageConstant = damageConstant,
               .ignoreShield = true});
}

void health::killCharacterIfCurrentlyDrivingVehicle()
{
    applyDamage::killCharacterIfCurrentlyDrivingVehicle(object());
}

void health::explodeVehicleIfCharacterCurrentlyDriving()
{
    applyDamage::explodeVehicleIfCharacterCurrentlyDriving(object());
}

void health::resurrect()
{
    // The state is restored before the calls below, so that slider, events and health bar work on
    // a living character with full health.
    dead = false;
    healthAmount = maxHealthAmount;
    lastTimeDead = Time::now();
    updateSlider(healthAmount);

    resurrectFunctionCall();
    checkEventOnHealthValueList(false);
    initializeHealthBar();
    if (useShield) mainShieldSystem->dead = false;
}

void health::resurrectFromExternalCall()
{
    if (dead) eventToResurrectAfterDelay();
}

void health::setPauseResurrectCheckState(bool state)
{
    pauseResurrectAfterDelay = state;
    // The time is reset on pausing and on resuming alike, so a delay counted from it starts over
    // when the pause ends.
    lastTimeDead = Time::now();
}

void health::checkIfEnabledStateCanChange(bool state)
{
    if (!receiveDamageEvenDead) setEnabled(state);
}

void health::pushFullCharacter()
{
    // Applies only while the ragdoll is active. A standing body gets half of forward plus up
    // instead, a push of length about 0.7 at 45 degrees.
    constexpr float liftOfFallenBody = 80;
    if (!ragdollManager) return;

    if (ragdollManager->isRagdollActive())
        ragdollManager->pushHipsRigidobdy(transform()->up() * liftOfFallenBody);
    else
        ragdollManager->pushFullCharacter((transform()->forward() + transform()->up()) * 0.5f);
}

void health::pushCharacterWithoutForce()
{
    if (ragdollManager) ragdollManager->pushCharacterWithoutForce();
}

}
