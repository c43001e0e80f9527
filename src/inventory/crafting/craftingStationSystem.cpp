#include "inventory/crafting/craftingStationSystem.h"

#include "inventory/crafting/placement/craftingSocket.h"
#include "inventory/materials/energyStationSystem.h"
#include "save/scene/elementOnScene.h"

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

// The link kept by a save

Ref<craftingStationSystem> craftingStationSystem::stationFedByOutput() const
{
    return outputSocket ? outputSocket->currentCraftingStationSystemAssigned : nullptr;
}

Ref<elementOnScene> craftingStationSystem::savedElement() const
{
    return getComponent<elementOnScene>();
}

void craftingStationSystem::sendOutputLinkedStateToSave()
{
    if (const auto element = savedElement()) element->setCurrentBoolValueToSave(stationFedByOutput() != nullptr);
}

void craftingStationSystem::sendOutputLinkXToSave()
{
    const auto fed = stationFedByOutput();
    if (const auto element = savedElement())
        element->setCurrentFloatValueToSave(fed ? fed->transform()->position().x : 0);
}

void craftingStationSystem::sendOutputLinkZToSave()
{
    const auto fed = stationFedByOutput();
    if (const auto element = savedElement())
        element->setCurrentFloatValueToSave(fed ? fed->transform()->position().z : 0);
}

void craftingStationSystem::setOutputLinkZOnLoad(float value)
{
    outputLinkPositionToLoad.y = value;
    if (!std::exchange(outputLinkToLoad, false)) return;

    Ref<craftingStationSystem> nearest;
    float nearestDistance = linkedStationTolerance;
    for (const Ref<craftingStationSystem>& station : findAllInScene<craftingStationSystem>()) {
        if (station == this) continue;
        const Vec3 at = station->transform()->position();
        const float distance = Vec2::distance({at.x, at.z}, outputLinkPositionToLoad);
        if (distance <= nearestDistance) {
            nearest = station;
            nearestDistance = distance;
        }
    }
    if (!nearest) {
        Log::warning("{} was linked when saved, but no station stands where its link led", name());
        return;
    }
    linkOutputToStation(nearest, false);  // The line shows only while placement is on.
}

void craftingStationSystem::linkOutputToStation(Ref<craftingStationSystem> station, bool showLine)
{
    if (!station || station == this || !outputSocket || !station->inputSocket) return;
    if (outputSocket->currentCraftingStationSystemAssigned) {
        checkStateOnRemoveOuput();
        station->checkStateOnRemoveInput();
        outputSocket->enableOrDisableLineRenderer(false);
        outputSocket->removeCraftingStationSystem();
    }
    outputSocket->assignCraftingStationSystem(station);
    outputSocket->enableOrDisableLineRenderer(showLine);
    outputSocket->setLineRendererTargetPosition(station->inputSocket->transform());
    checkStateOnSetOuput();
    station->checkStateOnSetInput();
    addCraftingStationSystem(station);
    station->addCraftingStationSystem(this);
}

}
