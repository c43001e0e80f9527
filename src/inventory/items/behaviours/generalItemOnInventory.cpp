/*
 * Applies an item's stat changes to the character and tells the inventory how many units were
 * used. Conditions come first, then the stats, then the ability check, and the result is reported
 * before the menu closes and external elements are told. A result of 0 ends the use there.
 */
#include "inventory/items/behaviours/generalItemOnInventory.h"

#include "character/playerComponentsManager.h"
#include "core/events/remoteEventSystem.h"
#include "inventory/manager/inventoryManager.h"
#include "save/stats/playerStatsSystem.h"

namespace Torvane {

void generalItemOnInventory::activateUseObjectActionOnInventory(Ref<SceneObject> currentPlayer, int amountToUse)
{
    const auto registry = currentPlayer ? currentPlayer->getComponent<playerComponentsManager>() : nullptr;
    if (!registry) return;
    const auto inventory = registry->getInventoryManager();

    if (!checkConditions(currentPlayer)) {
        if (inventory) {
            // The custom message is set before the result of 0 is reported.
            if (useCustomMessageOnConditionFailed)
                inventory->setCustomMessageOnConditionFailedOnUseObjectWithNewBehavior(customMessageOnConditionFailed,
                                                                                       true);
            inventory->setUseObjectWithNewBehaviorResult(0);
        }
        return;
    }

    if (const auto stats = registry->getPlayerStatsSystem()) {
        bool anyAtMaximum = false;
        if (useOnlyAmountNeeded)
            for (const auto& stat : statInfoList)
                if (stats->isStatOnMaxAmount(stat->Name)) {
                    // One stat at its maximum holds back the whole item: with health full and
                    // stamina at half, neither is raised and 0 units are reported.
                    anyAtMaximum = true;
                    break;
                }

        if (anyAtMaximum) {
            amountToUse = 0;
        } else {
            // Once per use, whatever the number of units.
            const auto remoteEvents = registry->getRemoteEventSystem();
            for (const auto& stat : statInfoList) {
                // Using 3 units of an item that adds 10 raises the stat by 10, not 30, while the
                // reported amount can still be 3.
                stats->addOrRemovePlayerStatAmount(stat->Name, stat->amountToAdd);
                if (stat->useRemoteEvent && remoteEvents)
                    for (const auto& eventName : stat->remoteEventList) remoteEvents->callRemoteEvent(eventName);
            }
        }
    }

    if (!inventory) return;
    if (amountToUse > 0 && activateAbilityOnUseInventoryObject && checkIfAbilityIsNotActiveOrOnCoolDown &&
        checkIfAbilitiesOnUseOrCooldown(currentPlayer))
        amountToUse = 0;

    // Reported even when it is 0, so the inventory gets an answer for a use that came to nothing.
    inventory->setUseObjectWithNewBehaviorResult(amountToUse);
    if (amountToUse <= 0) return;
    if (closeInventoryOnObjectUsed) closeInventoryIfOpened(currentPlayer);
    checkExternalElementsOnUseInventoryObject(currentPlayer);
    if (showDebugPrint) {
        const auto record = getInventoryInfo();
        Log::info("{}", "Using Inventory Object " + (record ? record->Name : std::string()));
    }
}

bool generalItemOnInventory::setObjectEquippedStateOnInventory(Ref<SceneObject> currentPlayer, bool state)
{
    // Both sets of events go out on equipping and on unequipping alike, and neither can refuse the
    // change.
    checkRemoteEvents(currentPlayer);
    checkRemoteEventsOnSetObjectEquipState(currentPlayer, state);
    return true;
}

}
