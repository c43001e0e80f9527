#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerAbilitiesSystem;

/// One ability of a character's `playerAbilitiesSystem`, on an object of its own under the character; what it uses
/// (a firearm to throw with, the inventory it draws on, its messages) sits on that object's children. The manager
/// gates the presses and pays the energy; each kind of ability fills the operations it needs.
class abilityInfo : public Component {
public:
    // Identity and presentation
    std::string Name;  ///< The key by which the manager, the wheel, AI brains and pickups find the ability.
    Ref<Texture> abilityTexture;  ///< Wheel slot icon, and background of a d-pad slot.
    Ref<Sprite> abilitySprite;  ///< D-pad slot icon.
    bool abilityEnabled = false;
    bool addAbilityToUIWheelActive = true;

    // Use
    bool updateAbilityActive = false;  ///< Run `updateAbilityState` each physics step while current.
    bool deactivateAbilityWhenChangeToAnother = false;
    bool disableAbilityInputInUseStateOnPressDown = false;
    bool canBeUsedOnlyOnGround = false;
    std::string abilityDescription;  ///< Shown by the wheel under the name.
    bool abilityVisibleOnWheelSelection = true;
    bool abilityCanBeShownOnWheelSelection = true;  ///< Changed at run time by enabling and the wheel editor.

    // Time limit
    bool useTimeLimit = false;
    float timeLimit = 0;  ///< Seconds of game time.
    bool useLimitWhenAbilityCurrentActiveFromPress = false;  ///< The toggle state on which a press starts it.
    bool callInputToDeactivateAbilityOnTimeLimit = false;  ///< Press the ability off again at the end.
    Event<> eventOnTimeLimitBefore;
    Event<> eventOnTimeLimitAfter;
    bool useTimeLimitOnPressDown = false;
    bool useTimeLimitOnPressUp = false;
    bool avoidAbilityInputWhileLimitActive = false;
    bool resetAbilityCurrentlyActiveFromPressStateOnTimeLimit = false;
    bool avoidToUseOtherAbilitiesWhileLimitActive = false;

    // Cool-down
    bool useCoolDown = false;
    float coolDownDuration = 0;  ///< Seconds of game time.
    bool useCoolDownWhenAbilityCurrentlyActiveFromPress = false;  ///< The toggle state on which a press starts it.
    Event<> eventOnCoolDownActivate;
    bool useCoolDownOnPressDown = false;
    bool useCoolDownOnPressUp = false;
    bool activateCoolDownAfterTimeLimit = false;

    // Input
    bool useInputOnPressDown = false;
    bool useInputOnPressHold = false;
    bool useInputOnPressUp = false;
    bool checkIfInputPressDownBeforeActivateUp = false;  ///< A release counts only while pressed on.
    bool canUsePressDownInputIfPlayerBusy = false;  ///< While busy, a press may still switch it off.

    // Energy
    bool useEnergyOnAbility = false;
    bool useEnergyWithRate = false;  ///< Paid by the ability's own update, each physics step.
    float energyAmountUsed = 0;  ///< Per accepted press, or per physics step with a rate.
    bool useEnergyOnPressDown = false;
    bool useEnergyOnPressHold = false;
    bool useEnergyOnPressUp = false;
    bool useEnergyOnceOnPressDown = false;  ///< The press down that switches it off is free.
    bool useEnergyOnceOnPressUp = false;  ///< The release that switches it on is free.

    Ref<playerAbilitiesSystem> mainPlayerAbilitiesSystem;

    // Events
    bool useEventsOnSetCurrentAbility = false;
    Event<> eventOnSetCurrentAbility;
    bool useEventOnUseAbility = false;
    Event<> eventOnUseAbility;
    Event<> eventToDeactivateAbility;  ///< Whenever the manager deactivates it.

    // State
    bool abilityCurrentlyActiveFromPressDown = false;  ///< Flipped by every accepted press down.
    bool abilityCurrentlyActiveFromPressUp = false;  ///< Flipped by every accepted press up.
    bool isCurrentAbility = false;
    bool coolDownInProcess = false;
    bool timeLimitInProcess = false;

    // What each kind of ability does
    virtual void updateAbilityState() {}
    virtual void enableAbility() {}
    virtual void disableAbility() {}
    virtual void deactivateAbility() {}
    virtual void activateSecondaryActionOnAbility() {}
    virtual void useAbilityPressDown() {}
    virtual void useAbilityPressHold() {}
    virtual void useAbilityPressUp() {}

    // Switching
    void enableAbilityExternally();
    void disableAbilityExternally();
    void enableOrDisableAbilityExternally(bool state);
    void disableAbilityCurrentActiveFromPressState();
    void setAbilityVisibleOnWheelSelectionState(bool state) { abilityVisibleOnWheelSelection = state; }
    void setAbilityCanBeShownOnWheelSelectionState(bool state) { abilityCanBeShownOnWheelSelection = state; }

    // Events
    void checkEventOnSetCurrentAbility();
    void checkUseEventOnUseAbility();
    void checkEventToDeactivateAbility() { eventToDeactivateAbility(); }

    // Timing
    /// Ends a running time limit at once, without its end steps.
    void activateCoolDown();
    /// Leaves `coolDownInProcess` as it is.
    void stopActivateCoolDown();
    void activateTimeLimit();
    /// Clears `timeLimitInProcess`; none of the end steps run.
    void stopActivateTimeLimit();
    void activateUpdateAbility();
    void stopActivateUpdateAbility();

    // Upgrades and designer-wired events
    void setCoolDownDurationValue(float value) { coolDownDuration = value; }
    void setTimeLimitValue(float value) { timeLimit = value; }
    void setUseCoolDownValue(bool state) { useCoolDown = state; }
    void setUseTimeLimitValue(bool state) { useTimeLimit = state; }
    void setUseEnergyOnAbilityValue(bool state) { useEnergyOnAbility = state; }
    void setEnergyAmountUsedValue(float value) { energyAmountUsed = value; }
    void setUseInputOnPressDownState(bool state) { useInputOnPressDown = state; }
    void setUseInputOnPressHoldState(bool state) { useInputOnPressHold = state; }
    void setUseInputOnPressUpState(bool state) { useInputOnPressUp = state; }

    // Editor tools; nothing happens in play.
    void enableOrDisableAbilityFromEditor(bool state) {}
    void enableOrDisableAllAbilitiesCanBeShownOnWheelFromEditor(bool state) {}
    void updateComponent() {}

private:
    Routine coolDownRoutine();
    Routine timeLimitRoutine();
    Routine updateRoutine();
    RoutineHandle coolDownHandle;
    RoutineHandle timeLimitHandle;
    RoutineHandle updateHandle;
};

}
