/*
 * Hands the AI's general behaviour calls on to a melee brain, as method calls or as direct writes
 * to its public flags. Updates, attack permission, range, resets and dropping pass only while
 * behaviorEnabled is set; drawing, pausing, waiting, the walk switches and the checks for a
 * running attack or missing weapons pass regardless. No method tests mainAIMeleeCombatSystemBrain,
 * so it must be set before the first call.
 */
#include "ai/behavior/meleeAIBehavior.h"

#include "ai/combat/AIMeleeCombatSystemBrain.h"

namespace Torvane {

void meleeAIBehavior::updateAI()
{
    if (behaviorEnabled) mainAIMeleeCombatSystemBrain->updateAI();
}

void meleeAIBehavior::updateAIBehaviorState()
{
    if (behaviorEnabled) mainAIMeleeCombatSystemBrain->updateMainMeleeBehavior();
}

// While the behaviour is off, the brain keeps the last permission it was given.
void meleeAIBehavior::updateAIAttackState(bool state)
{
    if (behaviorEnabled) mainAIMeleeCombatSystemBrain->canUseAttackActive = state;
}

void meleeAIBehavior::updateInsideRangeDistance(bool state)
{
    if (behaviorEnabled) mainAIMeleeCombatSystemBrain->updateInsideMinDistance(state);
}

void meleeAIBehavior::setDrawOrHolsterWeaponState(bool state)
{
    mainAIMeleeCombatSystemBrain->setDrawOrHolsterWeaponState(state);
}

void meleeAIBehavior::dropWeapon()
{
    if (behaviorEnabled) mainAIMeleeCombatSystemBrain->dropWeapon();
}

void meleeAIBehavior::resetBehaviorStates()
{
    if (behaviorEnabled) mainAIMeleeCombatSystemBrain->resetBehaviorStates();
}

void meleeAIBehavior::setBehaviorStatesPausedState(bool state)
{
    mainAIMeleeCombatSystemBrain->behaviorStatesPaused = state;
}

void meleeAIBehavior::setSystemActiveState(bool state)
{
    if (behaviorEnabled) mainAIMeleeCombatSystemBrain->setCombatSystemActiveState(state);
}

// Answers false while the behaviour is off, even if the brain has a weapon equipped.
bool meleeAIBehavior::carryingWeapon()
{
    return behaviorEnabled && mainAIMeleeCombatSystemBrain->weaponEquiped;
}

void meleeAIBehavior::setWaitToActivateAttackActiveState(bool state)
{
    mainAIMeleeCombatSystemBrain->setWaitToActivateAttackActiveState(state);
}

void meleeAIBehavior::setUseRandomWalkEnabledState(bool state)
{
    mainAIMeleeCombatSystemBrain->randomWalkEnabled = state;
}

void meleeAIBehavior::setOriginalUseRandomWalkEnabledState()
{
    mainAIMeleeCombatSystemBrain->setOriginalUseRandomWalkEnabledState();
}

bool meleeAIBehavior::isAIBehaviorAttackInProcess()
{
    return mainAIMeleeCombatSystemBrain->isAIBehaviorAttackInProcess();
}

void meleeAIBehavior::checkNoWeaponsAvailableState()
{
    mainAIMeleeCombatSystemBrain->checkNoMeleeWeaponsAvailableState();
}

}
