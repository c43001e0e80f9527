/*
 * Shows a health component's value in up to two places: a slider of its own, and a bar that a
 * shared manager keeps under currentID. The two setup methods record which of them exist, and
 * later updates go to each one that was set up. The own slider can also rest under a hidden
 * parent, from which a value or maximum update brings it out for a while.
 */
#include "damage/health/health.h"

#include "damage/display/healthBarManagementSystem.h"

namespace Torvane {

void health::setUpOwnSlider()
{
    if (!healthSlider) return;

    // Falling back to the linear slider here lets later updates use circleHealthSlider without a
    // null check.
    if (!circleHealthSlider) useCircleHealthSlider = false;
    if (useCircleHealthSlider) {
        circleHealthSlider->setFillAmount(1);
    } else {
        healthSlider->setMaxValue(maxHealthAmount);
        healthSlider->setValue(healthAmount);
    }
    if (healthSliderText) healthSliderText->setText(toText(maxHealthAmount, 0));

    hasHealthSlider = true;
    useMainHealthSlider = true;
    checkSetHealthSliderParent(false);
}

void health::initializeHealthBar()
{
    if (!settings.useHealthSlider || !settings.enemyHealthSlider) return;

    healthBarManager = healthBarManagementSystem::findOrCreate(mainManagerName, true);
    if (!healthBarManager) return;

    const bool isEnemy = originalTag == enemyTag;
    characterName = isEnemy ? settings.enemyName : settings.allyName;
    if (setHealthBarAsNotVisibleAtStart) settings.healthBarSliderActiveOnStart = true;

    currentID = healthBarManager->addNewTargetSlider({
        .sliderOwner = object(),
        .sliderPrefab = settings.enemyHealthSlider,
        .sliderOffset = settings.sliderOffset,
        .healthAmount = maxHealthAmount,
        .shieldAmount = maxShieldAmount,
        .ownerName = characterName,
        .textColor = settings.nameTextColor,
        .sliderColor = isEnemy ? settings.enemySliderColor : settings.allySliderColor,
        .healthBarSliderActiveOnStart = settings.healthBarSliderActiveOnStart,
        .useHealthSlideInfoOnScreen = useHealthSlideInfoOnScreen,
        .useCircleHealthSlider = useCircleHealthSlider,
    });
    hasHealthSlider = true;
    useHealthbarManager = true;

    // Must follow the two flags above: until both are set, registeredBarManager() returns null and
    // this call would do nothing.
    if (setHealthBarAsNotVisibleAtStart) setSliderVisibleState(false);
    healthSliderRemoved = false;
}

// The gate for calls that pass currentID. The own slider also sets hasHealthSlider, so
// useHealthbarManager is what shows that an ID was obtained.
Ref<healthBarManagementSystem> health::registeredBarManager() const
{
    return hasHealthSlider && useHealthbarManager ? healthBarManager : nullptr;
}

void health::removeHealthSlider()
{
    // healthSliderRemoved keeps a second call from removing the same ID again;
    // initializeHealthBar() clears it when it registers a new bar.
    if (!registeredBarManager() || healthSliderRemoved || !settings.removeHealthBarSliderOnDeath) return;
    healthBarManager->removeTargetSlider(currentID);
    healthSliderRemoved = true;
}

void health::updateSlider(float value)
{
    updateSliderInternally(value);
    if (hasPlayerStatsManager) updatePlayerStatsManagerValue();
}

void health::updateSliderInternally(float value)
{
    if (useMainHealthSlider) {
        // The circle takes a fraction and the linear slider the raw amount: 50 of 200 health is a
        // fill of 0.25 or a value of 50.
        if (useCircleHealthSlider)
            circleHealthSlider->setFillAmount(value / maxHealthAmount);
        else
            healthSlider->setValue(value);
        if (healthSliderText) healthSliderText->setText(toText(value, 0));
        checkHideHealthSliderParent();
    }
    if (registeredBarManager()) healthBarManager->updateSliderAmount(currentID, value);
}

void health::updateSliderMaxValue(float newMaxValue)
{
    if (useMainHealthSlider) {
        healthSlider->setMaxValue(newMaxValue);
        checkHideHealthSliderParent();
    }
    if (registeredBarManager()) healthBarManager->updateSliderMaxValue(currentID, newMaxValue);
}

void health::updateSliderOffset(float value)
{
    if (registeredBarManager()) healthBarManager->updateSliderOffset(currentID, value);
}

void health::setSliderInfo(std::string shownName, Color color)
{
    if (!hasHealthSlider) return;
    // Tests the manager alone because hasHealthSlider may come from the own slider. The name is
    // moved only after this call, which still reads it.
    if (healthBarManager) healthBarManager->udpateSliderInfo(currentID, shownName, settings.nameTextColor, color);
    characterName = std::move(shownName);
}

void health::setSliderVisibleState(bool state)
{
    if (registeredBarManager()) healthBarManager->setSliderVisibleState(currentID, state);
}

void health::setSliderVisibleStateForPlayer(Ref<SceneObject> player, bool state)
{
    if (registeredBarManager()) healthBarManager->setSliderVisibleStateForPlayer(currentID, player, state);
}

void health::setSliderLocatedState(bool state)
{
    if (registeredBarManager()) healthBarManager->setSliderLocatedState(currentID, state);
}

void health::setSliderLocatedState(Ref<SceneObject> player, bool state)
{
    if (registeredBarManager()) healthBarManager->setSliderLocatedStateForPlayer(currentID, player, state);
}

void health::checkSetHealthSliderParent(bool setOnMainParent)
{
    if (!hideHealthSliderWhenNotDamageReceived) return;
    mainHealthSliderTransform->setParent(setOnMainParent ? mainHealthSliderParent : hiddenHealthSliderParent);
    mainHealthSliderTransform->resetLocalPose();
}

void health::checkHideHealthSliderParent()
{
    if (!hideHealthSliderWhenNotDamageReceived) return;
    lastTimeHideHealthSliderChecked = Time::now();
    // Restarting replaces the pending wait, so the delay counts from the latest update: with 5
    // seconds, updates at 0 and 3 hide the slider at about 8.
    restart(hideSliderRoutine, showSliderUntilIdle());
}

Routine health::showSliderUntilIdle()
{
    checkSetHealthSliderParent(true);
    co_await waitUntilSliderIsIdle(timeToHideHealthSliderAfterDamage);
    checkSetHealthSliderParent(false);
}

Routine health::waitUntilSliderIsIdle(float seconds)
{
    // An open player menu ends the wait early. If it is open from the start, the loop is skipped
    // and only the single frame below passes before hiding.
    const float idleTime = Time::now() + seconds;
    while (Time::now() <= idleTime && !playerMenuActive) co_await Wait::nextFrame();
    co_await Wait::nextFrame();
}

}
