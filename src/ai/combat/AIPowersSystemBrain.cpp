/*
 * Fights with a character's powers by sending inputs to the hub `mainOtherPowers` and steering
 * where the character looks. `updateAI` copies the pause flag, which `updateBehavior` obeys too,
 * ends a walk that is over and checks for a jump. `updateBehavior` takes the combat step, in which
 * a walk or a recent roll comes before aiming and firing. `aimingPower` holds the aim state
 * between steps, so that `setAimState` sends the hub an input only on a change.
 */
#include "ai/combat/AIPowersSystemBrain.h"

#include "abilities/powers/otherPowers.h"
#include "ai/combat/internal/combatRoutines.h"

namespace Torvane {

void AIPowersSystemBrain::print(const std::string& text) const
{
    if (showDebugPrint) Log::info("{}", text);
}

void AIPowersSystemBrain::onStart()
{
    originalRandomWalkEnabled = randomWalkEnabled;
}

void AIPowersSystemBrain::setSystemActiveState(bool state)
{
    if (!systemEnabled) return;
    systemActive = state;
    checkEventsOnCombatStateChange(state);
}

void AIPowersSystemBrain::checkEventsOnCombatStateChange(bool state)
{
    if (!useEventsOnCombatActive || state == combatEventsActive) return;
    combatEventsActive = state;
    CombatRoutines::fireCombatEvents(*this, state);
}

void AIPowersSystemBrain::updateAI()
{
    if (!systemActive) return;
    AIPaused = mainFindObjectivesSystem->AIPaused;
    if (AIPaused) return;

    CombatRoutines::checkEndOfWalk(*this, [&] { return mainAINavmeshManager->getRemainingDistanceToTarget(); });
    if (jumpToTargetOnRangeDistance) checkJumpState();
}

void AIPowersSystemBrain::updateInsideMinDistance(bool state)
{
    insideMinDistanceToAttack = state;
    // With `attackAlwaysOnPlace` the character counts as inside at any distance and keeps its aim;
    // otherwise leaving the range lets go of it.
    if (mainFindObjectivesSystem->attackAlwaysOnPlace)
        insideMinDistanceToAttack = true;
    else if (!state && aimingPower)
        setAimState(false);
}

void AIPowersSystemBrain::lookAtPlaceToShoot()
{
    CombatRoutines::lookAtPlaceToShoot(*this);
}

void AIPowersSystemBrain::stopAimingAndLooking()
{
    if (aimingPower) setAimState(false);
    mainFindObjectivesSystem->lookingAtTargetPosition = false;
    // Keeps `checkAttackState`, which may run later in the same step, from taking the aim up
    // again; the next full step clears it.
    cancelCheckAttackState = true;
}

bool AIPowersSystemBrain::canFireNow()
{
    return mainFindObjectivesSystem->checkIfMinimumAngleToAttack() && !mainOtherPowers->isActionActiveInPlayer();
}

void AIPowersSystemBrain::updateBehavior()
{
    if (!systemActive || AIPaused) return;
    if (behaviorStatesPaused) {
        updateLookAtTargetIfBehaviorPaused();
        return;
    }

    // A walk stops the step whoever started it: this routine, or the wait for a turn while it is off.
    CombatRoutines::checkWalkState(*this);
    if (walkActive) return;
    checkRollState();
    // A roll at 10.0 s with the default 1.3 holds aiming and firing back until 11.3 s.
    // `resetRollState` stamps the same time, so a reset brings the same wait; `checkRollState`
    // zeroes it outside the attack distance.
    if (rollEnabled && Time::now() < lastTimeRollActive + minWaitTimeAfterRollActive) return;

    cancelCheckAttackState = false;
    auto& objectives = *mainFindObjectivesSystem;

    if (objectives.attackTargetDirectly) {
        lookAtPlaceToShoot();
        if (!aimingPower) setAimState(true);
        // Pressed on every step: the hub's own fire rate spaces the shots.
        if (aimingPower && canFireNow() && mainOtherPowers->canMove) shootTarget();
    } else {
        currentPathDistanceToTarget = objectives.currentPathDistanceToTarget;
        minDistanceToAim = objectives.minDistanceToAim;
        minDistanceToShoot = objectives.minDistanceToShoot;
        const float distance = currentPathDistanceToTarget;

        // With an aim distance of 10 m and the band of 1.5 m, the aim goes up at 10 or nearer and
        // down at 11.5 or further. At 11 this choice leaves it alone, so small changes of distance
        // don't make it flicker.
        if (mainAINavmeshManager->useHalfMinDistance) {
            stopAimingAndLooking();
        } else if (distance <= minDistanceToAim) {
            if (!aimingPower) setAimState(true);
            lookAtPlaceToShoot();
        } else if (distance >= minDistanceToAim + CombatRoutines::aimBand) {
            stopAimingAndLooking();
        } else if (objectives.lookingAtTargetPosition) {
            objectives.lootAtTarget(objectives.placeToShoot);
        }
    }

    if (!waitToActivateAttackActive)
        checkAttackState();
    else
        CombatRoutines::checkWaitingTurnWalk(*this);
}

void AIPowersSystemBrain::updateLookAtTargetIfBehaviorPaused()
{
    CombatRoutines::updateLookAtTargetIfBehaviorPaused(*this, [] {});
}

void AIPowersSystemBrain::checkAttackState()
{
    if (!attackEnabled || !insideMinDistanceToAttack) return;
    // Called for its effect too: the first call after a timed pause has run out clears the pause.
    if (CombatRoutines::attackPausedForTime(*this)) return;
    if (!canUseAttackActive) return;

    if (!aimingPower && !cancelCheckAttackState) setAimState(true);
    // Checked after the aim is raised, so an airborne character may aim but does not fire from
    // here.
    if (CombatRoutines::attackAirborne(*this)) return;

    const float now = Time::now();
    if (now <= lastTimeAttackAtDistance + attackRate) return;
    // The timer waits too, so that the first press once the hub is free again comes at once.
    if (!mainOtherPowers->canMove) return;
    if (aimingPower && currentPathDistanceToTarget <= minDistanceToShoot && canFireNow()) shootTarget();
    // Restarts even when no shot was made, so a target too far away is tried again only after
    // another `attackRate`: a try at 5.00 s with 0.17 allows the next after 5.17 s.
    lastTimeAttackAtDistance = now;
}

void AIPowersSystemBrain::setAimState(bool state)
{
    print(std::string("setting aim active state ") + (state ? "True" : "False"));
    if (state && !aimingPower) {
        mainOtherPowers->inputSetAimPowerState(true);
        // The first timed shot comes no sooner than `attackRate` after the aim goes up.
        lastTimeAttackAtDistance = Time::now();
    } else if (!state && aimingPower) {
        mainOtherPowers->inputSetAimPowerState(false);
        // Fire that `shootTarget` pressed is let go here; nothing else in this class releases it.
        mainOtherPowers->inputHoldOrReleaseShootPower(false);
    }
    aimingPower = state;
}

void AIPowersSystemBrain::shootTarget()
{
    mainOtherPowers->inputHoldOrReleaseShootPower(true);
    mainOtherPowers->inputHoldShootPower();
}

void AIPowersSystemBrain::holdShootPower()
{
    mainOtherPowers->inputHoldShootPower();
}

void AIPowersSystemBrain::stopAim()
{
    if (aimingPower) setAimState(false);
}

void AIPowersSystemBrain::setBehaviorStatesPausedState(bool state)
{
    behaviorStatesPaused = state;
    if (state) resetAttackState();
}

void AIPowersSystemBrain::resetBehaviorStates()
{
    resetRandomWalkState();
    CombatRoutines::resetRollState(*this);
    waitingForAttackActive = false;
    setAimState(false);
    insideMinDistanceToAttack = false;
}

void AIPowersSystemBrain::setWaitToActivateAttackActiveState(bool state)
{
    CombatRoutines::setWaitToActivateAttackActiveState(*this, state);
}

void AIPowersSystemBrain::pauseAttackDuringXTime(float newDuration)
{
    // A new pause replaces what is left of an earlier one, and a duration of 0 or less holds
    // nothing back.
    CombatRoutines::pauseAttackDuringXTime(*this, newDuration);
}

void AIPowersSystemBrain::resetRollState()
{
    CombatRoutines::resetRollState(*this);
}

void AIPowersSystemBrain::resetStates()
{
    CombatRoutines::resetStates(*this);
}

void AIPowersSystemBrain::checkIfResetStatsOnRandomWalk()
{
    CombatRoutines::checkIfResetStatsOnRandomWalk(*this);
}

void AIPowersSystemBrain::checkWalkState()
{
    CombatRoutines::checkWalkState(*this);
}

void AIPowersSystemBrain::resetRandomWalkState()
{
    CombatRoutines::resetRandomWalk(*this);
}

void AIPowersSystemBrain::checkRollState()
{
    // The `true` adds a drawn pause of 0.1 to 0.5 s between one roll and the start of the wait for
    // the next.
    CombatRoutines::checkRollState(*this, true);
}

void AIPowersSystemBrain::checkJumpState()
{
    CombatRoutines::checkJumpState(*this, false);
}

}
