/*
 * Declares the adapter through which the AI's general behaviour calls reach the fire-weapons
 * brain. It adds no fight state, only the reference that the overrides work through.
 */
#pragma once
#include "ai/behavior/AIBehaviorInfo.h"

namespace Torvane {

// Declared by name only, so files that include this header do not pull in the brain's own.
class AIFireWeaponsSystemBrain;

/// Lets the brain fight with firearms: forwards each of its calls to the fire-weapons brain beside it.
class weaponsAIBehavior : public AIBehaviorInfo {
public:
    // Must be set before any override runs, because they use it without a null test.
    Ref<AIFireWeaponsSystemBrain> mainAIFireWeaponsSystemBrain;

    void updateAI() override;
    void updateAIBehaviorState() override;
    void updateAIAttackState(bool state) override;
    void updateInsideRangeDistance(bool state) override;
    void setDrawOrHolsterWeaponState(bool state) override;
    void dropWeapon() override;
    void checkIfDrawWeaponsWhenResumingAI() override;
    void resetBehaviorStates() override;
    void resetAttackState() override;
    void stopAim() override;
    void disableOnSpottedState() override;
    void updateWeaponsAvailableState() override;
    void setBehaviorStatesPausedState(bool state) override;
    void setSystemActiveState(bool state) override;
    bool carryingWeapon() override;
    void updateIfCarryingWeapon() override;
    void setWaitToActivateAttackActiveState(bool state) override;
    void setUseRandomWalkEnabledState(bool state) override;
    void setOriginalUseRandomWalkEnabledState() override;
    void checkNoWeaponsAvailableState() override;
    using AIBehaviorInfo::updateAIBehaviorState;
};

}
