/*
 * Turns an attack request into a timed melee attack with the grabbed weapon. The request passes a
 * row of gates, picks an entry of the weapon's attackInfoList, arms the damage triggers and starts
 * attackCoroutine, which lowers the block, starts the action and waits for the attack to end.
 * Requests and coroutine share currentAttackInfo, attackActivatedOnAir and the times of the last
 * start and end, from which later requests measure their delays. An attack ends in the coroutine
 * itself or, when cut short, in interruptAttackInProcess, which does the closing work instead.
 */
#include "abilities/stamina/staminaSystem.h"
#include "character/controller/playerController.h"
#include "core/events/remoteEventSystem.h"
#include "grab_gravity/grab/grabObjects.h"
#include "melee/armed/combat/grabbedObjectMeleeAttackSystem.h"
#include "melee/armed/throwing/meleeCombatThrowReturnWeaponSystem.h"
#include "melee/hits/hitCombat.h"
#include "melee/targeting/matchPlayerToTargetSystem.h"

namespace Torvane {

namespace {

// A weapon with a single attack of a type does not replay it sooner than this after it ended.
constexpr float singleAttackTypeRepeatDelay = 0.4f;

// The block that an attack cut short comes back this long after the attack.
constexpr float blockResumeDelay = 0.3f;

// How long the animator flag that cuts a block reaction short stays on.
constexpr float cancelBlockReactionDuration = 0.3f;

}

// ---- Gates ----

bool grabbedObjectMeleeAttackSystem::playerIsBusy() const
{
    return mainPlayerController && mainPlayerController->playerIsBusy();
}

bool grabbedObjectMeleeAttackSystem::canUseWeaponsInput() const
{
    return !playerIsBusy() && !(mainPlayerController && mainPlayerController->closeCombatAttackInProcess);
}

bool grabbedObjectMeleeAttackSystem::canActivateAttack() const
{
    // A wait of 0 means no wait. With the last attack started at 10 and a wait of 0.5, the result
    // turns true just after 10.5.
    return currentWaitTimeToNextAttack == 0 || Time::now() > lastTimeAttackActive + currentWaitTimeToNextAttack;
}

// ---- The attack request ----

void grabbedObjectMeleeAttackSystem::activateGrabbedObjectMeleeAttack(std::string attackType)
{
    // Returns nothing, so a gate can log its reason and leave in one statement. The reason is
    // logged with showDebugPrint on; the refusal itself does not depend on it.
    const auto refuse = [this](std::string_view reason) {
        if (showDebugPrint) Log::info("{}", reason);
    };

    if (!grabbedObjectMeleeAttackActive || meleeAttackInputPaused || !canUseWeaponsInput()) return;
    if (objectThrown || cuttingModeActive || !currentMeleeWeapon) return;
    grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;

    // The coroutine sets attackInProcess after the block reaction has been cut short, so this flag
    // covers the wait before that. Without it a second request could restart the routine in the
    // middle of the wait.
    if (cancellingBlockStateToAttackInProcess) return refuse("cancelling block to start attack in process");

    attackActivatedOnAir = false;
    if (mainPlayerController && !mainPlayerController->isPlayerOnGround()) {
        if (playerOnGroundToActivateAttack) return;
        attackActivatedOnAir = true;
    }

    // A multiplier of 0 makes attacks cost nothing, so the stamina pause does not hold them back
    // then.
    if (attackInputPausedForStamina && generalStaminaUseMultiplier > 0)
        return refuse("Not enough stamina, cancelling attack");
    if (!weapon.attacksEnabled) return refuse("Attacks not enabled, cancelling attack");
    if (weapon.keepGrabbedObjectState) return refuse("Melee weapon is in keep state, cancelling attack");
    if (weapon.onlyAttackIfNoPreviousAttackInProcess && attackInProcess)
        return refuse("attack already in process, cancelling attack");

    const float now = Time::now();
    if (now < lastTimeAttackActive + weapon.minDelayBetweenAttacks)
        return refuse("Min delay between attacks in process, cancelling attack");

    // currentAttackInfo is still the previous attack here, as the new one is chosen further down.
    // If that attack started at 10 and asks for 0.6 seconds, a request at 10.4 is refused and one
    // at 10.7 goes on.
    if (!weapon.onlyAttackIfNoPreviousAttackInProcess && currentAttackInfo) {
        if (now < lastTimeAttackActive + currentAttackInfo->minDelayBeforeNextAttack) {
            currentWaitTimeToNextAttack = 0;
            return refuse("Min wait before next attack in process, cancelling attack");
        }
        currentWaitTimeToNextAttack = currentAttackInfo->minDelayBeforeNextAttack;
    }

    // The pause is counted from the end of the last attack, not its start. With an end at 20 and a
    // delay of 1, a request at 21.5 begins the sequence again at index 0. Here refuse just logs,
    // and the request goes on.
    if (weapon.resetIndexIfNotAttackAfterDelay && !attackInProcess &&
        now > lastTimeAttackComplete + weapon.delayToResetIndexAfterAttack) {
        currentAttackIndex = 0;
        currentWaitTimeToNextAttack = 0;
        refuse("Reseting attack index as min time to reset has been reached");
    }

    // The list may be emptied by a template; without attacks there is nothing to choose.
    const int attackCount = weapon.attackInfoList.size();
    if (attackCount == 0) {
        Log::warning("WARNING: {} has no attacks; add some to attackInfoList.", weapon.path());
        return;
    }
    if (!weapon.attackInfoList.hasIndex(currentAttackIndex)) currentAttackIndex = 0;

    if (useAttackTypes) {
        int matching = 0;
        for (const auto& attack : weapon.attackInfoList)
            if (attack->attackType == attackType) matching++;
        // With a single attack of this type the search would pick the same one again. If it ended
        // at 5, the request is refused until 5.4; with two or more of the type this test is passed
        // over.
        if (matching == 1 && (attackInProcess || now < lastTimeAttackComplete + singleAttackTypeRepeatDelay))
            return refuse("just one attack type available and it is in process, avoiding to play it again");

        bool found = false;
        // The index moves on after each look, the matching one included. For types A, B, B and
        // index 0, a request for B looks at A, then takes the first B and leaves the index at 2,
        // so the next request for B takes the other one.
        for (int tries = 0; tries <= attackCount && !found; tries++) {
            currentAttackInfo = weapon.attackInfoList[currentAttackIndex];
            currentAttackIndex = nextAttackIndex(weapon);
            found = currentAttackInfo->attackType == attackType;
        }
        if (!found) return;
    } else {
        currentAttackInfo = weapon.attackInfoList[currentAttackIndex];
    }
    const attackInfo& attack = *currentAttackInfo;

    if (attackActivatedOnAir && attack.playerOnGroundToActivateAttack) {
        currentAttackIndex = std::max(currentAttackIndex - 1, 0);
        return refuse("cancel attack on air");
    }

    // Charged after the last refusal, so a refused request costs no stamina.
    if (useStaminaOnAttackEnabled && weapon.objectUsesStaminaOnAttacks && mainStaminaSystem)
        mainStaminaSystem->activeStaminaStateWithCustomAmount(attackStaminaStateName,
                                                              generalStaminaUseMultiplier * attack.staminaUsedOnAttack,
                                                              attack.customRefillStaminaDelayAfterUse);

    // One back from the index, wrapping at the start: with 3 attacks, index 2 gives 1 and index 0
    // gives 2. When the type search goes in list order, it has already stepped past the chosen
    // attack, so this is that attack's place in the list.
    const int attackID = currentAttackIndex - 1 < 0 ? attackCount - 1 : currentAttackIndex - 1;
    armTriggersForAttack(attack, attackID);

    restart(attackRoutine, attackCoroutine());
    activateDamageTrigger(true);
    if (isDualWieldWeapon) activateDamageTrigger(false);

    // The type search has advanced the index already; a second step would skip an entry.
    if (!useAttackTypes) currentAttackIndex = nextAttackIndex(weapon);
}

/// The weapon's triggers, and the second weapon's, take the attack's damage and number, and whether it can be
/// blocked.
void grabbedObjectMeleeAttackSystem::armTriggersForAttack(const attackInfo& attack, int attackID)
{
    const float damage = attack.attackDamage * generalAttackDamageMultiplier;
    // Without a second weapon its place holds an empty reference, which the check in the loop
    // skips.
    for (const auto& trigger : {currentHitCombat, isDualWieldWeapon ? dualWieldHitCombat : Ref<hitCombat>{}}) {
        if (!trigger) continue;
        trigger->setNewHitDamage(damage);
        trigger->setTriggerId(attackID);
    }

    currentAttackCanBeBlocked = true;
    if (currentGrabbedWeaponInfo && currentGrabbedWeaponInfo->attacksCantBeBlocked) {
        const List<int>& unblockable = currentGrabbedWeaponInfo->attackIDCantBeBlockedList;
        // The list names the attacks that cannot be blocked: with 1 and 3 in it, attack 3 gets
        // through a block and attack 2 does not. An empty list leaves them all blockable.
        const bool canBeBlocked = unblockable.empty() || !unblockable.contains(attackID);
        for (const auto& trigger : {currentHitCombat, isDualWieldWeapon ? dualWieldHitCombat : Ref<hitCombat>{}})
            if (trigger) trigger->setCustomDamageCanBeBlockedState(canBeBlocked);
        currentAttackCanBeBlocked = canBeBlocked;
        if (!canBeBlocked && useEventsOnAttackCantBeBlocked) eventOnAttackCantBeBlocked();
    }
}

int grabbedObjectMeleeAttackSystem::nextAttackIndex(const grabPhysicalObjectMeleeAttackSystem& weapon) const
{
    const int count = weapon.attackInfoList.size();
    if (count == 0) return 0;
    // A random pick may repeat the last attack; in order, 3 attacks give 0, 1, 2 and 0 again.
    if (weapon.useRandomAttackIndex) return Random::range(0, count);
    return currentAttackIndex + 1 >= count ? 0 : currentAttackIndex + 1;
}

void grabbedObjectMeleeAttackSystem::activateGrabbedObjectMeleeAttackByIndex()
{
    if (!grabbedObjectMeleeAttackActive || meleeAttackInputPaused || !currentMeleeWeapon) return;
    const List<Shared<attackInfo>>& attacks = currentMeleeWeapon->attackInfoList;
    if (attacks.empty()) {
        Log::warning("WARNING: {} has no attacks; add some to attackInfoList.", currentMeleeWeapon->path());
        return;
    }
    if (!attacks.hasIndex(currentAttackByIndex)) currentAttackByIndex = 0;
    // Passes on the entry's type, not its index. With useAttackTypes the request searches for that
    // type from currentAttackIndex; otherwise it ignores the type. currentAttackByIndex is a
    // separate counter and moves on even when the request is refused.
    activateGrabbedObjectMeleeAttack(attacks[currentAttackByIndex]->attackType);
    // The request may have changed the weapon or its list; the index advances over the list as it now stands.
    if (!currentMeleeWeapon) return;
    const int count = currentMeleeWeapon->attackInfoList.size();
    currentAttackByIndex = currentAttackByIndex + 1 >= count ? 0 : currentAttackByIndex + 1;
}

// ---- The attack routine ----

Routine grabbedObjectMeleeAttackSystem::attackCoroutine()
{
    // A reference of its own keeps this attack's data alive and unchanged across the waits, even
    // if currentAttackInfo is set to another attack meanwhile.
    const Shared<attackInfo> attackRef = currentAttackInfo;
    const attackInfo& attack = *attackRef;

    if (blockActive) {
        setBlockActiveState(false);
        blockActivePreviously = true;
    }

    // The attack waits while the block reaction is cut short; requests meanwhile are refused.
    if (canCancelBlockToStartAttackActive) {
        cancellingBlockStateToAttackInProcess = true;
        if (showDebugPrint) Log::info("cancel block");
        if (mainAnimator) mainAnimator->setBool(cancelBlockReactionStateName, true);
        co_await Wait::seconds(cancelBlockReactionDuration);
        if (mainAnimator) mainAnimator->setBool(cancelBlockReactionStateName, false);
        cancellingBlockStateToAttackInProcess = false;
        canCancelBlockToStartAttackActive = false;
    }

    if (useMatchTargetSystemOnAttack && !attackActivatedOnAir && mainMatchPlayerToTargetSystem && currentMeleeWeapon) {
        const grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
        // When matching applies to all attacks, an attack with matching of its own still uses its
        // own offset and the others take the weapon's common one. Otherwise, attacks without the
        // setting do no matching.
        if (weapon.useMatchPositionSystemOnAllAttacks || ignoreAttackSettingToMatchTarget)
            mainMatchPlayerToTargetSystem->activateMatchPosition(
                attack.useMatchPositionSystem ? attack.matchPositionOffset : weapon.matchPositionOffsetOnAllAttacks);
        else if (attack.useMatchPositionSystem)
            mainMatchPlayerToTargetSystem->activateMatchPosition(attack.matchPositionOffset);
    }

    lastTimeSurfaceAudioPlayed = 0;
    lastSurfaceDetecetedIndex = -1;
    if (useEventsOnAttack) eventOnAttackStart();
    // Stamped after any block reaction has been cut short, so the delays between attacks count
    // from the real start and not from the request.
    lastTimeAttackActive = Time::now();
    attackInProcess = true;
    if (mainGrabObjects) mainGrabObjects->setGrabObjectsInputPausedState(true);

    if (attack.useRemoteEvent && mainRemoteEventSystem)
        for (const auto& eventName : attack.remoteEventNameList) mainRemoteEventSystem->callRemoteEvent(eventName);

    if (attack.useCustomAction && mainPlayerController) {
        mainPlayerController->activateCustomAction(attack.customActionName);
        if (showDebugPrint) Log::info("attack activated :{}", attack.customActionName);
    }

    // For example, a duration of 1.2 at animation speed 1.5 waits 0.8 seconds.
    co_await Wait::seconds(attackActivatedOnAir
                               ? attackLength(attack.attackDurationOnAir, attack.attackAnimationSpeedOnAir)
                               : attackLength(attack.attackDuration, attack.attackAnimationSpeed));

    // The damage window is timed separately and may outlast the animation; the attack is not
    // closed while it is open.
    while (damageTriggerInProcess) {
        if (showDebugPrint) Log::info("damage in process, waiting to finish");
        co_await Wait::nextFrame();
    }

    lastTimeAttackComplete = Time::now();
    resumeState();

    // Still part of the attack: a new attack in the meantime replaces it, and the block stays down.
    if (blockActivePreviously && !blockInputPaused) {
        blockActivePreviously = false;
        co_await Wait::seconds(blockResumeDelay);
        setBlockActiveState(true);
    }
    if (showDebugPrint) Log::info("end of attack");
}

float grabbedObjectMeleeAttackSystem::attackLength(float duration, float speed)
{
    // A speed of 0 would make the attack endless.
    return speed > 0 ? duration / speed : duration;
}

void grabbedObjectMeleeAttackSystem::stopAttackCoroutine()
{
    stopRoutine(attackRoutine);
}

// ---- Interruption ----

void grabbedObjectMeleeAttackSystem::disableCurrentAttackInProcess()
{
    // The attack is closed before the throw is looked at, because a throw can be pending with no
    // attack in process.
    if (attackInProcess) interruptAttackInProcess();

    // A throw that has not left the hand yet is called off too, attack or not.
    if (useThrowReturnMeleeWeaponSystemEnabled && mainMeleeCombatThrowReturnWeaponSystem && objectThrown) {
        meleeCombatThrowReturnWeaponSystem& throwing = *mainMeleeCombatThrowReturnWeaponSystem;
        if (!throwing.isContinueObjecThrowActivated() && !throwing.isObjectThrownTravellingToTarget())
            throwing.cancelThrowObject();
    }
}

void grabbedObjectMeleeAttackSystem::interruptAttackInProcess()
{
    // Both routines stop before the triggers are switched off, so that a damage window still
    // running cannot carry on after the cut.
    stopAttackCoroutine();
    stopActivateDamageTriggerCoroutine();
    if (currentHitCombat) {
        currentHitCombat->setCurrentState(false);
        currentHitCombat->setIgnoreDetectedObjectsOnListState(false);
    }
    if (currentAttackInfo && currentAttackInfo->useEventOnCancelAttack) currentAttackInfo->eventOnCancelAtatck();
    if (isDualWieldWeapon) {
        stopActivateDualWieldDamageTriggerCoroutine();
        if (dualWieldHitCombat) {
            dualWieldHitCombat->setCurrentState(false);
            dualWieldHitCombat->setIgnoreDetectedObjectsOnListState(false);
        }
    }
    checkSetArmorActiveState(false);
    // The stopped coroutine no longer reaches its own ending, so the end time and resumeState are
    // handled here. The combo reset and the repeat delay then count from the interruption.
    lastTimeAttackComplete = Time::now();
    resumeState();
    // Forgets the block that the attack lowered, so a later attack does not raise it on this one's
    // account.
    blockActivePreviously = false;
}

// ---- Press events and pauses ----

void grabbedObjectMeleeAttackSystem::inputSetPressDownState()
{
    if (showDebugPrint) Log::info("input activated");
    if (!grabbedObjectMeleeAttackActive || meleeAttackInputPaused || !canUseWeaponsInput()) return;
    if (showDebugPrint) Log::info("1");
    // Press events pass the same basic gates as an attack but not its stamina, ground or delay
    // tests, so they can be sent when an attack would be refused.
    if (objectThrown || cuttingModeActive || !currentGrabbedWeaponInfo || !currentMeleeWeapon) return;
    if (currentGrabbedWeaponInfo->useEventsOnPressDownState) currentGrabbedWeaponInfo->eventOnPressDownState();
}

void grabbedObjectMeleeAttackSystem::inputSetPressUpState()
{
    if (showDebugPrint) Log::info("input activated");
    if (!grabbedObjectMeleeAttackActive || meleeAttackInputPaused || !canUseWeaponsInput()) return;
    if (showDebugPrint) Log::info("1");
    if (objectThrown || cuttingModeActive || !currentGrabbedWeaponInfo || !currentMeleeWeapon) return;
    if (currentGrabbedWeaponInfo->useEventsOnPressUpState) currentGrabbedWeaponInfo->eventOnPressUpState();
}

void grabbedObjectMeleeAttackSystem::disableMeleeAttackInputPausedStateWithDuration(float pauseDuration)
{
    // A new pause replaces a running one and is not added to it: 2 seconds, followed after 1
    // second by a pause of 0.5, end at 1.5.
    restart(attackInputPauseRoutine, attackInputPauseCoroutine(pauseDuration));
}

void grabbedObjectMeleeAttackSystem::stopDisableMeleeAttackInputPausedStateWithDurationCoroutine()
{
    stopRoutine(attackInputPauseRoutine);
}

Routine grabbedObjectMeleeAttackSystem::attackInputPauseCoroutine(float pauseDuration)
{
    meleeAttackInputPaused = true;
    // Grabbing is paused along with attacking, and both are released together when the time is up.
    if (mainGrabObjects) mainGrabObjects->setGrabObjectsInputPausedState(true);
    co_await Wait::seconds(pauseDuration);
    meleeAttackInputPaused = false;
    if (mainGrabObjects) mainGrabObjects->setGrabObjectsInputPausedState(false);
}

}
