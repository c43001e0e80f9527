/*
 * Uses a character's abilities on a timer during a fight, beside the main combat behaviour.
 * Activation selects the starting ability, distance state and first wait; updateBehavior then runs
 * a chain of gates, may switch the ability when the change timer is due, and calls attackTarget.
 * That starts one routine which pauses the main behaviour for the ability's duration and, for held
 * or toggled inputs, a second which presses and later releases the input. The step and the pause
 * routine share abilityInProcess and lastTimeAttackActivated, so the wait for the next use counts
 * from the end of the last ability.
 */
#include "ai/combat/AIAbilitiesSystemBrain.h"

#include "abilities/playerAbilitiesSystem.h"
#include "ai/brain/findObjectivesSystem.h"
#include "ai/combat/internal/combatRoutines.h"
#include "character/controller/playerController.h"

namespace Torvane {

namespace {

/// Random draws for a different usable ability before the first entry is taken instead.
constexpr int changeDrawsBeforeFallback = 100;

}

void AIAbilitiesSystemBrain::onStart()
{
    // Set in the scene, it starts active: the activation steps still run.
    if (!systemActive) return;
    // Cleared first because setSystemActiveState ignores a call that does not change the state.
    systemActive = false;
    setSystemActiveState(true);
}

// ---- Switching ----

void AIAbilitiesSystemBrain::setSystemActiveState(bool state)
{
    if (!systemEnabled || state == systemActive) return;
    systemActive = state;

    if (state) {
        // The clock starts at activation, so the first use waits a whole attack rate.
        lastTimeAttackActivated = Time::now();
        if (currentAbilityIndex >= 0 && currentAbilityIndex < AIAbilityInfoList.size())
            setNewAbilityByName(AIAbilityInfoList[currentAbilityIndex]->Name);
        else
            Log::warning("WARNING: {} has no ability at index {}; add abilities to its list", object()->name(),
                         currentAbilityIndex);
        if (currentAbilityStateIndex >= 0 && currentAbilityStateIndex < AIAbilityStatesInfoList.size())
            setNewAbilityStateByName(AIAbilityStatesInfoList[currentAbilityStateIndex]->Name);
        // Drawn after the ability is selected, since that ability may bring its own range.
        drawAttackRate();
    }

    // Both flags are cleared in either direction, so the next sighting restarts the attack clock
    // and the change timer draws a new delay.
    onSpotted = false;
    checkingToChangeAbilityActive = false;
    if (!useEventsOnCombatActive) return;
    if (state)
        eventOnCombatActive();
    else
        eventOnCombatDeactivate();
}

void AIAbilitiesSystemBrain::setSystemEnabledState(bool state)
{
    if (state == systemEnabled) return;
    systemEnabled = state;
    // Switched off, the brain no longer hears the activation, so one that was active stays so.
    setSystemActiveState(state);
}

void AIAbilitiesSystemBrain::updateAI()
{
    // Without a main brain the pause keeps its last value.
    if (mainFindObjectivesSystem) AIPaused = mainFindObjectivesSystem->AIPaused;
}

void AIAbilitiesSystemBrain::setWaitToActivateAttackActiveState(bool state)
{
    if (changeWaitToActivateAttackEnabled) waitToActivateAttackActive = state;
}

void AIAbilitiesSystemBrain::resetBehaviorStates()
{
    // Being inside the distance is read from the main brain again on a later updateBehavior, so
    // clearing it here lasts only until then.
    waitingForAttackActive = false;
    insideMinDistanceToAttack = false;
}

void AIAbilitiesSystemBrain::pauseAttackDuringXTime(float newDuration)
{
    CombatRoutines::pauseAttackDuringXTime(*this, newDuration);
}

// ---- Choosing ----

void AIAbilitiesSystemBrain::setNewAbilityByName(std::string abilityName)
{
    // An unknown name, or a disabled system, leaves the current ability as it was. The attack rate
    // already drawn is kept too: a new ability's own range first counts at the next
    // drawAttackRate.
    if (!systemEnabled) return;
    const int index = AIAbilityInfoList.indexOfName(abilityName);
    if (index < 0) return;
    // The old mark is cleared before the new one is set, so choosing the current ability again
    // still leaves it marked.
    if (currentAIAbilityInfo) currentAIAbilityInfo->isCurrentAbility = false;
    currentAIAbilityInfo = AIAbilityInfoList[index];
    currentAIAbilityInfo->isCurrentAbility = true;
    currentAbilityIndex = index;
}

void AIAbilitiesSystemBrain::setNewAbilityStateByName(std::string stateName)
{
    if (!systemEnabled) return;
    const int index = AIAbilityStatesInfoList.indexOfName(stateName);
    if (index < 0) return;
    if (currentAIAbilityStatesInfo) currentAIAbilityStatesInfo->isCurrentState = false;
    currentAIAbilityStatesInfo = AIAbilityStatesInfoList[index];
    currentAIAbilityStatesInfo->isCurrentState = true;
    currentAbilityStateIndex = index;
    // Replaces any distance set through setNewMinDistanceToAttack.
    currentMinDistanceToAttack = currentAIAbilityStatesInfo->minDistanceToAttack;
}

void AIAbilitiesSystemBrain::setAndActivateAbilityByName(std::string abilityName)
{
    setNewAbilityByName(abilityName);
    // The selection reports no failure, so the name is compared to avoid using the previous
    // ability in place of one that was not found. The use itself skips the distance, angle and
    // timing gates of updateBehavior.
    if (!currentAIAbilityInfo || currentAIAbilityInfo->Name != abilityName) return;
    attackTarget();
    drawAttackRate();
}

void AIAbilitiesSystemBrain::setNextAbility()
{
    const int count = AIAbilityInfoList.size();
    if (count == 0) {
        Log::warning("WARNING: {} has no abilities to change to", object()->name());
        // Disarming the timer makes checkChangeAbility draw a fresh delay, so the warning comes
        // once per delay and not on each frame.
        checkingToChangeAbilityActive = false;
        return;
    }

    int next = -1;
    if (changeAbilityRandomly) {
        for (int draw = 0; draw < changeDrawsBeforeFallback && next < 0; draw++) {
            // The current ability is refused, so a list with one entry uses up the draws and ends
            // on entry 0, the same one.
            const int candidate = Random::range(0, count);
            if (candidate != currentAbilityIndex && AIAbilityInfoList[candidate]->useAbilityEnabled) next = candidate;
        }
        if (next < 0) next = 0;
    } else {
        // One round of the list at most: with no usable entry, the ability stays as it is.
        for (int step = 1; step <= count && next < 0; step++) {
            // Walks on from the current entry and wraps round. With 3 entries and index 2, the
            // steps try 0, then 1, then 2, the current one last.
            const int candidate = (currentAbilityIndex + step) % count;
            // The remainder of a negative number is negative in C++, so an index of -5 with 3
            // entries gives -1 at the first step and is passed over.
            if (candidate >= 0 && AIAbilityInfoList[candidate]->useAbilityEnabled) next = candidate;
        }
        if (next < 0) {
            Log::warning("WARNING: {} has no ability that may be used; it keeps its current one", object()->name());
            checkingToChangeAbilityActive = false;
            return;
        }
    }

    setNewAbilityByName(AIAbilityInfoList[next]->Name);
    print("changing ability to " + AIAbilityInfoList[next]->Name);
    checkingToChangeAbilityActive = false;
}

void AIAbilitiesSystemBrain::drawAttackRate()
{
    const bool ownRange = currentAIAbilityInfo && currentAIAbilityInfo->useCustomRandomAttackRangeRate;
    currentAttackRate =
        CombatRoutines::inRange(ownRange ? currentAIAbilityInfo->customRandomAttackRangeRate : randomAttackRangeRate);
}

// ---- The step ----

void AIAbilitiesSystemBrain::updateBehavior()
{
    if (!systemActive || AIPaused || !mainFindObjectivesSystem) return;
    auto& brain = *mainFindObjectivesSystem;
    // Copied before the attack gates, so the distance stays current while attacking is switched
    // off.
    currentPathDistanceToTarget = brain.currentPathDistanceToTarget;

    if (!attackEnabled) return;
    insideMinDistanceToAttack = brain.insideMinDistanceToAttack;
    if (!insideMinDistanceToAttack) return;
    if (CombatRoutines::attackPausedForTime(*this)) return;
    if (waitToActivateAttackActive || !canUseAttackActive) return;

    if (!brain.onSpotted) {
        if (onSpotted) {
            // Losing sight of the target drops the sighting and the change timer; both start
            // afresh when it is seen again.
            onSpotted = false;
            checkingToChangeAbilityActive = false;
        }
        return;
    }
    const float now = Time::now();
    if (!onSpotted) {
        // A new sighting restarts the wait. With a rate of 3 seconds and a target spotted at 10,
        // the first use comes after 13.
        lastTimeAttackActivated = now;
        onSpotted = true;
    }

    // The ability is not changed while one is playing. The change comes before the readiness
    // check, so a use on this same frame is made with the new ability.
    if (changeAbilityAfterTimeEnabled && !abilityInProcess && checkChangeAbility(now)) setNextAbility();
    if (!readyToUseAbility(now)) return;

    // A gate that fails from here on leaves the clock and the rate untouched, so the use is tried
    // again on the next step.
    if (mainPlayerController && (mainPlayerController->isActionActive() || !mainPlayerController->canPlayerMove()))
        return;
    // This limit adds to the one in readyToUseAbility and can only narrow it: with a general
    // distance of 7 and a custom one of 10, a target at 8 is still too far.
    if (currentAIAbilityInfo && currentAIAbilityInfo->useCustomAbilityDistance &&
        currentPathDistanceToTarget > currentAIAbilityInfo->customAbilityDistance)
        return;
    if (brain.isAIBehaviorAttackInProcess()) {
        print("attack in process in current main behavior, cancelling ability action");
        return;
    }
    // Asks the brain directly, because the AIPaused tested at the top is a copy taken in updateAI.
    if (brain.AIPaused) return;

    attackTarget();
    if (showDebugPrint) Log::info("activate ability attack {}", currentAttackRate);
    // The new rate runs from the end of this ability. Used at 10 with a duration of 2 and a rate
    // of 3, the next use comes after 15.
    drawAttackRate();
}

bool AIAbilitiesSystemBrain::checkChangeAbility(float now)
{
    // The first call arms the timer and reports false. Once the delay has passed, later calls
    // report true until setNextAbility disarms it.
    if (!checkingToChangeAbilityActive) {
        lastTimeChangeAbility = now;
        checkingToChangeAbilityActive = true;
        timeToChangeAbility = CombatRoutines::inRange(randomChangeAbilityRate);
        return false;
    }
    return now > lastTimeChangeAbility + timeToChangeAbility;
}

bool AIAbilitiesSystemBrain::readyToUseAbility(float now) const
{
    // Needs the main brain to be set; updateBehavior returns earlier without one.
    return now > lastTimeAttackActivated + currentAttackRate && !abilityInProcess &&
           currentPathDistanceToTarget <= currentMinDistanceToAttack &&
           mainFindObjectivesSystem->checkIfMinimumAngleToAttack();
}

// ---- Using an ability ----

void AIAbilitiesSystemBrain::attackTarget()
{
    print("activate ability attack");
    if (!currentAIAbilityInfo) {
        Log::warning("WARNING: {} has no current ability to use", object()->name());
        return;
    }
    // Must come before the new routine and flag: it lifts the pause of an ability still playing
    // and clears abilityInProcess, which would undo both if done later.
    stopPauseRoutine();
    pauseRoutine = startRoutine(pauseBehaviorDuringAbility());
    abilityInProcess = true;

    auto& ability = *currentAIAbilityInfo;
    // These inputs need a second action after a delay, so the routine sends the presses and both
    // events. The plain press below fires the start event alone.
    if (ability.abilityInputHoldType || ability.abilityInputToggleType) {
        stopAbilityInputHoldRoutine();
        inputRoutine = startRoutine(holdAbilityInput());
        return;
    }
    if (ability.sendSignalToActivateAbilityEnabled && mainPlayerAbilitiesSystem)
        mainPlayerAbilitiesSystem->inputSelectAndPressDownNewAbility(ability.Name);
    if (ability.useEventsOnAbility) ability.eventOnAbilityStart();
}

void AIAbilitiesSystemBrain::stopPauseRoutine()
{
    // A stopped routine does not reach its closing steps, so they are done here. If none is
    // running, there is nothing to undo.
    if (!pauseRoutine.isRunning()) return;
    stopRoutine(pauseRoutine);
    if (mainFindObjectivesSystem) mainFindObjectivesSystem->setBehaviorStatesPausedState(false);
    lastTimeAttackActivated = Time::now();
    abilityInProcess = false;
}

Routine AIAbilitiesSystemBrain::pauseBehaviorDuringAbility()
{
    // Relies on attackTarget having checked that there is a current ability, since the duration is
    // read from it without a test.
    if (mainFindObjectivesSystem) mainFindObjectivesSystem->setBehaviorStatesPausedState(true);
    co_await Wait::seconds(currentAIAbilityInfo->abilityDuration);
    if (mainFindObjectivesSystem) mainFindObjectivesSystem->setBehaviorStatesPausedState(false);
    abilityInProcess = false;
    lastTimeAttackActivated = Time::now();
}

Routine AIAbilitiesSystemBrain::holdAbilityInput()
{
    // Holds its own reference, so the release goes to the ability that was pressed even if the
    // current one changes during the wait.
    const auto ability = currentAIAbilityInfo;
    if (ability->sendSignalToActivateAbilityEnabled && mainPlayerAbilitiesSystem)
        mainPlayerAbilitiesSystem->inputSelectAndPressDownNewSeparatedAbility(ability->Name);
    if (ability->useEventsOnAbility) ability->eventOnAbilityStart();

    co_await Wait::seconds(ability->timeToHoldAndReleaseAbilityInput);

    if (ability->sendSignalToActivateAbilityEnabled && mainPlayerAbilitiesSystem) {
        // A held input ends by letting go, a toggled one by pressing again. With both flags set,
        // the hold decides.
        if (ability->abilityInputHoldType)
            mainPlayerAbilitiesSystem->inputSelectAndPressUpNewSeparatedAbility();
        else
            mainPlayerAbilitiesSystem->inputSelectAndPressDownNewSeparatedAbility(ability->Name);
    }
    if (ability->useEventsOnAbility) ability->eventOnAbilityEnd();
}

void AIAbilitiesSystemBrain::stopAbilityInputHoldRoutine()
{
    stopRoutine(inputRoutine);
}

void AIAbilitiesSystemBrain::print(const std::string& text) const
{
    if (showDebugPrint) Log::info("{}", text);
}

}
