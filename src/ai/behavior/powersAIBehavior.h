#pragma once
#include "ai/behavior/AIBehaviorInfo.h"

namespace Torvane {

class AIPowersSystemBrain;

/// Lets the brain fight with powers: forwards each of its calls to the powers brain beside it.
class powersAIBehavior : public AIBehaviorInfo {
public:
    Ref<AIPowersSystemBrain> mainAIPowersSystemBrain;

    void updateAI() override;
    void updateAIBehaviorState() override;
    void updateAIAttackState(bool state) override;
    void updateInsideRangeDistance(bool state) override;
    void resetBehaviorStates() override;
    void resetAttackState() override;
    void stopAim() override;
    void disableOnSpottedState() override;
    void setBehaviorStatesPausedState(bool state) override;
    void setSystemActiveState(bool state) override;
    void setWaitToActivateAttackActiveState(bool state) override;
    using AIBehaviorInfo::updateAIBehaviorState;
};

}
