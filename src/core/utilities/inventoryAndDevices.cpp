/*
 * Gives other code access to a character's devices, inventory and crafting. Using an object from
 * outside changes several settings for the length of one call and puts them back afterwards. The
 * crafting calls come as getters and setters for the same state, each reaching the crafting system
 * through the registry. Without that system, setters do nothing and getters return false or an
 * empty list.
 */
#include "core/utilities/TVN_Utils.h"
#include "core/utilities/internal/characterPart.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "inventory/crafting/craftingSystem.h"
#include "inventory/manager/inventoryManager.h"
#include "inventory/pickups/pickUpObject.h"

namespace Torvane {

namespace {

Ref<craftingSystem> craftingOf(Ref<SceneObject> character)
{
    return characterPart(character, &playerComponentsManager::mainCraftingSystem);
}

/// If the object is part of a pickup, lets that see the character as inside its trigger.
void introduceToPickup(Ref<SceneObject> character, Ref<SceneObject> objectToUse)
{
    // The search starts at the parent, so a pickup component on a sibling is found too. An object
    // at the root has no parent and is searched itself.
    const Ref<Transform> parent = objectToUse->transform()->parent();
    const auto pickup = (parent ? parent : objectToUse->transform())->getComponentInChildren<pickUpObject>();
    if (!pickup) return;

    // Called before the trigger check so that the pickup has its component references when the
    // check uses them.
    pickup->getComponents();
    pickup->checkTriggerInfoByGameObject(character);
}

}

// Devices

void TVN_Utils::useObjectExternally(Ref<SceneObject> currentPlayer, Ref<SceneObject> objectToUse)
{
    const auto user = componentOf<usingDevicesSystem>(currentPlayer);
    if (!user || !objectToUse) return;

    const auto inventory = currentPlayer->getComponent<inventoryManager>();
    // Turns examining off and remembers the old setting in one step, so that the object is used
    // without being examined first. Without an inventory there is nothing to change or restore.
    const bool examinedObjects = inventory && std::exchange(inventory->examineObjectBeforeStoreEnabled, false);
    const bool usedMinDistance = user->useMinDistanceToUseDevices;

    introduceToPickup(currentPlayer, objectToUse);

    // The distance limit is lifted because the object may be far from the character. The list is
    // then cleared before the object is added, so that no device from an earlier list competes
    // with it.
    user->useMinDistanceToUseDevices = false;
    user->clearDeviceList();
    user->addDeviceToList(objectToUse);
    user->updateClosestDeviceList();
    user->useCurrentDevice(objectToUse);

    // Both settings go back to their old values, not simply to true. A return added between the
    // change and this point would leave them switched off.
    user->useMinDistanceToUseDevices = usedMinDistance;
    if (inventory) inventory->examineObjectBeforeStoreEnabled = examinedObjects;
}

// Inventory

float TVN_Utils::getInventoryObjectAmountByName(std::string_view objectNameToShow, Ref<SceneObject> playerGameobject)
{
    const auto inventory = characterPart(playerGameobject, &playerComponentsManager::mainInventoryManager);
    // A result of -1 means that no inventory was found, while 0 can be a real amount, so test for
    // a negative value and not for zero.
    return inventory ? static_cast<float>(inventory->getInventoryObjectAmountByName(objectNameToShow)) : -1;
}

// Crafting

void TVN_Utils::addNewBlueprintsUnlockedElement(Ref<SceneObject> currentPlayer,
                                                std::string newBlueprintsUnlockedElement)
{
    if (const auto crafting = craftingOf(currentPlayer))
        crafting->addNewBlueprintsUnlockedElement(std::move(newBlueprintsUnlockedElement));
}

void TVN_Utils::addNewBlueprintsUnlockedList(Ref<SceneObject> currentPlayer,
                                             const List<std::string>& craftingRecipesList)
{
    // Adds to what is already unlocked, one recipe at a time; setBlueprintsUnlockedListValue hands
    // over a whole list instead.
    for (const std::string& recipe : craftingRecipesList) addNewBlueprintsUnlockedElement(currentPlayer, recipe);
}

void TVN_Utils::setBlueprintsUnlockedListValue(Ref<SceneObject> currentPlayer, const List<std::string>& newList)
{
    if (const auto crafting = craftingOf(currentPlayer)) crafting->setBlueprintsUnlockedListValue(newList);
}

const List<std::string>& TVN_Utils::getBlueprintsUnlockedListValue(Ref<SceneObject> currentPlayer)
{
    // The function returns a reference, so the empty fallback has to outlive the call; a local
    // list would leave the reference dangling.
    static const List<std::string> none;
    const auto crafting = craftingOf(currentPlayer);
    // This refers to the crafting system's own list, not a copy. It shows later changes and must
    // not be used after the system is gone.
    return crafting ? crafting->blueprintsUnlockedList : none;
}

bool TVN_Utils::isUseOnlyBlueprintsUnlockedActive(Ref<SceneObject> currentPlayer)
{
    const auto crafting = craftingOf(currentPlayer);
    return crafting && crafting->useOnlyBlueprintsUnlocked;
}

void TVN_Utils::setUseOnlyBlueprintsUnlockedState(Ref<SceneObject> currentPlayer, bool state)
{
    if (const auto crafting = craftingOf(currentPlayer)) crafting->setUseOnlyBlueprintsUnlockedState(state);
}

bool TVN_Utils::anyObjectToCraftInTimeActive(Ref<SceneObject> currentPlayer)
{
    const auto crafting = craftingOf(currentPlayer);
    return crafting && crafting->anyObjectToCraftInTimeActive();
}

List<Shared<craftObjectInTimeSimpleInfo>> TVN_Utils::getCraftObjectInTimeInfoList(Ref<SceneObject> currentPlayer)
{
    const auto crafting = craftingOf(currentPlayer);
    // An empty list can mean either no crafting system or nothing in progress.
    if (!crafting) return {};
    return crafting->getCraftObjectInTimeInfoList();
}

void TVN_Utils::setCraftObjectInTimeInfoList(Ref<SceneObject> currentPlayer,
                                             const List<Shared<craftObjectInTimeSimpleInfo>>& newList)
{
    if (const auto crafting = craftingOf(currentPlayer)) crafting->setCraftObjectInTimeInfoList(newList);
}

List<std::string> TVN_Utils::getObjectCategoriesToCraftAvailableAtAnyMomentValue(Ref<SceneObject> currentPlayer)
{
    const auto crafting = craftingOf(currentPlayer);
    if (!crafting) return {};
    return crafting->objectCategoriesToCraftAvailableAtAnyMoment;
}

void TVN_Utils::setObjectCategoriesToCraftAvailableAtAnyMomentValue(Ref<SceneObject> currentPlayer,
                                                                    const List<std::string>& newList)
{
    // Replaces the whole list, so categories missing from the new one are lost, and an empty list
    // clears them.
    if (const auto crafting = craftingOf(currentPlayer))
        crafting->objectCategoriesToCraftAvailableAtAnyMoment = newList;
}

}
