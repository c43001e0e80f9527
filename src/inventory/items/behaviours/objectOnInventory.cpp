#include "inventory/items/behaviours/objectOnInventory.h"

namespace Torvane {

void objectOnInventory::checkRemoteEvents(Ref<SceneObject> currentPlayer) {}

void objectOnInventory::checkRemoteEventsOnUseObject(Ref<SceneObject> currentPlayer) {}

void objectOnInventory::checkRemoteEventsOnSetObjectEquipState(Ref<SceneObject> currentPlayer, bool state) {}

void objectOnInventory::checkIfEnableAbilitiesOnUseInventoryObject(Ref<SceneObject> currentPlayer) {}

void objectOnInventory::checkIfActivateAbilitiesOnUseInventoryObject(Ref<SceneObject> currentPlayer) {}

bool objectOnInventory::checkIfAbilitiesOnUseOrCooldown(Ref<SceneObject> currentPlayer)
{
    return false;
}

void objectOnInventory::checkIfIncreaseStatsOnUseInventoryObject(Ref<SceneObject> currentPlayer) {}

void objectOnInventory::checkIfaddNewBlueprintsUnlockedList(Ref<SceneObject> currentPlayer) {}

bool objectOnInventory::checkConditions(Ref<SceneObject> currentPlayer)
{
    return false;
}

void objectOnInventory::checkExternalElementsOnUseInventoryObject(Ref<SceneObject> currentPlayer) {}

Shared<inventoryInfo> objectOnInventory::getInventoryInfo() const
{
    return {};
}

void objectOnInventory::reportUnitsUsed(Ref<SceneObject> currentPlayer, int amountUsed) {}

void objectOnInventory::reportCombineResult(Ref<SceneObject> currentPlayer, int amountTaken, bool result) {}

void objectOnInventory::closeInventoryMenuIfOpened(Ref<SceneObject> currentPlayer) {}

}
