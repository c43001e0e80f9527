#pragma once
#include "core/events/eventParameters.h"

namespace Torvane {

class health;
class healthBarManagementSystem;
class playerStatsSystem;

/// An energy shield: points that are lost before the health is, and come back after a quiet spell. The `health`
/// beside it switches it on, offers it each hit and drives its regeneration.
class shieldSystem : public Component {
public:
    // Points. With `dead` and `lastShieldDamageTime`, what its health's every frame reads, at the front.
    bool useShield = false;  ///< Set by the health.
    bool dead = false;
    float lastShieldDamageTime = 0;
    float maxShieldAmount = 0;  ///< At 0, it becomes what `shieldAmount` is at start-up.
    float shieldAmount = 100;  ///< Shield points at the start.
    bool regenerateShield = false;
    bool constantShieldRegenerate = false;  ///< Otherwise in steps.
    float regenerateShieldSpeed = 0;  ///< Points a second.
    float regenerateShieldTime = 0;  ///< Seconds without any damage before it begins, and between steps.
    float regenerateShieldAmount = 0;  ///< Points a step.

    // Display
    bool useHealthBarManager = true;
    std::string mainManagerName = "Health Bar Manager";
    bool showShieldBarPanelEnabled = true;
    Ref<SceneObject> shieldPanel;
    Ref<Slider> shieldSlider;
    Ref<Text> shieldSliderText;
    bool hideSliderWhenNotDamageReceived = false;
    float timeToHideSliderAfterDamage = 0;
    Ref<RectTransform> mainSliderParent;
    Ref<RectTransform> hiddenSliderParent;
    Ref<RectTransform> mainSliderTransform;
    float lastTimeHideSliderChecked = 0;

    // Neighbours
    Ref<health> mainHealth;
    Ref<healthBarManagementSystem> healthBarManager;
    Ref<playerStatsSystem> playerStatsManager;
    std::string shieldStatName = "Current Shield";

    // Events
    Event<> eventOnStartShield;
    Event<> eventOnDamageShield;
    eventParameters::eventToCallWithGameObject eventOnDamageShieldWithAttacker;
    Event<> eventOnShieldDestroyed;
    Event<> eventOnStartRegenerateShield;  ///< On rising from exactly 0.
    Event<> eventToCheckIfShieldIsActive;
    Event<> eventToCheckIfShieldIsNotActive;
    Event<> eventToCheckIfShieldIsDestroyed;

    // State
    float auxShieldAmount = 0;  ///< The points with what pickups have promised to add.
    bool shieldPreviouslyDestroyed = false;  ///< Whether it was at exactly 0 before the last gain.
    bool originalUseShield = false;
    bool hasShieldSlider = false;  ///< Its own, or a floating bar.
    bool hasPlayerStatsManager = false;

    // Switching
    void startShieldComponents();
    void setUseShieldState(bool state);
    void disableShield() { setUseShieldState(false); }
    void setOriginalUseShieldState() { setUseShieldState(originalUseShield); }
    void setDeadState(bool state) { dead = state; }

    /// Fires the one of the three `eventToCheck...` lists that is true.
    void checkEventsForShieldState();

    /// Absorbs what it can; false when it is off or empty.
    bool receiveDamage(float damageAmount, Ref<SceneObject> attacker);

    // Gaining
    void updateSliderState();
    void getShield(float amount);
    void setShieldAmountOnMaxValue() { getShield(maxShieldAmount - shieldAmount); }
    float getCurrentShieldAmount() const { return shieldAmount; }
    float getShieldAmountToLimit() const { return maxShieldAmount - auxShieldAmount; }
    void addAuxShieldAmount(float amount) { auxShieldAmount += amount; }

    // For the stats' events
    void increaseMaxShieldAmount(float newAmount) { updateShieldSliderMaxValue(maxShieldAmount += newAmount); }
    void increaseMaxShieldAmountByMultiplier(float amountMultiplier)
    {
        updateShieldSliderMaxValue(maxShieldAmount *= amountMultiplier);
    }
    void increaseRegenerateShieldSpeed(float newAmount) { regenerateShieldSpeed += newAmount; }
    void initializeShieldAmount(float newValue) { shieldAmount = newValue; }
    void initializeMaxShieldAmount(float newValue) { maxShieldAmount = newValue; }
    void initializeRegenerateShieldSpeed(float newValue) { regenerateShieldSpeed = newValue; }
    void updateShieldAmountWithoutUpdatingStatManager(int statId, float amount);
    void updateMaxShieldAmountWithoutUpdatingStatManager(int statId, float amount);
    void updateRegenerateShieldSpeedAmountWithoutUpdatingStatManager(int statId, float amount)
    {
        regenerateShieldSpeed = amount;
    }

    // Showing. The internal forms touch only the shield's own slider.
    void updateShieldSlider(float value);
    void updateShieldSliderInternally(float value);
    void updateShieldSliderMaxValue(float newMaxValue);
    void updateShieldSliderMaxValueInternally(float newMaxValue);
    void checkSetSliderParent(bool setOnMainParent);
    void checkHideSliderParent();
    void stopCheckHideSliderRoutine() { stopRoutine(hideSliderRoutine); }
    void setShowShieldBarPanelEnabledState(bool state) { showShieldBarPanelEnabled = state; }
    void setShowShieldBarPanelEnabledStateFromEditor(bool state) { setShowShieldBarPanelEnabledState(state); }
    /// Design time only.
    void updateComponent() {}

private:
    Routine showSliderUntilIdle();

    RoutineHandle hideSliderRoutine;
};

}
