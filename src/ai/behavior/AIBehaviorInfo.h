#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// How the brain talks to one way of fighting. Each kind forwards these to the combat brain beside it; the base
/// does nothing, and its two questions answer false.
class AIBehaviorInfo : public Component {
public:
    bool behaviorEnabled = true;  ///< When off, the per-frame operations do nothing.

    virtual void activateAIBehavior() {}
    virtual void deactivateAIBehavior() {}
    virtual void updateAI() {}
    virtual void updateAIBehaviorState(bool state) {}
    virtual void updateAIAttackState(bool state) {}
    virtual void updateInsideRangeDistance(bool state) {}

    /// The per-frame combat step.
    virtual void updateAIBehaviorState() {}
    virtual void setDrawOrHolsterWeaponState(bool state) {}
    virtual void setAimWeaponState(bool state) {}
    virtual void setShootWeaponState(bool state) {}
    virtual void setHoldShootWeaponState(bool state) {}
    virtual void dropWeapon() {}
    virtual void checkIfDrawWeaponsWhenResumingAI() {}
    virtual void resetBehaviorStates() {}
    virtual void resetAttackState() {}
    virtual void stopAim() {}
    virtual void disableOnSpottedState() {}
    virtual void updateWeaponsAvailableState() {}
    virtual void setBehaviorStatesPausedState(bool state) {}
    virtual void setSystemActiveState(bool state) {}
    virtual bool carryingWeapon() { return false; }
    virtual void updateIfCarryingWeapon() {}
    virtual void setWaitToActivateAttackActiveState(bool state) {}
    virtual void setUseRandomWalkEnabledState(bool state) {}
    virtual void setOriginalUseRandomWalkEnabledState() {}
    virtual bool isAIBehaviorAttackInProcess() { return false; }
    virtual void checkNoWeaponsAvailableState() {}
};

}
