/*
 * Keeps one ability of the list current and passes the press, hold and release of the ability
 * input on to it. An input call first goes through a gate (input not paused, no close combat
 * attack running), then through the checks of its press method, such as busy player, ground and
 * energy. After these, energy is spent and the ability is called; a press or release also flips an
 * active flag and may start the time limit or cool-down. Selecting an ability by name ends the
 * others that are set to stop on a change. `previousAbilityActiveName` holds the ability to return
 * to after a temporary one.
 */
#include "abilities/playerAbilitiesSystem.h"

#include "abilities/abilityInfo.h"
#include "abilities/playerAbilitiesUISystem.h"
#include "character/controller/playerController.h"
#include "character/playerComponentsManager.h"
#include "save/stats/playerStatsSystem.h"

namespace Torvane {

void playerAbilitiesSystem::onStart()
{
    if (const auto components = getComponentInParent<playerComponentsManager>(Inactive::include)) {
        // References that are already set are kept; the parent's components fill in the empty
        // ones.
        if (!mainPlayerController) mainPlayerController = components->getPlayerController();
        if (!mainPlayerStatsSystem) mainPlayerStatsSystem = components->getPlayerStatsSystem();
    }
    // Done before the enabled check, so the abilities know their system even when it starts
    // switched off, and before the selection below, which calls into them.
    for (const auto& ability : abilityInfoList)
        if (ability && !ability->mainPlayerAbilitiesSystem) ability->mainPlayerAbilitiesSystem = this;

    if (!abilitiesSystemEnabled) return;

    energyStatIndex = mainPlayerStatsSystem ? mainPlayerStatsSystem->getStatValueIndex(energyStatName) : -1;

    const int count = static_cast<int>(abilityInfoList.size());
    // Index 0 needs no case here, as the loop below tries it first. In a list of 4, index 2 is
    // taken if that ability is enabled; with -1, 4 or a disabled entry, the first enabled ability
    // is taken instead.
    if (currentAbilityIndex >= 1 && currentAbilityIndex < count) {
        const auto& chosen = abilityInfoList[currentAbilityIndex];
        if (chosen && chosen->abilityEnabled) {
            setCurrentAbilityByName(chosen->Name);
            return;
        }
    }
    for (const auto& ability : abilityInfoList) {
        if (ability && ability->abilityEnabled) {
            setCurrentAbilityByName(ability->Name);
            return;
        }
    }
}

void playerAbilitiesSystem::onUpdate()
{
    if (!abilitiesSystemEnabled || !mainPlayerController) return;
    canMove = !mainPlayerController->isPlayerDead() && mainPlayerController->canPlayerMove();
}

// ---- Selection ----

void playerAbilitiesSystem::setCurrentAbilityByName(std::string_view abilityName)
{
    // Choosing the current ability again does nothing, so its enabling hooks do not run twice. The
    // test of `currentAbilityInfo` matters after `removeCurrentAbilityInfo`, which leaves the name
    // in place: the same ability can then be chosen again.
    if (currentAbilityInfo && abilityName == currentAbilityName) return;

    if (currentAbilityInfo && currentAbilityInfo->avoidToUseOtherAbilitiesWhileLimitActive &&
        currentAbilityInfo->timeLimitInProcess) {
        if (showDebugPrint) Log::info("ability in process, can't user others in the meantime");
        return;
    }

    setCurrentAbilityByNameWithoutChecks(abilityName);
}

// One pass in list order makes the match current and clears the flag of the other enabled
// abilities; disabled ones are skipped. The order shows: when the last entry was current and the
// first is chosen, the new ability is enabled before the old one is deactivated, so an ability's
// hooks can't count on the old one having ended.
void playerAbilitiesSystem::setCurrentAbilityByNameWithoutChecks(std::string_view abilityName)
{
    for (int index = 0; index < static_cast<int>(abilityInfoList.size()); ++index) {
        const auto& ability = abilityInfoList[index];
        if (!ability || !ability->abilityEnabled) continue;

        if (ability->Name == abilityName) {
            currentAbilityInfo = ability;
            ability->isCurrentAbility = true;
            ability->activateUpdateAbility();
            ability->enableAbility();
            ability->checkEventOnSetCurrentAbility();
            currentAbilityIndex = index;
            currentAbilityName = ability->Name;
            continue;
        }

        // Abilities without this setting keep running in the background and lose just their
        // current flag. For those with it, the deactivating hooks run if the ability was current,
        // while the update and press state are cleared in either case.
        if (ability->deactivateAbilityWhenChangeToAnother) {
            if (ability->isCurrentAbility) {
                ability->deactivateAbility();
                ability->checkEventToDeactivateAbility();
            }
            ability->stopActivateUpdateAbility();
            ability->disableAbilityCurrentActiveFromPressState();
        }
        ability->isCurrentAbility = false;
    }
}

void playerAbilitiesSystem::setNextAbility()
{
    setNextOrPreviousAbility(1);
}

void playerAbilitiesSystem::setPreviousAbility()
{
    setNextOrPreviousAbility(-1);
}

void playerAbilitiesSystem::setNextOrPreviousAbility(int step)
{
    if (!abilitiesSystemEnabled || inputPaused || abilityInfoList.empty()) return;

    playerCurrentlyBusy = playerIsBusy();
    if (playerCurrentlyBusy) return;

    const int count = static_cast<int>(abilityInfoList.size());
    // Wraps at both ends: in a list of 4, a step of 1 from index 3 gives 4 and then 0, and a step
    // of -1 from index 0 gives -1 and then 3.
    const auto advance = [&] {
        currentAbilityIndex += step;
        if (currentAbilityIndex >= count) currentAbilityIndex = 0;
        if (currentAbilityIndex < 0) currentAbilityIndex = count - 1;
    };
    const auto usable = [&] {
        const auto& ability = abilityInfoList[currentAbilityIndex];
        return ability && ability->abilityEnabled;
    };

    // The first move is made before any test, so the search starts at the neighbour. If just one
    // ability is enabled, it comes round to that one again.
    advance();
    for (int tries = 0; !usable(); ++tries) {
        // Ends the search when no ability is enabled, which would otherwise loop forever. With 2
        // entries it gives up after 7 moves: the first one and 6 tries.
        if (tries >= 3 * count) return;
        advance();
    }
    setCurrentAbilityByName(abilityInfoList[currentAbilityIndex]->Name);
}

void playerAbilitiesSystem::inputSetNextAbility()
{
    if (inputGateOpen()) setNextAbility();
}

void playerAbilitiesSystem::inputSetPreviousAbility()
{
    if (inputGateOpen()) setPreviousAbility();
}

// Forgets the selection without running a hook of the ability. From index -1, `setNextAbility`
// goes on to entry 0.
void playerAbilitiesSystem::removeCurrentAbilityInfo()
{
    currentAbilityInfo = nullptr;
    currentAbilityIndex = -1;
}

// ---- Enabling and deactivating ----

Ref<abilityInfo> playerAbilitiesSystem::findAbility(std::string_view abilityName) const
{
    // Disabled abilities are found too, which `enableAbilityByName` depends on. With duplicate
    // names the first entry is returned.
    for (const auto& ability : abilityInfoList)
        if (ability && ability->Name == abilityName) return ability;
    return nullptr;
}

Ref<abilityInfo> playerAbilitiesSystem::getAbilityByName(std::string_view abilityName) const
{
    return findAbility(abilityName);
}

void playerAbilitiesSystem::enableAbilityByName(std::string_view abilityName)
{
    const auto ability = findAbility(abilityName);
    if (!ability) return;

    // Makes the ability available for selection but does not make it the current one.
    ability->abilityEnabled = true;
    ability->abilityCanBeShownOnWheelSelection = true;
    ability->enableAbility();
    if (showDebugPrint) Log::info("enable ability {}", abilityName);
}

// Goes further than `deactivateAbility`: besides ending the use, it shuts the ability out of
// selection and the wheel until it is enabled again.
void playerAbilitiesSystem::disableAbility(abilityInfo& ability)
{
    ability.abilityEnabled = false;
    ability.abilityCanBeShownOnWheelSelection = false;
    ability.disableAbility();
    ability.isCurrentAbility = false;
    ability.stopActivateUpdateAbility();
    ability.disableAbilityCurrentActiveFromPressState();
}

void playerAbilitiesSystem::disableAbilityByName(std::string_view abilityName)
{
    const auto ability = findAbility(abilityName);
    if (!ability) return;

    disableAbility(*ability);
    if (showDebugPrint) Log::info("disable ability {}", abilityName);
}

void playerAbilitiesSystem::enableOrDisableAbilityGroupByName(const List<std::string>& abilityNames, bool state)
{
    for (const auto& abilityName : abilityNames) {
        if (state)
            enableAbilityByName(abilityName);
        else
            disableAbilityByName(abilityName);
    }
}

void playerAbilitiesSystem::enableAbilityGroupByName(const List<std::string>& abilityNames)
{
    enableOrDisableAbilityGroupByName(abilityNames, true);
}

void playerAbilitiesSystem::disableAbilityGroupByName(const List<std::string>& abilityNames)
{
    enableOrDisableAbilityGroupByName(abilityNames, false);
}

void playerAbilitiesSystem::disableAllAbilites()
{
    for (const auto& ability : abilityInfoList)
        if (ability) disableAbility(*ability);
    // Otherwise a later `checkPreviousAbilityActive` would still try to go back to an ability that
    // was just disabled.
    previousAbilityActiveName.clear();
}

// Ends the use but leaves the ability enabled, so it can be selected again.
void playerAbilitiesSystem::deactivateAbility(abilityInfo& ability)
{
    ability.deactivateAbility();
    ability.isCurrentAbility = false;
    ability.stopActivateUpdateAbility();
    ability.disableAbilityCurrentActiveFromPressState();
    // Breaking off a running time limit still costs the cool-down if the ability has one; without
    // one, the limit is just stopped.
    if (ability.timeLimitInProcess) {
        if (ability.useCoolDown)
            ability.activateCoolDown();
        else
            ability.stopActivateTimeLimit();
    }
    ability.checkEventToDeactivateAbility();
}

void playerAbilitiesSystem::deactivateAbilityByName(std::string_view abilityName)
{
    if (const auto ability = findAbility(abilityName)) deactivateAbility(*ability);
}

void playerAbilitiesSystem::deactivateAllAbilites()
{
    for (const auto& ability : abilityInfoList)
        if (ability) deactivateAbility(*ability);
}

// Sets the bare flags and runs no hooks, unlike `enableAbilityByName` and `disableAbilityByName`.
void playerAbilitiesSystem::enableOrDisableAllAbilitiesFromEditor(bool state)
{
    for (const auto& ability : abilityInfoList)
        if (ability) ability->abilityEnabled = state;
}

void playerAbilitiesSystem::enableOrDisableAllAbilitiesCanBeShownOnWheelFromEditor(bool state)
{
    for (const auto& ability : abilityInfoList)
        if (ability) ability->abilityCanBeShownOnWheelSelection = state;
}

bool playerAbilitiesSystem::checkIfAbilitiesOnUseOrCooldown(std::string_view abilityName) const
{
    const auto ability = findAbility(abilityName);
    if (!ability) return false;
    // A timer counts only while its own use setting is on. An unknown name has already returned
    // false above.
    return (ability->useCoolDown && ability->coolDownInProcess) ||
           (ability->useTimeLimit && ability->timeLimitInProcess);
}

bool playerAbilitiesSystem::checkIfAbilityCanBeActivated() const
{
    if (!currentAbilityInfo) return false;
    // Without a controller the player counts as standing on the ground.
    const bool offTheGround = mainPlayerController && !mainPlayerController->isPlayerOnGround();
    return !(currentAbilityInfo->canBeUsedOnlyOnGround && offTheGround);
}

// ---- Input ----

void playerAbilitiesSystem::inputPressDownUseCurrentAbility()
{
    if (!inputGateOpen()) return;
    abilityInputInUse = true;
    pressDownUseCurrentAbility();
}

void playerAbilitiesSystem::inputPressHoldUseCurrentAbility()
{
    if (!inputGateOpen()) return;
    pressHoldUseCurrentAbility();
}

void playerAbilitiesSystem::inputPressUpUseCurrentAbility()
{
    if (!inputGateOpen()) return;
    abilityInputInUse = false;
    pressUpUseCurrentAbility();
}

void playerAbilitiesSystem::inputSelectAndPressDownNewAbility(std::string_view abilityName)
{
    if (!inputGateOpen()) return;
    // A running time limit may refuse the change; the press below then goes to the ability that is
    // still current.
    setCurrentAbilityByName(abilityName);
    inputPressDownUseCurrentAbility();
}

void playerAbilitiesSystem::inputSelectAndPressDownNewSeparatedAbility(std::string_view abilityName)
{
    if (!inputGateOpen()) return;
    // With A current, pressing B stores A here, and the release selects A again through
    // `checkPreviousAbilityActive`. Asking for the ability already remembered stores nothing new.
    if (currentAbilityInfo && abilityName != previousAbilityActiveName) previousAbilityActiveName = currentAbilityName;
    inputSelectAndPressDownNewAbility(abilityName);
}

void playerAbilitiesSystem::inputSelectAndPressHoldNewSeparatedAbility()
{
    inputPressHoldUseCurrentAbility();
}

void playerAbilitiesSystem::inputSelectAndPressUpNewSeparatedAbility()
{
    if (!inputGateOpen()) return;
    // The release has to come before the switch back, since it goes to whichever ability is
    // current.
    inputPressUpUseCurrentAbility();
    checkPreviousAbilityActive();
}

void playerAbilitiesSystem::inputSelectAndPressDownNewAbilityTemporally(std::string_view abilityName, bool temporally)
{
    if (!temporally) {
        inputSelectAndPressDownNewAbility(abilityName);
        return;
    }
    if (!inputGateOpen()) return;
    // Presses the new ability and returns to the former one in the same call, without waiting for
    // a release. An ability set to deactivate on a change is therefore ended by the switch back.
    inputSelectAndPressDownNewSeparatedAbility(abilityName);
    checkPreviousAbilityActive();
}

void playerAbilitiesSystem::checkPreviousAbilityActive()
{
    if (!inputGateOpen() || previousAbilityActiveName.empty()) return;
    // Skips the checks because a time limit running on the temporary ability could otherwise
    // refuse the return.
    setCurrentAbilityByNameWithoutChecks(previousAbilityActiveName);
    previousAbilityActiveName.clear();
}

// ---- Presses ----

bool playerAbilitiesSystem::passesFirstPressChecks() const
{
    if (!abilitiesSystemEnabled) return false;
    if (disableAbilitySystemOnFirstPerson && mainPlayerController && mainPlayerController->isPlayerOnFirstPerson())
        return false;
    // A cancelled press blocks further presses and holds until the release clears the flag in
    // `pressUpUseCurrentAbility`.
    return !cancellingCurrentAbilityPress && currentAbilityInfo;
}

void playerAbilitiesSystem::checkTimeLimitAndCoolDownAfterPress(abilityInfo& ability, bool onPressDown, bool newState)
{
    // `newState` is the active flag after the press. If the ability's setting is true, the limit
    // starts on the press that switches it on; if false, on the one that switches it off. The
    // cool-down below follows the same rule with its own setting.
    const bool limitOnThisPress = onPressDown ? ability.useTimeLimitOnPressDown : ability.useTimeLimitOnPressUp;
    if (ability.useTimeLimit && limitOnThisPress && newState == ability.useLimitWhenAbilityCurrentActiveFromPress)
        ability.activateTimeLimit();

    // After the limit: a cool-down started by the same press ends it.
    const bool coolDownOnThisPress = onPressDown ? ability.useCoolDownOnPressDown : ability.useCoolDownOnPressUp;
    if (ability.useCoolDown && coolDownOnThisPress &&
        newState == ability.useCoolDownWhenAbilityCurrentlyActiveFromPress)
        ability.activateCoolDown();
}

void playerAbilitiesSystem::pressDownUseCurrentAbility()
{
    if (!passesFirstPressChecks()) return;
    // Keep the ability alive through the calls below, which may change the current one.
    const Ref<abilityInfo> ability = currentAbilityInfo;

    playerCurrentlyBusy = playerIsBusy();
    // While the player is busy, the one press let through is the one that switches an active
    // ability off, and only if the ability allows it.
    if (playerCurrentlyBusy &&
        !(ability->canUsePressDownInputIfPlayerBusy && ability->abilityCurrentlyActiveFromPressDown))
        return;
    if (!ability->useInputOnPressDown) return;
    if (ability->canBeUsedOnlyOnGround && mainPlayerController && !mainPlayerController->isPlayerOnGround()) return;
    if (ability->useCoolDown && ability->coolDownInProcess) return;
    if (ability->useTimeLimit && ability->timeLimitInProcess && ability->avoidAbilityInputWhileLimitActive) return;
    // Switching off never needs energy.
    if (!checkIfAbilityNeedsEnergy() && !ability->abilityCurrentlyActiveFromPressDown) return;
    if (selectingAbility) return;

    // With "once", the press that switches on pays and the one that switches off is free. For an
    // ability that costs 10 and has no rate, an on and off pair takes 10 with the setting and 20
    // without it.
    if (ability->useEnergyOnPressDown &&
        !(ability->abilityCurrentlyActiveFromPressDown && ability->useEnergyOnceOnPressDown))
        checkAbilityUseEnergy();

    // Each accepted press flips the state, before the call, so the ability finds the new state
    // already set.
    ability->abilityCurrentlyActiveFromPressDown = !ability->abilityCurrentlyActiveFromPressDown;
    ability->useAbilityPressDown();

    if (ability->disableAbilityInputInUseStateOnPressDown) abilityInputInUse = false;

    // The flag is read after `useAbilityPressDown`, so a change the ability makes to it there
    // decides which timers start.
    checkTimeLimitAndCoolDownAfterPress(*ability, true, ability->abilityCurrentlyActiveFromPressDown);
}

// A hold flips no flag and starts no timer, and a running cool-down or time limit does not stop
// it. Each accepted call may spend energy again.
void playerAbilitiesSystem::pressHoldUseCurrentAbility()
{
    if (!passesFirstPressChecks()) return;
    const Ref<abilityInfo> ability = currentAbilityInfo;

    playerCurrentlyBusy = playerIsBusy();
    if (playerCurrentlyBusy) return;
    if (!ability->useInputOnPressHold) return;
    if (ability->canBeUsedOnlyOnGround && mainPlayerController && !mainPlayerController->isPlayerOnGround()) return;
    if (!checkIfAbilityNeedsEnergy()) return;
    if (selectingAbility) return;

    if (ability->useEnergyOnPressHold) checkAbilityUseEnergy();
    ability->useAbilityPressHold();
}

void playerAbilitiesSystem::pressUpUseCurrentAbility()
{
    if (!abilitiesSystemEnabled) return;
    if (disableAbilitySystemOnFirstPerson && mainPlayerController && mainPlayerController->isPlayerOnFirstPerson())
        return;
    // The release that ends a cancelled press is swallowed and clears the flag.
    // `passesFirstPressChecks` can't be used here: it would return while the flag is set, and the
    // flag would stay.
    if (cancellingCurrentAbilityPress) {
        cancellingCurrentAbilityPress = false;
        return;
    }
    if (!currentAbilityInfo) return;
    const Ref<abilityInfo> ability = currentAbilityInfo;

    playerCurrentlyBusy = playerIsBusy();
    if (playerCurrentlyBusy) return;
    if (!ability->useInputOnPressUp) return;
    // With this setting, a release counts only while the press flag is on, so one whose press was
    // refused does nothing if the ability was off.
    if (ability->checkIfInputPressDownBeforeActivateUp && !ability->abilityCurrentlyActiveFromPressDown) return;
    if (ability->useCoolDown && ability->coolDownInProcess) return;
    if (ability->useTimeLimit && ability->timeLimitInProcess && ability->avoidAbilityInputWhileLimitActive) return;
    if (!checkIfAbilityNeedsEnergy() && !ability->abilityCurrentlyActiveFromPressUp) return;
    if (selectingAbility) return;

    // With "once", the release that switches it on is free and the one that switches it off pays.
    if (ability->useEnergyOnPressUp && (ability->abilityCurrentlyActiveFromPressUp || !ability->useEnergyOnceOnPressUp))
        checkAbilityUseEnergy();

    ability->abilityCurrentlyActiveFromPressUp = !ability->abilityCurrentlyActiveFromPressUp;
    ability->useAbilityPressUp();

    checkTimeLimitAndCoolDownAfterPress(*ability, false, ability->abilityCurrentlyActiveFromPressUp);
}

// ---- Queries ----

bool playerAbilitiesSystem::playerIsBusy() const
{
    // Without a controller the player is never busy. The device check alone can be lifted; menus
    // and running actions block in any case.
    if (!mainPlayerController) return false;
    if (mainPlayerController->isUsingDevice() && !pauseCheckUsingDeviceOnAbilityInput) return true;
    return mainPlayerController->isUsingSubMenu() || mainPlayerController->isPlayerMenuActive() ||
           mainPlayerController->isActionActive();
}

bool playerAbilitiesSystem::isActionActive() const
{
    return mainPlayerController && mainPlayerController->isActionActive();
}

bool playerAbilitiesSystem::canUseInput() const
{
    return !(mainPlayerController && mainPlayerController->iscloseCombatAttackInProcess());
}

bool playerAbilitiesSystem::inputGateOpen() const
{
    return !inputPaused && canUseInput();
}

int playerAbilitiesSystem::getNumberOfAbilitiesAvailable() const
{
    int count = 0;
    for (const auto& ability : abilityInfoList)
        if (ability && ability->abilityEnabled) ++count;
    return count;
}

int playerAbilitiesSystem::getNumberOfAbilitiesCanBeShownOnWheelSelection() const
{
    int count = 0;
    for (const auto& ability : abilityInfoList)
        if (ability && ability->abilityCanBeShownOnWheelSelection) ++count;
    return count;
}

int playerAbilitiesSystem::getCurrentAbilityIndex() const
{
    // Goes by the abilities' own flags and not by `currentAbilityIndex`, so the result is -1 when
    // no ability is flagged.
    for (int index = 0; index < static_cast<int>(abilityInfoList.size()); ++index)
        if (abilityInfoList[index] && abilityInfoList[index]->isCurrentAbility) return index;
    return -1;
}

// ---- Energy ----

float playerAbilitiesSystem::getEnergyValue() const
{
    // The -1 for a missing stat lies below any cost of zero or more, so abilities that need energy
    // are refused.
    if (energyStatIndex < 0 || !mainPlayerStatsSystem) return -1;
    return mainPlayerStatsSystem->getStatValueByIndex(energyStatIndex);
}

void playerAbilitiesSystem::usePowerBar(float powerAmount)
{
    if (energyStatIndex < 0 || !mainPlayerStatsSystem) return;
    mainPlayerStatsSystem->usePlayerStatByIndex(energyStatIndex, powerAmount);
}

bool playerAbilitiesSystem::isThereEnergyAvailable() const
{
    return getEnergyValue() > 0;
}

bool playerAbilitiesSystem::checkIfAbilityNeedsEnergy() const
{
    if (ignoreUseOfEnergy || !currentAbilityInfo || !currentAbilityInfo->useEnergyOnAbility) return true;
    // Exactly enough will do: 10 energy pays for a cost of 10.
    return getEnergyValue() >= currentAbilityInfo->energyAmountUsed;
}

void playerAbilitiesSystem::checkAbilityUseEnergy()
{
    if (ignoreUseOfEnergy || !currentAbilityInfo) return;
    // Abilities with a rate pay nothing on a press; `checkAbilityUseEnergyInUpdate` charges them
    // while they run.
    if (currentAbilityInfo->useEnergyOnAbility && !currentAbilityInfo->useEnergyWithRate)
        usePowerBar(currentAbilityInfo->energyAmountUsed);
}

// The result tells whether the ability may go on, so it is also true when there is nothing to pay.
// Any energy above zero is enough here: with 0.5 left and 1 to pay, the ability still goes on for
// this call.
bool playerAbilitiesSystem::checkAbilityUseEnergyInUpdate(bool useEnergyOnAbility, bool useEnergyWithRate,
                                                          float energyAmountUsed)
{
    if (!useEnergyOnAbility || !useEnergyWithRate || ignoreUseOfEnergy) return true;
    if (!isThereEnergyAvailable()) return false;
    usePowerBar(energyAmountUsed);
    return true;
}

}
