/*
 * Drains a meter in the physics step while it is in use, and refills it in a routine afterwards.
 * Use starts in `activeOxygenState`, which stops a running refill, and ends in
 * `disableOxygenState`, which starts one. The overloads that take a name first select the state
 * whose events, damage and breathing sound apply. `usingOxygen` and `refillingOxygen` decide what
 * a step does, while `oxygenEmpty` stays set until a refill completes or a pickup adds oxygen.
 */
#include "abilities/oxygenSystem.h"

#include "abilities/internal/decimalText.h"
#include "core/audio/AudioPlayer.h"
#include "damage/health/health.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/Text.h"

#include <cmath>

namespace Torvane {

namespace {

/// The nearest whole number, halves to the even one.
std::string wholeNumber(float amount)
{
    return std::to_string(static_cast<long>(std::nearbyint(amount)));
}

void showObject(Ref<SceneObject> object, bool state)
{
    if (object) object->setActive(state);
}

}

void oxygenSystem::onStart()
{
    for (const Shared<oxygenStateInfo>& state : oxygenStateInfoList) {
        if (state->oxygenSoundSource) state->oxygenSoundAudioElement->audioSource = state->oxygenSoundSource;
        if (state->clipToUseOnOxygenSound) state->oxygenSoundAudioElement->clip = state->clipToUseOnOxygenSound;
    }
    // The maximum is read here, so `initializeOxygenAmount`, which sets the current amount alone,
    // shapes the maximum only when it is called before this.
    originalOxygenAmount = oxygenAmount;
    auxOxygenAmount = oxygenAmount;
    if (oxygenObject && oxygenObject->activeSelf()) oxygenObject->setActive(false);
    setOxygenStateByName(oxygenStateNameByDefault);
}

// ---- States ----

void oxygenSystem::setOxygenStateByName(std::string_view oxygenStateName)
{
    // The last enabled state of the name wins.
    for (const Shared<oxygenStateInfo>& state : oxygenStateInfoList)
        if (state->stateEnabled && state->Name == oxygenStateName) currentOxygenStateInfo = state;
}

void oxygenSystem::activateOxygenState(std::string oxygenStateName)
{
    setOxygenStateByName(oxygenStateName);
    activeOxygenState();
}

void oxygenSystem::activeOxygenState()
{
    if (!oxygenSystemEnabled || usingOxygen) return;
    // With the wait on, an emptied meter is refused until `oxygenEmpty` is cleared; without it,
    // any amount above zero is enough.
    if (oxygenEmpty && (waitToOxygenFilledToUseAgain || oxygenAmount <= 0)) return;

    // Routine and flag go together: a refill left running would work against the drain, and a flag
    // left set would make the step skip draining.
    stopRefillOxygen();
    refillingOxygen = false;
    usingOxygen = true;
    oxygenRefilled = false;
    eventOnOxygenActive();
    if (currentOxygenStateInfo) currentOxygenStateInfo->eventOnOxygenActive();
}

void oxygenSystem::disableOxygenState(std::string oxygenStateName)
{
    // An unknown or disabled name leaves the selection as it was, and the use still ends.
    setOxygenStateByName(oxygenStateName);
    disableOxygenState();
}

void oxygenSystem::disableOxygenState()
{
    if (!oxygenSystemEnabled || !usingOxygen) return;

    // With both times at zero, the next emptying need not wait out a rate counted from this use.
    lastTimeOxygenDepleted = 0;
    lastTimeOxygenStateDepleted = 0;
    refillOxygen(refillOxygenDelayAfterUse);
    usingOxygen = false;
    eventOnOxygenDeactivate();
    showObject(firstPersonOxygenPanel, false);
    if (currentOxygenStateInfo) currentOxygenStateInfo->eventOnOxygenDeactivate();
}

// Unlike `disableOxygenState`, this starts no refill and does not ask whether the system is
// enabled or in use.
void oxygenSystem::disableOxygenOnDeath()
{
    lastTimeOxygenDepleted = 0;
    lastTimeOxygenStateDepleted = 0;
    usingOxygen = false;
    eventOnOxygenDeactivate();
    if (currentOxygenStateInfo) currentOxygenStateInfo->eventOnOxygenDeactivate();
    eventOnOxygenEmptyDeath();
}

// ---- Each physics step ----

void oxygenSystem::onPhysicsStep()
{
    if (!oxygenSystemEnabled) return;

    // Comes before the return below, because the meter hides while nothing is in use.
    hideMeterWhenIdle();
    if (refillingOxygen || !usingOxygen) return;

    // The step still drains once after the death handling.
    if (mainHealth && mainHealth->isDead()) disableOxygenOnDeath();

    showMeterForView();
    // The clamp keeps the last step from going below zero: 0.1 left at 10 per second over 0.02 s
    // would give -0.1, and becomes 0.
    oxygenAmount = Math::clamp(oxygenAmount - oxygenUseRate * Time::delta(), 0.0f, originalOxygenAmount);
    oxygenSliderHidden = false;
    showAmountWhileInUse();
    auxOxygenAmount = oxygenAmount;

    if (oxygenAmount <= 0) runOutOfOxygen();
    breathe();
}

void oxygenSystem::hideMeterWhenIdle()
{
    // `oxygenSliderHidden` lets the hiding run once; the next drained step clears it again.
    if (oxygenObjectAlwaysActive || refillingOxygen || !oxygenRefilled || oxygenSliderHidden) return;
    if (Time::now() <= lastTimeOxygenRefilled + timeToDisableOxygenObject) return;
    showObject(oxygenObject, false);
    oxygenSliderHidden = true;
}

void oxygenSystem::showMeterForView()
{
    if (useOxygenUIOnScreenOnAnyView)
        showObject(firstPersonOxygenPanel, true);
    else
        showObject(oxygenObject, !firstPersonActive);
}

void oxygenSystem::showAmountWhileInUse()
{
    if (oxygenAmount <= closeToEmptyOxygenAmount) {
        if (oxygenSlider) oxygenSlider->setColor(closeToEmptyOxygenColor);
        if (oxygenAmountText) oxygenAmountText->setColor(closeToEmptyOxygenTextColor);
    }
    if (oxygenSlider) oxygenSlider->setFillAmount(originalOxygenAmount > 0 ? oxygenAmount / originalOxygenAmount : 0);
    if (!oxygenAmountText) return;

    const std::string text = oneDecimalText(oxygenAmount);
    oxygenAmountText->setText(text);
    const bool panelShown = useOxygenUIOnScreenOnAnyView || firstPersonActive;
    showObject(firstPersonOxygenPanel, panelShown);
    if (panelShown && firstPersonOxygenAmountText) firstPersonOxygenAmountText->setText(text);
}

void oxygenSystem::runOutOfOxygen()
{
    // The flag makes the empty events fire once per emptying, while the depleted event below
    // repeats at its rate.
    if (!oxygenEmpty) {
        eventOnOxygenEmpty();
        if (currentOxygenStateInfo) currentOxygenStateInfo->eventOnOxygenEmpty();
        oxygenEmpty = true;
    }
    if (Time::now() > lastTimeOxygenDepleted + eventOnOxygenDepletedRate) {
        eventOnOxygenDepleted();
        lastTimeOxygenDepleted = Time::now();
    }
    if (!currentOxygenStateInfo || !mainHealth) return;

    if (currentOxygenStateInfo->killPlayerOnOxygenEmpty) {
        mainHealth->killCharacter();
    } else if (Time::now() > lastTimeOxygenStateDepleted + currentOxygenStateInfo->damagePlayerOnOxygenEmptyRate) {
        mainHealth->takeConstantDamageWithoutShield(currentOxygenStateInfo->damagePlayerOnOxygenEmptyAmount);
        lastTimeOxygenStateDepleted = Time::now();
    }
}

void oxygenSystem::breathe()
{
    if (!currentOxygenStateInfo || !currentOxygenStateInfo->useOxygenSound) return;
    const oxygenStateInfo& state = *currentOxygenStateInfo;
    // Chosen anew in each step, so crossing the threshold also shortens a wait already begun. With
    // rates of 2 and 1, a breath taken 1.5 s ago is followed by the next one at once.
    currentOxygenSoundRate =
        oxygenAmount > state.oxygenAmountToIncreaseSoundRate ? state.oxygenSoundRate : state.oxygenSoundIncreasedRate;
    if (Time::now() <= lastTimeOxygenSoundPlayed + currentOxygenSoundRate) return;
    lastTimeOxygenSoundPlayed = Time::now();
    AudioPlayer::PlayOneShot(state.oxygenSoundAudioElement, object(), 1);
}

// ---- Refilling ----

void oxygenSystem::showAmount()
{
    if (oxygenSlider) oxygenSlider->setFillAmount(originalOxygenAmount > 0 ? oxygenAmount / originalOxygenAmount : 0);
    if (oxygenAmountText) oxygenAmountText->setText(wholeNumber(oxygenAmount));
    if (oxygenAmount > closeToEmptyOxygenAmount) {
        if (oxygenSlider) oxygenSlider->setColor(regularOxygenColor);
        if (oxygenAmountText) oxygenAmountText->setColor(regularOxygenTextColor);
    }
    // Cuts off what a pickup or the last refill frame adds beyond the maximum: 95 plus 10 with a
    // maximum of 100 ends as 100.
    oxygenAmount = Math::min(oxygenAmount, originalOxygenAmount);
    auxOxygenAmount = oxygenAmount;
}

void oxygenSystem::fireRefilledEvents()
{
    eventOnOxygenRefilled();
    if (currentOxygenStateInfo) currentOxygenStateInfo->eventOnOxygenRefilled();
}

void oxygenSystem::getOxygen(float amount)
{
    // Without the wait, oxygen counts as usable from the first bit, so the refilled events come
    // before the adding; with it, they come after.
    if (!waitToOxygenFilledToUseAgain) fireRefilledEvents();
    oxygenAmount += amount;
    showAmount();
    if (waitToOxygenFilledToUseAgain) fireRefilledEvents();
    oxygenEmpty = false;
}

void oxygenSystem::refillOxygen(float refillDelay)
{
    restart(refillRoutine, refillAfter(refillDelay));
}

// `refillingOxygen` is set through the delay too, so the step neither drains nor hides the meter
// meanwhile. The loop adds by frame time: from 6 to 60 at 18 per second takes about 3 s. A meter
// that is already full skips the loop but still gets the closing flags and events.
Routine oxygenSystem::refillAfter(float delay)
{
    refillingOxygen = true;
    co_await Wait::seconds(delay);
    if (!waitToOxygenFilledToUseAgain) fireRefilledEvents();

    while (oxygenAmount < originalOxygenAmount) {
        oxygenAmount += Time::delta() * refillOxygenRate;
        showAmount();
        co_await Wait::nextFrame();
    }

    if (waitToOxygenFilledToUseAgain) fireRefilledEvents();
    refillingOxygen = false;
    lastTimeOxygenRefilled = Time::now();
    oxygenRefilled = true;
    oxygenEmpty = false;
}

// ---- Stats and upgrades ----

void oxygenSystem::increaseTotalOxygenAmount(float extraValue)
{
    // Fills up as well as raising the maximum: 40 of 100 with 20 extra becomes 120 of 120.
    originalOxygenAmount += extraValue;
    oxygenAmount = originalOxygenAmount;
    auxOxygenAmount = originalOxygenAmount;
}

void oxygenSystem::updateOxygenAmountWithoutUpdatingStatManager(int /*statId*/, float amount)
{
    oxygenAmount = amount;
    originalOxygenAmount = amount;
    auxOxygenAmount = amount;
}

}
