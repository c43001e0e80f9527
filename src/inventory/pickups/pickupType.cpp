#include "inventory/pickups/pickupType.h"

namespace Torvane {

void pickupType::showPickupTakenMessage(int amountToShow) {}

void pickupType::showPickupTakenMessage(std::string messageToUse) {}

void pickupType::checkIfEnableAbilitiesOnTakePickup(Ref<SceneObject> currentPlayer) {}

void pickupType::checkIfActivateAbilitiesOnTakePickup(Ref<SceneObject> currentPlayer) {}

void pickupType::checkIfaddNewBlueprintsUnlockedList(Ref<SceneObject> currentPlayer) {}

void pickupType::takePickupByButton() {}

void pickupType::takePickupByTrigger() {}

void pickupType::assignPickupObjectState() {}

void pickupType::checkIfUseInventoryObjectWhenPicked() {}

void pickupType::showTakenMessage(std::string fixedText) {}

std::string pickupType::storedSuffix() const
{
    return {};
}

bool pickupType::storeInInventory()
{
    return false;
}

void pickupType::removeOrKeepRest() {}

}
