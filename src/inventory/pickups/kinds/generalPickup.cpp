/*
 * Either stores the pickup or applies a list of stat changes to whoever found it. Both methods
 * branch on `storePickupOnInventory`, so it must keep its value between the check and the
 * confirmation.
 */
#include "inventory/pickups/kinds/generalPickup.h"

#include "character/playerComponentsManager.h"
#include "core/events/remoteEventSystem.h"
#include "inventory/pickups/pickUpObject.h"
#include "save/stats/playerStatsSystem.h"

namespace Torvane {

bool generalPickup::checkIfCanBePicked()
{
    if (storePickupOnInventory) return storeInInventory();
    if (!mainPickupObject) return false;
    canPickCurrentObject = true;
    // The pickup is used up whole: an amount of 5 has the same effect as 1, because the changes
    // come from `statInfoList`.
    mainPickupObject->amount = 0;
    return true;
}

void generalPickup::confirmTakePickup()
{
    if (!mainPickupObject) return;

    if (!storePickupOnInventory) {
        // A vehicle's finder is its driver.
        const Ref<SceneObject> target = finderIsCharacter ? npc : player;
        // With no target, components manager or stats system the stat changes are skipped, but the
        // message, sound and removal still follow.
        const auto registry = target ? target->getComponent<playerComponentsManager>() : nullptr;
        if (const auto stats = registry ? registry->getPlayerStatsSystem() : nullptr) {
            const auto remoteEvents = registry->getRemoteEventSystem();
            for (const auto& stat : statInfoList) {
                stats->addOrRemovePlayerStatAmount(stat->Name, stat->amountToAdd);
                // A stat's events go out after its own change and before the next stat's.
                if (stat->useRemoteEvent && remoteEvents)
                    for (const auto& eventName : stat->remoteEventList) remoteEvents->callRemoteEvent(eventName);
            }
        }
        checkIfEnableAbilitiesOnTakePickup(target);
        checkIfActivateAbilitiesOnTakePickup(target);
        checkIfaddNewBlueprintsUnlockedList(target);
    }

    showTakenMessage(pickupName + " x " + std::to_string(amountTaken) + storedSuffix());
    mainPickupObject->playPickupSound();
    checkIfUseInventoryObjectWhenPicked();
    mainPickupObject->removePickupFromLevel();
}

}
