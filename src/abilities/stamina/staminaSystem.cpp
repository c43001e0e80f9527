/*
 * Keeps one amount that named states and direct calls lower and a routine raises again. Starting a
 * state adds its rate to a shared total, which onPhysicsStep drains while usingStamina is set;
 * one-off uses go straight to spend. Both kinds of use cancel a running refill, and once the
 * delays since the last use have passed with no state in use, onPhysicsStep starts a new one.
 * Events tell the states when the amount reaches zero and when a refill lets them go on. The meter
 * appears on use and hides when idle.
 */
#include "abilities/stamina/staminaSystem.h"

namespace Torvane {

void staminaSystem::onStart()
{
    // Whatever is held now becomes the maximum, so an initial amount must be given before this
    // runs to count as one.
    originalStaminaAmount = staminaAmount;
    auxStaminaAmount = staminaAmount;
    if (UIElementsAssigned) prepareMeter();
}

void staminaSystem::onPhysicsStep()
{
    if (!useStaminaEnabled) return;

    hideMeterWhenIdle();
    if (isRefillDue()) refillStamina(0);
    if (!refillingStamina && usingStamina && !staminaUsePaused) spend(totalStaminaRateAmount * Time::delta());
}

// ---- Spending ----

bool staminaSystem::isExhausted() const
{
    // With the wait flag an emptied meter stays refused even at 60 of 100, until staminaEmpty is
    // cleared; without it anything above 0 will do.
    return staminaEmpty && (waitToStaminaFilledToUseAgain || staminaAmount <= 0);
}

void staminaSystem::spend(float amount)
{
    lastTimeStaminaUsed = Time::now();
    revealMeter();

    staminaAmount = Math::max(0, staminaAmount - amount);
    auxStaminaAmount = staminaAmount;
    showAmount();
    if (UIElementsAssigned && useSliderCircle && staminaAmount <= closeToEmptyStaminaAmount)
        circleStaminaSlider->setColor(closeToEmptyStaminaColor);
    if (staminaAmount > 0) return;

    // The events go out before the check for states in use, so a handler that ends its state here
    // lets the delayed refill be started right away.
    setStaminaRefilledOrEmptyOnStateList(false);
    staminaEmpty = true;
    // With no refill coming, the meter's hiding delay counts from this moment.
    if (!autoRefillStaminaEnabled)
        lastTimeStaminaRefilled = Time::now();
    else if (!anyStaminaStateInUse())
        refillStamina(refillStaminaDelayAfterEmpty);
}

void staminaSystem::activeStaminaState(const std::string& staminaName)
{
    if (!useStaminaEnabled) return;

    if (isExhausted()) {
        const Shared<staminaStateInfo> refused = staminaStateInfoList.find([&](const auto& state) {
            return state->Name == staminaName && state->stateEnabled && !state->stateInPause;
        });
        if (refused) refused->eventOnStaminaEmpty();
        return;
    }

    const Shared<staminaStateInfo> state = staminaStateInfoList.findByName(staminaName);
    if (!state || state->stateInPause || !state->stateEnabled) return;

    const bool once = useStaminaStateOnce;
    // Repeated starts must not add the rate twice: a rate of 10 stays 10. A total of 0 with the
    // state in use means a finished refill has cleared it, so the rate is counted again.
    const bool rateCounted = state->staminaStateInUse && totalStaminaRateAmount > 0;
    if (!rateCounted) totalStaminaRateAmount += state->staminaUseRate;
    if (once)
        spend(state->staminaAmountToUseOnce);
    else
        state->staminaStateInUse = true;

    interruptRefill();
    imposeRefillDelay(*state);
    if (!once) usingStamina = true;
}

void staminaSystem::useStaminaStateByName(const std::string& staminaName)
{
    // The flag lives just for this call; left set, the next start would spend once instead of
    // draining.
    useStaminaStateOnce = true;
    activeStaminaState(staminaName);
    useStaminaStateOnce = false;
}

void staminaSystem::activeStaminaStateWithCustomAmount(const std::string& staminaName, float customAmountToUse,
                                                       float newDelayAfterUse)
{
    if (!useStaminaEnabled || customAmountToUse <= 0 || isExhausted()) return;

    for (const Shared<staminaStateInfo>& state : staminaStateInfoList) {
        if (state->Name != staminaName) continue;
        if (!state->stateEnabled) return;

        // Done before spend, because running empty there may start a refill that this would
        // cancel.
        interruptRefill();
        imposeRefillDelay(*state, newDelayAfterUse);
        spend(customAmountToUse);
    }
}

void staminaSystem::useStaminaAmountExternally(float amount)
{
    if (amount <= 0 || !useStaminaEnabled) return;

    interruptRefill();
    customRefillStaminaDelayAfterUse = 1;
    spend(amount);
}

void staminaSystem::useAllRemainStamina()
{
    useStaminaAmountExternally(staminaAmount);
}

// ---- Ending and pausing states ----

void staminaSystem::disableStaminaState(const std::string& staminaName)
{
    for (const Shared<staminaStateInfo>& state : staminaStateInfoList) {
        if (state->Name != staminaName || !state->stateEnabled) continue;

        state->staminaStateInUse = false;
        totalStaminaRateAmount -= state->staminaUseRate;
        imposeRefillDelay(*state);
    }

    // What one-off uses or rounding have left in the total must not drain on by itself.
    if (totalStaminaRateAmount <= 0 || !anyStaminaStateInUse()) {
        totalStaminaRateAmount = 0;
        usingStamina = false;
    }
}

void staminaSystem::disableCurrentStaminaState()
{
    if (!usingStamina) return;

    const Shared<staminaStateInfo> current =
        staminaStateInfoList.find([](const auto& state) { return state->staminaStateInUse; });
    if (current) disableStaminaState(current->Name);
}

void staminaSystem::setStaminaPausedState(bool state, const std::string& staminaName)
{
    const Shared<staminaStateInfo> info = staminaStateInfoList.findByName(staminaName);
    if (!useStaminaEnabled || !info) return;

    info->stateInPause = state;
    // Without stopStaminaStateIfPaused a state already in use keeps draining; the pause just
    // refuses new starts.
    if (state && info->staminaStateInUse && info->stopStaminaStateIfPaused) disableStaminaState(staminaName);
}

bool staminaSystem::anyStaminaStateInUse() const
{
    return staminaStateInfoList.any([](const auto& state) { return state->staminaStateInUse; });
}

void staminaSystem::setStaminaRefilledOrEmptyOnStateList(bool refilled)
{
    for (const Shared<staminaStateInfo>& state : staminaStateInfoList)
        if (state->stateEnabled) (refilled ? state->eventOnStaminaRefilled : state->eventOnStaminaEmpty)();
}

// ---- Refilling ----

void staminaSystem::imposeRefillDelay(const staminaStateInfo& state, float requestedDelay)
{
    if (!state.useCustomRefillStaminaDelayAfterUse && requestedDelay <= 0) {
        customRefillStaminaDelayAfterUse = 0;
        return;
    }
    // A requested delay wins over the state's own, and the longer of it and the pending one stays:
    // 2 pending and 1 asked gives 2.
    const float delay = requestedDelay > 0 ? requestedDelay : state.customRefillStaminaDelayAfterUse;
    customRefillStaminaDelayAfterUse = Math::max(customRefillStaminaDelayAfterUse, delay);
}

void staminaSystem::setCustomRefillStaminaDelayAfterUseValue(float seconds)
{
    if (useStaminaEnabled) customRefillStaminaDelayAfterUse = seconds;
}

bool staminaSystem::isRefillDue() const
{
    if (!autoRefillStaminaEnabled || refillingStamina || staminaRefilled || usingStamina) return false;

    // Both delays run from the last use: with 1 and 3 seconds and a use at 10, the refill is due
    // after 13.
    const float delay = Math::max(refillStaminaDelayAfterUse, customRefillStaminaDelayAfterUse);
    return Time::now() > lastTimeStaminaUsed + delay && !anyStaminaStateInUse();
}

void staminaSystem::interruptRefill()
{
    // The stopped routine never reaches its closing lines, so its flag is cleared here. Clearing
    // staminaRefilled lets isRefillDue answer true later.
    stopRefillStamina();
    refillingStamina = false;
    staminaRefilled = false;
}

void staminaSystem::refillStamina(float refillDelay)
{
    restart(refillRoutine, refillAfter(refillDelay));
}

Routine staminaSystem::refillAfter(float delay)
{
    // Set before the wait, so that draining and a second start from onPhysicsStep are held off
    // during the delay too.
    refillingStamina = true;
    co_await Wait::seconds(delay);
    // States hear of the refill as soon as they may spend again: here at its start, or after the
    // loop when the meter must fill first.
    if (!waitToStaminaFilledToUseAgain) setStaminaRefilledOrEmptyOnStateList(true);

    while (staminaAmount < originalStaminaAmount) {
        // The last step may overshoot, say 95 + 9 of 100; settleAfterGain caps it at the maximum,
        // which ends the loop.
        staminaAmount += Time::delta() * refillStaminaRate;
        settleAfterGain();
        co_await Wait::nextFrame();
    }

    if (waitToStaminaFilledToUseAgain) setStaminaRefilledOrEmptyOnStateList(true);
    refillingStamina = false;
    lastTimeStaminaRefilled = Time::now();
    staminaEmpty = false;
    staminaRefilled = true;
    totalStaminaRateAmount = 0;
}

void staminaSystem::getStamina(float amount)
{
    if (!useStaminaEnabled) return;

    if (!waitToStaminaFilledToUseAgain) setStaminaRefilledOrEmptyOnStateList(true);
    staminaAmount += amount;
    settleAfterGain();
    if (waitToStaminaFilledToUseAgain) setStaminaRefilledOrEmptyOnStateList(true);
    staminaEmpty = false;
}

void staminaSystem::settleAfterGain()
{
    staminaAmount = Math::min(staminaAmount, originalStaminaAmount);
    if (!useStaminaEnabled) return;

    // The real amount replaces the promises: with 40 held and 30 promised this was 70, and it is
    // 70 again once the 30 arrive.
    auxStaminaAmount = staminaAmount;
    showAmount();
    if (UIElementsAssigned && useSliderCircle && staminaAmount > closeToEmptyStaminaAmount)
        circleStaminaSlider->setColor(regularStaminaColor);
}

void staminaSystem::increaseTotalStaminaAmount(float extraValue)
{
    originalStaminaAmount += extraValue;
    staminaAmount = originalStaminaAmount;
    auxStaminaAmount = originalStaminaAmount;
    // The circle holds no maximum to raise, as showAmount works out its fraction from
    // originalStaminaAmount.
    if (UIElementsAssigned && !useSliderCircle) regularStaminaSlider->setMaxValue(originalStaminaAmount);
}

// ---- The meter on the screen ----

void staminaSystem::prepareMeter()
{
    if (!staminaObjectAlwaysActive || !showStaminaUIEnabled || !useStaminaEnabled) staminaPanel->setActive(false);

    regularStaminaColor.a = enabledAlphaValue;
    closeToEmptyStaminaColor.a = enabledAlphaValue;
    if (!useSliderCircle) regularStaminaSlider->setMaxValue(staminaAmount);
}

void staminaSystem::revealMeter()
{
    if (UIElementsAssigned && showStaminaUIEnabled) staminaPanel->setActive(true);
    if (useFade) setStaminaSliderAlphaValue(enabledAlphaValue);
    staminaSliderHidden = false;
}

void staminaSystem::hideMeterWhenIdle()
{
    if (staminaObjectAlwaysActive || refillingStamina || !UIElementsAssigned || staminaSliderHidden) return;

    const bool hidesBeforeFull = !autoRefillStaminaEnabled && hideStaminaUIAfterDelayIfNoAutoRefillEnabled;
    if (!staminaRefilled && !hidesBeforeFull) return;

    if (useFade) {
        // A fade of 2 seconds loses 0.01 in a step of 0.02; a fadeSpeed of 0 hides at once and
        // avoids the division.
        setStaminaSliderAlphaValue(fadeSpeed > 0 ? staminaCanvasGroup->alpha() - Time::delta() / fadeSpeed : 0);
        staminaSliderHidden = staminaCanvasGroup->alpha() <= 0;
    } else if (Time::now() > lastTimeStaminaRefilled + timeToDisableStaminaObject) {
        staminaPanel->setActive(false);
        staminaSliderHidden = true;
    }
}

void staminaSystem::showAmount()
{
    if (!UIElementsAssigned) return;

    if (useSliderCircle)
        circleStaminaSlider->setFillAmount(Math::inverseLerp(0, originalStaminaAmount, staminaAmount));
    else
        regularStaminaSlider->setValue(staminaAmount);

    if (staminaAmountText) staminaAmountText->setText(std::to_string(Math::roundToInt(staminaAmount)));
}

void staminaSystem::setShowStaminaUIEnabledState(bool state)
{
    showStaminaUIEnabled = state;
    // Switching the meter back on shows nothing by itself; the panel returns with the next use.
    if (!state && isPlaying() && UIElementsAssigned) staminaPanel->setActive(false);
}

void staminaSystem::setShowStaminaUIEnabledStateOnEditor(bool state)
{
    if (!isPlaying()) showStaminaUIEnabled = state;
}

void staminaSystem::setStaminaSliderAlphaValue(float alpha)
{
    if (UIElementsAssigned) staminaCanvasGroup->setAlpha(alpha);
}

}
