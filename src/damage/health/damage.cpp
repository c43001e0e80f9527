/*
 * Takes a hit through the stages that decide what it costs: block, shield, damage type, weak spot
 * and finally health. One Hit travels through them; its amount is changed on the way, while its
 * request keeps what was asked for. A stage can end the hit early, and the shield can send it down
 * a shorter path with reactions of its own. Screen info, events, hit reactions and death follow
 * the loss of health, so they see the final amount. The order matters, because later stages read
 * flags and critical results that earlier ones set.
 */
#include "damage/health/health.h"

#include "character/ragdoll/ragdollActivator.h"
#include "core/pooling/TVN_PoolingSystem.h"
#include "damage/applying/applyDamage.h"
#include "damage/display/damageInScreen.h"
#include "damage/reactions/damageHitReactionSystem.h"
#include "damage/shields/shieldSystem.h"
#include "game/FirebaseInitialize.h"
#include "game/GamePlayManager.h"
#include "inventory/customization/inventoryCharacterCustomizationSystem.h"
#include "ui/map/mapObjectInformation.h"

namespace Torvane {

namespace {

constexpr float criticalHit = 1;

std::string_view nameOf(Ref<SceneObject> attacker)
{
    return attacker ? std::string_view(attacker->name()) : "nobody";
}

// The pool's spawn count tells one use of a recycled projectile from the next; an unpooled
// projectile gives 0.
int flightOf(Ref<SceneObject> projectile)
{
    const auto member = projectile->getComponent<TVN_PoolingSystem::PoolMember>();
    return member ? member->timesSpawned : 0;
}

// Positive values keep amount - amount / resistance: 10 becomes 5 at 2, 7.5 at 4, and 0 at 1 or
// less. Negative values add damage: 10 becomes 30 at -1. Zero is handled apart, which also avoids
// a division by it.
float afterResistance(float amount, float resistance)
{
    if (resistance > 0) return std::max(amount - amount / resistance, 0.0f);
    if (resistance < 0) return amount + (1 - resistance) * amount;
    return amount;
}

void reportLevelFailed()
{
    if (!GamePlayManager::Instance) return;

    // levelno counts from 0 and the reports from 1, so levelno 0 is sent as level 1.
    const std::string level = toText(GamePlayManager::Instance->levelno + 1);
    // Firebase may be absent without holding back the other reports. Its event name has an
    // underscore before the number and the custom event below has none, so the two do not match as
    // text.
    if (FirebaseInitialize::Instance) FirebaseInitialize::Instance->SetEvent("level_failed_" + level);
    Services::progressAnalytics().customEvent("level_failed" + level);
    Services::progressAnalytics().progressionEvent(Progression::failed, "levelfailed", level);
}

}

// Runs the stages in order and stops at the first that refuses the hit. Listeners and reactions
// called on the way may deal damage themselves, so this can be entered again before it returns.
void health::setDamage(const damageInfo& damage)
{
    Hit hit{damage, damage.damageAmount};
    if (!acceptsHit(damage) || !passesBlock(hit)) return;

    // Set once the hit is accepted, because the stages below use it to skip reactions, health
    // events and the death sequence on a body that is already dead.
    receivingDamageAfterDeath = dead && receiveDamageEvenDead;
    // Comes after the block, so a projectile that was stopped completely is not recorded as having
    // hit.
    if (!isFirstHitOfProjectile(damage)) return;
    if (driving && !drivingRemotely && !ignoreIfCharacterDrivingOnDamageReceiver) return;

    const bool reachesHealth = passesShield(hit);
    // Cleared for both branches, because noteHit shows it and a shield hit never reaches the roll
    // that would set it.
    currentCriticalDamageProbability = 0;
    if (reachesHealth) {
        // A refusal here ends everything: no health is lost, no reaction plays and a sedated
        // character sleeps on.
        if (!passesDamageType(hit)) return;
        if (showDamageReceivedDebugInfo)
            Log::info("{} receives {} of initial damage by {}", name(), hit.amount, nameOf(damage.attacker));

        applyWeakSpot(hit);
        loseHealth(hit);
        if (!receivingDamageAfterDeath) reactToHealthHit(hit);
        // Has to follow the reaction, where death is decided, or a spot that reports only on death
        // would miss the killing hit.
        fireWeakSpotEvent(hit);
    } else if (!receivingDamageAfterDeath) {
        reactToShieldHit(hit);
    }

    // Reached by shield hits too, so a blow that costs no health can still wake the character.
    if (!receivingDamageAfterDeath) wakeIfSedated();
}

bool health::acceptsHit(const damageInfo& damage)
{
    const bool vulnerable = (!invincible || receivingDamageOverTimeActive) && (!dead || receiveDamageEvenDead);
    // A hit of 0 still counts if it carries a damage type, since the type may heal or fire events;
    // 0 with type -1 is refused.
    if (vulnerable && (damage.damageAmount > 0 || damage.damageTypeID != -1)) return true;

    // A refused hit is a dodge only if it comes during temporary invincibility and soon enough
    // after the check was switched on. The events do not change the answer, which stays false.
    const bool dodged = !dead && invincible && temporalInvincibilityActive &&
                        checkEventsOnTemporalInvincibilityActive &&
                        Time::now() < lastTimeCheckEventsOnTemporalInvincibilityActive +
                                          maxDelayBetweenDamageReceivedAndInvincibilityStateActive;
    if (dodged && useEventOnDamageReceivedWithTemporalInvincibility) {
        eventOnDamageReceivedWithTemporalInvincibility();
        if (sendAttackerOnEventDamageReceivedWithTemporalInvincibility)
            eventToSendAttackerOnDamageReceivedWithTemporalInvincibility(damage.attacker);
    }
    return false;
}

// Lowers the amount by the protection and returns false only when nothing is left. A protection of
// 0.25 turns 40 into 30; 1 or more stops the hit. damageBlocked then means a partial block only,
// with damageCompletelyBlocked for the full one, and the damage type stage relies on that meaning.
bool health::passesBlock(Hit& hit)
{
    const damageInfo& damage = hit.request;
    damageBlocked = false;
    damageCompletelyBlocked = false;
    if (!blockDamageActive) return true;

    if (!damage.damageCanBeBlocked) {
        // The reaction system is told of the attempt, and the hit then goes on at its full amount.
        if (mainDamageHitReactionSystem)
            mainDamageHitReactionSystem->checkDamageReceivedUnblockable(hit.amount, damage.damagePos, damage.attacker);
        return true;
    }

    // Without an angle limit the guard covers all sides. A hit from outside the limit keeps its
    // amount, but the reaction system still hears of it.
    const bool guarded = !useMaxBlockRangeAngle || isWithinBlockAngle(damage);
    const bool stopped = guarded && blockDamageProtectionAmount >= 1;
    damageBlocked = guarded && !stopped;
    if (guarded) hit.amount = stopped ? 0 : hit.amount * (1 - blockDamageProtectionAmount);

    if (useDamageHitReaction)
        mainDamageHitReactionSystem->checkDamageBlocked(hit.amount, damage.damageAmount, damage.damagePos,
                                                        damageBlocked, damage.attacker);
    damageCompletelyBlocked = stopped;
    return !stopped;
}

bool health::isWithinBlockAngle(const damageInfo& damage) const
{
    constexpr float closeBlowDistance = 2.5f;
    constexpr float closeBlowShift = 1.2f;

    const Transform& body = *transform();
    // With no attacker, the source is taken to be one unit in front of the body.
    const Vec3 source = damage.attacker ? damage.attacker->transform()->position() : body.position() + body.forward();

    // A close blow can land anywhere on the body, so it is drawn back towards its source to tell its side.
    Vec3 point = damage.damagePos;
    // A blow landing 0.3 behind the centre, from an attacker 2 in front, is 2.3 away from its
    // source; the shift of 1.2 puts it 0.9 in front, so it can be blocked.
    if (Vec3::distance(point, source) < closeBlowDistance) point += (source - point).normalized() * closeBlowShift;

    const float angle = Vec3::signedAngle(body.forward(), (point - body.position()).normalized(), body.up());
    // The setting is the full width of the arc, so 90 covers less than 45 degrees to either side.
    return Math::abs(angle) < maxBlockRangeAngle / 2;
}

// Lets one flight of a projectile hurt this character once, even if it touches several of its
// colliders. Constant damage and hits without a projectile are not recorded and always count as
// first.
bool health::isFirstHitOfProjectile(const damageInfo& damage)
{
    bool first = true;
    if (!damage.damageConstant && damage.projectile) {
        first = damageFromAttackersReceivedList.addOnce({damage.projectile, flightOf(damage.projectile)});
        if (first) damageFromAttackersReceived = true;
    }
    // Entries whose projectile is gone are dropped at each call, whatever kind of hit it is, which
    // keeps the list from growing.
    damageFromAttackersReceivedList.removeIf([](const receivedProjectile& received) { return !received.projectile; });
    if (damageFromAttackersReceivedList.empty()) damageFromAttackersReceived = false;
    return first;
}

bool health::passesShield(Hit& hit)
{
    if (hit.request.ignoreShield || !useShield) return true;

    // Read before receiveDamage lowers it, as the overflow is worked out from this value.
    const float shieldBefore = mainShieldSystem->shieldAmount;
    // False means that the shield did not take the hit, so all of it goes on to health.
    if (!mainShieldSystem->receiveDamage(hit.amount, hit.request.attacker)) return true;
    if (mainShieldSystem->shieldAmount > 0) return false;

    if (showDamageReceivedDebugInfo)
        Log::info("the damage received has been higher {} than the remaining shield amount {}", hit.amount,
                  shieldBefore);
    // Only what the shield could not hold goes on: 50 against a shield of 30 leaves 20 for health.
    hit.amount -= shieldBefore;
    return true;
}

bool health::passesDamageType(Hit& hit)
{
    if (!useDamageTypeCheck) return true;

    const int typeID = hit.request.damageTypeID;
    // IDs below 1 match no entry, even if the list holds one with such an ID.
    const auto type =
        damageTypeInfoList.find([&](const auto& entry) { return typeID >= 1 && entry->damageTypeID == typeID; });
    // A hit of unknown type does normal damage, unless this character is set to accept listed
    // types only.
    if (!type) return !checkOnlyDamageTypesOnDamageReceived;
    if (!type->damageTypeEnabled) return true;

    // damageBlocked can only mean a partial block here, since a full one ended the hit earlier.
    const bool applies = !type->avoidDamageTypeIfBlockDamageActive || !damageBlocked;
    if (showDamageReceivedDebugInfo) Log::info("{} {}", type->Name, toText(applies));
    return !applies || applyDamageType(hit, *type);
}

bool health::applyDamageType(Hit& hit, const damageTypeInfo& type)
{
    // Resistance comes first, so the healing below is worked out from the reduced amount.
    hit.amount = afterResistance(hit.amount, type.damageTypeResistance);
    hit.causesReaction = !type.disableDamageReactionOnDamageType;
    if (type.useEventOnDamageType) type.eventOnDamageType();
    if (!type.obtainHealthOnDamageType) return true;

    // getHealth adds health: an amount of 10 with a multiplier of 0.5 restores 5.
    getHealth(type.healthMultiplierOnDamageType * hit.amount);
    if (type.useEventOnObtainHealthOnDamageType) type.eventOnObtainHealthOnDamageType();
    hit.amount = 0;
    // If the check is not stopped, the hit goes on with an amount of 0, so reactions and events
    // can still follow the healing.
    return !type.stopDamageCheckIfHealthObtained;
}

void health::applyWeakSpot(Hit& hit)
{
    // Clears the last hit's spot first, so a hit that finds none does not inherit its effect.
    currentWeakSpot = spotOfNoEffect;
    if (!advancedSettings.useWeakSpots || !hit.request.searchClosestWeakSpot || advancedSettings.weakSpots.empty())
        return;

    lastWeakSpotIndex = getClosesWeakSpotIndex(hit.request.damagePos);
    // Kept in the hit before the early return below, so that fireWeakSpotEvent still knows the
    // spot of a hit that needed no help.
    hit.spot = advancedSettings.weakSpots[lastWeakSpotIndex];
    weakSpot& spot = *hit.spot;
    if (showDamageReceivedDebugInfo)
        Log::info("{} weak spot detected with a damage multiplier of {}", spot.name, spot.damageMultiplier);

    // A hit that kills as it is needs no help.
    if (hit.amount >= healthAmount && !receivingDamageAfterDeath) return;
    currentWeakSpot = hit.spot;

    if (spot.killedWithOneShoot) {
        // The minimum has to be exceeded: with 20, a hit of 20 stays at 20 and gets no multiplier
        // either. Past it, the amount is raised to all the health that remains.
        if (!spot.needMinValueToBeKilled || hit.amount > spot.minValueToBeKilled) hit.amount = healthAmount;
    } else if (!advancedSettings.notHuman) {
        hit.amount *= spot.damageMultiplier;
    }

    // The roll has to come before the pool, which can be emptied by a critical hit. The critical
    // bonus comes after, so the pool is charged without it.
    if (spot.useCriticalDamageSpot) rollForCriticalHit(spot);
    spendSpotPool(hit, spot);
    if (currentCriticalDamageProbability == criticalHit) {
        if (spot.killTargetOnCritical)
            hit.amount = healthAmount;
        else if (spot.damageMultiplierOnCritical > 0)
            hit.amount *= spot.damageMultiplierOnCritical;
    }

    // Measured before the general multiplier and the limit to remaining health, so armour can wear
    // by more than the health lost. It is passed as a negative number to take durability away.
    const float wear = hit.amount * spot.damageMultiplierOnArmorClothPiece;
    if (sendInfoToCharacterCustomizationOnDamageEnabled && spot.sendValueToArmorClothSystemOnDamage && wear != 0 &&
        mainInventoryCharacterCustomizationSystem)
        mainInventoryCharacterCustomizationSystem->addOrRemoveDurabilityAmountToObjectByCategoryName(
            spot.armorClothCategoryName, -wear, false);
}

void health::rollForCriticalHit(const weakSpot& spot)
{
    const auto roll = static_cast<float>(Random::range(0, 101));
    if (showDamageReceivedDebugInfo) Log::info(toText(roll));

    const Vec2 range = spot.criticalDamageProbability;
    // Both ends are left out: with a range of 20 to 40, a roll of 20 is not critical but 21 is.
    currentCriticalDamageProbability = roll > range.x && roll < range.y ? criticalHit : roll;
}

void health::spendSpotPool(Hit& hit, weakSpot& spot)
{
    // The empty flag makes the pool's event a single one; later hits on the spot return here.
    if (!advancedSettings.useHealthAmountOnSpotEnabled || !spot.useHealthAmountOnSpot || spot.healthAmountOnSpotEmpty)
        return;

    // A pool of 30 hit for 20 and then for 15 goes to 10 and then to -5, and the second hit fires
    // the event.
    spot.healhtAmountOnSpot -= hit.amount;
    if (currentCriticalDamageProbability == criticalHit && spot.removeAllHealthAmountOnSpotOnCritical)
        spot.healhtAmountOnSpot = 0;
    if (spot.healhtAmountOnSpot > 0) return;

    spot.eventOnEmtpyHealthAmountOnSpot();
    spot.healthAmountOnSpotEmpty = true;
    if (spot.killCharacterOnEmtpyHealthAmountOnSpot) hit.amount = healthAmount;
}

void health::loseHealth(Hit& hit)
{
    if (generalDamageMultiplerEnabled && generalDamageMultiplerActive && generalDamageMultiplier != 1) {
        if (showDamageReceivedDebugInfo)
            Log::info("{} receives {} but damage multiplier is {} ,so final damage is {}", name(), hit.amount,
                      generalDamageMultiplier, hit.amount * generalDamageMultiplier);
        hit.amount *= generalDamageMultiplier;
    }

    // Limited to what is left, so health cannot fall below zero and listeners are told the real
    // loss: 50 against 30 counts as 30.
    hit.amount = std::min(hit.amount, healthAmount);
    if (showDamageReceivedDebugInfo)
        Log::info("{} receives {} of final damage by {}", name(), hit.amount, nameOf(hit.request.attacker));

    healthAmount -= hit.amount;
    // Kept equal to the health just lowered, so a later reading does not start from the old value.
    auxHealthAmount = healthAmount;
    updateSlider(healthAmount);
    if (!receivingDamageAfterDeath) checkEventOnHealthValueList(true);
}

void health::noteHit(const Hit& hit)
{
    if (hit.amount > 0 && damageInScreeLocated && !hit.request.ignoreDamageInScreen)
        damageInScreenManager->showScreenInfo(hit.amount, true, hit.request.fromDirection, healthAmount,
                                              currentCriticalDamageProbability);
    // Stamped even when the amount is 0 or nothing is shown on screen.
    lastDamageTime = Time::now();
}

void health::reactToShieldHit(const Hit& hit)
{
    const damageInfo& damage = hit.request;
    noteHit(hit);
    if (useEventOnDamageShield) {
        eventOnDamageShield();
        // The attacker's event depends on the plain one: with useEventOnDamageShield off, neither
        // fires.
        if (useEventOnDamageShieldWithAttacker) eventOnDamageShieldWithAttacker(damage.attacker);
    }

    if (!useDamageHitReaction || blockDamageActive) return;
    // An ID of 0 or more picks a reaction, -1 leaves the choice to the reaction system, and
    // anything lower plays none. The temporary check is given the damage as asked for, not what is
    // left of it.
    if (damage.damageReactionID >= 0)
        mainDamageHitReactionSystem->activateDamageReactionByID(hit.amount, damage.damagePos, damage.attacker,
                                                                damage.damageReactionID);
    else if (damage.damageReactionID == -1 && damage.canActivateReactionSystemTemporally)
        mainDamageHitReactionSystem->checkDamageStateTemporally(damage.damageAmount, true);
}

void health::reactToHealthHit(const Hit& hit)
{
    const damageInfo& damage = hit.request;
    noteHit(hit);
    if (useEventOnDamageEnabled) eventOnDamage();
    if (useEventOnDamageWithAttacker) eventOnDamageWithAttacker(damage.attacker);
    if (useEventOnDamageWithAmount) eventOnDamageWithAmount(hit.amount);

    if (damageEffect) {
        // Placed before it plays, so the effect starts at the point of impact, facing along the
        // hit's direction.
        damageEffect->transform()->setPose(damage.damagePos, Quat::lookRotation(damage.fromDirection, Vec3::up));
        damageEffect->play();
    }

    // A listener above may have dealt the killing blow itself.
    if (dead) return;
    if (healthAmount <= 0)
        die(damage);
    else
        survive(hit);
}

void health::survive(const Hit& hit)
{
    if (advancedSettings.haveRagdoll && advancedSettings.activateRagdollOnDamageReceived &&
        hit.amount >= advancedSettings.minDamageToEnableRagdoll)
        advancedSettings.ragdollEvent();

    if (useExtraDamageFunctions)
        for (const auto& entry : extraDamageFunctionList)
            if (entry->damageRecived >= hit.amount) entry->damageFunctionCall();

    // While a block is active the hit reaction is held back, and the event below gets the amount
    // that came through.
    if (hit.causesReaction && useDamageHitReaction && !blockDamageActive) playHitReaction(hit);
    if (blockDamageActive && useEventsOnDamageBlocked) eventOnDamageBlocked(hit.amount);
}

void health::playHitReaction(const Hit& hit)
{
    const damageInfo& damage = hit.request;
    damageHitReactionSystem& reactions = *mainDamageHitReactionSystem;
    if (damage.damageReactionID >= 0) {
        reactions.activateDamageReactionByID(hit.amount, damage.damagePos, damage.attacker, damage.damageReactionID);
    } else if (damage.damageReactionID == -1 && damage.canActivateReactionSystemTemporally) {
        reactions.checkDamageReceivedTemporally(hit.amount, damage.damagePos, damage.attacker);
        reactions.checkDamageStateTemporally(damage.damageAmount, false);
    } else if (damage.damageReactionID == -1) {
        reactions.checkDamageReceived(hit.amount, damage.damagePos, damage.attacker);
    }
}

void health::fireWeakSpotEvent(const Hit& hit)
{
    if (hit.spot) {
        // Set again, because a hit that was lethal by itself left applyWeakSpot before choosing
        // the current spot.
        currentWeakSpot = hit.spot;
        if (hit.spot->sendFunctionWhenDamage || (hit.spot->sendFunctionWhenDie && dead)) {
            if (showDamageReceivedDebugInfo) Log::info("call event on weak spot {}", hit.spot->name);
            hit.spot->damageFunction();
        }
    }
    lastWeakSpotIndex = -1;
}

void health::wakeIfSedated()
{
    // A sleeper wakes either by its own setting or because this sedation was meant to last until
    // damage.
    if (sedateActive && (awakeOnDamageIfSedated || sedateUntilReceiveDamageState) && ragdollManager)
        ragdollManager->stopSedateStateCoroutine();
}

void health::die(const damageInfo& damage)
{
    healthAmount = 0;
    // The attacker's event runs while dead is still false; deadFuncionCall below runs after it is
    // set.
    if (useEventWithAttackerOnDeath) eventWithAttackerOnDeath(damage.attacker);
    removeHealthSlider();

    dead = true;
    // The shield keeps a dead flag of its own, which has to follow this one.
    if (useShield) mainShieldSystem->dead = true;
    lastTimeDead = Time::now();
    deadFuncionCall();

    if (usableRagdoll()) {
        // The ragdoll gets the reversed hit direction before die is called on it, so it is already
        // there when the body falls.
        ragdollManager->damageDirection = -damage.fromDirection;
        ragdollManager->die(damage.damagePos);
    }

    if (hasTag("Player"))
        reportLevelFailed();
    else if (const auto marker = getComponent<mapObjectInformation>())
        marker->removeMapObject();

    if (useExtraDeadFunctions) callExtraDeadFunctions();
    if (scorchMarkTemplate) leaveScorchMark();
    // Death can come during invincibility, as damage over time passes through it, so both states
    // are ended here.
    if (invincible) {
        invincible = false;
        temporalInvincibilityActive = false;
        checkEventsOnTemporalInvincibilityActive = false;
        stopDamageOverTime();
    }
    applyDamage::checkIfPlayerIsLookingAtDeadTarget(transform(), placeToShoot);
}

void health::leaveScorchMark()
{
    constexpr float reach = 200;
    constexpr float lift = 0.03f;

    scorchMarkTemplate->setActive(true);
    // Detached so that the mark stays where it is put and does not follow the body.
    scorchMarkTemplate->transform()->setParent(nullptr);

    RaycastHit ground;
    // Searches along the body's own down direction, not the world's. The small lift keeps the mark
    // from lying in the same plane as the ground; if nothing is hit, it stays where it was.
    if (Physics::raycast(transform()->position(), -transform()->up(), ground, reach, settings.layer))
        scorchMarkTemplate->transform()->setPosition(ground.point + ground.normal * lift);
}

Routine health::fireExtraDeadFunctionsAfterDelay()
{
    co_await Wait::seconds(delayInExtraDeadFunctions);
    extraDeadFunctionCall();
}

}
