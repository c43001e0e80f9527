/*
 * Keeps a whole-number balance, writes changes made here to the stats system and animates the
 * displayed total. A change updates the balance at once, then the events, the stat and finally the
 * panel, so listeners already see the new balance. The coroutine only catches the display up,
 * using moneyToAdd as the distance left.
 */
#include "inventory/items/currencySystem.h"

#include "save/stats/playerStatsSystem.h"

namespace Torvane {

namespace {

/// Changes this much larger count faster on screen.
constexpr int largeChange = 900;
constexpr int defaultExtraStep = 12;

int wholeMoney(float amount)
{
    // Drops the fraction on both sides of zero: 2.9 becomes 2 and -2.9 becomes -2.
    return static_cast<int>(std::trunc(amount));
}

}

void currencySystem::increaseTotalMoneyAmount(float extraValue)
{
    // No count is pending, so a new one starts from the old balance. This must run before the
    // balance changes below.
    if (increaseMoneyTextSmoothly && moneyToAdd == 0) {
        previousMoneyToAddChecked = false;
        previousMoneyAmount = currentMoneyAmount;
    }

    lastAmountAddedIsPositive = extraValue > 0;
    currentMoneyAmount += wholeMoney(extraValue);

    eventOnReceiveMoney();
    // The text shows the amount before truncation: 2.5 reads "+2.5$" while the balance rises by 2.
    eventOnReceiveMoneyWithString(
        fmt::format("{}{}{}", extraValue > 0 ? "+" : "-", std::abs(extraValue), extraStringContent));
    if (playerStatsManager) playerStatsManager->updateStatValue(statName, static_cast<float>(currentMoneyAmount));

    if (showTotalMoneyAmountOnChange) {
        if (increaseMoneyTextSmoothly) moneyToAdd += wholeMoney(extraValue);
        showTotalMoneyAmountPanel();
    }
}

void currencySystem::increaseTotalMoneyAmount(float extraValue, float customMoneyChangeSpeedValue)
{
    customMoneyChangeSpeed = customMoneyChangeSpeedValue;
    increaseTotalMoneyAmount(extraValue);
}

bool currencySystem::useMoney(float amountToUse)
{
    // The price is truncated before the comparison, as in canSpendMoneyAmount, so the two agree.
    const int price = wholeMoney(amountToUse);
    if (currentMoneyAmount < price) return false;

    currentMoneyAmount -= price;
    if (playerStatsManager) playerStatsManager->updateStatValue(statName, static_cast<float>(currentMoneyAmount));
    return true;
}

bool currencySystem::canSpendMoneyAmount(float amountToSpend) const
{
    return currentMoneyAmount >= wholeMoney(amountToSpend);
}

void currencySystem::initializeMoneyAmount(float newValue)
{
    currentMoneyAmount = wholeMoney(newValue);
}

void currencySystem::updateMoneyAmountWithoutUpdatingStatManager(int statId, float amount)
{
    // Does not write the stat back or raise an event.
    currentMoneyAmount = wholeMoney(amount);
}

void currencySystem::showTotalMoneyAmountPanel()
{
    restart(showTotalMoneyCoroutine, showTotalMoneyAmountRoutine());
}

void currencySystem::stopShowTotalMoneyAmountPanelCoroutine()
{
    stopRoutine(showTotalMoneyCoroutine);
}

Routine currencySystem::showTotalMoneyAmountRoutine()
{
    const auto showTotal = [&](int total) {
        if (totalMoneyAmountText) totalMoneyAmountText->setText(fmt::format("{} {}", total, extraStringContent));
    };

    if (totalMoneyAmountPanel) totalMoneyAmountPanel->setActive(true);
    if (!firstAmountAssigned) {
        showTotal(previousMoneyAmount);
        firstAmountAssigned = true;
    }

    if (increaseMoneyTextSmoothly) {
        // A change that arrives while the count is already running skips this delay.
        if (!previousMoneyToAddChecked) {
            co_await Wait::seconds(delayToStartIncreasMoneyText);
            previousMoneyToAddChecked = true;
        }

        int step = 1;
        // Payments leave a negative distance, but the loop needs a positive one; the direction is
        // kept in countingUp.
        if (!lastAmountAddedIsPositive) moneyToAdd = std::abs(moneyToAdd);
        if (moneyToAdd > largeChange) {
            const int extra = wholeMoney(customMoneyChangeSpeed);
            // For 1000 with no custom speed, the step is 1 + 1000 / 900 + 12 = 14. Exactly 900
            // still counts by 1.
            step += moneyToAdd / largeChange + (extra != 0 ? extra : defaultExtraStep);
        }
        const bool countingUp = lastAmountAddedIsPositive;

        while (moneyToAdd >= 1) {
            previousMoneyAmount += countingUp ? step : -step;
            showTotal(previousMoneyAmount);
            moneyToAdd -= step;
            co_await Wait::seconds(increaseMoneyTextRate);
        }
    }

    // Steps above 1 can overshoot: 72 steps of 14 cover 1008 for a change of 1000. Writing the
    // real balance ends on the right number.
    showTotal(currentMoneyAmount);
    lastAmountAddedIsPositive = true;
    co_await Wait::seconds(timeToShowTotalMoneyAmount);
    if (totalMoneyAmountPanel) totalMoneyAmountPanel->setActive(false);
    customMoneyChangeSpeed = 0;
}

}
