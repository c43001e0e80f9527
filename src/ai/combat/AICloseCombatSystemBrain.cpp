#include "ai/combat/AICloseCombatSystemBrain.h"

namespace Torvane {

void AICloseCombatSystemBrain::updateAI() {}

void AICloseCombatSystemBrain::updateMainCloseCombatBehavior() {}

void AICloseCombatSystemBrain::resetBehaviorStates() {}

void AICloseCombatSystemBrain::setCloseCombatSystemActiveState(bool state) {}

void AICloseCombatSystemBrain::setWaitToActivateAttackActiveState(bool state) {}

void AICloseCombatSystemBrain::setOriginalUseRandomWalkEnabledState() {}

bool AICloseCombatSystemBrain::isAIBehaviorAttackInProcess() const
{
    return false;
}

void AICloseCombatSystemBrain::setBlockEnabledState(bool state) {}

void AICloseCombatSystemBrain::setRollEnabledState(bool state) {}

void AICloseCombatSystemBrain::pauseAttackDuringXTime(float newDuration) {}

void AICloseCombatSystemBrain::setUseRandomWalkEnabledState(bool state) {}

void AICloseCombatSystemBrain::checkBlockState() {}

void AICloseCombatSystemBrain::resetRollState() {}

void AICloseCombatSystemBrain::checkIfResetStatsOnRandomWalk() {}

void AICloseCombatSystemBrain::AICloseCombatAttack() {}

void AICloseCombatSystemBrain::activateAttack(std::string attackName) {}

void AICloseCombatSystemBrain::updateBlockState() {}

void AICloseCombatSystemBrain::resetBlockState() {}

void AICloseCombatSystemBrain::resetStates() {}

void AICloseCombatSystemBrain::checkWalkState() {}

void AICloseCombatSystemBrain::resetRandomWalkState() {}

void AICloseCombatSystemBrain::checkRollState() {}

void AICloseCombatSystemBrain::checkJumpState() {}

void AICloseCombatSystemBrain::onStart() {}

bool AICloseCombatSystemBrain::comboQualifies(const Shared<closeCombatSystem::combatTypeInfo>& combo) const
{
    return false;
}

bool AICloseCombatSystemBrain::attackPlaying() const
{
    return false;
}

void AICloseCombatSystemBrain::print(const std::string& text) const {}

}
