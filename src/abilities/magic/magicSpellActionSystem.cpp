/*
 * Runs a casting mode and the spells cast in it. Switching the mode on saves the controller's
 * strafe state and sets its own; switching it off puts the saved state back. A cast passes a row
 * of checks, picks a spell by list order, at random or by type, takes its energy and starts two
 * routines, one for the action and its duration and one for the delayed event. They share the
 * current spell, while the index already points at the next candidate, and the times stored at a
 * cast's start and end drive the later checks.
 */
#include "abilities/magic/magicSpellActionSystem.h"

#include "abilities/powers/otherPowers.h"
#include "character/controller/playerController.h"
#include "core/events/remoteEventSystem.h"

namespace Torvane {

namespace {

/// A single spell of a type is not cast again this soon after its last cast ended.
constexpr float sameTypeRecastDelay = 0.4f;

}

// ---- The mode ----

void magicSpellActionSystem::enableOrDisableMagicSystem(bool state)
{
    if (!magicSystemEnabled) return;
    const bool wasActive = magicSystemActive;
    magicSystemActive = state;
    checkEventsOnEnableDisableMagicSystem(state);
    if (mainOtherPowers) mainOtherPowers->enableOrDisablePowersInfoPanel(state);

    // Switching on runs even when the mode was already on. Switching off needs a mode that was on,
    // so a stray call does not overwrite the controller's strafe state.
    if (state)
        switchModeOn();
    else if (wasActive)
        switchModeOff();
}

void magicSpellActionSystem::switchModeOn()
{
    if (!mainPlayerController) return;
    auto& controller = *mainPlayerController;
    previousStrafeMode = controller.isStrafeModeActive();
    // -1 means that nothing is saved. The check keeps a second switch-on from saving strafeIDUsed,
    // which the first one set, as if it were the player's own.
    if (previousStrafeID == -1) previousStrafeID = controller.getCurrentStrafeIDValue();

    if (useStrafeMode) {
        controller.activateOrDeactivateStrafeMode(true);
    } else {
        // Without strafing there is nothing to return to, so switchModeOff finds strafe off and no
        // ID to write back.
        previousStrafeMode = false;
        previousStrafeID = -1;
        controller.activateOrDeactivateStrafeMode(false);
    }
    if (toggleStrafeModeIfRunningActive) controller.setDisableStrafeModeExternallyIfIncreaseWalkSpeedActiveState(true);
    controller.setCurrentStrafeIDValue(strafeIDUsed);
    controller.updateStrafeIDOnAnimator();
    if (setNewCrouchID) controller.setCurrentCrouchIDValue(crouchIDUsed);
}

void magicSpellActionSystem::switchModeOff()
{
    if (mainPlayerController) {
        auto& controller = *mainPlayerController;
        if (setPreviousStrafeModeOnDisableMagicSystem)
            controller.activateOrDeactivateStrafeMode(previousStrafeMode);
        else
            controller.setOriginalLookAlwaysInCameraDirectionState();
        if (previousStrafeID != -1) {
            controller.setCurrentStrafeIDValue(previousStrafeID);
            controller.updateStrafeIDOnAnimator();
        }
        if (toggleStrafeModeIfRunningActive)
            controller.setDisableStrafeModeExternallyIfIncreaseWalkSpeedActiveState(false);
        // The crouch ID is not saved on the way in; 0 is what the controller gets back.
        if (setNewCrouchID) controller.setCurrentCrouchIDValue(0);
    }
    previousStrafeMode = false;
    previousStrafeID = -1;
    resumeState();
}

void magicSpellActionSystem::resumeState()
{
    attackInProcess = false;
    // Sent whether or not a spell was in process, so listeners must cope with an end that had no
    // start.
    checkEventsOnAttack(false);
}

// ---- Casting ----

void magicSpellActionSystem::useMagicSpell(std::string magicTypeName)
{
    print("input activated");
    if (!magicSystemActive || !canUseInput()) return;
    if (magicSpellActionInfoList.empty()) {
        Log::warning("WARNING: {} has no spells to cast; add them to the magic spell list", object()->name());
        return;
    }
    if (currentAttackIndex < 0 || currentAttackIndex >= magicSpellActionInfoList.size()) {
        Log::warning("WARNING: {}: spell index {} is outside its list; starting again from the first", object()->name(),
                     currentAttackIndex);
        currentAttackIndex = 0;
    }

    // The index has already moved on, but currentMagicSpellActionInfo is still the last spell
    // cast, and its delay counts from that cast's start. With a delay of 0.5 and a cast at 10.0, a
    // press at 10.3 is dropped and one at 10.5 goes through. Index 0 does not wait.
    const float now = Time::now();
    if (currentAttackIndex > 0 && currentMagicSpellActionInfo &&
        now < lastTimeAttackActive + currentMagicSpellActionInfo->minDelayBeforeNextAttack)
        return;

    // A pause after the last spell ended begins the list again. With a delay of 2 and an end at
    // 12, a press at 15 casts the first spell, while a press at 13 goes on in the list.
    if (resetIndexIfNotAttackAfterDelay && !attackInProcess &&
        now > lastTimeAttackComplete + delayToResetIndexAfterAttack)
        currentAttackIndex = 0;

    if (useAttackTypes) {
        print("attack all conditions checked");
        // Comes before the energy is taken, so a refused type costs nothing.
        if (!chooseSpellOfType(magicTypeName)) return;
    } else {
        currentMagicSpellActionInfo = magicSpellActionInfoList[currentAttackIndex];
    }

    if (useEnergyOnMagic && mainOtherPowers) {
        // A spell of 10 with a multiplier of 0.5 takes 5 from the bar; a multiplier of 0 makes
        // casting free.
        const float cost = currentMagicSpellActionInfo->energyAmountUsed * generalEnergyUseMultiplier;
        if (cost > 0) mainOtherPowers->usePowerBar(cost);
    }

    restart(magicSpellActionRoutine, activateMagicSpellAction());
    restart(magicSpellEventRoutine, activateMagicSpellEvent());

    // With types, chooseSpellOfType has already moved the index, and a second step would pass over
    // a spell.
    if (!useAttackTypes) setNextAttackIndex();
}

bool magicSpellActionSystem::chooseSpellOfType(const std::string& magicTypeName)
{
    int spellsOfType = 0;
    for (const auto& spell : magicSpellActionInfoList)
        if (spell->magicTypeName == magicTypeName) spellsOfType++;

    // Applies only to a type with one spell, which would otherwise restart itself. If it ended at
    // 20.0, a press at 20.3 is refused; a type with two or more spells has no such wait.
    if (spellsOfType == 1 && (attackInProcess || Time::now() < lastTimeAttackComplete + sameTypeRecastDelay)) {
        print("just one attack type available and it is in process, avoiding to play it again");
        return false;
    }

    const auto previousSpell = currentMagicSpellActionInfo;
    // Needs a filled list and an index inside it, which useMagicSpell has checked. In list order,
    // with fire, ice, fire and the index at 1, asking for fire passes over ice, takes the spell at
    // 2 and leaves the index at 0 for the next cast.
    for (int attempt = 0; attempt <= magicSpellActionInfoList.size(); attempt++) {
        currentMagicSpellActionInfo = magicSpellActionInfoList[currentAttackIndex];
        setNextAttackIndex();
        if (currentMagicSpellActionInfo->magicTypeName == magicTypeName) return true;
    }
    // A type that no spell has starts nothing and costs nothing.
    currentMagicSpellActionInfo = previousSpell;
    return false;
}

void magicSpellActionSystem::setNextAttackIndex()
{
    const int count = magicSpellActionInfoList.size();
    if (count == 0) return;
    if (useRandomAttackIndex)
        currentAttackIndex = Random::range(0, count - 1);
    else
        currentAttackIndex = currentAttackIndex + 1 >= count ? 0 : currentAttackIndex + 1;
}

bool magicSpellActionSystem::playerIsBusy() const
{
    return mainPlayerController && mainPlayerController->playerIsBusy();
}

Routine magicSpellActionSystem::activateMagicSpellAction()
{
    const auto spell = currentMagicSpellActionInfo;
    checkEventsOnAttack(true);
    lastTimeAttackActive = Time::now();
    attackInProcess = true;

    if (spell->useRemoteEvent && mainRemoteEventSystem)
        for (const auto& eventName : spell->remoteEventNameList) mainRemoteEventSystem->callRemoteEvent(eventName);
    if (spell->useCustomAction && mainPlayerController) {
        if (showDebugPrint) Log::info("attack activated : {}", spell->customActionName);
        mainPlayerController->activateCustomAction(spell->customActionName);
    }

    co_await Wait::seconds(spell->attackDuration);
    // Starts both waits that count from a spell's end: the index reset and the recast delay of a
    // type's only spell.
    lastTimeAttackComplete = Time::now();
    attackInProcess = false;
    checkEventsOnAttack(false);
    print("end of attack");
}

Routine magicSpellActionSystem::activateMagicSpellEvent()
{
    // Counts from the cast and is independent of attackDuration. With a delay of 1.5 and a
    // duration of 1, the event comes half a second after the spell has ended.
    co_await Wait::seconds(currentMagicSpellActionInfo->delayToActiveEvent);
    // The spell that is current now: a later cast may have replaced it.
    if (currentMagicSpellActionInfo) currentMagicSpellActionInfo->eventOnMagicUsed();
}

void magicSpellActionSystem::stopActivateMagicSpellAction()
{
    // Cuts off the part after the wait too, so attackInProcess stays set and the end event is not
    // sent by the routine; resumeState does both.
    stopRoutine(magicSpellActionRoutine);
}

void magicSpellActionSystem::stopActivateMagicSpellEvent()
{
    // Only the pending eventOnMagicUsed is dropped; the action routine goes on to its end.
    stopRoutine(magicSpellEventRoutine);
}

// ---- Strafing with a locked target ----

void magicSpellActionSystem::checkLookAtTargetActiveState()
{
    if (!magicSystemActive || !activateStrafeModeOnLockOnTargetActive || !mainPlayerController) return;
    // Takes the place of the strafe state chosen in switchModeOn: strafing now follows whether the
    // player is looking at a target.
    mainPlayerController->activateOrDeactivateStrafeMode(mainPlayerController->isPlayerLookingAtTarget());
}

void magicSpellActionSystem::checkLookAtTargetDeactivateState()
{
    if (activateStrafeModeOnLockOnTargetActive && mainPlayerController)
        mainPlayerController->activateOrDeactivateStrafeMode(false);
}

// ---- Events ----

void magicSpellActionSystem::checkEventsOnAttack(bool state)
{
    if (!useEventsOnAttack) return;
    if (state)
        eventOnAttackStart();
    else
        eventOnAttackEnd();
}

void magicSpellActionSystem::checkEventsOnEnableDisableMagicSystem(bool state)
{
    if (!useEventsOnEnableDisableMagicSystem) return;
    if (state)
        eventOnEnableMagicSystem();
    else
        eventOnDisableMagicSystem();
}

void magicSpellActionSystem::print(const std::string& text) const
{
    if (showDebugPrint) Log::info("{}", text);
}

}
