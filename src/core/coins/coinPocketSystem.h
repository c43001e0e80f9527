#pragma once
#include "core/events/eventParameters.h"

namespace Torvane {

/// Counts the coins that a character has picked up, and drops them all on request.
class coinPocketSystem : public Component {
public:
    int currentCointAmount = 0;
    bool pickCoinsEnabled = true;
    Event<> eventOnDropAllCoins;
    eventParameters::eventToCallWithInteger eventToSetAmountOfCoins;  ///< Tells how many are about to be dropped.
    bool useEventsOnPickedCoin = false;
    Event<> eventOnPickedCoin;

    int getCoinAmount() const { return currentCointAmount; }
    void addCoinAmount(int newAmount);
    void dropAllCoins();
    bool canPickCoins() const { return pickCoinsEnabled; }
    void setPickCoinsEnabledState(bool state) { pickCoinsEnabled = state; }
};

}
