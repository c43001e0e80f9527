/*
 * Turns each button phase and state change of an ability into its designer-wired event, if that
 * event's switch is on. A press down stamps the time and clears the hold mark; the delays for hold
 * and release are measured from that stamp.
 */
#include "abilities/custom/customAbilitySystem.h"

namespace Torvane {

void customAbilitySystem::updateAbilityState()
{
    if (useEventOnUpdateAbilityState) eventOnUpdateAbilityState();
}

void customAbilitySystem::enableAbility()
{
    if (useEventOnEnableAbility) eventOnEnableAbility();
}

void customAbilitySystem::disableAbility()
{
    if (useEventOnDisableAbility) eventOnDisableAbility();
}

void customAbilitySystem::deactivateAbility()
{
    if (useEventOnDeactivateAbility) eventOnDeactivateAbility();
}

void customAbilitySystem::useAbilityPressDown()
{
    if (useEventOnPressDown) eventOnPressDown();
    lastTimePressDownUsed = Time::now();
    eventTriggeredOnPressHold = false;
    checkUseEventOnUseAbility();
    if (showDebugPrint) Log::info("down");
}

void customAbilitySystem::useAbilityPressHold()
{
    if (!useEventOnPressHold) return;

    if (!useDelayTimeToUseEventOnPressHold) {
        eventOnPressHold();
        return;
    }
    if (useEventOnPressHoldJustOnce && eventTriggeredOnPressHold) return;
    // With a delay of 0.5, a press at 10 s fires on the first call after 10.5 s, and on each later
    // call too unless the once switch is set.
    if (Time::now() > lastTimePressDownUsed + delayTimeToUseEventOnPressHold) {
        eventOnPressHold();
        if (useEventOnPressHoldJustOnce) eventTriggeredOnPressHold = true;
    }
}

void customAbilitySystem::useAbilityPressUp()
{
    if (!useEventOnPressUp) return;
    if (useEventOnPressHoldJustOnce && eventTriggeredOnPressHold) return;

    const float now = Time::now();
    // This pair of limits takes precedence over the single release delay. With 0.3 and 1, a
    // release after 0.2 s fires the short event, after 1.2 s the long one, and after 0.6 s
    // neither.
    if (useEventOnPressUpBeforeAndAfter) {
        if (now < lastTimePressDownUsed + delayTimeToUseEventOnPressUpBefore)
            eventOnPressUpBefore();
        else if (now > lastTimePressDownUsed + delayTimeToUseEventOnPressUpAfter)
            eventOnPressUpAfter();
    } else if (useDelayTimeToUseEventOnPressUp) {
        if (now > lastTimePressDownUsed + delayTimeToUseEventOnPressUp) eventOnPressUp();
    } else {
        eventOnPressUp();
    }
    if (showDebugPrint) Log::info("up");
}

}
