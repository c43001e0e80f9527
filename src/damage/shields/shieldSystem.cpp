/*
 * Keeps a pool of shield points that takes hits ahead of the health and refills after a pause
 * without damage. Hits lower shieldAmount in receiveDamage and gains raise it in getShield; both
 * then pass through updateShieldSlider to the slider, the floating bar and the stat.
 * updateSliderState, despite its name, runs the regeneration. startShieldComponents has to come
 * first, since it settles the maximum and the hasShieldSlider flag that gates the display.
 */
#include "damage/shields/shieldSystem.h"

#include "damage/display/healthBarManagementSystem.h"
#include "damage/health/health.h"
#include "save/stats/playerStatsSystem.h"

namespace Torvane {

void shieldSystem::startShieldComponents()
{
    if (!healthBarManager) healthBarManager = healthBarManagementSystem::findOrCreate(mainManagerName, false);
    // Runs before the slider is set up and before getShield can cap gains at the maximum: with 100
    // points and a maximum of 0, the maximum becomes 100.
    if (maxShieldAmount == 0) maxShieldAmount = shieldAmount;
    auxShieldAmount = shieldAmount;

    if (shieldSlider) {
        shieldSlider->setMaxValue(maxShieldAmount);
        shieldSlider->setValue(shieldAmount);
        if (shieldSliderText) shieldSliderText->setText(toText(maxShieldAmount));
        checkSetSliderParent(false);
    }
    if (shieldSlider || useHealthBarManager) hasShieldSlider = true;
    hasPlayerStatsManager = playerStatsManager != nullptr;

    eventOnStartShield();
    // Taken after the start event, so a listener that switches the shield changes what
    // setOriginalUseShieldState goes back to.
    originalUseShield = useShield;
}

void shieldSystem::setUseShieldState(bool state)
{
    useShield = state;
    if (showShieldBarPanelEnabled && shieldPanel) shieldPanel->setActive(state);
}

void shieldSystem::checkEventsForShieldState()
{
    if (!useShield)
        eventToCheckIfShieldIsNotActive();
    else if (shieldAmount > 0)
        eventToCheckIfShieldIsActive();
    else
        eventToCheckIfShieldIsDestroyed();
}

// True means the shield took the hit, even one larger than what was left: with 30 points and a hit
// of 50, 30 are lost and the other 20 are not reported to the caller.
bool shieldSystem::receiveDamage(float damageAmount, Ref<SceneObject> attacker)
{
    if (!useShield || shieldAmount <= 0) return false;

    shieldAmount -= std::min(shieldAmount, damageAmount);
    auxShieldAmount = shieldAmount;
    eventOnDamageShield();
    eventOnDamageShieldWithAttacker(attacker);

    if (shieldAmount <= 0) {
        shieldAmount = 0;
        eventOnShieldDestroyed();
    }
    updateShieldSlider(shieldAmount);
    lastShieldDamageTime = Time::now();
    return true;
}

void shieldSystem::updateSliderState()
{
    if (!useShield || dead || !regenerateShield || shieldAmount >= maxShieldAmount) return;
    // The wait counts from the later of the last shield and health hits: with hits at 10 and 12
    // seconds and a wait of 5, nothing comes back until after 17.
    if (Time::now() <= std::max(lastShieldDamageTime, mainHealth->lastDamageTime) + regenerateShieldTime) return;

    if (!constantShieldRegenerate) {
        getShield(regenerateShieldAmount);
        // Stamping the time as if a hit had landed spaces the steps by regenerateShieldTime; the
        // constant mode leaves it alone and so gains on each call.
        lastShieldDamageTime = Time::now();
    } else if (regenerateShieldSpeed > 0) {
        getShield(regenerateShieldSpeed * Time::delta());
    }
}

void shieldSystem::getShield(float amount)
{
    if (!dead) {
        // Read before the gain, and exact because receiveDamage leaves precisely 0 when the shield
        // breaks.
        shieldPreviouslyDestroyed = shieldAmount == 0;
        shieldAmount = std::min(shieldAmount + amount, maxShieldAmount);
        updateShieldSlider(shieldAmount);
        if (shieldPreviouslyDestroyed && shieldAmount > 0) eventOnStartRegenerateShield();
    }
    auxShieldAmount = shieldAmount;
}

// Goes round updateShieldSlider, which would also write the value to playerStatsManager.
void shieldSystem::updateShieldAmountWithoutUpdatingStatManager(int statId, float amount)
{
    shieldAmount = amount;
    updateShieldSliderInternally(amount);
    auxShieldAmount = shieldAmount;
}

void shieldSystem::updateMaxShieldAmountWithoutUpdatingStatManager(int statId, float amount)
{
    maxShieldAmount = amount;
    updateShieldSliderMaxValueInternally(amount);
}

void shieldSystem::updateShieldSlider(float value)
{
    if (!hasShieldSlider) return;

    updateShieldSliderInternally(value);
    if (shieldSlider) checkHideSliderParent();
    if (useHealthBarManager && healthBarManager) healthBarManager->setShieldSliderAmount(mainHealth->currentID, value);
    if (hasPlayerStatsManager) playerStatsManager->updateStatValue(shieldStatName, shieldAmount);
}

void shieldSystem::updateShieldSliderInternally(float value)
{
    if (!hasShieldSlider || !shieldSlider) return;
    shieldSlider->setValue(value);
    if (shieldSliderText) shieldSliderText->setText(toText(Math::roundToInt(value)));
}

void shieldSystem::updateShieldSliderMaxValue(float newMaxValue)
{
    if (!hasShieldSlider) return;

    updateShieldSliderMaxValueInternally(newMaxValue);
    if (useHealthBarManager && healthBarManager)
        healthBarManager->updateShieldSliderMaxValue(mainHealth->currentID, newMaxValue);
    checkHideSliderParent();
}

void shieldSystem::updateShieldSliderMaxValueInternally(float newMaxValue)
{
    if (hasShieldSlider && shieldSlider) shieldSlider->setMaxValue(newMaxValue);
}

void shieldSystem::checkSetSliderParent(bool setOnMainParent)
{
    if (!hideSliderWhenNotDamageReceived) return;
    mainSliderTransform->setParent(setOnMainParent ? mainSliderParent : hiddenSliderParent);
    mainSliderTransform->resetLocalPose();
}

void shieldSystem::checkHideSliderParent()
{
    if (!hideSliderWhenNotDamageReceived) return;
    lastTimeHideSliderChecked = Time::now();
    // A new hit restarts the wait, so an earlier one cannot hide the slider too soon.
    restart(hideSliderRoutine, showSliderUntilIdle());
}

Routine shieldSystem::showSliderUntilIdle()
{
    checkSetSliderParent(true);
    co_await mainHealth->waitUntilSliderIsIdle(timeToHideSliderAfterDamage);
    checkSetSliderParent(false);
}

}
