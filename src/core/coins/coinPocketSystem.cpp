/*
 * Adds to the coin count and empties it by way of events.
 */
#include "core/coins/coinPocketSystem.h"

namespace Torvane {

void coinPocketSystem::addCoinAmount(int newAmount)
{
    currentCointAmount += newAmount;
    if (useEventsOnPickedCoin) eventOnPickedCoin();
}

void coinPocketSystem::dropAllCoins()
{
    if (currentCointAmount < 1) return;

    // The count is cleared last, so listeners to both events can still read it.
    eventToSetAmountOfCoins(currentCointAmount);
    eventOnDropAllCoins();
    currentCointAmount = 0;
}

}
