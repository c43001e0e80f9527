#pragma once
#include "inventory/crafting/craftingStationSystem.h"

namespace Torvane {

/// A source of energy: the station its output is linked to runs on it.
class energyStationSystem : public craftingStationSystem {
public:
    bool energyEnabled = true;
    std::string energyName;
    float maxEnergyAmount = 0;  ///< Not read: the stations it feeds cap their own energy.
    float currentEnergyAmount = 0;  ///< Read, never spent, by the stations it feeds.
    bool energyActive = false;

    float getCurrentEnergyAmount() const { return currentEnergyAmount; }
    std::string getEnergyName() const { return energyName; }
    void setEnergyActiveState(bool state)
    {
        if (energyEnabled) energyActive = state;
    }

    void checkStateOnSetOuput() override;
    void checkStateOnRemoveOuput() override;
};

}
