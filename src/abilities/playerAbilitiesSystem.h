#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class abilityInfo;
class playerController;
class playerStatsSystem;
class playerAbilitiesUISystem;

/// A character's abilities: which one is current, switching by name or in turn, and the checks that turn the
/// ability button's press down, hold and release into calls of the current ability. Energy is one of the
/// character's stats.
class playerAbilitiesSystem : public Component {
public:
    // Settings
    bool abilitiesSystemEnabled = true;  ///< Off, nothing but selection by name works.
    int currentAbilityIndex = 0;  ///< Where to start; in play, the current ability's place, or -1.
    bool disableAbilitySystemOnFirstPerson = false;
    std::string energyStatName = "Current Energy";
    bool ignoreUseOfEnergy = false;
    List<Ref<abilityInfo>> abilityInfoList;  ///< In the order of next and previous, and of the wheel.
    bool showDebugPrint = false;
    bool abilitesModeActive = false;  ///< The wheel opens only in this mode.

    Ref<playerController> mainPlayerController;
    Ref<playerStatsSystem> mainPlayerStatsSystem;
    Ref<playerAbilitiesUISystem> mainPlayerAbilitiesUISystem;

    // State
    bool canMove = false;  ///< The controller's, refreshed each frame.
    bool playerCurrentlyBusy = false;  ///< The last busy check's answer.
    Ref<abilityInfo> currentAbilityInfo;
    bool cancellingCurrentAbilityPress = false;  ///< Until the next release.
    std::string currentAbilityName;
    std::string previousAbilityActiveName;  ///< To return to after one used for a moment.
    bool abilityInputInUse = false;  ///< The button is held.
    bool pauseCheckUsingDeviceOnAbilityInput = false;
    bool inputPaused = false;
    bool selectingAbility = false;  ///< The wheel is open.
    int energyStatIndex = -1;

    // Selection
    void setCurrentAbilityByName(std::string_view abilityName);
    void setCurrentAbilityByNameWithoutChecks(std::string_view abilityName);
    void setNextAbility();
    void setPreviousAbility();
    void inputSetNextAbility();
    void inputSetPreviousAbility();
    void removeCurrentAbilityInfo();

    // Enabling and deactivating
    void enableAbilityByName(std::string_view abilityName);
    void disableAbilityByName(std::string_view abilityName);
    void enableOrDisableAbilityGroupByName(const List<std::string>& abilityNames, bool state);
    void enableAbilityGroupByName(const List<std::string>& abilityNames);
    void disableAbilityGroupByName(const List<std::string>& abilityNames);
    void disableAllAbilites();
    void deactivateAbilityByName(std::string_view abilityName);
    void deactivateAllAbilites();

    // Input
    void inputPressDownUseCurrentAbility();
    void inputPressHoldUseCurrentAbility();
    void inputPressUpUseCurrentAbility();
    void inputSelectAndPressDownNewAbility(std::string_view abilityName);
    void inputSelectAndPressDownNewSeparatedAbility(std::string_view abilityName);
    void inputSelectAndPressHoldNewSeparatedAbility();
    void inputSelectAndPressUpNewSeparatedAbility();
    /// One press down of that ability; when `temporally`, the previous ability is current again at once.
    void inputSelectAndPressDownNewAbilityTemporally(std::string_view abilityName, bool temporally);
    void checkPreviousAbilityActive();

    // Presses without the input gate
    void pressDownUseCurrentAbility();
    void pressHoldUseCurrentAbility();
    void pressUpUseCurrentAbility();
    /// Refuses presses until the next release, which is itself consumed.
    void cancelPressAbility() { cancellingCurrentAbilityPress = true; }

    // Queries
    bool playerIsBusy() const;
    bool isActionActive() const;
    /// No close-combat attack is in process.
    bool canUseInput() const;
    bool checkIfAbilityCanBeActivated() const;
    int getNumberOfAbilitiesAvailable() const;
    int getNumberOfAbilitiesCanBeShownOnWheelSelection() const;
    int getCurrentAbilityIndex() const;
    bool checkIfAbilitiesAvailable() const { return getNumberOfAbilitiesAvailable() > 0; }
    Ref<abilityInfo> getAbilityByName(std::string_view abilityName) const;
    bool isAbilityInputInUse() const { return abilityInputInUse; }
    bool isAbilitesModeActive() const { return abilitesModeActive; }
    bool checkIfAbilitiesOnUseOrCooldown(std::string_view abilityName) const;

    // Energy
    void usePowerBar(float powerAmount);
    bool isThereEnergyAvailable() const;
    bool checkIfAbilityNeedsEnergy() const;
    void checkAbilityUseEnergy();
    /// For abilities that pay by the physics step; false when they must switch off.
    bool checkAbilityUseEnergyInUpdate(bool useEnergyOnAbility, bool useEnergyWithRate, float energyAmountUsed);

    // Setters
    void setAbilitesModeActiveState(bool state) { abilitesModeActive = state; }
    void setPauseCheckUsingDeviceOnAbilityInputState(bool state) { pauseCheckUsingDeviceOnAbilityInput = state; }
    void togglePauseCheckUsingDeviceOnAbilityInputState()
    {
        pauseCheckUsingDeviceOnAbilityInput = !pauseCheckUsingDeviceOnAbilityInput;
    }
    void setInputPausedState(bool state) { inputPaused = state; }
    void setSelectingAbilityActiveState(bool state) { selectingAbility = state; }
    void setAbilitiesSystemEnabledState(bool state) { abilitiesSystemEnabled = state; }

    // Design-time tools: they set the abilities' switches in an asset and do nothing else.
    void enableOrDisableAllAbilitiesFromEditor(bool state);
    void enableOrDisableAllAbilitiesCanBeShownOnWheelFromEditor(bool state);
    void updateComponent() {}

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void setNextOrPreviousAbility(int step);
    bool passesFirstPressChecks() const;
    /// The input entry points: not paused, and no close-combat attack in process.
    bool inputGateOpen() const;
    float getEnergyValue() const;
    Ref<abilityInfo> findAbility(std::string_view abilityName) const;
    void disableAbility(abilityInfo& ability);
    void deactivateAbility(abilityInfo& ability);
    void checkTimeLimitAndCoolDownAfterPress(abilityInfo& ability, bool onPressDown, bool newState);
};

}
