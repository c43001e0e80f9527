#pragma once
#include "ai/behavior/AIBehaviorInfo.h"

namespace Torvane {

class AIAbilitiesSystemBrain;
class findObjectivesSystem;

/// Lets the brain use abilities beside its way of fighting: forwards its calls to the abilities brain beside it.
class abilitiesAIBehavior : public AIBehaviorInfo {
public:
    Ref<AIAbilitiesSystemBrain> mainAIAbilitiesSystemBrain;
    Ref<findObjectivesSystem> mainFindObjectivesSystem;  ///< Whose pause the abilities brain copies.

    void updateAI() override;
    void updateAIBehaviorState() override;
    void updateAIAttackState(bool state) override;
    void setSystemActiveState(bool state) override;
    void setWaitToActivateAttackActiveState(bool state) override;
    using AIBehaviorInfo::updateAIBehaviorState;
};

}
