/*
 * Answers whether a character holds enough of one named object and takes it on request, reporting
 * the outcome through events. While checkInventoryManager is on, setCurrentPlayer has to supply an
 * inventory first; without one, both the check and the use end with no event. Both paths measure
 * what is there with getAmountAvailable.
 */
#include "inventory/places/getObjectFromInventorySystem.h"

#include "character/playerComponentsManager.h"
#include "inventory/manager/inventoryManager.h"

namespace Torvane {

void getObjectFromInventorySystem::setCurrentPlayer(Ref<SceneObject> player)
{
    const auto registry = player ? player->getComponent<playerComponentsManager>() : nullptr;
    mainInventoryManager = registry ? registry->mainInventoryManager : nullptr;
}

void getObjectFromInventorySystem::addExtraInventoryObjectAmount(int extraAmount)
{
    // A negative amount takes units away, but never below zero: 2 with -5 gives 0.
    extraInventoryObjectAmount = std::max(0, extraInventoryObjectAmount + extraAmount);
}

int getObjectFromInventorySystem::getAmountAvailable() const
{
    // One above the extra units, so the found check, which asks for at least 1, passes with
    // nothing held.
    if (useInfiniteObjects) return extraInventoryObjectAmount + 1;
    const int held = checkInventoryManager && mainInventoryManager
                         ? std::max(0, mainInventoryManager->getInventoryObjectAmountByName(inventoryObjectName))
                         : 0;
    return extraInventoryObjectAmount + held;
}

void getObjectFromInventorySystem::checkIfObjectFoundOnInventory()
{
    if (checkInventoryManager && !mainInventoryManager) return;

    if (getAmountAvailable() < 1) {
        if (showDebugPrint) Log::info("using event on object not found");
        eventOnObjectNotFoundOnInventory();
    } else {
        if (showDebugPrint) Log::info("using event on object found");
        eventOnObjectFoundOnInventory();
    }
}

void getObjectFromInventorySystem::useInventoryObject(int amountToUse)
{
    useInventoryObjectAndGetResult(amountToUse);
}

bool getObjectFromInventorySystem::useInventoryObjectAndGetResult(int amountToUse)
{
    if (checkInventoryManager && !mainInventoryManager) return false;

    // The cost is paid before the event says it was: the units may lie in several stacks.
    bool available = getAmountAvailable() >= amountToUse;
    // Extra units above zero mean that nothing is removed from the inventory. Otherwise the
    // removal decides: if it fails, the use counts as not available, unless objects are infinite.
    if (available && extraInventoryObjectAmount == 0 && checkInventoryManager) {
        const bool paid = mainInventoryManager->removeObjectAmountFromInventoryByName(inventoryObjectName, amountToUse);
        if (!paid && !useInfiniteObjects) available = false;
    }

    if (!available) {
        if (showDebugPrint) Log::info("using event on amount not available");
        eventOnAmountNotAvailable();
        return false;
    }
    if (showDebugPrint) Log::info("using event on amount available");
    eventOnAmountAvailable();
    return true;
}

}
