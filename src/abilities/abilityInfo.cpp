/*
 * Switches an ability on and off and runs its three routines: cool-down, time limit and the update
 * in each physics step. Each routine has a handle of its own, through which it is started or
 * stopped, and the first two show their progress in `coolDownInProcess` and `timeLimitInProcess`.
 * A time limit can press the ability off and lead into the cool-down, while starting a cool-down
 * cuts a time limit short.
 */
#include "abilities/abilityInfo.h"

namespace Torvane {

void abilityInfo::enableAbilityExternally()
{
    abilityEnabled = true;
    enableAbility();
}

void abilityInfo::disableAbilityExternally()
{
    abilityEnabled = false;
    // The hook runs with `abilityEnabled` already false but `isCurrentAbility` and the press
    // toggles not yet cleared, so an override can still tell what state it is ending.
    disableAbility();
    isCurrentAbility = false;
    stopActivateUpdateAbility();
    disableAbilityCurrentActiveFromPressState();
}

void abilityInfo::enableOrDisableAbilityExternally(bool state)
{
    if (state)
        enableAbilityExternally();
    else
        disableAbilityExternally();
}

void abilityInfo::disableAbilityCurrentActiveFromPressState()
{
    abilityCurrentlyActiveFromPressDown = false;
    abilityCurrentlyActiveFromPressUp = false;
}

void abilityInfo::checkEventOnSetCurrentAbility()
{
    if (useEventsOnSetCurrentAbility) eventOnSetCurrentAbility();
}

void abilityInfo::checkUseEventOnUseAbility()
{
    if (useEventOnUseAbility) eventOnUseAbility();
}

void abilityInfo::activateCoolDown()
{
    if (!useCoolDown) return;

    stopActivateCoolDown();
    stopActivateTimeLimit();
    restart(coolDownHandle, coolDownRoutine());
}

void abilityInfo::stopActivateCoolDown()
{
    if (coolDownHandle) stopRoutine(coolDownHandle);
}

Routine abilityInfo::coolDownRoutine()
{
    eventOnCoolDownActivate();
    coolDownInProcess = true;
    // The duration is read here, so a value set during the wait counts from the next cool-down.
    co_await Wait::seconds(coolDownDuration);
    coolDownInProcess = false;
}

void abilityInfo::activateTimeLimit()
{
    if (!useTimeLimit) return;

    stopActivateTimeLimit();
    restart(timeLimitHandle, timeLimitRoutine());
}

void abilityInfo::stopActivateTimeLimit()
{
    if (timeLimitHandle) stopRoutine(timeLimitHandle);
    timeLimitInProcess = false;
}

Routine abilityInfo::timeLimitRoutine()
{
    eventOnTimeLimitBefore();
    timeLimitInProcess = true;
    co_await Wait::seconds(timeLimit);

    timeLimitInProcess = false;
    eventOnTimeLimitAfter();

    // Straight to the ability: the manager's checks and energy do not apply to switching it off at the end.
    if (callInputToDeactivateAbilityOnTimeLimit) {
        if (abilityCurrentlyActiveFromPressDown) {
            // Cleared before the call, so that the ability's press handler finds the toggle
            // already off.
            abilityCurrentlyActiveFromPressDown = false;
            useAbilityPressDown();
        }
        if (abilityCurrentlyActiveFromPressUp) {
            abilityCurrentlyActiveFromPressUp = false;
            useAbilityPressUp();
        }
    }

    if (resetAbilityCurrentlyActiveFromPressStateOnTimeLimit) disableAbilityCurrentActiveFromPressState();

    // Starting the cool-down stops this routine, so it comes last.
    if (activateCoolDownAfterTimeLimit) activateCoolDown();
}

void abilityInfo::activateUpdateAbility()
{
    if (!updateAbilityActive) return;
    restart(updateHandle, updateRoutine());
}

void abilityInfo::stopActivateUpdateAbility()
{
    if (updateHandle) stopRoutine(updateHandle);
}

Routine abilityInfo::updateRoutine()
{
    while (true) {
        // Waiting first keeps the first update out of the call that starts the routine; the loop
        // has no end of its own and runs until it is stopped through `updateHandle`.
        co_await Wait::physicsStep();
        updateAbilityState();
    }
}

}
