/*
 * Relays the brain's calls to the abilities brain and copies the pause state of the objectives
 * system into it.
 */
#include "ai/behavior/abilitiesAIBehavior.h"

#include "ai/brain/findObjectivesSystem.h"
#include "ai/combat/AIAbilitiesSystemBrain.h"

namespace Torvane {

void abilitiesAIBehavior::updateAI()
{
    // While the abilities brain is inactive, its AIPaused keeps the last value copied.
    if (!behaviorEnabled || !mainAIAbilitiesSystemBrain->systemActive) return;
    if (mainFindObjectivesSystem) mainAIAbilitiesSystemBrain->AIPaused = mainFindObjectivesSystem->AIPaused;
}

void abilitiesAIBehavior::updateAIBehaviorState()
{
    if (behaviorEnabled) mainAIAbilitiesSystemBrain->updateBehavior();
}

void abilitiesAIBehavior::updateAIAttackState(bool state)
{
    if (behaviorEnabled) mainAIAbilitiesSystemBrain->canUseAttackActive = state;
}

void abilitiesAIBehavior::setSystemActiveState(bool state)
{
    if (behaviorEnabled) mainAIAbilitiesSystemBrain->setSystemActiveState(state);
}

void abilitiesAIBehavior::setWaitToActivateAttackActiveState(bool state)
{
    // Here the abilities brain's own switch decides, not behaviorEnabled.
    if (mainAIAbilitiesSystemBrain->changeWaitToActivateAttackEnabled)
        mainAIAbilitiesSystemBrain->waitToActivateAttackActive = state;
}

}
