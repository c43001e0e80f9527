#pragma once
#include "abilities/abilityInfo.h"

namespace Torvane {

/// A stealth mode that the ability button switches on and off; its events tell the character.
class playerStealthSystem : public abilityInfo {
public:
    bool stealthModeEnabled = true;
    Event<> eventToActivateStealthMode;
    Event<> eventToDeactivateStealthMode;

    // State
    bool stealthModeActive = false;

    /// Fires its event even when the state stays the same.
    void setStealthModeState(bool state);
    /// Leaves stealth mode after the ability's `timeLimit`.
    void setStealthModeTimeLimit();
    void stopSetStealthModeTimeLimit();

    void enableAbility() override { stealthModeEnabled = true; }
    void disableAbility() override;
    void deactivateAbility() override;
    void useAbilityPressDown() override;

private:
    Routine leaveStealthModeAfterLimit();
    RoutineHandle stealthModeLimitRoutine;
};

}
