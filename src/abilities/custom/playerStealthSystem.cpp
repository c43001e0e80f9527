/*
 * Toggles stealth mode on a press and announces each change through a pair of events; every change
 * made here goes through `setStealthModeState`. A separate routine, started on request, leaves the
 * mode after `timeLimit` seconds.
 */
#include "abilities/custom/playerStealthSystem.h"

#include "abilities/playerAbilitiesSystem.h"

namespace Torvane {

void playerStealthSystem::setStealthModeState(bool state)
{
    if (!stealthModeEnabled) return;
    stealthModeActive = state;
    if (state)
        eventToActivateStealthMode();
    else
        eventToDeactivateStealthMode();
}

void playerStealthSystem::setStealthModeTimeLimit()
{
    restart(stealthModeLimitRoutine, leaveStealthModeAfterLimit());
}

void playerStealthSystem::stopSetStealthModeTimeLimit()
{
    if (stealthModeLimitRoutine) stopRoutine(stealthModeLimitRoutine);
}

Routine playerStealthSystem::leaveStealthModeAfterLimit()
{
    co_await Wait::seconds(timeLimit);
    setStealthModeState(false);
}

void playerStealthSystem::disableAbility()
{
    // Leaving must come before `stealthModeEnabled` is cleared: without that flag
    // `setStealthModeState` returns at once, and the mode would stay active with no deactivation
    // event.
    if (stealthModeActive) setStealthModeState(false);
    stealthModeEnabled = false;
}

void playerStealthSystem::deactivateAbility()
{
    if (stealthModeActive) setStealthModeState(false);
}

void playerStealthSystem::useAbilityPressDown()
{
    if (mainPlayerAbilitiesSystem && mainPlayerAbilitiesSystem->playerCurrentlyBusy) return;
    setStealthModeState(!stealthModeActive);
    checkUseEventOnUseAbility();
}

}
