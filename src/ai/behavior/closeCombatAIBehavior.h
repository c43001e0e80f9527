/*
 * Declares the adapter through which the general AI interface drives unarmed combat; it keeps no
 * combat state of its own.
 */
#pragma once
#include "ai/behavior/AIBehaviorInfo.h"

namespace Torvane {

class AICloseCombatSystemBrain;

/// Lets the brain fight unarmed: forwards each of its calls to the close-combat brain beside it.
class closeCombatAIBehavior : public AIBehaviorInfo {
public:
    // Has to be set before the first forwarded call, because the overrides reach through it
    // directly.
    Ref<AICloseCombatSystemBrain> mainAICloseCombatSystemBrain;

    void updateAI() override;
    void updateAIBehaviorState() override;
    void updateAIAttackState(bool state) override;
    void updateInsideRangeDistance(bool state) override;
    void resetBehaviorStates() override;
    // Takes effect whatever behaviorEnabled says, unlike resetBehaviorStates.
    void setBehaviorStatesPausedState(bool state) override;
    void setSystemActiveState(bool state) override;
    void setWaitToActivateAttackActiveState(bool state) override;
    void setUseRandomWalkEnabledState(bool state) override;
    void setOriginalUseRandomWalkEnabledState() override;
    bool isAIBehaviorAttackInProcess() override;
    using AIBehaviorInfo::updateAIBehaviorState;
};

}
