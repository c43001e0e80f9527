/*
 * Supplies the effects of four kinds of area: damage, healing, dissolving, and forced actions or
 * reactions. The base class decides when applyEffect runs and sets valueToAdd to effectAmount
 * beforehand; the damage and heal overrides may replace that amount. Damage, heal and dissolve
 * call removeDetectedObject once a target is dead, whole or already dissolving, which keeps it out
 * of later passes until it is detected again.
 */
#include "damage/sources/areaEffects.h"

#include "character/actions/playerActionSystem.h"
#include "character/playerComponentsManager.h"
#include "core/looks/dissolveObject.h"
#include "damage/applying/applyDamage.h"
#include "damage/reactions/damageHitReactionSystem.h"

namespace Torvane {

void applyDamageOnArea::applyEffect(Ref<SceneObject> objectToAffect)
{
    if (applyValueAtOnce) valueToAdd = applyDamage::getCurrentHealthAmount(objectToAffect);
    if (valueToAdd <= 0) return;
    // The default attacker is filled in on the first hit only; should attackerObject be emptied
    // later, the hit below still names the area.
    if (!std::exchange(attackerAssigned, true) && !attackerObject) attackerObject = object();

    const Transform& victim = *objectToAffect->transform();
    applyDamage::checkHealth({
        .projectile = object(),
        .objectToDamage = objectToAffect,
        .damageAmount = valueToAdd,
        .position = victim.position() + victim.up(),
        .projectileOwner = attackerObject ? attackerObject : object(),
        .damageConstant = true,
        .searchClosestWeakSpot = true,
        .ignoreShield = ignoreShield,
        .damageCanBeBlocked = damageCanBeBlocked,
        .canActivateReactionSystemTemporally = canActivateReactionSystemTemporally,
        .damageReactionID = damageReactionID,
        .damageTypeID = damageTypeID,
    });
    if (applyDamage::checkIfDead(objectToAffect)) removeDetectedObject(objectToAffect);
}

// Both flags must be set. The doses take their amount from damageOverTimeOnExitAmount, not from
// effectAmount or valueToAdd.
void applyDamageOnArea::checkApplyEffectOnExit(Ref<SceneObject> objectToAffect)
{
    if (!applyEffectOnExit || !damageObjectOverTimeOnExit) return;
    applyDamage::setDamageTargetOverTimeState(objectToAffect, {.damageOverTimeDuration = damageOverTimeOnExitDuration,
                                                               .damageOverTimeAmount = damageOverTimeOnExitAmount,
                                                               .damageOverTimeRate = damageOverTimeOnExitRate,
                                                               .damageOverTimeToDeath = damageOverTimeOnExitUntilDeath,
                                                               .damageTypeID = damageTypeID});
}

void applyHealOnArea::applyEffect(Ref<SceneObject> objectToAffect)
{
    if (applyValueAtOnce) valueToAdd = applyDamage::getMaxHealthAmount(objectToAffect);

    // A full target is dropped instead of healed; one brought to full by this heal stays listed
    // until a later pass finds it so.
    if (applyDamage::checkIfMaxHealth(objectToAffect))
        removeDetectedObject(objectToAffect);
    else
        applyDamage::setHeal(valueToAdd, objectToAffect);
}

void applyDissolveOnArea::applyEffect(Ref<SceneObject> objectToAffect)
{
    // The component itself marks an object as already dissolving, so a second pass neither adds
    // another nor starts it again.
    if (objectToAffect->getComponent<dissolveObject>()) return removeDetectedObject(objectToAffect);

    const auto dissolve = objectToAffect->addComponent<dissolveObject>();
    dissolve->shaderToApply = shaderToApply;
    dissolve->dissolveTexture = dissolveTexture;
    dissolve->dissolveColor = dissolveColor;
    dissolve->dissolveColorAlpha = dissolveColorAlpha;
    dissolve->timeToDestroyObject = timeToDestroyObject;
    dissolve->dissolveSpeed = dissolveSpeed;
    dissolve->activateDissolve(objectToAffect);
}

void activateReactionSystem::applyEffect(Ref<SceneObject> objectToAffect)
{
    const auto registry = objectToAffect->getComponent<playerComponentsManager>();
    if (!registry) return;
    // The action does not depend on activateReaction, so an area can play one without any
    // reaction.
    if (activateCustomAction && registry->mainPlayerActionSystem)
        registry->mainPlayerActionSystem->activateCustomAction(customActionName);

    const Ref<damageHitReactionSystem> reactions = registry->mainDamageHitReactionSystem;
    if (!activateReaction || !reactions) return;

    // The former state is read before reactions are forced on and put back afterwards: a character
    // with reactions off goes off, on, off, and one with them on stays on.
    const bool wasActive = reactions->getHitReactionActiveState();
    if (checkToActivateReactionSystemTemporally) reactions->setHitReactionActiveState(true);

    const Vec3 position = (mainReactionTransform ? mainReactionTransform : transform())->position();
    const Ref<SceneObject> attacker = objectBlocked ? objectBlocked : object();
    if (useCustomDamageReactionID)
        reactions->activateDamageReactionByID(damageToSendOnReaction, position, attacker, damageReactionID);
    else
        reactions->checkReactionToTriggerExternally(damageToSendOnReaction, position, attacker);

    if (checkToActivateReactionSystemTemporally) reactions->setHitReactionActiveState(wasActive);
}

}
