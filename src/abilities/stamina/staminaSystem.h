#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A character's stamina meter. Named states spend it, either by the second while they are in use (sprinting) or in
/// one amount (an attack), and their events tell the rest of the character when it is empty and when it refills.
class staminaSystem : public Component {
public:
    struct staminaStateInfo {
        std::string Name;
        bool stateEnabled = true;
        float staminaUseRate = 0;  ///< Each second while in use.
        float staminaAmountToUseOnce = 0;
        bool useCustomRefillStaminaDelayAfterUse = false;
        float customRefillStaminaDelayAfterUse = 0;
        bool stopStaminaStateIfPaused = false;
        bool staminaStateInUse = false;
        bool stateInPause = false;  ///< It cannot be started.
        Event<> eventOnStaminaEmpty;
        Event<> eventOnStaminaRefilled;
    };

    // Settings
    bool useStaminaEnabled = true;
    float staminaAmount = 0;  ///< What it holds at the start is the maximum.
    bool autoRefillStaminaEnabled = true;
    float refillStaminaRate = 18;  ///< Each second.
    float refillStaminaDelayAfterUse = 0;  ///< Seconds after the last use before the meter refills.
    float refillStaminaDelayAfterEmpty = 0;  ///< Seconds after it runs empty before it refills.
    bool waitToStaminaFilledToUseAgain = false;  ///< An emptied meter must fill up before it is used again.
    List<Shared<staminaStateInfo>> staminaStateInfoList;

    // On the screen
    bool UIElementsAssigned = true;
    bool showStaminaUIEnabled = true;
    bool useSliderCircle = true;  ///< The filling image instead of the slider.
    Ref<Image> circleStaminaSlider;
    Ref<Slider> regularStaminaSlider;
    Ref<Text> staminaAmountText;  ///< Optional.
    Ref<SceneObject> staminaPanel;
    Ref<CanvasGroup> staminaCanvasGroup;
    Color regularStaminaColor;
    Color closeToEmptyStaminaColor;
    float closeToEmptyStaminaAmount = 0;
    float enabledAlphaValue = 0;  ///< The meter's opacity, and its colours'.
    bool staminaObjectAlwaysActive = false;
    bool hideStaminaUIAfterDelayIfNoAutoRefillEnabled = false;  ///< Even when it is not full.
    float timeToDisableStaminaObject = 0;  ///< Seconds from a full refill until the meter hides.
    bool useFade = false;  ///< Fade out at once instead.
    float fadeSpeed = 0;  ///< Seconds for a whole fade.

    // State
    float originalStaminaAmount = 0;  ///< The maximum.
    float auxStaminaAmount = 0;  ///< The amount with what pickups have promised to add.
    float totalStaminaRateAmount = 0;
    float customRefillStaminaDelayAfterUse = 0;  ///< What the last use asked for.
    float lastTimeStaminaUsed = 0;
    float lastTimeStaminaRefilled = 0;
    bool staminaEmpty = false;
    bool refillingStamina = false;
    bool usingStamina = false;
    bool staminaRefilled = true;
    bool staminaUsePaused = false;
    bool staminaSliderHidden = false;
    bool useStaminaStateOnce = false;

    // Use by a state's name
    /// Drains at the state's rate until `disableStaminaState`.
    void activeStaminaState(const std::string& staminaName);
    /// Spends the state's one-off amount.
    void useStaminaStateByName(const std::string& staminaName);
    void activeStaminaStateWithCustomAmount(const std::string& staminaName, float customAmountToUse,
                                            float newDelayAfterUse);
    void disableStaminaState(const std::string& staminaName);
    /// Ends the first state that is in use.
    void disableCurrentStaminaState();
    void setStaminaPausedState(bool state, const std::string& staminaName);
    void setStaminaStateAsPaused(const std::string& staminaName) { setStaminaPausedState(true, staminaName); }
    void setStaminaStateAsNotPaused(const std::string& staminaName) { setStaminaPausedState(false, staminaName); }
    bool anyStaminaStateInUse() const;
    /// Fires every enabled state's refilled (true) or empty events.
    void setStaminaRefilledOrEmptyOnStateList(bool refilled);

    // Direct amounts
    /// Also holds the refill back for a second.
    void useStaminaAmountExternally(float amount);
    void useAllRemainStamina();
    void setCustomRefillStaminaDelayAfterUseValue(float seconds);
    /// Adds stamina.
    void getStamina(float amount);
    void refillFullStamina() { getStamina(originalStaminaAmount); }
    /// Starts refilling after the delay.
    void refillStamina(float refillDelay);
    void stopRefillStamina() { stopRoutine(refillRoutine); }
    /// The states stay in use, but drain nothing.
    void setStaminaUsePausedState(bool state) { staminaUsePaused = state; }
    float getCurrentStaminaAmount() const { return staminaAmount; }
    float getOriginalStaminaAmount() const { return originalStaminaAmount; }

    // Pickups and stats
    /// How much a pickup may still add.
    float getStaminaAmountToLimit() const { return originalStaminaAmount - auxStaminaAmount; }
    void addAuxStaminaAmount(float amount) { auxStaminaAmount += amount; }
    /// Raises the maximum, and fills up to it.
    void increaseTotalStaminaAmount(float extraValue);
    void initializeStaminaAmount(float amount) { staminaAmount = amount; }
    void updateStaminaAmountWithoutUpdatingStatManager(int /*statId*/, float amount) { staminaAmount = amount; }
    void initializeRefillStaminaRate(float rate) { refillStaminaRate = rate; }
    void updateRefillStaminaRateAmountWithoutUpdatingStatManager(int /*statId*/, float rate)
    {
        refillStaminaRate = rate;
    }
    void increaseTotalRefillStaminaRate(float extraRate) { refillStaminaRate += extraRate; }

    // Switches
    void setUseStaminaEnabledState(bool state) { useStaminaEnabled = state; }
    void setShowStaminaUIEnabledState(bool state);
    /// Design time only: while the game runs it changes nothing.
    void setShowStaminaUIEnabledStateOnEditor(bool state);
    void setStaminaSliderAlphaValue(float alpha);

protected:
    void onStart() override;
    void onPhysicsStep() override;

private:
    bool isExhausted() const;
    bool isRefillDue() const;
    void spend(float amount);
    void interruptRefill();
    void imposeRefillDelay(const staminaStateInfo& state, float requestedDelay = 0);
    void settleAfterGain();
    Routine refillAfter(float delay);

    void prepareMeter();
    void revealMeter();
    void hideMeterWhenIdle();
    void showAmount();

    RoutineHandle refillRoutine;
};

}
