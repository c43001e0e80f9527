#include "inventory/pickups/pickUpManager.h"

namespace Torvane {

void pickUpManager::addNewPlayer(Ref<playerPickupIconManager> newPlayer) {}

void pickUpManager::setPickUpIcon(Ref<SceneObject> target, std::string_view iconGeneralName, std::string_view iconName)
{}

void pickUpManager::removeTarget(Ref<SceneObject> target) {}

void pickUpManager::removeAtTarget(int objectID, int objectIndex) {}

void pickUpManager::removeElementFromPickupListCalledByPlayer(int objectID) {}

void pickUpManager::setPauseState(bool state, Ref<SceneObject> target) {}

void pickUpManager::addNewPickup() {}

void pickUpManager::addNewPickupToList(int typeIndex) {}

void pickUpManager::setNamesConfigured(int typeIndex) {}

}
