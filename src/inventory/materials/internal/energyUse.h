#pragma once
#include "inventory/materials/energyStationSystem.h"
#include "inventory/trade/inventoryBankSystem.h"

namespace Torvane::energyUse {

/// What a station that runs on energy needs to know to spend it.
struct Supply {
    float useEnergyRate = 0;
    float energyToUseAmount = 0;
    float maxEnergyAmount = 0;
    bool useEnergyFromInventoryBank = false;
    bool energySourceLocated = false;
    Ref<inventoryBankSystem> bank;
    std::string energyObjectName;
    bool energyStationAssigned = false;
    Ref<energyStationSystem> energyStation;
    bool checkEnergyObjectNameOnEnergyStation = false;
    bool useInfiniteEnergy = false;
};

/// What a station's own settings say of its supply: extraction and process stations name them alike.
template <class Station> Supply supplyOf(const Station& station)
{
    Supply supply;
    supply.useEnergyRate = station.useEnergyRate;
    supply.energyToUseAmount = station.energyToUseAmount;
    supply.maxEnergyAmount = station.maxEnergyAmount;
    supply.useEnergyFromInventoryBank = station.useEnergyFromInventoryBank;
    supply.energySourceLocated = station.energySourceLocated;
    supply.bank = station.inventoryBankEnergySource;
    supply.energyObjectName = station.energyObjectName;
    supply.energyStationAssigned = station.energyStationAssigned;
    supply.energyStation = station.currentEnergyStationSystem;
    supply.checkEnergyObjectNameOnEnergyStation = station.checkEnergyObjectNameOnEnergyStation;
    supply.useInfiniteEnergy = station.useInfiniteEnergy;
    return supply;
}

/// One use of energy, when its rate has passed: the whole stock of a bank's energy objects is taken as the station's
/// energy, or a linked energy station's amount is read; then the use is spent. Gives whether energy is left.
inline bool spend(const Supply& supply, float& currentEnergyAmount, float& lastTimeEnergyUsed)
{
    const float now = Time::now();
    if (now > lastTimeEnergyUsed + supply.useEnergyRate) {
        if (supply.useEnergyFromInventoryBank) {
            currentEnergyAmount = 0;
            if (supply.energySourceLocated && supply.bank) {
                const int stored = supply.bank->getInventoryObjectAmountByName(supply.energyObjectName);
                currentEnergyAmount = static_cast<float>(stored);
                if (stored > 0) supply.bank->removeObjectAmountFromInventory(supply.energyObjectName, stored);
            }
        }
        if (supply.energyStationAssigned && supply.energyStation)
            currentEnergyAmount = supply.checkEnergyObjectNameOnEnergyStation &&
                                          supply.energyStation->getEnergyName() != supply.energyObjectName
                                      ? 0
                                      : supply.energyStation->getCurrentEnergyAmount();
        currentEnergyAmount -= supply.energyToUseAmount;
        if (supply.useInfiniteEnergy) currentEnergyAmount = supply.maxEnergyAmount;
        currentEnergyAmount = std::max(currentEnergyAmount, 0.0f);
        lastTimeEnergyUsed = now;
    }
    return currentEnergyAmount > 0;
}

}
