/*
 * Passes the brain's calls on to the close-combat brain, either as method calls or by writing its
 * fields directly. Per-frame steps, attack and range flags, resets and activation stop at
 * behaviorEnabled; the pause, attack-wait and random-walk settings and the attack query go through
 * even when it is off.
 */
#include "ai/behavior/closeCombatAIBehavior.h"

#include "ai/combat/AICloseCombatSystemBrain.h"

namespace Torvane {

void closeCombatAIBehavior::updateAI()
{
    if (behaviorEnabled) mainAICloseCombatSystemBrain->updateAI();
}

void closeCombatAIBehavior::updateAIBehaviorState()
{
    if (behaviorEnabled) mainAICloseCombatSystemBrain->updateMainCloseCombatBehavior();
}

void closeCombatAIBehavior::updateAIAttackState(bool state)
{
    if (behaviorEnabled) mainAICloseCombatSystemBrain->canUseAttackActive = state;
}

void closeCombatAIBehavior::updateInsideRangeDistance(bool state)
{
    if (behaviorEnabled) mainAICloseCombatSystemBrain->insideMinDistanceToAttack = state;
}

void closeCombatAIBehavior::resetBehaviorStates()
{
    if (behaviorEnabled) mainAICloseCombatSystemBrain->resetBehaviorStates();
}

// Not gated, so a pause can still be lifted after the behavior has been switched off.
void closeCombatAIBehavior::setBehaviorStatesPausedState(bool state)
{
    mainAICloseCombatSystemBrain->behaviorStatesPaused = state;
}

void closeCombatAIBehavior::setSystemActiveState(bool state)
{
    if (behaviorEnabled) mainAICloseCombatSystemBrain->setCloseCombatSystemActiveState(state);
}

void closeCombatAIBehavior::setWaitToActivateAttackActiveState(bool state)
{
    mainAICloseCombatSystemBrain->setWaitToActivateAttackActiveState(state);
}

void closeCombatAIBehavior::setUseRandomWalkEnabledState(bool state)
{
    mainAICloseCombatSystemBrain->randomWalkEnabled = state;
}

void closeCombatAIBehavior::setOriginalUseRandomWalkEnabledState()
{
    // Undoes setUseRandomWalkEnabledState by copying back the value the combat brain keeps as its
    // original.
    mainAICloseCombatSystemBrain->randomWalkEnabled = mainAICloseCombatSystemBrain->originalRandomWalkEnabled;
}

bool closeCombatAIBehavior::isAIBehaviorAttackInProcess()
{
    // Answers from the combat brain's state even while this behavior is disabled.
    return mainAICloseCombatSystemBrain->isAIBehaviorAttackInProcess();
}

}
