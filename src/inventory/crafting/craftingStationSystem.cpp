#include "inventory/crafting/craftingStationSystem.h"

#include "inventory/crafting/placement/craftingSocket.h"
#include "inventory/materials/energyStationSystem.h"

namespace Torvane {

void craftingStationSystem::onStart()
{
    if (!chechSocketsOnStart) return;
    if (inputSocket) setInputSocket(inputSocket);
    if (outputSocket) setOutputSocket(outputSocket);
}

void craftingStationSystem::setInputSocket(Ref<craftingSocket> newSocket)
{
    if (!inputSockedEnabled) return;
    inputSocket = newSocket;
    if (useEventOnInputConnected) eventOnInputConnected();
    checkStateOnSetInput();
}

void craftingStationSystem::removeInputSocket()
{
    if (!inputSockedEnabled) return;
    checkStateOnRemoveInput();
    inputSocket = nullptr;
    if (useEventOnInputRemoved) eventOnInputRemoved();
}

void craftingStationSystem::setOutputSocket(Ref<craftingSocket> newSocket)
{
    if (!outputSocketEnabled) return;
    outputSocket = newSocket;
    if (useEventOnOutputConnected) eventOnOutputConnected();
    checkStateOnSetOuput();
}

void craftingStationSystem::removeOutputSocket()
{
    if (!outputSocketEnabled) return;
    checkStateOnRemoveOuput();
    outputSocket = nullptr;
    if (useEventOnOutputRemoved) eventOnOutputRemoved();
}

void craftingStationSystem::setCurrentEnergyStationSystem(Ref<energyStationSystem> newStation)
{
    currentEnergyStationSystem = newStation;
    energyStationAssigned = newStation != nullptr;
    checkEnergyStationOnStateChange();
}

void craftingStationSystem::checkStateOnTakeObjectBack()
{
    for (const Ref<craftingSocket>& socket : {outputSocket, inputSocket}) {
        if (!socket) continue;
        if (const Ref<craftingStationSystem> linked = socket->currentCraftingStationSystemAssigned) {
            linked->checkStateOnRemoveInput();
            linked->checkStateOnRemoveOuput();
        }
    }
    checkStateOnRemoveInput();
    checkStateOnRemoveOuput();
}

void craftingStationSystem::addCraftingStationSystem(Ref<craftingStationSystem> newStation)
{
    if (newStation) craftingStationSystemConnectedList.addOnce(newStation);
}

void craftingStationSystem::removeCraftingStationSystem(Ref<craftingStationSystem> stationToRemove)
{
    craftingStationSystemConnectedList.remove(stationToRemove);
}

}
