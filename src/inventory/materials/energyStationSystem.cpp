/*
 * Hands the crafting station assigned to the output socket this station's energy amount, infinite
 * setting and a reference to itself, then withdraws the last two when the output is removed.
 * Without a socket or assigned station, neither method does anything.
 */
#include "inventory/materials/energyStationSystem.h"

#include "inventory/crafting/placement/craftingSocket.h"

namespace Torvane {

void energyStationSystem::checkStateOnSetOuput()
{
    if (!outputSocket) return;
    const Ref<craftingStationSystem> fed = outputSocket->currentCraftingStationSystemAssigned;
    if (!fed) return;
    fed->sendEnergyValue(currentEnergyAmount);
    fed->setInfiniteEnergyState(useInfiniteEnergy);
    fed->setCurrentEnergyStationSystem(this);
}

void energyStationSystem::checkStateOnRemoveOuput()
{
    if (!outputSocket) return;
    const Ref<craftingStationSystem> fed = outputSocket->currentCraftingStationSystemAssigned;
    if (!fed) return;
    fed->setInfiniteEnergyState(false);
    fed->setCurrentEnergyStationSystem(nullptr);
}

}
