/*
 * Changes health outside the path of a hit, along with its maximum, its regeneration and its
 * threshold events. Healing ends in `healTo`, which caps the new total, shows it, runs the healing
 * events and brings `auxHealthAmount` back in line; a loss that would empty the health goes to
 * `killByButton` instead. The methods that change the maximum leave the health alone until
 * `checkLastIncreaseMaxHealthAmount` fits it to the new one.
 */
#include "damage/health/health.h"

#include "damage/display/damageInScreen.h"
#include "save/stats/playerStatsSystem.h"

namespace Torvane {

void health::getHealth(float amount)
{
    if (damageInScreeLocated) damageInScreenManager->showScreenInfo(amount, false, Vec3::zero, healthAmount, 0);
    addHealth(amount);
}

void health::addHealth(float amount)
{
    // A negative amount that leaves nothing is a killing blow: it goes the way of damage, so that death runs its whole
    // course (or is refused, as damage is, while invincible), and health never stays at or below 0 in the living.
    if (!dead && amount < 0 && healthAmount + amount <= 0) return killByButton();
    healTo(healthAmount + amount, &health::updateSlider);
}

// `amount` is the new total, not an increase. `show` picks the display: `updateSlider` also writes
// the stat, while `updateSliderInternally` does not and serves calls that come from the stats.
void health::healTo(float amount, void (health::*show)(float))
{
    if (!dead) {
        healthAmount = std::min(amount, maxHealthAmount);
        (this->*show)(healthAmount);
        checkEventOnHealthValueList(false);
    }
    auxHealthAmount = healthAmount;
}

void health::clampHealthAmountToMaxHealth()
{
    healthAmount = Math::clamp(healthAmount, 0.0f, maxHealthAmount);
    auxHealthAmount = healthAmount;
    updateSlider(healthAmount);
}

void health::checkLastIncreaseMaxHealthAmount()
{
    // After a rise from 100 to 120 the health is filled to 120; after a drop from 100 to 80, a
    // health of 90 becomes 80 and one of 50 stays.
    if (lastIncreaseMaxHealthAmount > 0)
        setHealthAmountOnMaxValue();
    else
        clampHealthAmountToMaxHealth();
}

void health::increaseMaxHealthAmount(float newAmount)
{
    lastIncreaseMaxHealthAmount = newAmount;
    maxHealthAmount += newAmount;
    updateSliderMaxValue(maxHealthAmount);
}

void health::increaseMaxHealthAmountByMultiplier(float amountMultiplier)
{
    maxHealthAmount *= amountMultiplier;
    updateSliderMaxValue(maxHealthAmount);
}

void health::updateMaxHealthAmountWithoutUpdatingStatManager(int statId, float newAmount)
{
    lastIncreaseMaxHealthAmount = newAmount;
    maxHealthAmount = newAmount;
    updateSliderMaxValue(maxHealthAmount);
}

float health::getHealthAmountToPick(float amount)
{
    const float room = getHealthAmountToLimit();
    if (room <= 0) return 0;

    const float taken = std::min(room, amount);
    if (showDamageReceivedDebugInfo) Log::info("amount to refill {}\n{}", room, taken);
    // Reserving here keeps two pickups from being promised the same room. At 70 of 100, a first
    // pickup of 20 takes 20, a second takes 10 and a third gets 0, all before `healthAmount`
    // moves.
    auxHealthAmount += taken;
    return taken;
}

void health::regenerate()
{
    if (!regenerateHealth || healthAmount >= maxHealthAmount || Time::now() <= lastDamageTime + regenerateTime) return;

    if (!constantRegenerate) {
        getHealth(regenerateAmount);
        // Restarts the wait, so that the next step comes `regenerateTime` later; the constant mode
        // leaves the time alone and heals every frame.
        lastDamageTime = Time::now();
    } else if (regenerateSpeed > 0 && Time::delta() > 0) {
        getHealth(regenerateSpeed * Time::delta());
    }
}

void health::updatePlayerStatsManagerValue()
{
    if (playerStatsManager) playerStatsManager->updateStatValue(healthStatName, healthAmount);
}

void health::updatePlayerStatesManagerMaxHealthValue()
{
    if (playerStatsManager) playerStatsManager->updateStatValue(maxHealthStatName, maxHealthAmount);
}

void health::checkEventOnHealthValueList(bool receivingDamage)
{
    if (!useEventOnHealthValueList) return;

    for (const auto& entry : eventOnHealthValueList) {
        currentEventOnHealthValue = entry;
        if (!entry->eventEnabled || entry->useEventOnDamageReceived != receivingDamage) continue;
        if (entry->callEventOnce && entry->eventActivated) continue;

        const float percentage = maxHealthAmount > 0 ? healthAmount / maxHealthAmount * 100 : 0;
        const bool below = (entry->useDamagePercentage ? percentage : healthAmount) < entry->minDamageToReceive;
        // Damage entries need the value below the threshold, healing entries at or above it. With
        // a threshold of 25 percent and a maximum of 200, damage down to 40 (20 percent) fires,
        // and healing up to 50 (25 percent) fires.
        if (below != receivingDamage) continue;

        // Set before the call, so that a listener that changes the health again cannot set off a
        // call-once entry twice.
        entry->eventActivated = true;
        entry->eventToCall();
    }
}

void health::setEventOnHealthValueEnabledState(bool state, std::string_view stateName)
{
    if (const auto entry = eventOnHealthValueList.findByName(stateName)) entry->eventEnabled = state;
}

}
