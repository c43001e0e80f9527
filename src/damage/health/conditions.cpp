/*
 * Holds the timed and special states of health: damage over time, invincibility, sedation and
 * impact damage. Damage over time and temporary invincibility each run as a routine, and starting
 * one again replaces the one before. The two are linked through receivingDamageOverTimeActive,
 * which lets damage through invincibility while it is set. Doses and impacts end up as ordinary
 * damage, while sedation is carried out by the ragdoll.
 */
#include "damage/health/health.h"

#include "character/ragdoll/ragdollActivator.h"

namespace Torvane {

void health::setDamageTargetOverTimeState(const damageOverTimeInfo& damage)
{
    stopDamageOverTime();
    restart(damageOverTimeRoutine, sufferDamageOverTime(damage));
}

void health::setDamageTargetOverTimeToDeath(float damageOverTimeAmount)
{
    // Death, not the duration of 1, ends this effect. The first dose falls due just after 0.9
    // seconds, being the delay of 0.5 plus one interval of 0.4.
    setDamageTargetOverTimeState({.damageOverTimeDelay = 0.5f,
                                  .damageOverTimeDuration = 1,
                                  .damageOverTimeAmount = damageOverTimeAmount,
                                  .damageOverTimeRate = 0.4f,
                                  .damageOverTimeToDeath = true});
}

void health::stopDamageOverTime()
{
    stopRoutine(damageOverTimeRoutine);
    // Cleared by hand, because a stopped routine never reaches its own last line; left set, it
    // would keep letting damage through invincibility.
    receivingDamageOverTimeActive = false;
}

Routine health::sufferDamageOverTime(damageOverTimeInfo damage)
{
    receivingDamageOverTimeActive = true;
    co_await Wait::seconds(damage.damageOverTimeDelay);

    // Both clocks start after the delay, so the delay does not shorten the duration, and the first
    // dose waits one full interval more.
    const float endTime = Time::now() + damage.damageOverTimeDuration;
    float lastDoseTime = Time::now();
    while (Time::now() < endTime || (damage.damageOverTimeToDeath && !dead)) {
        if (Time::now() > lastDoseTime + damage.damageOverTimeRate) {
            lastDoseTime = Time::now();
            damageInfo dose = selfInflicted(damage.damageOverTimeAmount);
            // Constant damage skips the once-per-projectile test, so repeated doses are not taken
            // for the same hit.
            dose.damageConstant = true;
            dose.damageTypeID = damage.damageTypeID;
            setDamage(dose);
        }
        co_await Wait::nextFrame();
    }
    receivingDamageOverTimeActive = false;
}

void health::setInvincibleState(bool state)
{
    invincible = state;
    // Switching off also drops the temporary state, but switching on leaves it alone, since
    // stayInvincible sets its flag just before calling here.
    if (!state) {
        temporalInvincibilityActive = false;
        checkEventsOnTemporalInvincibilityActive = false;
    }
    checkEventsOnInvicibleStateChange(state);
}

void health::checkEventsOnInvicibleStateChange(bool state)
{
    // Fires at each call, even if the state was already the same.
    if (useEventsOnInvincibleStateChange) (state ? eventOnInvicibleOn : eventOnInvicibleOff)();
}

void health::setInvincibleStateDuration(float invincibleDuration)
{
    // Doses pass through invincibility, so they have to be stopped for the character to be
    // unharmed during this time.
    stopDamageOverTime();
    setInvincibleStateDurationWithoutDisableDamageOverTime(invincibleDuration);
}

void health::setInvincibleStateDurationWithoutDisableDamageOverTime(float invincibleDuration)
{
    restart(invincibilityRoutine, stayInvincible(invincibleDuration));
}

Routine health::stayInvincible(float duration)
{
    temporalInvincibilityActive = true;
    setInvincibleState(true);

    co_await Wait::seconds(duration);

    // Cleared here as well, because setInvincibleState leaves both flags set when the original
    // value to restore is true.
    temporalInvincibilityActive = false;
    checkEventsOnTemporalInvincibilityActive = false;
    setInvincibleState(originalInvincibleValue);
}

void health::setCheckEventsOnTemporalInvincibilityActiveState(bool state)
{
    checkEventsOnTemporalInvincibilityActive = state;
    // The time stamp opens the short window in which acceptsHit reports a refused hit as a dodge.
    if (state) lastTimeCheckEventsOnTemporalInvincibilityActive = Time::now();
}

void health::sedateCharacter(const sedationInfo& sedation)
{
    if (!usableRagdoll() || !canBeSedated) return;

    float delay = sedation.sedateDelay;
    if (sedation.useWeakSpotToReduceDelay && !advancedSettings.weakSpots.empty()) {
        const weakSpot& spot = *advancedSettings.weakSpots[getClosesWeakSpotIndex(sedation.position)];
        // The struck spot's multiplier is taken off the delay: 3 with a multiplier of 2 leaves 1,
        // and with 5 it leaves 0 rather than a negative wait.
        delay = std::max(delay - spot.damageMultiplier, 0.0f);
    }

    sedateUntilReceiveDamageState = sedation.sedateUntilReceiveDamage;
    currentSedateDuration = sedation.sedateUntilReceiveDamage ? 0 : sedation.sedateDuration;
    ragdollManager->sedateCharacter(delay, sedation.sedateUntilReceiveDamage, sedation.sedateDuration);
}

void health::sedateCharacter(float sedateDuration)
{
    sedateCharacter({.position = transform()->position(), .sedateDuration = sedateDuration});
}

void health::sedateCharacterUntilReceiveDamage(float sedateDuration)
{
    sedateCharacter(
        {.position = transform()->position(), .sedateUntilReceiveDamage = true, .sedateDuration = sedateDuration});
}

void health::setSedateState(bool state)
{
    sedateActive = state;
    // The flag follows the ragdoll even after death, but the events are kept for the living.
    if (!dead && useEventOnSedate) (state ? sedateStartEvent : sedateEndEvent)();
}

void health::setImpactReceivedInfo(Vec3 impactVelocity)
{
    // Only an impact that did damage restarts this wait, so light bumps do not shield the
    // character from a hard one.
    if (!receiveDamageFromCollisionsEnabled || Time::now() <= lastTimeDamageOnImpact + minTimeToReceiveDamageOnImpact)
        return;

    const float speed = impactVelocity.length();
    if (speed <= minVelocityToReceiveDamageOnImpact) return;

    // The whole speed counts, not just the part above the minimum: with a minimum of 10 and a
    // multiplier of 2, a speed of 12 does 24.
    takeConstantDamage(speed * receiveDamageOnImpactMultiplier);
    lastTimeDamageOnImpact = Time::now();
}

void health::setRagdollImpactReceivedInfo(Vec3 impactVelocity, Ref<Collider> impactCollider)
{
    if (usableRagdoll()) ragdollManager->setImpactReceivedInfo(impactVelocity, impactCollider);
}

}
