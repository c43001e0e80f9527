/*
 * Turns named attack presses into timed combos of unarmed attacks on the character. A press goes
 * through inputAttack and useAttack, which pick a combo, advance it and call startAttack to drive
 * the animator and the character's movement settings. setAttackStartState and setAttackEndState
 * then take an attack's name to open its damage colliders and to chain or finish the combo. Two
 * positions are kept per combo: currentAttackIndex counts accepted presses, comboCounter is the
 * attack now playing. Combat ends in disableCombat, reached from the end of an attack, from
 * timerCombat running out or from stopAllAttacks, and it undoes what the attacks changed.
 */
#include "abilities/stamina/staminaSystem.h"
#include "character/controller/playerController.h"
#include "character/ik/headTrack.h"
#include "core/utilities/TVN_Utils.h"
#include "damage/health/healthManagement.h"
#include "melee/surfaces/internal/surfaceEffects.h"
#include "melee/targeting/matchPlayerToTargetSystem.h"
#include "melee/unarmed/closeCombatSystem.h"

namespace Torvane {

namespace {

// The attack-id parameter is held for this long, so that the animator sees it, and then cleared.
constexpr float attackIdHoldTime = 0.1f;

// The cross-fade into an attack's state, in seconds.
constexpr float attackTransitionTime = 0.1f;

// Gives the time an attack really takes on screen: 1.2 seconds written at speed 1.5 gives 0.8. A
// negative speed also falls back to the written length.
float effectiveDuration(const closeCombatSystem::combatAttackInfo& attack)
{
    // A speed of 0 would make the attack endless; such an attack is taken at its written length.
    return attack.animationSpeed > 0 ? attack.attackDuration / attack.animationSpeed : attack.attackDuration;
}

}

// ---- Start and frame ----

void closeCombatSystem::onStart()
{
    meleeSurfaces::buildSoundElements(surfaceInfoOnMeleeAttackList, mainAudioSource);
    // The hash is computed once here and used for each later write of the attack id, so no attack
    // may start before this has run.
    attackIDAnimatorID = Animator::stringToHash(attackIDAnimatorName);
    // Remembers whether a stamina system was there at start; setAttackStartState tests this flag
    // before it uses mainStaminaSystem.
    if (useStaminaOnAttackEnabled) staminaSystemLocated = static_cast<bool>(mainStaminaSystem);
}

void closeCombatSystem::onUpdate()
{
    // timerCombat holds the combat time still to run, and accepted presses add to it. At 0 there
    // is nothing to count down, so disableCombat isn't called again on idle frames.
    if (timerCombat > 0) {
        timerCombat -= Time::delta();
        if (timerCombat < 0) disableCombat();
    }
    // Runs on the first frame only, because the flag is set whether or not the mode was wanted.
    // onStart has already prepared the animator hash by then.
    if (!checkIfActivateCloseCombatSystemAtStart) {
        if (activateCloseCombatSystemAtStart) setCurrentPlayerMode(true);
        checkIfActivateCloseCombatSystemAtStart = true;
    }
}

// ---- The mode ----

void closeCombatSystem::setCurrentPlayerMode(bool state)
{
    // A repeated call must do nothing: a second switch-on would save the strafe mode that this
    // class itself had set as the one to go back to.
    if (state == currentPlayerMode) return;
    if (!playerControllerManager) {
        Log::warning("WARNING: {} has no player controller; assign the character's controller.", path());
        return;
    }
    playerController& controller = *playerControllerManager;

    currentPlayerMode = state;
    controller.usingCloseCombatActive = state;
    if (ignoreParryOnPerfectBlock && mainHealth) mainHealth->setIgnoreParryActiveState(state);
    checkEventsOnStateChange(state);

    if (state) {
        enableOrDisableCloseCombatTriggers(true);
        if (setCombatIdleID) controller.currentIdleID = combatIdleID;
    } else {
        // A running attack switches them off when it ends.
        if (timerCombat <= 0) enableOrDisableCloseCombatTriggers(false);
        if (setCombatIdleID) controller.currentIdleID = 0;
    }

    if (toggleStrafeModeIfRunningActive) controller.setDisableStrafeModeExternallyIfIncreaseWalkSpeedActiveState(state);

    if (state) {
        // The strafe mode has to be read before the block below turns strafing on, or there would
        // be nothing to restore.
        previousStrafeMode = controller.strafeModeActive;
        // -1 marks that no strafe id is saved. The id is put back, and the mark set again, when
        // the mode is switched off.
        if (previousStrafeID == -1) previousStrafeID = controller.currentStrafeID;
        if (useStrafeMode) {
            controller.activateOrDeactivateStrafeMode(true);
            controller.currentStrafeID = strafeIDUsed;
        }
    } else {
        if (useStrafeMode) {
            if (setPreviousStrafeModeOnDisableMode)
                controller.activateOrDeactivateStrafeMode(previousStrafeMode);
            else
                controller.setOriginalLookAlwaysInCameraDirectionState();
            if (previousStrafeID != -1) controller.currentStrafeID = previousStrafeID;
        }
        previousStrafeMode = false;
        previousStrafeID = -1;

        if (blockActive) {
            blockActivePreviously = false;
            disableBlockState();
        }
        blockActive = false;
        // A block still waiting to come back must not rise after the mode has gone.
        stopRoutine(blockResumeCoroutine);
        stopDisableMeleeAttackInputPausedStateWithDurationCoroutine();
        // inputAttack drops presses while this is set, so it is cleared to let the mode start with
        // open input next time.
        attackInputPaused = false;
    }
}

void closeCombatSystem::checkEventsOnStateChange(bool state)
{
    if (!useEventsOnStateChange) return;
    if (state)
        evenOnStateEnabled();
    else
        eventOnStateDisabled();
}

// ---- Gates ----

bool closeCombatSystem::canUseInput() const
{
    // Without a controller there is no character to act on, so input counts as closed.
    // canUseCombat and activateAttackWithoutCombatActive both build on this test.
    if (!playerControllerManager) return false;
    const playerController& controller = *playerControllerManager;
    return !controller.usingDevice && !controller.isDead && !controller.playerMenuActive;
}

// Decides whether a press may act at all, from the mode down to the state of the controller.
// useAttack relies on a true result to use playerControllerManager without testing it again.
bool closeCombatSystem::canUseCombat() const
{
    if (!currentPlayerMode || !playerControllerManager) return false;
    const playerController& controller = *playerControllerManager;
    if (!combatSystemEnabled || controller.gravityPowerActive || controller.usingPowers) return false;
    // Carried weapons rule out unarmed combat, except during a one-off attack, whose flag is set
    // before the press is sent.
    if (controller.isPlayerUsingWeapons() && !combatModeActivatedTemporally) return false;
    if (!canUseInput() || controller.playerNavMeshEnabled) return false;

    if (controller.externalControllBehaviorActive) {
        // An external behaviour blocks attacks unless the list is in use and names that behaviour.
        // With the list switched off, its content doesn't matter.
        const bool allowed =
            checkExternalControllerBehaviorActiveList && externalControllerBehaviorNameListToUseCloseCombat.contains(
                                                             controller.currentExternalControllerBehaviorName);
        if (!allowed && showDebugPrint)
            Log::info("Close combat not allowed while {} is active", controller.currentExternalControllerBehaviorName);
        return allowed;
    }
    return true;
}

bool closeCombatSystem::canActivateAttack() const
{
    // A wait of 0 means no limit. Otherwise, with the last attack at 10.0 and a wait of 0.4, this
    // turns true once the clock passes 10.4.
    return currentWaitTimeToNextAttack == 0 || Time::now() > lastTimeComboAttack + currentWaitTimeToNextAttack;
}

// ---- Finding combos and attacks ----

int closeCombatSystem::findCombo(std::string_view comboName, bool onAir) const
{
    // Ground and air combos may share a name, since the air setting is part of the match.
    // useAttack takes a negative index as no such combo in the current set.
    return combatTypeInfoList.findIndex([&](const Shared<combatTypeInfo>& combo) {
        return combo->combatTypeID == combatTypeID && combo->attacksUsedOnAir == onAir && combo->Name == comboName;
    });
}

Shared<closeCombatSystem::combatTypeInfo> closeCombatSystem::getCombatTypeInfoByName(std::string_view comboName) const
{
    return combatTypeInfoList.find([&](const Shared<combatTypeInfo>& combo) {
        return combo->combatTypeID == combatTypeID && combo->Name == comboName;
    });
}

// Looks an attack up by name through the combos of the current set and stops at the first match,
// so attack names should be unique within a set. Callers read a negative combatTypeIndex as not
// found.
closeCombatSystem::attackPlace closeCombatSystem::findAttack(std::string_view attackName) const
{
    for (int comboIndex = 0; comboIndex < combatTypeInfoList.size(); comboIndex++) {
        const auto& combo = combatTypeInfoList[comboIndex];
        if (combo->combatTypeID != combatTypeID) continue;
        const int attackIndex = combo->combatAttackInfoList.findIndex(
            [&](const Shared<combatAttackInfo>& attack) { return attack->Name == attackName; });
        if (attackIndex >= 0) return {comboIndex, attackIndex};
    }
    return {};
}

// ---- Pressing ----

void closeCombatSystem::inputAttack(std::string attackName)
{
    if (attackInputPaused) return;
    // With a multiplier of 0 attacks cost nothing, so a pause for lack of stamina is then ignored.
    if (useStaminaOnAttackEnabled && attackInputPausedForStamina && generalStaminaUseMultiplier > 0) {
        if (showDebugPrint) Log::info("Not enough stamina");
        return;
    }
    useAttack(std::move(attackName));
}

// Decides whether a press for another combo must be refused while one is in progress. The same
// combo, or no previous one, passes at once. It also sets currentWaitTimeToNextAttack when the
// minimum time is in use, and puts the current name back on refusal, because useAttack has already
// overwritten it.
bool closeCombatSystem::comboChangeCancelled(std::string_view comboName)
{
    if (comboName == previousComboInProcessName || comboName.empty() || previousComboInProcessName.empty())
        return false;

    // The set may have changed since the previous press, leaving no combo to change from: the press goes ahead.
    const auto previous = getCombatTypeInfoByName(previousComboInProcessName);
    if (!previous) return false;

    const int previousCount = previous->combatAttackInfoList.size();
    // Leaving a combo is refused unless it allows a change midway, or it has run through all its
    // attacks and is no longer active.
    const bool blocked = !previous->canChangeOfComboWhenPreviousNotComplete &&
                         !(previous->comboCounter >= previousCount && !previous->attackActive);
    bool cancel = blocked;
    if (previous->useMinTimeToChangeCombo && previous->combatAttackInfoList.hasIndex(previous->comboCounter)) {
        const float window = previous->combatAttackInfoList[previous->comboCounter]->minTimeToPlayNextAttack;
        // The window counts from the start of the playing attack: started at 5.0 with a minimum of
        // 0.3, a change before 5.3 is refused even if the combo allows changes midway.
        if (Time::now() < lastTimeComboAttack + window) {
            currentWaitTimeToNextAttack = 0;
            cancel = true;
        } else {
            currentWaitTimeToNextAttack = window;
        }
    }
    if (cancel) {
        if (showDebugPrint) Log::info("combo cancelled");
        currentComboInProcessName = previousComboInProcessName;
    }
    return cancel;
}

// Carries out one press: checks that combat is possible, picks the ground or air combo, then
// starts its first attack, moves on to the next, or notes a press that came too early. The checks
// come first, so a refused press leaves the combo's counters alone.
void closeCombatSystem::useAttack(std::string attackName)
{
    if (!canUseCombat()) return;
    if (playerControllerManager->playerOnGround) {
        usingAttacksOnAir = false;
    } else {
        if (playerOnGroundToActivateAttack) return;
        usingAttacksOnAir = true;
    }

    const int comboIndex = findCombo(attackName, usingAttacksOnAir);
    if (comboIndex < 0) return;

    currentComboInProcessName = attackName;
    if (comboChangeCancelled(attackName)) return;
    // Set only after the change was accepted, because the check above compares against the old
    // name.
    previousComboInProcessName = attackName;

    combatTypeInfo& combo = *combatTypeInfoList[comboIndex];
    const int attackCount = combo.combatAttackInfoList.size();
    if (attackCount == 0) {
        Log::warning("WARNING: the close combat combo {} of {} has no attacks; add some to it.", combo.Name, path());
        return;
    }

    // After a full combo, presses are ignored until the delay has passed: armed at 20.0 with a
    // delay of 0.5, a press at 20.3 is dropped and one at 20.5 goes on.
    if (combo.waitingToStartAttackActive) {
        if (Time::now() < combo.lastTimeFullCombo + combo.delayToStartAttackAfterFullCombo) return;
        combo.waitingToStartAttackActive = false;
    }

    // All attacks of the combo have been asked for, so further presses wait until
    // resetAttacksIndex sets the index back to 0. This also keeps the index used for timerCombat
    // below within the list. The first such press arms the delay if the combo uses one.
    if (combo.currentAttackIndex >= attackCount) {
        if (combo.useDelayToStartAttackAfterFullCombo) {
            combo.waitingToStartAttackActive = true;
            combo.lastTimeFullCombo = Time::now();
        }
        return;
    }

    bool performed = false;
    if (!combo.attackActive) {
        combo.attackActive = true;
        startAttack(combo.combatAttackInfoList[0]);
        performed = true;
    } else if (combo.combatAttackInfoList.hasIndex(combo.comboCounter)) {
        combatAttackInfo& playing = *combo.combatAttackInfoList[combo.comboCounter];
        // startAttack sets lastTimeComboAttack, so the minimum time is measured from the start of
        // the attack now playing, not from the previous press.
        if (Time::now() > lastTimeComboAttack + playing.minTimeToPlayNextAttack) {
            // The mark lets an attack hand over only once. It stays set after the hand-over, so
            // setAttackEndState can tell that the combo has already moved on.
            if (!playing.playingNextAttack) {
                playing.playingNextAttack = true;
                combo.comboCounter++;
                if (combo.comboCounter < attackCount) {
                    if (showDebugPrint) Log::info("can play next attack");
                    startAttack(combo.combatAttackInfoList[combo.comboCounter]);
                    performed = true;
                    currentWaitTimeToNextAttack = playing.minTimeToPlayNextAttack;
                }
            }
        } else if (playing.resetComboIfIncorrectMinTime) {
            if (showDebugPrint) Log::info("incorrect timing, resetting combo when animation ends");
            // The playing attack isn't cut short; setAttackEndState sees the mark when that attack
            // ends and closes the combat.
            combo.resetingCombo = true;
            currentWaitTimeToNextAttack = 0;
        }
    }

    combatPlaying = true;
    playerControllerManager->closeCombatAttackInProcess = true;
    // Must come before the time is added below, because resetting another active combo sets
    // timerCombat to 0. The old combo's remaining time is dropped and only the new attack's
    // counts.
    resetAttacksIndex(comboIndex);

    // Without the option, an early press also counts: it moves currentAttackIndex ahead of
    // comboCounter and adds the next attack's time, and setAttackEndState later plays that attack.
    // With the option, such a press is lost.
    if (!combo.increaseAttackIndexOnlyOnAttackPerformedCorrectly || performed) {
        // Time adds up over the combo: after a first attack of 0.8 seconds, a press 0.5 seconds in
        // leaves 0.3, and a second attack of 0.6 brings it to 0.9.
        timerCombat += effectiveDuration(*combo.combatAttackInfoList[combo.currentAttackIndex]);
        combo.currentAttackIndex++;
    }
}

// ---- Starting and ending attacks ----

void closeCombatSystem::startAttack(const Shared<combatAttackInfo>& attack)
{
    // A pending clear from the previous attack would wipe the new id before its hold time was
    // over, so it is stopped first.
    stopResetAttackIdOnAnimator();
    resetAttackIDAnimatorID();

    if (animator) {
        if (attack->useAttackID) {
            animator->setInteger(attackIDAnimatorID, attack->attackID);
            resetAttackIdOnAnimator();
        } else {
            animator->crossFadeInFixedTime(attack->Name, attackTransitionTime);
        }
    }
    lastTimeComboAttack = Time::now();

    // These settings are written for each attack, on or off, since the next attack of a combo may
    // want the opposite of the last. Each setter ignores a value that is already in place.
    setMoveInputPausedState(!attack->canMoveWhileAttackActive);
    setRootMotionState(attack->useRootMotionOnAttack);
    setHeadTrackState(attack->pauseHeadTrackOnAttack);
    setHeadTrackLookInOppositeDirection(attack->pauseHeadTrackLookInOppositeDirection);
    checkKeepCameraRotationToHeadOnFullBodyAwareness(attack->keepCameraRotationToHeadOnFullBodyAwareness);
    // Gravity is only ever switched off here. Later attacks of the combo don't bring it back;
    // undoAttackMovementSettings does when the combat ends.
    if (attack->disableGravityOnAttacks) disablePlayerGravityDuringAttack(true);
}

void closeCombatSystem::setAttackStartState(std::string attackName)
{
    const attackPlace place = findAttack(attackName);
    if (place.combatTypeIndex < 0) return;
    const auto& attack = combatTypeInfoList[place.combatTypeIndex]->combatAttackInfoList[place.attackIndex];

    if (attack->useEventOnAttackStart) {
        if (attack->useDelayOnEventOnAttackStart)
            callEventWithDelay(attack, true);
        else
            attack->eventOnAttackStart();
    }

    changeCollidersState(true, attack->limbForAttack, place.combatTypeIndex, place.attackIndex);
    checkEventInfoList(attack);
    // A plain attack writes 1, so that a multiplier from an earlier attack doesn't carry over.
    setCollidersExtraDamageValue(attack->useExtraDamageMultiplier ? attack->extraDamageMultiplier : 1);

    // Matching to a target is for ground attacks only. ignoreAttackSettingToMatchTarget applies it
    // even to attacks that don't ask for it themselves.
    if (useMatchTargetSystemOnAttack && !usingAttacksOnAir &&
        (attack->useMatchPositionSystem || ignoreAttackSettingToMatchTarget) && mainMatchPlayerToTargetSystem)
        mainMatchPlayerToTargetSystem->activateMatchPosition(useMainMatchPositionOffset ? mainMatchPositionOffset
                                                                                        : attack->matchPositionOffset);

    if (useStaminaOnAttackEnabled && attack->useStaminaOnAttack && staminaSystemLocated)
        mainStaminaSystem->activeStaminaStateWithCustomAmount(attackStaminaStateName,
                                                              generalStaminaUseMultiplier * attack->staminaUsedOnAttack,
                                                              attack->customRefillStaminaDelayAfterUse);
}

// Decides what follows an attack that has ended: a combo marked for reset closes, one with a press
// waiting plays its next attack, and otherwise the combat is over.
void closeCombatSystem::setAttackEndState(std::string attackName)
{
    const attackPlace place = findAttack(attackName);
    if (place.combatTypeIndex < 0) return;
    combatTypeInfo& combo = *combatTypeInfoList[place.combatTypeIndex];
    const auto& attack = combo.combatAttackInfoList[place.attackIndex];

    if (attack->useEventOnAttackEnd) {
        if (attack->useDelayOnEventOnAttackEnd)
            callEventWithDelay(attack, false);
        else
            attack->eventOnAttackEnd();
    }

    if (combo.resetingCombo) {
        if (showDebugPrint) Log::info("reset combo");
        disableCombat();
        return;
    }

    // Two presses with the second too early give currentAttackIndex 2 and comboCounter 0. As 0 is
    // below 1, attack 0 ends by moving comboCounter to 1 and starting attack 1.
    if (combo.comboCounter < combo.currentAttackIndex - 1 || attack->playingNextAttack) {
        // The next attack was already started by the press itself, so the end of the older one
        // must not advance the combo again.
        if (combo.comboCounter > place.attackIndex) {
            if (showDebugPrint) Log::info("combo counter higher than attack index {}", combo.comboCounter);
            return;
        }
        attack->playingNextAttack = false;
        combo.comboCounter++;
        if (combo.combatAttackInfoList.hasIndex(combo.comboCounter))
            startAttack(combo.combatAttackInfoList[combo.comboCounter]);
        return;
    }

    // A combo that was already reset, for instance by a change to another one, is no longer
    // active, so its late end doesn't stop the new combat.
    if (combo.attackActive) {
        if (showDebugPrint) Log::info("combo is over");
        disableCombat();
    }
}

void closeCombatSystem::callEventWithDelay(const Shared<combatAttackInfo>& attack, bool playAtStart)
{
    // The handle belongs to the attack, so delayed events of different attacks can wait side by
    // side.
    restart(attack->delayEventCoroutine, delayedAttackEvent(attack, playAtStart));
}

// The attack is taken by value because the routine outlives the call; a reference could be dead by
// the time the wait is over.
Routine closeCombatSystem::delayedAttackEvent(Shared<combatAttackInfo> attack, bool playAtStart)
{
    co_await Wait::seconds(playAtStart ? attack->delayOnEventOnAttackStart : attack->delayOnEventOnAttackEnd);
    if (playAtStart)
        attack->eventOnAttackStart();
    else
        attack->eventOnAttackEnd();
}

// ---- The attack id ----

void closeCombatSystem::resetAttackIDAnimatorID()
{
    // 0 is the value between attacks, so an attack that uses an id needs one other than 0 to stand
    // out from it.
    if (animator) animator->setInteger(attackIDAnimatorID, 0);
}

void closeCombatSystem::resetAttackIdOnAnimator()
{
    restart(resetAttackIdCoroutine, resetAttackIdRoutine());
}

void closeCombatSystem::stopResetAttackIdOnAnimator()
{
    stopRoutine(resetAttackIdCoroutine);
}

Routine closeCombatSystem::resetAttackIdRoutine()
{
    co_await Wait::seconds(attackIdHoldTime);
    resetAttackIDAnimatorID();
}

// ---- Ending ----

void closeCombatSystem::stopAllAttacks()
{
    // With no combat time left there is nothing to stop, and the clean-up isn't run a second time.
    if (timerCombat <= 0) return;
    stopActivateDamageTriggerCoroutine();
    stopCheckEventInfoList();
    stopResetAttackIdOnAnimator();
    disableCombat();
}

// The common end of combat. It resets combos, colliders, animator id and movement settings, and it
// also closes a one-off attack's temporary mode.
void closeCombatSystem::disableCombat()
{
    // No combo has index -1, so none is spared.
    resetAttacksIndex(-1);
    timerCombat = 0;
    changeCollidersState(false, colliderPlace::both, -1, -1);

    combatPlaying = false;
    // With the names empty, comboChangeCancelled lets the next press start whichever combo it
    // names.
    previousComboInProcessName.clear();
    currentComboInProcessName.clear();
    resetAttackIDAnimatorID();
    stopResetAttackIdOnAnimator();

    undoAttackMovementSettings();

    // A block asked for during the last attack, and not let go, comes back after the combat as after any attack.
    if (blockActivePreviously && !blockInputPaused) restart(blockResumeCoroutine, resumeBlockRoutine());
    blockActivePreviously = false;
    currentWaitTimeToNextAttack = 0;
    if (combatModeActivatedTemporally) disableCombatModeActivatedTemporallyValues();
    if (playerControllerManager) playerControllerManager->closeCombatAttackInProcess = false;
}

void closeCombatSystem::undoAttackMovementSettings()
{
    setMoveInputPausedState(false);
    setRootMotionState(false);
    setHeadTrackState(false);
    setHeadTrackLookInOppositeDirection(false);
    // When the mode was switched off in mid-attack, setCurrentPlayerMode left the triggers on for
    // that attack, and they go off here.
    if (!currentPlayerMode) enableOrDisableCloseCombatTriggers(false);
    disablePlayerGravityDuringAttack(false);
    checkKeepCameraRotationToHeadOnFullBodyAwareness(false);
}

// Takes the active combos of the current set back to their first attack, except the one at the
// given index. timerCombat is cleared only if a combo was really reset, so repeated presses of one
// combo keep their time.
void closeCombatSystem::resetAttacksIndex(int combatTypeIndexToIgnore)
{
    bool anyReset = false;
    for (int index = 0; index < combatTypeInfoList.size(); index++) {
        combatTypeInfo& combo = *combatTypeInfoList[index];
        if (index == combatTypeIndexToIgnore || combo.combatTypeID != combatTypeID || !combo.attackActive) continue;
        combo.attackActive = false;
        combo.resetingCombo = false;
        combo.currentAttackIndex = 0;
        combo.comboCounter = 0;
        for (const auto& attack : combo.combatAttackInfoList) attack->playingNextAttack = false;
        anyReset = true;
    }
    if (anyReset) timerCombat = 0;
}

// ---- What attacks change on the character ----

void closeCombatSystem::setMoveInputPausedState(bool state)
{
    // The flag records a change made by this class. At the end of combat, a call with false
    // therefore leaves alone a pause that something else had set. The setters below work the same
    // way.
    if (state == canMoveStatePaused || !playerControllerManager) return;
    canMoveStatePaused = state;
    playerControllerManager->moveIputPaused = state;
    if (state) playerControllerManager->resetPlayerControllerInput();
}

void closeCombatSystem::setRootMotionState(bool state)
{
    if (state == rootMotionStateChanged || !playerControllerManager) return;
    rootMotionStateChanged = state;
    playerControllerManager->applyRootMotionAlwaysActive = state;
    playerControllerManager->actionActiveWithMovement = state;
}

void closeCombatSystem::setHeadTrackState(bool state)
{
    if (state == headTrackStateChanged || !playerControllerManager) return;
    headTrackStateChanged = state;
    playerControllerManager->headTrackCanBeUsed = !state;
}

void closeCombatSystem::setHeadTrackLookInOppositeDirection(bool state)
{
    if (state == headTrackLookInOppositeDirectionStateChanged) return;
    headTrackLookInOppositeDirectionStateChanged = state;
    // The head track's own setting is the inverse of the state: pausing means writing false.
    if (mainHeadTrack) mainHeadTrack->lookInOppositeDirectionOutOfRange = !state;
}

void closeCombatSystem::checkKeepCameraRotationToHeadOnFullBodyAwareness(bool state)
{
    if (state == keepCameraRotationToHeadOnFullBodyAwarenessStateChanged || !playerControllerManager) return;
    if (!playerControllerManager->fullBodyAwarenessActive) return;
    keepCameraRotationToHeadOnFullBodyAwarenessStateChanged = state;
    if (state) {
        playerControllerManager->setPivotCameraTransformParentCurrentTransformToFollow();
    } else {
        playerControllerManager->setPivotCameraTransformOriginalParent();
        playerControllerManager->resetPivotCameraTransformLocalRotation();
    }
}

void closeCombatSystem::disablePlayerGravityDuringAttack(bool state)
{
    // Entering stops the character in place, with gravity and the ground check paused. Leaving
    // resumes both and renews the controller's falling time.
    if (state == gravityChangedActive || !playerControllerManager) return;
    gravityChangedActive = state;
    playerControllerManager->gravityForcePaused = state;
    playerControllerManager->checkOnGroungPaused = state;
    if (state)
        playerControllerManager->setPlayerVelocityToZero();
    else
        playerControllerManager->setLastTimeFalling();
}

// ---- One attack outside the mode ----

void closeCombatSystem::activateAttackWithoutCombatActive(std::string attackName)
{
    if (!canUseAttacksWithoutCombatActiveEnabled || !playerControllerManager) return;
    // A further press during a one-off attack may pass, so that it can continue its combo; in the
    // normal mode this path is closed.
    if (currentPlayerMode && !combatModeActivatedTemporally) return;
    const playerController& controller = *playerControllerManager;
    if (!canUseInput() || controller.actionActive || !controller.checkPlayerIsNotCarringWeapons() ||
        controller.ignoreExternalActionsActiveState)
        return;

    // The mode fields are set directly, not through setCurrentPlayerMode, so strafing, idle id and
    // state events stay untouched. They must be set before the press, because canUseCombat refuses
    // without them.
    combatModeActivatedTemporally = true;
    currentPlayerMode = true;
    enableOrDisableCloseCombatTriggers(true);
    playerControllerManager->usingCloseCombatActive = true;
    if (ignoreParryOnPerfectBlock && mainHealth) mainHealth->setIgnoreParryActiveState(true);

    inputAttack(std::move(attackName));
    // useAttack sets combatPlaying once a press gets through to a combo. If it is still false, no
    // combat is running that would later end the temporary mode, so it is undone at once.
    if (!combatPlaying) {
        Log::info("attack wasn't able to be activated, cancelling temporal state");
        disableCombatModeActivatedTemporallyValues();
        return;
    }

    // The result is kept so that weapon IK is only switched back on afterwards if this call
    // reported weapons.
    carryingWeaponsPreviously = TVN_Utils::enableOrDisableIKOnWeaponsDuringAction(object(), false);
    if (hideFireWeaponsOnExternalCombat) TVN_Utils::enableOrDisableFireWeaponMeshActiveState(object(), false);
    if (hideMeleeWeaponsOnExternalCombat) TVN_Utils::enableOrDisableMeleeWeaponMeshActiveState(object(), false);
}

void closeCombatSystem::disableCombatModeActivatedTemporallyValues()
{
    // Makes the call harmless in the normal mode, which must stay on after its attacks.
    if (!combatModeActivatedTemporally) return;
    currentPlayerMode = false;
    enableOrDisableCloseCombatTriggers(false);
    if (playerControllerManager) playerControllerManager->usingCloseCombatActive = false;
    if (ignoreParryOnPerfectBlock && mainHealth) mainHealth->setIgnoreParryActiveState(false);
    combatModeActivatedTemporally = false;

    if (carryingWeaponsPreviously) {
        TVN_Utils::enableOrDisableIKOnWeaponsDuringAction(object(), true);
        carryingWeaponsPreviously = false;
    }
    if (hideFireWeaponsOnExternalCombat) TVN_Utils::enableOrDisableFireWeaponMeshActiveState(object(), true);
    if (hideMeleeWeaponsOnExternalCombat) TVN_Utils::enableOrDisableMeleeWeaponMeshActiveState(object(), true);
}

// ---- Lock-on ----

void closeCombatSystem::checkLookAtTargetActiveState()
{
    if (!currentPlayerMode || !activateStrafeModeOnLockOnTargetActive || !playerControllerManager) return;
    // Strafing follows the lock-on in both directions: with no target being looked at, this call
    // turns it off.
    playerControllerManager->activateOrDeactivateStrafeMode(playerControllerManager->isPlayerLookingAtTarget());
}

void closeCombatSystem::checkLookAtTargetDeactivateState()
{
    if (!currentPlayerMode || !activateStrafeModeOnLockOnTargetActive || !playerControllerManager) return;
    playerControllerManager->activateOrDeactivateStrafeMode(false);
}

}
