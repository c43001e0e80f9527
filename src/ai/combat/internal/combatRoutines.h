#pragma once
// The steps that every combat brain takes alike on the fields of `combatSideActions` and its own: the random walk
// around the target, the roll, the jump towards a distant target, the timed attack pause, the walk while waiting for
// a turn, the resets, the combat events and the first checks before a weapon is stolen from the target. Each brain
// passes itself; the brains differ only in the parameters.
#include "abilities/dash/dashSystem.h"
#include "ai/brain/findObjectivesSystem.h"
#include "ai/navigation/AINavMesh.h"
#include "character/controller/playerController.h"
#include "character/playerComponentsManager.h"
#include "core/utilities/TVN_Utils.h"

namespace Torvane::CombatRoutines {

/// Past the aim distance by this much, in metres, a brain stops aiming; in between it keeps what it does.
constexpr float aimBand = 1.5f;

/// A value in the designer's range, both ends included.
inline float inRange(Vec2 range)
{
    return range.x >= range.y ? range.x : Random::range(range.x, range.y);
}

/// The walk starts at once, wherever the brain stands.
template <class Brain> void startRandomWalk(Brain& brain)
{
    brain.currentWalkTime = inRange(brain.randomWalkWaitTime);
    brain.currentWalkDuration = inRange(brain.randomWalkDuration);
    brain.currentWalkRadius = inRange(brain.randomWalkRadius);
    brain.mainFindObjectivesSystem->setRandomWalkPositionState(brain.currentWalkRadius);
    brain.lastTimeWalkActive = Time::now();
    brain.walkActive = true;
}

template <class Brain> void resetRandomWalk(Brain& brain)
{
    brain.mainFindObjectivesSystem->setRandomWalkPositionState(0);
    brain.walkActive = false;
    brain.waitingWalkActive = false;
    brain.lastTimeWalkActive = Time::now();
}

/// At the start of the combat step. True while the brain walks, so that the step does nothing else.
template <class Brain> bool checkWalkState(Brain& brain)
{
    if (!brain.randomWalkEnabled) return false;
    const float now = Time::now();
    brain.rollCoolDownActive = now < brain.lastTimeRollActive + 0.7f;
    if (brain.rollCoolDownActive) return false;

    if (!brain.waitingWalkActive) {
        brain.currentWalkTime = inRange(brain.randomWalkWaitTime);
        brain.lastTimeWaitWalkActive = now;
        brain.waitingWalkActive = true;
        brain.currentWalkDuration = inRange(brain.randomWalkDuration);
        brain.currentWalkRadius = inRange(brain.randomWalkRadius);
        brain.walkActive = false;
    } else if (!brain.walkActive && now > brain.lastTimeWaitWalkActive + brain.currentWalkTime) {
        brain.mainFindObjectivesSystem->setRandomWalkPositionState(brain.currentWalkRadius);
        brain.lastTimeWalkActive = now;
        brain.walkActive = true;
    }
    return brain.walkActive;
}

/// Every frame: the walk ends after its duration or once its point is reached. The path's remaining length is
/// measured only while a walk is on and its time has not run out, as nothing else reads it here.
template <class Brain, class Measure> void checkEndOfWalk(Brain& brain, Measure&& remainingDistance)
{
    if (!brain.walkActive) return;
    if (Time::now() > brain.lastTimeWalkActive + brain.currentWalkDuration || remainingDistance() < 0.5f)
        resetRandomWalk(brain);
}

template <class Brain> void setWaitToActivateAttackActiveState(Brain& brain, bool state)
{
    if (!brain.changeWaitToActivateAttackEnabled) return;
    brain.waitToActivateAttackActive = state;
    if (!brain.activateRandomWalkIfWaitToActivateAttackActive) return;
    if (state)
        startRandomWalk(brain);
    else if (brain.walkActive)
        resetRandomWalk(brain);
}

/// At the end of the combat step.
template <class Brain> void checkWaitingTurnWalk(Brain& brain)
{
    if (brain.waitToActivateAttackActive && brain.activateRandomWalkIfWaitToActivateAttackActive && !brain.walkActive)
        startRandomWalk(brain);
}

/// The wait for the next roll starts again from now.
template <class Brain> void resetRollState(Brain& brain)
{
    brain.waitingRollActive = false;
    brain.lastTimeRollActive = Time::now();
}

/// The random walk and the roll's wait start again.
template <class Brain> void resetStates(Brain& brain)
{
    brain.resetRandomWalkState();
    resetRollState(brain);
}

/// The brain's own reset, only while it walks.
template <class Brain> void checkIfResetStatsOnRandomWalk(Brain& brain)
{
    if (brain.walkActive) brain.resetStates();
}

/// The combat events, on a change of the brain's active state to `state`.
template <class Brain> void fireCombatEvents(Brain& brain, bool state)
{
    if (!brain.useEventsOnCombatActive) return;
    if (state)
        brain.eventOnCombatActive();
    else
        brain.eventOnCombatDeactivate();
}

/// Rolls in a random direction of the designer's list. An empty list rolls nowhere.
template <class Brain> void roll(Brain& brain)
{
    brain.waitingRollActive = false;
    brain.lastTimeRollActive = Time::now();
    if (brain.rollMovementDirectionList.empty()) {
        Log::warning("{}: no roll directions are set", brain.object()->name());
        return;
    }
    const Vec2 entry = brain.rollMovementDirectionList[Random::range(0, brain.rollMovementDirectionList.size())];
    Vec3 direction(entry.x, entry.y, 0);
    if (brain.mainFindObjectivesSystem->locked2_5dModeActive)
        direction = Random::range(0, 2) == 1 ? -Vec3::forward : Vec3::forward;
    if (brain.mainDashSystem) brain.mainDashSystem->activateDashStateWithCustomDirection(direction);
}

/// The roll check; `extraWaitBeforeRoll` draws the short pause that the fire-weapons brain adds before each wait.
template <class Brain> void checkRollState(Brain& brain, bool extraWaitBeforeRoll)
{
    if (!brain.rollEnabled || brain.walkActive) return;
    const float now = Time::now();
    if (!brain.insideMinDistanceToAttack) {
        brain.waitingRollActive = false;
        brain.lastTimeRollActive = 0;
        return;
    }
    if (!brain.waitingRollActive) {
        if (extraWaitBeforeRoll && now <= brain.lastTimeRollActive + brain.randomWaitTime) return;
        brain.currentRollWaitTime = inRange(brain.randomRollWaitTime);
        brain.waitingRollActive = true;
        brain.lastTimeWaitRollActive = now;
        if (extraWaitBeforeRoll) brain.randomWaitTime = Random::range(0.1f, 0.5f);
    } else if (now > brain.lastTimeWaitRollActive + brain.currentRollWaitTime) {
        roll(brain);
    }
}

/// At the end of the frame update, when the brain jumps towards distant targets.
template <class Brain> void checkJumpState(Brain& brain, bool searchingWeapon)
{
    auto& objectives = *brain.mainFindObjectivesSystem;
    auto& navigation = *objectives.AINavMeshManager;
    if (objectives.playerControllerManager && objectives.playerControllerManager->isActionActive()) return;
    if (brain.insideMinDistanceToAttack || searchingWeapon || !navigation.onGround || !objectives.onSpotted) return;

    const float now = Time::now();
    if (brain.lastTimeJump != 0 && now <= brain.lastTimeJump + brain.minTimeToJumpAgain) return;
    const float distance = objectives.getDistanceToTarget();
    if (distance <= brain.rangeDistanceToJumpToTarget.x || distance >= brain.rangeDistanceToJumpToTarget.y) return;

    // A failed draw switches the probability off, and the jump still goes ahead.
    if (brain.useJumpProbability && brain.jumpProbability < Random::range(0, 100)) brain.useJumpProbability = false;

    if (brain.setNewJumpForceMinDistance && distance < brain.newJumpForceMinDistance) {
        navigation.setOriginalJumpPower();
        navigation.activateJumpExternally(distance);
    } else if (brain.setNewJumpForce) {
        navigation.setJumpPower(brain.newJumpForce);
        navigation.activateJumpExternally(0);
    } else {
        navigation.setOriginalJumpPower();
        navigation.activateJumpExternally(distance);
    }
    brain.lastTimeJump = now;
}

template <class Brain> void lookAtPlaceToShoot(Brain& brain)
{
    auto& objectives = *brain.mainFindObjectivesSystem;
    objectives.lookingAtTargetPosition = true;
    objectives.lootAtTarget(objectives.placeToShoot);
}

/// The look-at update while the behaviour states are paused. Attacking directly, the brain looks at the place to
/// shoot; otherwise it copies the brain's distances, with those of its own kind that `copyOwnDistances` adds, and
/// stops looking past the aim band or while the navigation keeps half its distance, looks within the aim distance,
/// and in between goes on as it was.
template <class Brain, class CopyOwn> void updateLookAtTargetIfBehaviorPaused(Brain& brain, CopyOwn copyOwnDistances)
{
    auto& objectives = *brain.mainFindObjectivesSystem;
    if (objectives.attackTargetDirectly) {
        lookAtPlaceToShoot(brain);
        return;
    }
    brain.currentPathDistanceToTarget = objectives.currentPathDistanceToTarget;
    brain.minDistanceToAim = objectives.minDistanceToAim;
    copyOwnDistances();
    brain.minDistanceToShoot = objectives.minDistanceToShoot;
    const float distance = brain.currentPathDistanceToTarget;

    if (brain.mainAINavmeshManager->useHalfMinDistance || distance >= brain.minDistanceToAim + aimBand) {
        objectives.lookingAtTargetPosition = false;
        brain.cancelCheckAttackState = true;
    } else if (distance <= brain.minDistanceToAim) {
        lookAtPlaceToShoot(brain);
    } else if (objectives.lookingAtTargetPosition) {
        objectives.lootAtTarget(objectives.placeToShoot);
    }
}

/// The attack check ends without attacking while this holds.
template <class Brain> bool attackAirborne(Brain& brain)
{
    return brain.jumpToTargetOnRangeDistance && brain.avoidAttackOnAir &&
           !brain.mainFindObjectivesSystem->AINavMeshManager->onGround;
}

template <class Brain> void pauseAttackDuringXTime(Brain& brain, float duration)
{
    brain.currentPauseAttackStateDuration = duration;
    brain.lastTimeAttackPauseWithDuration = Time::now();
    brain.attackStatePaused = true;
}

/// True while a timed pause holds the attack back.
template <class Brain> bool attackPausedForTime(Brain& brain)
{
    if (brain.currentPauseAttackStateDuration <= 0) return false;
    if (Time::now() <= brain.lastTimeAttackPauseWithDuration + brain.currentPauseAttackStateDuration) return true;
    brain.attackStatePaused = false;
    brain.currentPauseAttackStateDuration = 0;
    return false;
}

/// The checks before a weapon is stolen from the target, the same for firearms and melee weapons: stealing on, the
/// probability drawn, a target and, with a distance limit, one near enough. Gives the target's components, or none
/// where the weapon is not to be stolen; `say` writes the brain's debug lines.
template <class Brain, class Say> Ref<playerComponentsManager> targetToStealFrom(Brain& brain, Say say)
{
    if (!brain.stealWeaponFromCurrentTarget) return {};
    say("Checking probability to steal weapon");
    if (!(brain.probabilityToStealWeapon > Random::range(0, 100))) return {};
    say("AI can check if steal object, checking target state");

    const auto target = brain.mainFindObjectivesSystem->targetToAttack;
    if (!target) return {};
    if (brain.useMaxDistanceToStealWeapon &&
        TVN_Utils::distance(target->transform()->position(), brain.mainAINavmeshManager->transform()->position()) >
            brain.maxDistanceToGetStealWeapon)
        return {};
    return target->template getComponent<playerComponentsManager>();
}

}
