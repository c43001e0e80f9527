/*
 * Hands the AI's behaviour calls on to a powers brain and keeps no fight state of its own. Calls
 * are dropped while behaviorEnabled is off, except pausing and the wait before attacking, which
 * reach the brain in either case.
 */
#include "ai/behavior/powersAIBehavior.h"

#include "ai/combat/AIPowersSystemBrain.h"

namespace Torvane {

void powersAIBehavior::updateAI()
{
    if (behaviorEnabled) mainAIPowersSystemBrain->updateAI();
}

void powersAIBehavior::updateAIBehaviorState()
{
    if (behaviorEnabled) mainAIPowersSystemBrain->updateBehavior();
}

void powersAIBehavior::updateAIAttackState(bool state)
{
    if (behaviorEnabled) mainAIPowersSystemBrain->canUseAttackActive = state;
}

void powersAIBehavior::updateInsideRangeDistance(bool state)
{
    if (behaviorEnabled) mainAIPowersSystemBrain->updateInsideMinDistance(state);
}

void powersAIBehavior::resetBehaviorStates()
{
    if (behaviorEnabled) mainAIPowersSystemBrain->resetBehaviorStates();
}

void powersAIBehavior::resetAttackState()
{
    if (behaviorEnabled) mainAIPowersSystemBrain->aimingPower = false;
}

// Ends an aim through setAimState, and only if one is running, so a call with nothing to end does
// nothing.
void powersAIBehavior::stopAim()
{
    if (behaviorEnabled && mainAIPowersSystemBrain->aimingPower) mainAIPowersSystemBrain->setAimState(false);
}

void powersAIBehavior::disableOnSpottedState()
{
    if (behaviorEnabled) mainAIPowersSystemBrain->disableOnSpottedState();
}

void powersAIBehavior::setBehaviorStatesPausedState(bool state)
{
    mainAIPowersSystemBrain->behaviorStatesPaused = state;
    // Clears the flag directly, without setAimState; unpausing does not bring the aim back.
    if (state) mainAIPowersSystemBrain->aimingPower = false;
}

void powersAIBehavior::setSystemActiveState(bool state)
{
    if (!behaviorEnabled || !mainAIPowersSystemBrain->systemEnabled) return;
    // Stored before the event check, so whatever the events run finds the new state in place.
    mainAIPowersSystemBrain->systemActive = state;
    mainAIPowersSystemBrain->checkEventsOnCombatStateChange(state);
}

void powersAIBehavior::setWaitToActivateAttackActiveState(bool state)
{
    mainAIPowersSystemBrain->setWaitToActivateAttackActiveState(state);
}

}
