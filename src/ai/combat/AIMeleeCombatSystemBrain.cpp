/*
 * Runs the close-combat side of an AI character in two loops: updateAI follows weapon searches,
 * the target's swings and jumps, and updateMainMeleeBehavior performs one combat step. A step
 * passes through walk, block and roll before it may attack, and any of them can end it early.
 * Block and roll share currentActionPriority and keep each other out through their waiting flags.
 * Blows, guards and draws are carried out by mainGrabbedObjectMeleeAttackSystem, whose
 * attackInProcess is read live to keep actions from overlapping. Without weapons, the step tries
 * to steal one or sets off for one in the scene, and updateAI finishes that search.
 */
#include "ai/combat/AIMeleeCombatSystemBrain.h"

#include "ai/combat/internal/combatRoutines.h"
#include "character/playerComponentsManager.h"
#include "core/events/simpleActionButton.h"
#include "core/utilities/TVN_Utils.h"
#include "inventory/manager/inventoryManager.h"
#include "inventory/pickups/kinds/meleeWeaponPickup.h"
#include "melee/armed/combat/grabbedObjectMeleeAttackSystem.h"
#include "melee/armed/grabPhysicalObjectMeleeAttackSystem.h"
#include "melee/armed/meleeWeaponsGrabbedManager.h"

