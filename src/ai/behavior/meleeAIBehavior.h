#pragma once
#include "ai/behavior/AIBehaviorInfo.h"

namespace Torvane {

class AIMeleeCombatSystemBrain;

/// Lets the brain fight with a carried melee weapon: forwards each of its calls to the melee brain beside it.
class meleeAIBehavior : public AIBehaviorInfo {
public:
    Ref<AIMeleeCombatSystemBrain> mainAIMeleeCombatSystemBrain;

    void updateAI() override;
    void updateAIBehaviorState() override;
    void updateAIAttackState(bool state) override;
    void updateInsideRangeDistance(bool state) override;
    void setDrawOrHolsterWeaponState(bool state) override;
    void dropWeapon() override;
    void resetBehaviorStates() override;
    void setBehaviorStatesPausedState(bool state) override;
    void setSystemActiveState(bool state) override;
    bool carryingWeapon() override;
    void setWaitToActivateAttackActiveState(bool state) override;
    void setUseRandomWalkEnabledState(bool state) override;
    void setOriginalUseRandomWalkEnabledState() override;
    bool isAIBehaviorAttackInProcess() override;
    void checkNoWeaponsAvailableState() override;
    using AIBehaviorInfo::updateAIBehaviorState;
};

}
