/*
 * Drives an unarmed character's combos, blocks and side actions through its close-combat
 * component. updateAI handles the end of walks and the jumps, while updateMainCloseCombatBehavior
 * tries walking, blocking, rolling and attacking in that order, an earlier action holding back the
 * later ones. AICloseCombatAttack spreads a full combo over many calls: it chooses one, plays an
 * attack whenever the interval has passed, notes the end, and finishes on a later call. These
 * steps communicate through member flags and times, above all waitingForFullComboComplete,
 * checkComboCompleteState and lastTimeAttack. The main brain and the close-combat component must
 * be set before the update methods run, as both are used without a test.
 */
#include "ai/combat/AICloseCombatSystemBrain.h"

#include "ai/combat/internal/combatRoutines.h"

namespace Torvane {

namespace {

/// Tries at a random or alternating combo before giving up on this call.
constexpr int maxComboTries = 100;
/// Added to an attack's own chaining time, so that the press lands inside its window.
constexpr float nextAttackMargin = 0.08f;

}

void AICloseCombatSystemBrain::print(const std::string& text) const
{
    if (showDebugPrint) Log::info("{}", text);
}

void AICloseCombatSystemBrain::onStart()
{
    // Keeps the starting values so that the setOriginal methods can restore them after changes
    // during play.
    originalRandomWalkEnabled = randomWalkEnabled;
    originalMinRandomTimeBetweenAttacks = minRandomTimeBetweenAttacks;
    originalMaxRandomTimeBetweenAttacks = maxRandomTimeBetweenAttacks;
}

bool AICloseCombatSystemBrain::attackPlaying() const
{
    return mainCloseCombatSystem->combatPlaying;
}

bool AICloseCombatSystemBrain::isAIBehaviorAttackInProcess() const
{
    return attackPlaying();
}

void AICloseCombatSystemBrain::setCloseCombatSystemActiveState(bool state)
{
    // Repeated calls with the same state return here, so the events fire on a real change alone.
    if (closeCombatSystemActive == state) return;
    closeCombatSystemActive = state;
    // A combo left half played is given up, and a new one is chosen at the next attack.
    waitingForFullComboComplete = false;
    if (useEventsOnStateChange) {
        if (state)
            evenOnStateEnabled();
        else
            eventOnStateDisabled();
    }
}

void AICloseCombatSystemBrain::updateAI()
{
    if (!closeCombatSystemActive) return;
    // This method does not test behaviorStatesPaused, so the end of a walk and the jumps are still
    // checked while the main behaviour is paused.
    AIPaused = mainFindObjectivesSystem->AIPaused;
    CombatRoutines::checkEndOfWalk(
        *this, [&] { return mainFindObjectivesSystem->AINavMeshManager->getRemainingDistanceToTarget(); });
    if (jumpToTargetOnRangeDistance) checkJumpState();
}

void AICloseCombatSystemBrain::updateMainCloseCombatBehavior()
{
    if (!closeCombatSystemActive || behaviorStatesPaused || mainFindObjectivesSystem->AIPaused) return;

    checkWalkState();
    if (walkActive) return;

    // Reads the time anew at each use, since the steps in between may have just set the times it
    // is compared with.
    const auto now = [] { return Time::now(); };
    if (blockEnabled) {
        updateBlockState();
        if (rollEnabled && now() < lastTimeRollActive + 0.3f) return;
    }
    // A raised block holds back both rolling and attacking.
    if (blockActive) return;
    // Once the block is down, lastTimeBlockActive holds the time it ended, so this leaves 0.3
    // seconds before a roll or an attack.
    if (blockEnabled && rollEnabled && now() < lastTimeBlockActive + 0.3f) return;

    checkRollState();
    // With rolls enabled, a roll at 5 keeps attacks back until 6.
    if (rollEnabled && now() < lastTimeRollActive + 1.0f) return;

    if (!insideMinDistanceToAttack || !canUseAttackActive) return;
    if (CombatRoutines::attackPausedForTime(*this)) return;
    if (CombatRoutines::attackAirborne(*this)) return;
    // While another's turn is awaited, the character may walk instead of attacking.
    if (!waitToActivateAttackActive)
        AICloseCombatAttack();
    else
        CombatRoutines::checkWaitingTurnWalk(*this);
}

bool AICloseCombatSystemBrain::comboQualifies(const Shared<closeCombatSystem::combatTypeInfo>& combo) const
{
    // Accepts empty list entries and failed name lookups as non-qualifying, so callers need no
    // test of their own.
    return combo && combo->combatTypeID == mainCloseCombatSystem->combatTypeID;
}

void AICloseCombatSystemBrain::AICloseCombatAttack()
{
    const float now = Time::now();

    // After a long break the combo is dropped and, with makeFullCombos, chosen again. A pause
    // between full combos that is still running is not cleared here.
    if (now > lastTimeAttack + maxTimeToResetAttacksState) {
        waitingForAttackActive = false;
        waitingForFullComboComplete = false;
        currentMinWaitTimeToNextAttack = 0;
        print("Reset attacks info after max wait time");
    }

    if (currentRandomTimeToFullCombo > 0) {
        // The pause counts from the last attack and not from the moment the combo was found
        // complete: with an attack at 20 and a pause of 3, nothing happens before 23.
        if (now < lastTimeAttack + currentRandomTimeToFullCombo) return;
        currentRandomTimeToFullCombo = 0;
    }

    updateTimeToNextAttack(now);
    if (makeFullCombos && !waitingForFullComboComplete && !chooseFullCombo()) return;

    if (!canActivateAttack) return;
    if (checkIfAttackInProcessBeforeCallingNextAttack && !mainCloseCombatSystem->canActivateAttack()) {
        print("attack in process, cancelling check of attack");
        return;
    }

    // Set by playNextAttack on an earlier call, so closing a combo takes a call of its own in
    // which no attack is played.
    if (checkComboCompleteState) return finishCompletedCombo();
    if (!playNextAttack()) return;

    // Reached only after playNextAttack reports success. When it reports false the old time
    // stands, the interval remains passed, and the next call can go on at once.
    lastTimeAttack = now;
    // Lets updateTimeToNextAttack draw a new random wait for the next attack.
    if (useRandomTimeBetweenAttacks) waitingForAttackActive = false;
}

/// The wait from the last attack: a random one drawn once for each attack, unless the combo's next attack asks for
/// its own.
void AICloseCombatSystemBrain::updateTimeToNextAttack(float now)
{
    if (!useRandomTimeBetweenAttacks) {
        currentRandomTimeToAttack = minTimeBetweenAttacks;
    } else if (!waitingForAttackActive) {
        currentRandomTimeToAttack = Random::range(minRandomTimeBetweenAttacks, maxRandomTimeBetweenAttacks);
        // Keeps the drawn value across calls; drawing on each one would favour short waits, as any
        // low draw would let the attack through.
        waitingForAttackActive = true;
    }
    // A combo attack's own wait wins over the general one. With 0.5 seconds of its own plus the
    // margin, an attack at 10 is followed by one after 10.58.
    const float interval =
        currentMinWaitTimeToNextAttack > 0 ? currentMinWaitTimeToNextAttack : currentRandomTimeToAttack;
    canActivateAttack = now > lastTimeAttack + interval;
    if (showDebugPrint) print(fmt::format("Time since last attack {} {}", interval, now - (lastTimeAttack + interval)));
}

/// A combo drawn at random among those that qualify, in a bounded number of tries; none when none qualifies.
Shared<closeCombatSystem::combatTypeInfo> AICloseCombatSystemBrain::randomQualifyingCombo() const
{
    const auto& combos = mainCloseCombatSystem->combatTypeInfoList;
    if (combos.empty()) return {};
    // Entries are drawn with repetition, so a long list with few qualifying combos can, rarely,
    // also give none. Callers then skip this attack.
    for (int i = 0; i < maxComboTries; i++) {
        const auto combo = combos[Random::range(0, combos.size())];
        if (comboQualifies(combo)) return combo;
    }
    return {};
}

/// Starts a full combo, to be played attack by attack. False when no combo qualifies.
bool AICloseCombatSystemBrain::chooseFullCombo()
{
    waitingForFullComboComplete = true;
    Shared<closeCombatSystem::combatTypeInfo> chosen;
    if (useAlwaysSameAttackType) {
        temporalComboToCheck = mainCloseCombatSystem->getCombatTypeInfoByName(sameAttackTypeName);
        if (comboQualifies(temporalComboToCheck)) chosen = temporalComboToCheck;
    } else {
        chosen = randomQualifyingCombo();
    }
    if (!chosen) return false;
    // Kept as a reference because playNextAttack reads the combo's progress from its
    // currentAttackIndex.
    currentComboInProcess = chosen;
    currentComboNameSelected = chosen->Name;
    print("Combo selected " + currentComboNameSelected);
    return true;
}

/// The combo is over: the next waits for a random time between full combos, where the brain asks for one.
void AICloseCombatSystemBrain::finishCompletedCombo()
{
    // With this cleared, the next attack under makeFullCombos starts by choosing another combo.
    waitingForFullComboComplete = false;
    print("CURRENT COMBO " + currentComboNameSelected + " COMPLETED\n\n");
    // The last attack's own wait must not carry over into the next combo.
    currentMinWaitTimeToNextAttack = 0;
    if (useWaitTimeBetweenFullCombos)
        currentRandomTimeToFullCombo = Random::range(minRandomTimeBetweenFullCombos, maxRandomTimeBetweenFullCombos);
    checkComboCompleteState = false;
}

/// The combo's next attack, or one chosen at random, the same one, or the next in turn. False when nothing was
/// attacked with, and the last attack's time stands.
bool AICloseCombatSystemBrain::playNextAttack()
{
    const auto& combos = mainCloseCombatSystem->combatTypeInfoList;
    const int comboCount = combos.size();
    if (waitingForFullComboComplete && currentComboInProcess) {
        const int attackIndex = currentComboInProcess->currentAttackIndex;
        const int attackCount = currentComboInProcess->combatAttackInfoList.size();
        // With 3 attacks, indexes 0 to 2 are played and index 3 means the end. The index is only
        // read here; this class does not advance it.
        if (attackIndex >= 1 && attackIndex >= attackCount) {
            checkComboCompleteState = true;
            print("Combo complete");
            return false;
        }
        print("Current Attack index: " + std::to_string(attackIndex));
        // Guards the list access for a combo without attacks, which gets past the completion test
        // at index 0.
        if (attackIndex < attackCount)
            currentMinWaitTimeToNextAttack =
                currentComboInProcess->combatAttackInfoList[attackIndex]->minTimeToPlayNextAttack + nextAttackMargin;
        activateAttack(currentComboNameSelected);
        print(fmt::format("Next attack will wait {} seconds", currentMinWaitTimeToNextAttack));
    } else if (useRandomAttack) {
        const auto combo = randomQualifyingCombo();
        if (!combo) return false;
        activateAttack(combo->Name);
    } else if (useAlwaysSameAttackType) {
        activateAttack(sameAttackTypeName);
    } else if (alternateAttackTypes) {
        // An empty list would break both the access below and the remainder at the end.
        if (comboCount == 0) return false;
        Shared<closeCombatSystem::combatTypeInfo> combo;
        for (int step = 0; step < maxComboTries && !combo; step++) {
            // Brings the index back into range after the last entry, or if the list has become
            // shorter since the last turn.
            if (currentAttackTypeToAlternateIndex >= comboCount || currentAttackTypeToAlternateIndex < 0)
                currentAttackTypeToAlternateIndex = 0;
            const auto candidate = combos[currentAttackTypeToAlternateIndex];
            if (comboQualifies(candidate))
                combo = candidate;
            else
                currentAttackTypeToAlternateIndex++;
        }
        if (!combo) return false;
        activateAttack(combo->Name);
        // Moves on past the combo just used: with 3 combos, index 2 is followed by 0.
        currentAttackTypeToAlternateIndex = (currentAttackTypeToAlternateIndex + 1) % comboCount;
    }
    return true;
}

void AICloseCombatSystemBrain::activateAttack(std::string attackName)
{
    print("Attack to use from BRAIN " + attackName + "\n");
    // With the debug pause set, the attack still counts for the intervals and the alternation; the
    // component is just not called.
    if (!debugPauseAttackActivation) mainCloseCombatSystem->useAttack(attackName);
}

void AICloseCombatSystemBrain::updateBlockState()
{
    // No block is raised or lowered within a second of a roll.
    if (rollEnabled && Time::now() < lastTimeRollActive + 1.0f) return;
    // Unlike the melee brain's cycle, a roll being waited for does not hold the block back.
    if (walkActive || attackPlaying()) return;

    const float now = Time::now();
    // The cycle within range is: arm, wait, block, reset. With a gap of 0.3, a wait of 2 and a
    // duration of 1, a block that ended at 10 is followed by arming after 10.3, blocking after
    // about 12.3 and release after about 13.3.
    if (insideMinDistanceToAttack) {
        if (waitingBlockActive) {
            if (blockActive) {
                if (now > lastTimeBlockActive + currentBlockDuration) resetBlockState();
            } else if (now > lastTimeBlockWaitActive + currentBlockWaitTime) {
                blockActive = true;
                print("Start Block");
                mainCloseCombatSystem->setBlockStateWithoutInputCheck(true);
                // Marks the start of the block here; resetBlockState later overwrites it with the
                // end, from which the next gap is counted.
                lastTimeBlockActive = now;
            }
        } else if (now > lastTimeBlockActive + randomWaitTime) {
            currentBlockWaitTime = CombatRoutines::inRange(randomBlockWaitTime);
            currentBlockDuration = CombatRoutines::inRange(randomBlockDuration);
            blockActive = false;
            waitingBlockActive = true;
            lastTimeBlockWaitActive = now;
            // This gap is used after the coming block, not before it.
            randomWaitTime = Random::range(0.1f, 0.5f);
        }
    } else if (blockActive && now > lastTimeBlockActive + 0.5f) {
        resetBlockState();
        // Must follow the reset, which writes the current time. Zero lets the cycle arm again
        // without a gap when the target is back in range.
        lastTimeBlockActive = 0;
    }
}

void AICloseCombatSystemBrain::resetBlockState()
{
    waitingBlockActive = false;
    // The component is told to lower the block only if this brain had raised it.
    if (blockActive) {
        print("Stop Block");
        mainCloseCombatSystem->setBlockStateWithoutInputCheck(false);
    }
    blockActive = false;
    // Written even if no block was up, so with blocks and rolls enabled any reset also delays the
    // next roll or attack by 0.3 seconds.
    lastTimeBlockActive = Time::now();
}

void AICloseCombatSystemBrain::checkBlockState()
{
    if (blockEnabled) updateBlockState();
}

void AICloseCombatSystemBrain::setBlockEnabledState(bool state)
{
    blockEnabled = state;
    // Lowers a raised block at once, since the cycle that would end it no longer runs when
    // blocking is disabled.
    if (!state) resetBlockState();
}

void AICloseCombatSystemBrain::resetStates()
{
    resetRandomWalkState();
    resetBlockState();
    CombatRoutines::resetRollState(*this);
}

void AICloseCombatSystemBrain::resetBehaviorStates()
{
    // Beyond the side actions, this drops the combo's progress and its waits. The time of the last
    // attack is kept, so the normal interval still applies afterwards.
    resetStates();
    waitingForAttackActive = false;
    waitingForFullComboComplete = false;
    currentMinWaitTimeToNextAttack = 0;
    checkComboCompleteState = false;
    currentRandomTimeToFullCombo = 0;
    // Attacks and new blocks stay off until updateInsideMinDistance reports the target within
    // reach again.
    insideMinDistanceToAttack = false;
}

void AICloseCombatSystemBrain::setRollEnabledState(bool state)
{
    rollEnabled = state;
    if (!state) resetRollState();
}

void AICloseCombatSystemBrain::resetRollState()
{
    CombatRoutines::resetRollState(*this);
}

void AICloseCombatSystemBrain::checkIfResetStatsOnRandomWalk()
{
    CombatRoutines::checkIfResetStatsOnRandomWalk(*this);
}

void AICloseCombatSystemBrain::pauseAttackDuringXTime(float newDuration)
{
    CombatRoutines::pauseAttackDuringXTime(*this, newDuration);
}

void AICloseCombatSystemBrain::setUseRandomWalkEnabledState(bool state)
{
    randomWalkEnabled = state;
}

void AICloseCombatSystemBrain::setOriginalUseRandomWalkEnabledState()
{
    // Restores the setting as it was in onStart, whatever was set since.
    randomWalkEnabled = originalRandomWalkEnabled;
}

void AICloseCombatSystemBrain::setWaitToActivateAttackActiveState(bool state)
{
    CombatRoutines::setWaitToActivateAttackActiveState(*this, state);
}

void AICloseCombatSystemBrain::checkWalkState()
{
    // A walk is not considered during a block or a playing attack, so neither is cut short by it.
    if (blockActive || attackPlaying()) return;
    CombatRoutines::checkWalkState(*this);
}

void AICloseCombatSystemBrain::resetRandomWalkState()
{
    CombatRoutines::resetRandomWalk(*this);
}

void AICloseCombatSystemBrain::checkRollState()
{
    // Blocks and attacks that are under way also take precedence over a roll.
    if (blockActive || attackPlaying()) return;
    CombatRoutines::checkRollState(*this, false);
}

void AICloseCombatSystemBrain::checkJumpState()
{
    CombatRoutines::checkJumpState(*this, false);
}

}