namespace Torvane {

namespace {

/// Within this of a weapon it walks to, the brain takes it.
constexpr float reachToTakeWeapon = 1;
/// A weapon dropped less than this long ago is not looked for.
constexpr float minTimeSinceWeaponDropped = 1;
/// After taking a weapon, the no-weapons check waits this long for the hands to hold it.
constexpr float waitAfterWeaponPicked = 0.75f;
/// Farther than this from its target while outside its attack distance, the brain does not block a swing.
constexpr float maxDistanceToBlockTargetAttack = 4;
/// An own attack started less than this long ago is cancelled for a block, or else keeps the block off.
constexpr float recentOwnAttack = 0.2f;
/// After a roll, no block for this long.
constexpr float blockWaitAfterRoll = 1.0f;
/// After a roll or a block, the combat step waits this long.
constexpr float stepWaitAfterRollOrBlock = 0.3f;

/// Block (1) and roll (2) take turns; the draw may give either.
int drawActionPriority()
{
    // The upper bound is exclusive, so the result is 1 or 2.
    return Random::range(1, 3);
}

}

void AIMeleeCombatSystemBrain::print(std::string_view text) const
{
    if (showDebugPrint) Log::info("{}", text);
}

// Has its own switch, so attack messages can be followed without the rest of the output.
void AIMeleeCombatSystemBrain::printAttack(std::string_view text) const
{
    if (showAttackDebugPrint) Log::info("{}", text);
}

void AIMeleeCombatSystemBrain::onStart()
{
    originalRandomWalkEnabled = randomWalkEnabled;
}

// Read from the component at each call and not mirrored here, so a blow that ends or is cancelled
// elsewhere is noticed at once.
bool AIMeleeCombatSystemBrain::ownAttackInProcess() const
{
    return mainGrabbedObjectMeleeAttackSystem->attackInProcess;
}

bool AIMeleeCombatSystemBrain::carryingWeapon() const
{
    return mainGrabbedObjectMeleeAttackSystem->carryingObject;
}

bool AIMeleeCombatSystemBrain::isAIBehaviorAttackInProcess() const
{
    return ownAttackInProcess();
}

// ---- Activation ----

void AIMeleeCombatSystemBrain::setCombatSystemActiveState(bool state)
{
    // A disabled system ignores the request altogether, including one to switch off.
    if (!combatSystemEnabled) return;
    const bool changed = combatSystemActive != state;
    combatSystemActive = state;
    if (changed) CombatRoutines::fireCombatEvents(*this, state);
    // Drawn on each activation request, even a repeated one, while the events above need a real
    // change.
    if (state) currentActionPriority = drawActionPriority();
}

// ---- Each frame ----

void AIMeleeCombatSystemBrain::updateAI()
{
    if (!combatSystemActive) return;
    // Tried in each update until a weapon is in hand; weaponInfoStored then stops the repeats.
    if (!weaponInfoStored) storeWeaponInfo();

    // Measured by the brain, whose navigation leads the walk.
    CombatRoutines::checkEndOfWalk(*this, [&] { return mainFindObjectivesSystem->getRemainingDistanceToTarget(); });

    if (searchingWeapon) checkWeaponSearchProgress();
    if (checkCurrentTargetState) watchCurrentTarget();
    if (jumpToTargetOnRangeDistance) checkJumpState();
}

/// The drawn weapon's combo lengths become the brain's own.
void AIMeleeCombatSystemBrain::storeWeaponInfo()
{
    // With empty hands there are no combo lengths to copy, and the flag stays down so that the
    // next update tries again.
    if (!carryingWeapon()) return;
    meleeAttackTypesAmount = mainGrabbedObjectMeleeAttackSystem->meleeAttackTypesAmount;
    weaponInfoStored = true;
    weaponEquiped = true;
}

void AIMeleeCombatSystemBrain::checkWeaponSearchProgress()
{
    if (currentWeaponToGet) {
        const Vec3 position = mainAINavmeshManager->transform()->position();
        if (TVN_Utils::distance(currentWeaponToGet->transform()->position(), position) > reachToTakeWeapon) return;
        // A pickup is taken by pressing its action button through the brain, whereas a loose
        // weapon is put straight into the character's grip.
        if (currentWeaponToGet->getComponent<meleeWeaponPickup>()) {
            print("picking weapon " + currentWeaponToGet->name());
            if (const auto button = currentWeaponToGet->getComponentInChildren<simpleActionButton>())
                mainFindObjectivesSystem->takeObject(button->object());
        } else if (currentWeaponToGet->getComponent<grabPhysicalObjectMeleeAttackSystem>()) {
            print("picking weapon " + currentWeaponToGet->name());
            TVN_Utils::grabPhysicalObjectExternally(mainGrabbedObjectMeleeAttackSystem->object(), currentWeaponToGet);
        } else {
            return;
        }
    }
    // Reached, or gone meanwhile: either way the search is over.
    finishWeaponSearch();
}

// Ends both searching flags and makes the character fight again. The weapons are counted afresh,
// because the object may have vanished before it was reached.
void AIMeleeCombatSystemBrain::finishWeaponSearch()
{
    auto& objectives = *mainFindObjectivesSystem;
    characterHasWeapons = mainGrabbedObjectMeleeAttackSystem->getCurrentNumberOfWeaponsAvailable() > 0;
    objectives.searchingWeapon = false;
    searchingWeapon = false;
    // Allows checkNoMeleeWeaponsAvailableState to scan the scene again later.
    checkIfSearchWeapon = false;
    currentWeaponToGet = nullptr;
    // Raised only for the duration of the reset, so that ordinary target checks keep their vision
    // range.
    objectives.ignoreVisionRangeActive = true;
    objectives.resetAITargets();
    objectives.ignoreVisionRangeActive = false;
    mainGrabbedObjectMeleeAttackSystem->repairObjectFully(currentWeaponNameToPick);
    // Starts the wait that holds off the no-weapons check.
    lastTimeWeaponPicked = Time::now();
    print("Weapon picked, resuming state on AI");
}

/// Keeps the target's armed-combat component in view, and blocks when the target swings.
void AIMeleeCombatSystemBrain::watchCurrentTarget()
{
    currentTarget = mainFindObjectivesSystem->targetToAttack;
    // The components are looked up only when the target changes. While a target without them is
    // set, nothing counts as assigned and the lookup is repeated in each update.
    if (!currentTargetAssigned || currentTarget != previousTarget) {
        const auto components = currentTarget ? currentTarget->getComponent<playerComponentsManager>() : nullptr;
        if (components) {
            previousTarget = currentTarget;
            targetGrabbedObjectMeleeAttackSystem = components->getGrabbedObjectMeleeAttackSystem();
            currentTargetAssigned = true;
        } else {
            currentTargetAssigned = false;
            previousTarget = nullptr;
            targetGrabbedObjectMeleeAttackSystem = nullptr;
        }
    }
    // Without an assigned target, neither the attack flags nor the block check below are updated.
    if (!currentTargetAssigned) return;

    targetPreviouslAttacking = targetCurrentlyAttacking;
    // A target that has no armed-combat component counts as not attacking.
    targetCurrentlyAttacking =
        targetGrabbedObjectMeleeAttackSystem && targetGrabbedObjectMeleeAttackSystem->attackInProcess;
    if (activateBlockIfTargetAttack) checkBlockIfTargetAttack();
}

// Goes through three stages: a swing is noticed, the reaction time passes, then the guard goes up
// or is refused. Zero in currentWaitTimeToActivateBlockIfTargetAttack and in
// lastTimeWaitingToActivateBlockFromAttack means that a new swing may be noticed.
void AIMeleeCombatSystemBrain::checkBlockIfTargetAttack()
{
    const float now = Time::now();
    // Both the wait and the guard's duration must be over. For a guard raised at 10 with a wait of
    // 3 and a duration of 5, the earliest release is just after 15. resetBlockState moves
    // lastTimeBlockActive to the guard's end, and the second condition then counts from there.
    if (currentWaitTimeToActivateBlockIfTargetAttack > 0 &&
        now > lastTimeBlockActiveFromAttack + currentWaitTimeToActivateBlockIfTargetAttack &&
        now > lastTimeBlockActive + currentBlockDuration) {
        waitingToActivateBlockFromAttack = false;
        currentWaitTimeToActivateBlockIfTargetAttack = 0;
        lastTimeWaitingToActivateBlockFromAttack = 0;
        print("can block again");
    }

    if (targetCurrentlyAttacking && currentWaitTimeToActivateBlockIfTargetAttack == 0 &&
        lastTimeWaitingToActivateBlockFromAttack == 0) {
        // The draw gives 0 to 99, so a probability of 99 or more always passes. A failed draw
        // stores nothing, so it is repeated in the next update for as long as the swing lasts.
        if (probabilityToActiveBlockIfTargetAttack >= Random::range(0, 100)) {
            waitingToActivateBlockFromAttack = true;
            lastTimeWaitingToActivateBlockFromAttack = now;
            lastTimeBlockActiveFromAttack = 0;
            print("target attacking");
        }
    }

    // With a reaction time of 0.3 s, a swing noticed at 8.0 is answered after 8.3. The conditions
    // are tested only then, because the swing may have ended in between.
    if (waitingToActivateBlockFromAttack &&
        now > lastTimeWaitingToActivateBlockFromAttack + reactionTimeToActiveBlockIfTargetAttack) {
        print("check to activate block");
        if (blockFromTargetAttackAllowed(now)) {
            print("block can be activated");
            // Covers an own blow older than recentOwnAttack, which passed the check above without
            // being cancelled.
            if (ownAttackInProcess() && useEventToCancelAttackToActivateAutoBlock) eventToCancelAttackToActivateBlock();
            // Must come before the guard is set up: it calls resetBlockState, which would release
            // the guard and clear blockActive again.
            resetStates();
            currentBlockDuration = CombatRoutines::inRange(randomBlockDurationIfTargetAttack);
            blockActive = true;
            mainGrabbedObjectMeleeAttackSystem->inputActivateBlock();
            // lastTimeWaitingToActivateBlockFromAttack is left above zero on purpose of the stage
            // test, so no further swing is noticed until the wait at the top has run out.
            lastTimeBlockActiveFromAttack = now;
            lastTimeBlockActive = now;
            // Marks the guard as part of the normal block cycle, so that updateBlockState lowers
            // it after its duration and no roll starts meanwhile.
            waitingBlockActive = true;
            currentWaitTimeToActivateBlockIfTargetAttack =
                CombatRoutines::inRange(randomWaitTimeToActivateBlockIfTargetAttack);
            waitingToActivateBlockFromAttack = false;
        } else {
            print("block can't be activated");
            // A refusal returns to the first stage without any wait, so the same swing may be
            // noticed again if it goes on.
            waitingToActivateBlockFromAttack = false;
            lastTimeWaitingToActivateBlockFromAttack = 0;
            currentWaitTimeToActivateBlockIfTargetAttack = 0;
        }
    }

    // Without a block cycle of its own, the cycle still ends the guard after its duration.
    if (!blockEnabled && blockActive) updateBlockState();
}

// More than a question: it can fire the event that cancels the character's own blow. That test
// stands last, so the blow is given up only when nothing else forbids the guard.
bool AIMeleeCombatSystemBrain::blockFromTargetAttackAllowed(float now)
{
    if (rollEnabled && now < lastTimeRollActive + blockWaitAfterRoll) return false;
    if (!targetCurrentlyAttacking) return false;
    if (!insideMinDistanceToAttack && mainFindObjectivesSystem->getDistanceToTarget() > maxDistanceToBlockTargetAttack)
        return false;
    // A lastTimeAttack of 0 means no blow yet, so the start of play is not taken for a recent one.
    // For a blow at 6.0, the guard up to 6.2 depends on whether the cancelling event is in use.
    if (lastTimeAttack > 0 && now < lastTimeAttack + recentOwnAttack) {
        if (!useEventToCancelAttackToActivateAutoBlock) return false;
        print("cancel attack to activate auto block");
        eventToCancelAttackToActivateBlock();
    }
    return true;
}

// ---- Distance ----

void AIMeleeCombatSystemBrain::updateInsideMinDistance(bool state)
{
    insideMinDistanceToAttack = state;
    // Draws once per approach. resetBehaviorStates arms the flag, and it is cleared even if a
    // weapon was already in hand.
    if (state && checkIfDrawMeleeWeaponActive) {
        if (!carryingWeapon()) {
            mainGrabbedObjectMeleeAttackSystem->drawOrKeepMeleeWeapon();
            weaponEquiped = true;
        }
        checkIfDrawMeleeWeaponActive = false;
    }
    // Out of range, a weapon meant for throwing is no longer aimed, though it stays in the hand.
    if (!state && currentMeleeWeaponAtDistance && aimingMeleeWeapon) setAimMeleeWeaponState(false);
}

// ---- The combat step ----

void AIMeleeCombatSystemBrain::updateMainMeleeBehavior()
{
    if (!combatSystemActive || behaviorStatesPaused || mainFindObjectivesSystem->AIPaused) return;

    checkWalkState();
    // A walk takes up the whole step, so no block, roll or attack is considered during it.
    if (walkActive) return;

    const float now = Time::now();
    if (blockEnabled) {
        // Updated before blockActive is tested, so a guard that runs out now no longer stops this
        // step.
        updateBlockState();
        if (rollEnabled && now < lastTimeRollActive + stepWaitAfterRollOrBlock) return;
    }
    // Also holds for a guard raised from updateAI against the target's swing, even with
    // blockEnabled off.
    if (blockActive) return;
    if (blockEnabled && rollEnabled && now < lastTimeBlockActive + stepWaitAfterRollOrBlock) return;

    checkRollState();
    // The time is read again after checkRollState, which may just have started a roll; that roll
    // must hold back the attack in this same step.
    if (rollEnabled && Time::now() < lastTimeRollActive + minWaitTimeAfterRollActive) return;

    // Walking, blocking and rolling above do not depend on canUseAttackActive; attacks and the
    // search for a weapon do.
    if (!insideMinDistanceToAttack || !canUseAttackActive) return;
    if (CombatRoutines::attackPausedForTime(*this)) return;
    if (CombatRoutines::attackAirborne(*this)) return;
    if (!characterHasWeapons) {
        checkNoMeleeWeaponsAvailableState();
        return;
    }
    // While other attackers have their turn, the character may walk but does not strike.
    if (!waitToActivateAttackActive)
        checkAttackState();
    else
        CombatRoutines::checkWaitingTurnWalk(*this);
}

// ---- Attacks ----

void AIMeleeCombatSystemBrain::checkAttackState()
{
    if (!attackEnabled) return;
    const float now = Time::now();

    // A weapon for throwing follows its own interval and takes no part in combos or in the attack
    // types.
    if (currentMeleeWeaponAtDistance) {
        checkAttackAtDistance(now);
        return;
    }

    if (currentRandomTimeToFullCombo > 0) {
        // The pause after a combo counts from its last blow: struck at 20 with a drawn pause of 3,
        // attacks resume at 23. Zeroing the value makes the pause apply once.
        if (now < lastTimeAttack + currentRandomTimeToFullCombo) return;
        currentRandomTimeToFullCombo = 0;
    }

    canDoAttack = false;
    if (!useRandomTimeBetweenAttacks) {
        currentRandomTimeToAttack = minTimeBetweenAttacks;
    } else if (!waitingForAttackActive) {
        // Drawn once and kept until the attempt is made. Drawing anew in each step would let the
        // shortest values decide and make attacks come too early.
        currentRandomTimeToAttack = Random::range(minRandomTimeBetweenAttacks, maxRandomTimeBetweenAttacks);
        waitingForAttackActive = true;
    }
    canDoAttack = now > lastTimeAttack + currentRandomTimeToAttack;

    // The combo is chosen before the interval is over, so it is ready when the first blow is due.
    if (makeFullCombos && !waitingForFullComboComplete) chooseFullCombo();
    if (!canDoAttack) return;

    // Returns with the drawn interval intact, so the attack stays due and is tried again in the
    // next step.
    if (checkIfAttackInProcessBeforeCallingNextAttack && !mainGrabbedObjectMeleeAttackSystem->canActivateAttack()) {
        printAttack("attack in process, cancelling check of attack");
        return;
    }

    // If chooseFullCombo found no types, the waiting flag is still down and a single attack is
    // tried instead.
    if (makeFullCombos && waitingForFullComboComplete)
        playFullComboAttack(now);
    else
        playSingleAttack(now);

    // Cleared even if the chosen method struck no blow, so the next step draws a new interval,
    // still counted from the last real blow.
    if (useRandomTimeBetweenAttacks) waitingForAttackActive = false;
}

/// While aiming a weapon to throw, a throw at each interval; aiming starts a while after the draw.
void AIMeleeCombatSystemBrain::checkAttackAtDistance(float now)
{
    const float lastDraw = mainGrabbedObjectMeleeAttackSystem->lastTimeDrawMeleeWeapon;
    if (!aimingMeleeWeapon && lastDraw > -1 && now > lastDraw + minWaitTimeToAimMeleeWeaponAfterDraw) {
        print("AIM AFTER DRAW");
        // Starting to aim also stamps the throw timer, so the test below waits a full
        // meleeAttackAtDistanceRate from this moment.
        setAimMeleeWeaponState(true);
    }
    if (now > lastTimeMeleeAttackAtDistance + meleeAttackAtDistanceRate) {
        eventToMeleeAttackAtDistance();
        lastTimeMeleeAttackAtDistance = now;
    }
}

// Fixes one attack type for the whole combo. An empty list leaves waitingForFullComboComplete
// down, which lets the caller fall back to single attacks.
void AIMeleeCombatSystemBrain::chooseFullCombo()
{
    if (meleeAttackTypes.empty()) {
        Log::warning("WARNING: {} has no melee attack types to make combos of", object()->name());
        return;
    }
    waitingForFullComboComplete = true;
    currentAttackTypeIndex = Random::range(0, meleeAttackTypes.size());
    currentComboNameSelected = meleeAttackTypes[currentAttackTypeIndex];
    currentAttackIndex = 0;
}

// Plays one blow per call. For a length of 3, the calls strike at index 0, 1 and 2, and the fourth
// only closes the combo and draws the pause.
void AIMeleeCombatSystemBrain::playFullComboAttack(float now)
{
    // The counts come from the weapon, whose list need not be as long as the brain's types.
    const bool countKnown = currentAttackTypeIndex >= 0 && currentAttackTypeIndex < meleeAttackTypesAmount.size();
    if (!countKnown)
        Log::warning("WARNING: the weapon of {} gives no combo length for attack type {}; the combo ends",
                     object()->name(), currentComboNameSelected);
    if (!countKnown || currentAttackIndex >= meleeAttackTypesAmount[currentAttackTypeIndex]) {
        waitingForFullComboComplete = false;
        if (useWaitTimeBetweenFullCombos)
            currentRandomTimeToFullCombo =
                Random::range(minRandomTimeBetweenFullCombos, maxRandomTimeBetweenFullCombos);
        return;
    }
    // While a blow is still running the index does not advance, so no part of the combo is lost.
    if (ownAttackInProcess()) return;
    useAttack(currentComboNameSelected);
    currentAttackIndex++;
    lastTimeAttack = now;
}

void AIMeleeCombatSystemBrain::playSingleAttack(float now)
{
    if (ownAttackInProcess()) return;
    // The random pick comes before the same type, so it needs the list whatever else is set.
    const bool pickFromList = useRandomAttack || (!useAlwaysSameAttackType && alternateAttackTypes);
    if (pickFromList && meleeAttackTypes.empty()) {
        Log::warning("WARNING: {} has no melee attack types to choose from", object()->name());
        return;
    }
    // The modes have a fixed order: random first, then the same type, then taking turns.
    if (useRandomAttack) {
        useAttack(meleeAttackTypes[Random::range(0, meleeAttackTypes.size())]);
    } else if (useAlwaysSameAttackType) {
        useAttack(sameAttackTypeName);
    } else if (alternateAttackTypes) {
        // Brings the index back into range before use, in case the list is now shorter than when
        // the index was last advanced.
        if (currentAttackTypeToAlternateIndex < 0 || currentAttackTypeToAlternateIndex >= meleeAttackTypes.size())
            currentAttackTypeToAlternateIndex = 0;
        useAttack(meleeAttackTypes[currentAttackTypeToAlternateIndex]);
        // With three types the order is 0, 1, 2 and then 0 again.
        currentAttackTypeToAlternateIndex = (currentAttackTypeToAlternateIndex + 1) % meleeAttackTypes.size();
    } else {
        // No mode is chosen, so no blow is struck and lastTimeAttack must not be stamped below.
        return;
    }
    lastTimeAttack = now;
}

// Only starts the blow; the callers stamp lastTimeAttack, on which the intervals and the block
// check depend.
void AIMeleeCombatSystemBrain::useAttack(std::string attackType)
{
    printAttack("use attack " + attackType);
    mainGrabbedObjectMeleeAttackSystem->activateGrabbedObjectMeleeAttack(attackType);
}

// Fires its events only when the state changes, so repeated calls do no harm.
void AIMeleeCombatSystemBrain::setAimMeleeWeaponState(bool state)
{
    if (state && !aimingMeleeWeapon) {
        lastTimeMeleeAttackAtDistance = Time::now();
        eventToStartAimMeleeWeapon();
        aimingMeleeWeapon = true;
    } else if (!state && aimingMeleeWeapon) {
        eventToStopAimMeleeWeapon();
        aimingMeleeWeapon = false;
    }
}

void AIMeleeCombatSystemBrain::setCurrentMeleeWeaponAtDistanceState(bool state)
{
    currentMeleeWeaponAtDistance = state;
    // A weapon that is no longer for throwing must not stay aimed; if it was not aimed, this does
    // nothing.
    if (!state) setAimMeleeWeaponState(false);
}

void AIMeleeCombatSystemBrain::pauseAttackDuringXTime(float newDuration)
{
    printAttack("Pause attack");
    CombatRoutines::pauseAttackDuringXTime(*this, newDuration);
}

// ---- The block cycle ----

void AIMeleeCombatSystemBrain::updateBlockState()
{
    const float now = Time::now();
    if (rollEnabled && now < lastTimeRollActive + blockWaitAfterRoll) return;
    // Halts the cycle during a walk, an own blow or a pending roll. A guard that is already up is
    // then not lowered either, until the obstacle is gone.
    if (walkActive || ownAttackInProcess() || waitingRollActive) return;

    if (insideMinDistanceToAttack) {
        // waitingBlockActive covers the wait and the guard that follows, and blockActive tells the
        // two apart. With a wait of 1 s and a duration of 2 s drawn at 5, the guard rises after 6
        // and, counted from its rise, falls about 2 s later.
        if (waitingBlockActive) {
            if (blockActive) {
                if (now > lastTimeBlockActive + currentBlockDuration) resetBlockState();
            } else if (now > lastTimeBlockWaitActive + currentBlockWaitTime) {
                blockActive = true;
                mainGrabbedObjectMeleeAttackSystem->inputActivateBlock();
                lastTimeBlockActive = now;
            }
        } else if (now > lastTimeBlockActive + randomWaitTime && currentActionPriority == 1) {
            // A new cycle needs the block's turn and a short gap since the last guard. Both times
            // are drawn together here, so they stay fixed for the whole cycle.
            currentBlockWaitTime = CombatRoutines::inRange(randomBlockWaitTime);
            currentBlockDuration = CombatRoutines::inRange(randomBlockDuration);
            blockActive = false;
            waitingBlockActive = true;
            lastTimeBlockWaitActive = now;
            randomWaitTime = Random::range(0.1f, 0.5f);
            // The next turn is drawn as the wait begins. It may be the block's again, in which
            // case another guard can follow without a roll.
            currentActionPriority = drawActionPriority();
        }
    } else if (blockActive) {
        resetBlockState();
        // Overwrites the time that resetBlockState has just stamped, so the order matters: with 0,
        // a returning target can be blocked without the short gap.
        lastTimeBlockActive = 0;
    }
}

void AIMeleeCombatSystemBrain::resetBlockState()
{
    waitingBlockActive = false;
    // The input is released only for a guard that is up, so the flag must be read before it is
    // cleared.
    if (blockActive) mainGrabbedObjectMeleeAttackSystem->inputDeactivateBlock();
    blockActive = false;
    // Stamped even if no guard was up, so any reset also restarts the gap before the next block
    // cycle.
    lastTimeBlockActive = Time::now();
}

void AIMeleeCombatSystemBrain::checkBlockState()
{
    if (blockEnabled) updateBlockState();
}

// ---- Shared routines, with this brain's differences ----

void AIMeleeCombatSystemBrain::resetStates()
{
    // Walk, block and roll are cleared together before a new turn is drawn, so the drawn action
    // does not meet the waiting flag of the other.
    resetRandomWalkState();
    resetBlockState();
    CombatRoutines::resetRollState(*this);
    currentActionPriority = drawActionPriority();
}

void AIMeleeCombatSystemBrain::checkWalkState()
{
    // A guard or an own blow keeps the walk routine from running, so neither is interrupted by a
    // walk.
    if (blockActive || ownAttackInProcess()) return;
    CombatRoutines::checkWalkState(*this);
}

void AIMeleeCombatSystemBrain::resetRandomWalkState()
{
    CombatRoutines::resetRandomWalk(*this);
}

/// The roll takes its turn with the block: a new wait starts only on the roll's turn, and draws the next turn.
void AIMeleeCombatSystemBrain::checkRollState()
{
    if (!rollEnabled || rollPaused || walkActive) return;
    // The counterpart of the test in updateBlockState: a pending block holds off the roll, as a
    // pending roll holds off the block.
    if (blockActive || ownAttackInProcess() || waitingBlockActive) return;
    const float now = Time::now();
    if (!insideMinDistanceToAttack) {
        waitingRollActive = false;
        // Zero removes both the gap and the waits after a roll, so the character is not held back
        // when the target returns.
        lastTimeRollActive = 0;
        return;
    }
    if (!waitingRollActive) {
        if (now <= lastTimeRollActive + randomWaitTime || currentActionPriority != 2) return;
        currentRollWaitTime = CombatRoutines::inRange(randomRollWaitTime);
        waitingRollActive = true;
        lastTimeWaitRollActive = now;
        // The gap before the next wait is 0.1 to 0.5 s and is shared with the block cycle.
        randomWaitTime = Random::range(0.1f, 0.5f);
        currentActionPriority = drawActionPriority();
    } else if (now > lastTimeWaitRollActive + currentRollWaitTime) {
        CombatRoutines::roll(*this);
    }
}

void AIMeleeCombatSystemBrain::checkJumpState()
{
    CombatRoutines::checkJumpState(*this, searchingWeapon);
}

void AIMeleeCombatSystemBrain::setWaitToActivateAttackActiveState(bool state)
{
    CombatRoutines::setWaitToActivateAttackActiveState(*this, state);
}

void AIMeleeCombatSystemBrain::setOriginalUseRandomWalkEnabledState()
{
    randomWalkEnabled = originalRandomWalkEnabled;
}

void AIMeleeCombatSystemBrain::setPauseRollState(bool state)
{
    rollPaused = state;
    if (!state) return;
    // A pause drops the pending roll, which would otherwise keep the block cycle halted. Ending
    // the pause restores nothing; a new wait has to be drawn.
    waitingRollActive = false;
    lastTimeRollActive = 0;
}

void AIMeleeCombatSystemBrain::resetRollState()
{
    CombatRoutines::resetRollState(*this);
}

void AIMeleeCombatSystemBrain::checkIfResetStatsOnRandomWalk()
{
    CombatRoutines::checkIfResetStatsOnRandomWalk(*this);
}

// ---- The weapon ----

void AIMeleeCombatSystemBrain::setDrawOrHolsterWeaponState(bool state)
{
    // Drawing toggles, so it is asked for only when the request differs from what the hands hold.
    if (state != carryingWeapon()) mainGrabbedObjectMeleeAttackSystem->drawOrKeepMeleeWeapon();
    // Records what was requested, while carryingWeapon reports what the hands hold.
    weaponEquiped = state;
}

void AIMeleeCombatSystemBrain::dropWeapon()
{
    auto& melee = *mainGrabbedObjectMeleeAttackSystem;
    // A drop is refused during a blow or another action, so the weapon does not disappear from
    // under a running move.
    if (!combatSystemActive || !weaponEquiped || mainFindObjectivesSystem->AIPaused || behaviorStatesPaused ||
        !canDropWeaponExternallyEnabled || ownAttackInProcess() || melee.isActionActive())
        return;

    // Read before the drop, while the weapon is still the current one; the random draw below is
    // given this name.
    const std::string droppedWeaponName = melee.getCurrentMeleeWeaponName();
    if (!melee.dropMeleeWeaponsExternally()) return;
    if (aimingMeleeWeapon) setAimMeleeWeaponState(false);
    characterHasWeapons = melee.getCurrentNumberOfWeaponsAvailable() > 0;
    // Stays true if another weapon is left, because that one is drawn below. With none left, the
    // next combat step goes to the no-weapons check.
    weaponEquiped = characterHasWeapons;
    if (!characterHasWeapons) return;
    if (drawRandomWeaponOnWeaponDrop)
        melee.drawRandomWeaponFromPrefabList(droppedWeaponName);
    else
        melee.drawNextWeaponAvailable();
}

void AIMeleeCombatSystemBrain::resetBehaviorStates()
{
    resetStates();
    waitingForAttackActive = false;
    // An unfinished combo and its pause are forgotten, so the next fight begins with a new choice.
    waitingForFullComboComplete = false;
    currentRandomTimeToFullCombo = 0;
    checkIfDrawMeleeWeaponActive = true;
    // Must run while aimingMeleeWeapon is still set; after the plain clearing at the end, the stop
    // event would not fire.
    if (currentMeleeWeaponAtDistance) setAimMeleeWeaponState(false);
    if (keepWeaponsIfNotTargetsToAttack) setDrawOrHolsterWeaponState(false);
    insideMinDistanceToAttack = false;
    aimingMeleeWeapon = false;
}

// Uses up the same one-time flag as updateInsideMinDistance, but does not wait for the target to
// come within range.
void AIMeleeCombatSystemBrain::checkIfDrawMeleeWeaponAfterResumingAI()
{
    if (!combatSystemActive || !checkIfDrawMeleeWeaponActive) return;
    if (!carryingWeapon()) {
        mainGrabbedObjectMeleeAttackSystem->drawOrKeepMeleeWeapon();
        weaponEquiped = true;
    }
    checkIfDrawMeleeWeaponActive = false;
}

void AIMeleeCombatSystemBrain::updateWeaponsAvailableState()
{
    characterHasWeapons = mainGrabbedObjectMeleeAttackSystem->getCurrentNumberOfWeaponsAvailable() > 0;
}

// ---- Without weapons ----

void AIMeleeCombatSystemBrain::checkNoMeleeWeaponsAvailableState()
{
    // checkIfSearchWeapon stays up after a scan without result, so neither the scan nor the events
    // after it repeat in each step.
    if (!combatSystemActive || searchingWeapon || checkIfSearchWeapon) return;

    // The time of the last pick-up starts at 0, so the first 0.75 s of play wait too.
    if (Time::now() < lastTimeWeaponPicked + waitAfterWeaponPicked) {
        print("NO; WAITING TO WEAPON PICKED\n\n");
        return;
    }
    // Cleared so that one pick-up causes only one wait; a weapon taken at 20.0 holds this off
    // until 20.75.
    lastTimeWeaponPicked = 0;

    auto& objectives = *mainFindObjectivesSystem;
    if (mainGrabbedObjectMeleeAttackSystem->getCurrentNumberOfWeaponsAvailable() > 0) {
        characterHasWeapons = true;
        objectives.lookingAtTargetPosition = false;
        return;
    }
    characterHasWeapons = false;

    // By default the target's weapon is tried before the scene; with
    // stealWeaponOnlyIfNotPickupsLocated the order is reversed.
    if (!stealWeaponOnlyIfNotPickupsLocated && checkIfStealWeaponFromCurrentTarget()) return;
    if (!useEventsOnNoWeaponsAvailableAfterCheckWeaponsOnScene && useEventsOnNoWeaponsAvailable)
        eventOnNoWeaponsAvailable();

    if (searchWeaponsPickupsOnLevelIfNoWeaponsAvailable) {
        if (searchWeaponOnScene()) {
            objectives.lookingAtTargetPosition = false;
            return;
        }
        if (stealWeaponOnlyIfNotPickupsLocated && checkIfStealWeaponFromCurrentTarget()) return;
        if (useEventOnNoWeaponToPickFromScene) eventOnNoWeaponToPickFromScene();
    }

    // Also reached with the scene search switched off, so a late theft does not depend on that
    // setting.
    if (stealWeaponOnlyIfNotPickupsLocated && checkIfStealWeaponFromCurrentTarget()) return;
    print("no weapons located or out of range, activating no weapons detected mode");
    if (useEventsOnNoWeaponsAvailableAfterCheckWeaponsOnScene && useEventsOnNoWeaponsAvailable)
        eventOnNoWeaponsAvailable();
    objectives.lookingAtTargetPosition = false;
}

/// Melee weapon pickups in range, or else loose melee weapons that nobody holds; true when it set off for one.
bool AIMeleeCombatSystemBrain::searchWeaponOnScene()
{
    checkIfSearchWeapon = true;
    print("checking if weapons found on scene");
    const Vec3 position = mainAINavmeshManager->transform()->position();
    const auto inRange = [&](const Ref<Transform>& candidate) {
        return !useMaxDistanceToGetPickupWeapon ||
               TVN_Utils::distance(candidate->position(), position) <= maxDistanceToGetPickupWeapon;
    };

    List<Ref<meleeWeaponPickup>> pickups;
    for (const auto& pickup : findAllInScene<meleeWeaponPickup>())
        if (pickup->object()->activeInHierarchy() && inRange(pickup->transform())) pickups.add(pickup);
    // Once a pickup is in range, loose weapons are not looked at, even if none of the pickups can
    // be used or reached.
    if (!pickups.empty()) {
        print("weapons found on scene");
        for (const auto& pickup : pickups)
            if (tryToGetWeapon(pickup->object(), pickup->weaponName)) return true;
        return false;
    }

    print("no pickups detected, searching for physical objects");
    const float now = Time::now();
    bool anyFound = false;
    for (const auto& weapon : findAllInScene<grabPhysicalObjectMeleeAttackSystem>()) {
        if (weapon->isWeaponCarriedByCharacter() || !weapon->object()->activeInHierarchy() ||
            !inRange(weapon->transform()))
            continue;
        const float dropped = weapon->lastTimeWeaponDropped;
        // A drop time of 0 passes without a wait. Otherwise a weapon dropped at 12.0 is considered
        // only after 13.0, so one that has just left a hand is not picked straight up again.
        if (dropped != 0 && now <= dropped + minTimeSinceWeaponDropped) continue;
        anyFound = true;
        if (tryToGetWeapon(weapon->object(), weapon->weaponName)) return true;
    }
    if (!anyFound) print("no pickups or physical objects found");
    return false;
}

// Tests first and changes state last, so a refused weapon leaves no search flag or navigation
// target behind, only its name.
bool AIMeleeCombatSystemBrain::tryToGetWeapon(Ref<SceneObject> weaponObject, std::string weaponName)
{
    currentWeaponNameToPick = weaponName;
    if (!mainGrabbedObjectMeleeAttackSystem->checkIfCanUseMeleeWeaponPrefabByName(weaponName)) {
        print("weapon " + weaponName + " can't be used");
        return false;
    }
    // Comes after the cheaper question of use, so a path is computed only for weapons worth
    // walking to.
    if (!mainAINavmeshManager->updateCurrentNavMeshPath(weaponObject->transform()->position())) {
        print("weapon to use located " + weaponName + ", but can't be reached");
        return false;
    }
    mainFindObjectivesSystem->searchingWeapon = true;
    // checkWeaponSearchProgress measures the distance to this object; if it becomes null, the
    // search ends.
    currentWeaponToGet = weaponObject;
    mainAINavmeshManager->setTarget(weaponObject->transform());
    const bool isFriendly = false, isObject = true;
    mainAINavmeshManager->setTargetType(isFriendly, isObject);
    mainAINavmeshManager->lookAtTaget(false);
    print("weapon to use located " + weaponName + ", setting searching weapon state on AI");
    searchingWeapon = true;
    return true;
}

bool AIMeleeCombatSystemBrain::checkIfStealWeaponFromCurrentTarget()
{
    const auto components = CombatRoutines::targetToStealFrom(*this, [this](const char* line) { print(line); });
    if (!components) return false;

    const auto targetController = components->getPlayerController();
    if (!targetController || !targetController->playerUsingMeleeWeapons) {
        print("target is not using melee weapons");
        return false;
    }
    print("target is using melee weapons, checking weapon it self");
    const auto targetMelee = components->getGrabbedObjectMeleeAttackSystem();
    if (!targetMelee || !targetMelee->weaponsCanBeStolenFromCharacter) return false;
    // Taken before the target loses the weapon, because the name is still needed to remove it and
    // to equip it here.
    const std::string weaponName = targetMelee->getCurrentMeleeWeaponName();
    print(weaponName + " is the weapon detected, checking if can be picked");
    if (!mainGrabbedObjectMeleeAttackSystem->checkIfCanUseMeleeWeaponPrefabByName(weaponName)) {
        print("AI can't use weapon from target");
        return false;
    }

    // An AI target's weapon is destroyed and the thief equips its own by name; for another target
    // one unit is taken from the inventory.
    if (targetController->usedByAI) {
        targetMelee->dropMeleeWeaponsExternallyWithoutResultAndDestroyIt();
    } else if (const auto inventory = components->getInventoryManager()) {
        inventory->removeObjectAmountFromInventoryByName(weaponName, 1);
    }
    if (const auto roster = mainGrabbedObjectMeleeAttackSystem->mainMeleeWeaponsGrabbedManager)
        roster->checkMeleeWeaponToUse(weaponName, false);
    // The robbed character's event fires on its own manager, after the weapon has changed hands.
    if (targetMelee->mainMeleeWeaponsGrabbedManager)
        targetMelee->mainMeleeWeaponsGrabbedManager->checkEventOnWeaponStolen();
    print("weapon stolen from target");
    if (useEventOnSteal) eventOnStealWeapon();
    return true;
}

}
