/*
 * Connects a station with the player's travel menu. setCurrentPlayer has to come before
 * activateTravelStation, because it fetches the menu system that the toggle then opens or closes.
 */
#include "save/scene/travelStationSystem.h"

#include "character/playerComponentsManager.h"
#include "save/scene/travelStationUISystem.h"

namespace Torvane {

void travelStationSystem::setCurrentPlayer(Ref<SceneObject> player)
{
    currentPlayer = player;
    if (!currentPlayer) return;

    mainPlayerComponentsManager = currentPlayer->getComponent<playerComponentsManager>();
    if (!mainPlayerComponentsManager) return;
    currentTravelStationUISystem = mainPlayerComponentsManager->getTravelStationUISystem();
    // Passing true marks a visit in person, which makes the menu system record this station as
    // found.
    if (currentTravelStationUISystem) currentTravelStationUISystem->setCurrentTravelStationSystem(this, true);
}

void travelStationSystem::activateTravelStation()
{
    usingTravelStation = !usingTravelStation;
    if (currentTravelStationUISystem) currentTravelStationUISystem->openOrCloseTravelStationMenu(usingTravelStation);
}

}
