/*
 * Gives or takes health, fuel or energy in timed steps for one target inside a trigger. Entry
 * stores the target through changeTriggerState, onUpdate passes it to give and take, and an exit
 * or a false result from either clears it. The three kinds share valueToAdd and the single
 * lastTime clock, which entry sets and takeStep moves on.
 */
#include "damage/sources/damageOrHealTrigger.h"

#include "ai/navigation/AINavMesh.h"
#include "character/controller/playerController.h"
#include "damage/applying/applyDamage.h"
#include "vehicles/manager/vehicleHUDManager.h"

namespace Torvane {

void damageOrHealTrigger::onTriggerEnter(Ref<Collider> other)
{
    const Ref<SceneObject> candidate = other->object();
    if (isAffectedPlayer(candidate)) {
        // The player is remembered even when driving, but is then not made the target.
        player = candidate;
        const auto controller = player->getComponent<playerController>();
        if (controller && controller->driving) return;
    } else if (!isAffectedOther(candidate)) {
        return;
    }
    // Starting the clock at entry makes the first step wait a full rate. A later entry replaces
    // the target, as only one is held.
    changeTriggerState(true, candidate, Time::now());
}

void damageOrHealTrigger::onTriggerExit(Ref<Collider> other)
{
    if (isAffectedPlayer(other->object()) || isAffectedOther(other->object())) changeTriggerState(false, nullptr, 0);
}

void damageOrHealTrigger::onUpdate()
{
    const Ref<SceneObject> target = objectWithHealth;
    if (!objectInside || !target) return;
    // False means the target is full, empty or dead, and something has to enter again before more
    // is done. If give says so, take is not run.
    if ((addAmountEnabled && !give(target)) || (removeAmountEnabled && !take(target)))
        changeTriggerState(false, nullptr, 0);
}

void damageOrHealTrigger::changeTriggerState(bool inside, Ref<SceneObject> obj, float time)
{
    objectInside = inside;
    objectWithHealth = obj;
    lastTime = time;
}

bool damageOrHealTrigger::isInTagToAffectList(Ref<SceneObject> objectToCheck) const
{
    return tagToAffectList.contains(objectToCheck->tag());
}

// Needs a listed tag as well as the component of an enabled kind, so a tagged crate with neither
// component is ignored.
bool damageOrHealTrigger::isAffectedOther(Ref<SceneObject> candidate) const
{
    if (!isInTagToAffectList(candidate)) return false;
    return (useWithVehicles && candidate->getComponent<vehicleHUDManager>()) ||
           (useWithCharacters && candidate->getComponent<AINavMesh>());
}

bool damageOrHealTrigger::takeStep(bool enabled, float rate)
{
    // With a last step at 10 and a rate of 2, a call at 12 is refused and one at 12.01 accepted.
    // The clock then moves to 12.01, so lateness is not made up. A disabled kind leaves the clock
    // alone.
    if (!enabled || Time::now() <= lastTime + rate) return false;
    lastTime = Time::now();
    return true;
}

bool damageOrHealTrigger::give(Ref<SceneObject> target)
{
    if (takeStep(canHeal, healRate)) {
        if (applyDamage::checkIfMaxHealth(target)) return false;
        valueToAdd = applyValueAtOnce ? applyDamage::getMaxHealthAmount(target) : healtAmount;
        applyDamage::setHeal(valueToAdd, target);
    }
    if (takeStep(canRefillFuel, fuelRate)) {
        if (applyDamage::checkIfMaxFuel(target)) return false;
        valueToAdd = applyValueAtOnce ? applyDamage::getMaxFuelAmount(target) : fuelAmount;
        applyDamage::setFuel(valueToAdd, target);
    }
    if (takeStep(canRefillEnergy, energyRate)) {
        if (applyDamage::checkIfMaxEnergy(target)) return false;
        valueToAdd = applyValueAtOnce ? applyDamage::getMaxEnergyAmount(target) : energyAmount;
        applyDamage::setEnergy(valueToAdd, target);
    }
    return true;
}

bool damageOrHealTrigger::take(Ref<SceneObject> target)
{
    if (takeStep(canHeal, healRate)) {
        valueToAdd = applyValueAtOnce ? applyDamage::getCurrentHealthAmount(target) : healtAmount;
        hurt(target);
        // Death is checked after the hit, so the target is let go in the step that kills it. Fuel
        // and energy are checked before removal, so a tank emptied by one step is let go at the
        // next due one.
        if (applyDamage::checkIfDead(target)) return false;
    }
    if (takeStep(canRefillFuel, fuelRate)) {
        if (applyDamage::getCurrentFuelAmount(target) <= 0) return false;
        valueToAdd = applyValueAtOnce ? applyDamage::getMaxFuelAmount(target) : fuelAmount;
        applyDamage::removeFuel(valueToAdd, target);
    }
    if (takeStep(canRefillEnergy, energyRate)) {
        if (applyDamage::getCurrentEnergyAmount(target) <= 0) return false;
        valueToAdd = applyValueAtOnce ? applyDamage::getMaxEnergyAmount(target) : energyAmount;
        applyDamage::removeEnergy(valueToAdd, target);
    }
    return true;
}

// Reads the amount from valueToAdd, which take must set first. The hit point lies one up vector
// above the target's origin.
void damageOrHealTrigger::hurt(Ref<SceneObject> target)
{
    applyDamage::checkHealth({
        .projectile = object(),
        .objectToDamage = target,
        .damageAmount = valueToAdd,
        .position = target->transform()->position() + target->transform()->up(),
        .projectileOwner = object(),
        .damageConstant = true,
        .searchClosestWeakSpot = true,
        .ignoreShield = ignoreShield,
        .damageCanBeBlocked = damageCanBeBlocked,
        .canActivateReactionSystemTemporally = canActivateReactionSystemTemporally,
        .damageReactionID = damageReactionID,
        .damageTypeID = damageTypeID,
    });
}

}
