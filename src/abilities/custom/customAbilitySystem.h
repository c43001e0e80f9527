#pragma once
#include "abilities/abilityInfo.h"

namespace Torvane {

/// An ability made wholly of designer-wired events: one list for each button phase and each change of its state,
/// with delays that tell a short press from a long one.
class customAbilitySystem : public abilityInfo {
public:
    // Presses
    bool useEventOnPressDown = false;
    Event<> eventOnPressDown;
    bool useEventOnPressHold = false;
    Event<> eventOnPressHold;
    bool useEventOnPressUp = false;
    Event<> eventOnPressUp;
    bool showDebugPrint = false;

    bool useDelayTimeToUseEventOnPressUp = false;
    float delayTimeToUseEventOnPressUp = 0;  ///< The release counts only after holding this long, in seconds.
    bool useEventOnPressUpBeforeAndAfter = false;  ///< A short and a long release fire different lists.
    Event<> eventOnPressUpBefore;
    Event<> eventOnPressUpAfter;
    float delayTimeToUseEventOnPressUpBefore = 0;  ///< Released sooner than this: the short list.
    float delayTimeToUseEventOnPressUpAfter = 0;  ///< Released later than this: the long list.
    bool useDelayTimeToUseEventOnPressHold = false;
    float delayTimeToUseEventOnPressHold = 0;  ///< Seconds held before the hold list fires.
    bool useEventOnPressHoldJustOnce = false;  ///< And a press whose hold fired fires no release.

    // State changes
    bool useEventOnUpdateAbilityState = false;
    Event<> eventOnUpdateAbilityState;
    bool useEventOnEnableAbility = false;
    Event<> eventOnEnableAbility;
    bool useEventOnDisableAbility = false;
    Event<> eventOnDisableAbility;
    bool useEventOnDeactivateAbility = false;
    Event<> eventOnDeactivateAbility;

    // State
    float lastTimePressDownUsed = 0;  ///< Game time.
    bool eventTriggeredOnPressHold = false;  ///< During this press.

    void updateAbilityState() override;
    void enableAbility() override;
    void disableAbility() override;
    void deactivateAbility() override;
    void useAbilityPressDown() override;
    void useAbilityPressHold() override;
    void useAbilityPressUp() override;
};

}
