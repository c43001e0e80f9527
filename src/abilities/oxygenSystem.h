#pragma once
#include "core/audio/AudioElement.h"

namespace Torvane {

class Image;
class Text;
class health;

/// A character's oxygen meter, for places without air. While in use it drains by the second; once empty the active
/// state hurts the character at a rate, or kills it. When the use ends the meter refills after a delay. Zones and
/// devices start and end the use by a state's name.
class oxygenSystem : public Component {
public:
    /// A named place without air: what running out does there, and its breathing.
    struct oxygenStateInfo {
        std::string Name;
        bool stateEnabled = true;
        float damagePlayerOnOxygenEmptyRate = 0;  ///< Seconds between two hits while empty.
        float damagePlayerOnOxygenEmptyAmount = 0;  ///< Health per hit.
        bool killPlayerOnOxygenEmpty = false;
        Event<> eventOnOxygenActive;
        Event<> eventOnOxygenDeactivate;
        Event<> eventOnOxygenEmpty;
        Event<> eventOnOxygenRefilled;
        bool useOxygenSound = true;
        float oxygenSoundRate = 2;  ///< Seconds between breaths.
        float oxygenAmountToIncreaseSoundRate = 15;  ///< At or below this much oxygen, breaths come faster.
        float oxygenSoundIncreasedRate = 1;  ///< Seconds between breaths then.
        Ref<AudioSource> oxygenSoundSource;
        Ref<AudioClip> clipToUseOnOxygenSound;
        Shared<AudioElement> oxygenSoundAudioElement = makeShared<AudioElement>();
    };

    // Settings
    bool oxygenSystemEnabled = true;
    float oxygenUseRate = 0;  ///< Oxygen per second while in use.
    Color regularOxygenColor = Color::white;
    Color closeToEmptyOxygenColor = Color::red;
    Color regularOxygenTextColor = Color::white;
    Color closeToEmptyOxygenTextColor = Color::red;
    float closeToEmptyOxygenAmount = 0;  ///< Oxygen at or below which the text turns to `closeToEmptyOxygenTextColor`.
    float oxygenAmount = 0;  ///< What it holds at the start is the maximum.
    float refillOxygenRate = 18;  ///< Oxygen per second.
    float refillOxygenDelayAfterUse = 0;  ///< Seconds.
    bool oxygenObjectAlwaysActive = false;
    float timeToDisableOxygenObject = 0;  ///< Seconds from a full refill until the meter hides.
    bool waitToOxygenFilledToUseAgain = false;  ///< An emptied meter must fill up before it is used again.
    float eventOnOxygenDepletedRate = 0;  ///< Seconds between two depleted events while empty.
    bool useOxygenUIOnScreenOnAnyView = false;  ///< The first-person panel in every view.
    List<Shared<oxygenStateInfo>> oxygenStateInfoList;
    std::string oxygenStateNameByDefault = "Oxygen On Space";
    Event<> eventOnOxygenActive;
    Event<> eventOnOxygenDeactivate;
    Event<> eventOnOxygenEmpty;
    Event<> eventOnOxygenDepleted;
    Event<> eventOnOxygenRefilled;
    Event<> eventOnOxygenEmptyDeath;

    // On the screen
    Ref<Image> oxygenSlider;  ///< Fills with the share of oxygen left.
    Ref<Text> oxygenAmountText;  ///< Optional.
    Ref<SceneObject> oxygenObject;  ///< The third-person meter.
    Ref<SceneObject> firstPersonOxygenPanel;
    Ref<Text> firstPersonOxygenAmountText;
    Ref<health> mainHealth;

    // State
    float originalOxygenAmount = 0;  ///< The maximum.
    float auxOxygenAmount = 0;  ///< The amount with what pickups have promised to add.
    Shared<oxygenStateInfo> currentOxygenStateInfo;
    bool oxygenEmpty = false;
    bool refillingOxygen = false;
    bool usingOxygen = false;
    bool oxygenRefilled = true;
    bool firstPersonActive = false;
    bool oxygenSliderHidden = false;
    float lastTimeOxygenRefilled = 0;
    float lastTimeOxygenDepleted = 0;
    float lastTimeOxygenStateDepleted = 0;  ///< The last hit of an empty meter.
    float lastTimeOxygenSoundPlayed = 0;
    float currentOxygenSoundRate = 0;

    // Use by a state's name
    void activateOxygenState(std::string oxygenStateName);
    void activeOxygenState();
    void disableOxygenState(std::string oxygenStateName);
    void disableOxygenState();
    void setOxygenStateByName(std::string_view oxygenStateName);
    void disableOxygenOnDeath();

    // Refilling and pickups
    /// Starts refilling after the delay.
    void refillOxygen(float refillDelay);
    void stopRefillOxygen() { stopRoutine(refillRoutine); }
    /// Adds oxygen.
    void getOxygen(float amount);
    /// How much a pickup may still add.
    float getOxygenAmountToLimit() const { return originalOxygenAmount - auxOxygenAmount; }
    void addAuxOxygenAmount(float amount) { auxOxygenAmount += amount; }

    // Stats and upgrades
    /// Raises the maximum, and fills up to it.
    void increaseTotalOxygenAmount(float extraValue);
    void initializeOxygenAmount(float amount) { oxygenAmount = amount; }
    void initializeOxygenUseRate(float rate) { oxygenUseRate = rate; }
    void increaseOxygenUseRate(float value) { oxygenUseRate += value; }
    void updateOxygenAmountWithoutUpdatingStatManager(int statId, float amount);
    void updateOxygenUseRateAmountWithoutUpdatingStatManager(int /*statId*/, float amount) { oxygenUseRate = amount; }

    // Switches
    void setFirstPersonActiveState(bool state) { firstPersonActive = state; }
    void setOxygenSystemEnabledState(bool state) { oxygenSystemEnabled = state; }

protected:
    void onStart() override;
    void onPhysicsStep() override;

private:
    void hideMeterWhenIdle();
    void showMeterForView();
    void breathe();
    void runOutOfOxygen();
    void showAmount();
    void showAmountWhileInUse();
    void fireRefilledEvents();
    Routine refillAfter(float delay);

    RoutineHandle refillRoutine;
};

}
