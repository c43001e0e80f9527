/*
 * Supplies the steps that inventory behaviours share: testing the conditions of a use, applying
 * its side effects and reporting the outcome to the character's inventory. The flags on the
 * behaviour decide which steps run. Components are looked up through the character on each call
 * and nothing is cached, so a behaviour can serve whichever character is passed in. A missing
 * character or component turns an effect or a report into a no-op, while the condition check then
 * lets the use through.
 */
#include "inventory/items/behaviours/objectOnInventory.h"

#include "character/controller/playerController.h"
#include "character/playerComponentsManager.h"
#include "core/events/remoteEventSystem.h"
#include "core/utilities/TVN_Utils.h"
#include "inventory/items/inventoryObject.h"
#include "inventory/manager/inventoryManager.h"

namespace Torvane {

namespace {

// Events go out one by one in list order. Without a registry or an event system the whole list is
// dropped silently.
void sendRemoteEvents(Ref<SceneObject> currentPlayer, const List<std::string>& eventNames)
{
    if (!currentPlayer || eventNames.empty()) return;
    const auto registry = currentPlayer->getComponent<playerComponentsManager>();
    const auto remoteEvents = registry ? registry->getRemoteEventSystem() : nullptr;
    if (!remoteEvents) return;
    for (const auto& eventName : eventNames) remoteEvents->callRemoteEvent(eventName);
}

Ref<inventoryManager> inventoryOf(Ref<SceneObject> currentPlayer)
{
    // A null at either step becomes a null result, so callers need a single test before they
    // report.
    const auto registry = currentPlayer ? currentPlayer->getComponent<playerComponentsManager>() : nullptr;
    return registry ? registry->getInventoryManager() : nullptr;
}

}

void objectOnInventory::checkRemoteEvents(Ref<SceneObject> currentPlayer)
{
    if (useRemoteEvent) sendRemoteEvents(currentPlayer, remoteEventList);
}

void objectOnInventory::checkRemoteEventsOnUseObject(Ref<SceneObject> currentPlayer)
{
    if (useRemoteEventOnUseObject) sendRemoteEvents(currentPlayer, remoteEventListOnUseObject);
}

void objectOnInventory::checkRemoteEventsOnSetObjectEquipState(Ref<SceneObject> currentPlayer, bool state)
{
    // Each direction has its own flag and list. Unequipping with only the equip flag set sends
    // nothing.
    if (state && useRemoteEventOnEquipObject)
        sendRemoteEvents(currentPlayer, remoteEventListOnEquipObject);
    else if (!state && useRemoteEventOnUnequipObject)
        sendRemoteEvents(currentPlayer, remoteEventListOnUnquipObject);
}

void objectOnInventory::checkIfEnableAbilitiesOnUseInventoryObject(Ref<SceneObject> currentPlayer)
{
    if (useAbilitiesListToEnableOnUseInventoryObject && currentPlayer)
        TVN_Utils::enableOrDisableAbilityGroupByName(currentPlayer->transform(), true,
                                                     abilitiesListToEnableOnUseInventoryObject);
}

void objectOnInventory::checkIfActivateAbilitiesOnUseInventoryObject(Ref<SceneObject> currentPlayer)
{
    if (activateAbilityOnUseInventoryObject && currentPlayer)
        TVN_Utils::activateAbilityByName(currentPlayer->transform(), abilityNameToActiveOnUseInventoryObject,
                                         abilityIsTemporallyActivated);
}

bool objectOnInventory::checkIfAbilitiesOnUseOrCooldown(Ref<SceneObject> currentPlayer)
{
    // False here means that nothing blocks the use. The flag checkIfAbilityIsNotActiveOrOnCoolDown
    // is not read in this method, so a caller that wants to honour it must test it separately.
    if (!activateAbilityOnUseInventoryObject || !currentPlayer) return false;
    return TVN_Utils::checkIfAbilitiesOnUseOrCooldown(currentPlayer->transform(),
                                                      abilityNameToActiveOnUseInventoryObject);
}

void objectOnInventory::checkIfIncreaseStatsOnUseInventoryObject(Ref<SceneObject> currentPlayer)
{
    if (increaseStatsValues && currentPlayer)
        TVN_Utils::increaseStatsByList(currentPlayer->transform(), true, statsToIncreaseInfoList);
}

void objectOnInventory::checkIfaddNewBlueprintsUnlockedList(Ref<SceneObject> currentPlayer)
{
    if (getCraftingRecipes && currentPlayer)
        TVN_Utils::addNewBlueprintsUnlockedList(currentPlayer, craftingRecipesList);
}

bool objectOnInventory::checkConditions(Ref<SceneObject> currentPlayer)
{
    if (!checkConditionsToUseObjectEnabled) return true;
    const auto controller = currentPlayer ? currentPlayer->getComponent<playerController>() : nullptr;
    // A character without a controller cannot be tested, so it passes instead of being refused.
    if (!controller) return true;
    // Both conditions are opt-in and must hold together when both are set. With the master flag on
    // but neither of these set, a use passes.
    if (playerOnGroundToUseObject && !controller->isPlayerOnGround()) return false;
    if (actionSystemNotPlayingAnimations && controller->isActionActive()) return false;
    return true;
}

void objectOnInventory::checkExternalElementsOnUseInventoryObject(Ref<SceneObject> currentPlayer)
{
    // Abilities are enabled before one is activated, so an ability that this same use grants is
    // already enabled when it is activated by name.
    checkIfEnableAbilitiesOnUseInventoryObject(currentPlayer);
    checkIfActivateAbilitiesOnUseInventoryObject(currentPlayer);
    checkIfIncreaseStatsOnUseInventoryObject(currentPlayer);
    checkIfaddNewBlueprintsUnlockedList(currentPlayer);
    // The general list and the use list have separate flags. With both set, a name that stands in
    // both lists is called twice.
    checkRemoteEvents(currentPlayer);
    checkRemoteEventsOnUseObject(currentPlayer);
}

Shared<inventoryInfo> objectOnInventory::getInventoryInfo() const
{
    return mainInventoryObject ? mainInventoryObject->inventoryObjectInfo : nullptr;
}

void objectOnInventory::reportUse(Ref<SceneObject> currentPlayer, int amountUsed)
{
    // Zero is passed on as well, so the inventory also hears of a use that consumed nothing.
    if (const auto inventory = inventoryOf(currentPlayer)) inventory->setUseObjectWithNewBehaviorResult(amountUsed);
}

void objectOnInventory::reportCombine(Ref<SceneObject> currentPlayer, int amountTaken, bool combinedSuccessfully)
{
    if (const auto inventory = inventoryOf(currentPlayer))
        inventory->setCombineObjectsWithNewBehaviorResult(amountTaken, combinedSuccessfully);
}

void objectOnInventory::closeInventoryIfOpened(Ref<SceneObject> currentPlayer)
{
    if (const auto inventory = inventoryOf(currentPlayer); inventory && inventory->inventoryOpened)
        inventory->openOrCloseInventory(false);
}

}
