#pragma once
#include "core/events/eventParameters.h"

namespace Torvane {

class playerStatsSystem;

/// A character's money, a whole number. Every change is mirrored into a stat, which is what a save keeps, and may
/// show a total on screen that counts toward the new value.
class currencySystem : public Component {
public:
    int currentMoneyAmount = 0;
    std::string statName = "Money";
    std::string extraStringContent = "$";  ///< Put after amounts.

    // The total on screen
    bool showTotalMoneyAmountOnChange = false;
    float timeToShowTotalMoneyAmount = 0;  ///< Seconds after the final total.
    bool increaseMoneyTextSmoothly = false;
    float increaseMoneyTextRate = 0.01f;  ///< Seconds between two steps of the count.
    float delayToStartIncreasMoneyText = 0.5f;

    Event<> eventOnReceiveMoney;
    eventParameters::eventToCallWithString eventOnReceiveMoneyWithString;  ///< "+5$", "-2.5$".

    Ref<SceneObject> totalMoneyAmountPanel;
    Ref<Text> totalMoneyAmountText;
    Ref<playerStatsSystem> playerStatsManager;

    // State of the count
    int moneyToAdd = 0;
    int previousMoneyAmount = 0;  ///< The total shown.
    bool firstAmountAssigned = false;
    bool previousMoneyToAddChecked = true;
    bool lastAmountAddedIsPositive = true;
    float customMoneyChangeSpeed = 0;  ///< An extra step for large changes; 0 is 12.

    /// Amounts are truncated toward zero; a negative one pays, and may leave the money below zero.
    void increaseTotalMoneyAmount(float extraValue);
    void increaseTotalMoneyAmount(float extraValue, float customMoneyChangeSpeedValue);
    /// Pays only what there is; no event, no panel.
    bool useMoney(float amountToUse);
    bool canSpendMoneyAmount(float amountToSpend) const;
    float getCurrentMoneyAmount() const { return static_cast<float>(currentMoneyAmount); }

    // For the stats' events, which hand the saved value back
    void initializeMoneyAmount(float newValue);
    void updateMoneyAmountWithoutUpdatingStatManager(int statId, float amount);

    void showTotalMoneyAmountPanel();
    void stopShowTotalMoneyAmountPanelCoroutine();

private:
    Routine showTotalMoneyAmountRoutine();

    RoutineHandle showTotalMoneyCoroutine;
};

}
