/*
 * Gives the current player one configured inventory object or a whole list of them, and runs an
 * event for what was stored. A player and an object name must be set before giving, or a warning
 * is logged and nothing is handed over. A flag records that giving has run, which can block later
 * calls.
 */
#include "inventory/places/getInventoryObjectSystem.h"

#include "damage/applying/applyDamage.h"

namespace Torvane {

void getInventoryObjectSystem::removeCurrentPlayer(Ref<SceneObject> player)
{
    // Another player's removal leaves the current one in place.
    if (player == currentPlayer) currentPlayer = nullptr;
}

void getInventoryObjectSystem::giveObjectToPlayer()
{
    // Blocks a repeat only when the setting asks for it; otherwise each call gives again.
    if (disableGetObjectAfterObtained && objectObtained) return;
    if (!currentPlayer) {
        Log::warning("WARNING: Make sure to configure a player or configure the events to send the player gameObject, "
                     "so he can receive the object");
        return;
    }
    if (inventoryObjectName.empty()) {
        Log::warning("WARNING: Make sure to configure an inventory object name in order to find its info on the "
                     "inventory list manager");
        return;
    }

    const Ref<Transform> place = positionToPlaceInventoryObject ? positionToPlaceInventoryObject : transform();
    // Both branches below give through this one call, so they share the same placing and force
    // settings. Its result decides whether an event runs.
    const auto give = [&](const std::string& name, int amount) {
        return applyDamage::giveInventoryObjectToCharacter(currentPlayer,
                                                           {.inventoryObjectName = name,
                                                            .inventoryObjectAmount = amount,
                                                            .positionToInstantiateInventoryObjectPickup = place,
                                                            .forceAmount = forceAmount,
                                                            .maxRadiusToInstantiate = maxRadiusToInstantiate,
                                                            .inventoryObjectForceMode = inventoryObjectForceMode,
                                                            .forceRadius = forceRadius,
                                                            .spawnAllInventoryObjects = spawnAllInventoryObjects});
    };

    if (giveInventoryObjectList) {
        // Entries are independent: one that isn't given skips its own event, and the loop goes on
        // to the next.
        for (const Shared<inventoryElementInfo>& entry : inventoryElementInfoList)
            if (give(entry->Name, entry->inventoryObjectAmount) && entry->useEventIfObjectStored)
                entry->eventIfObjectStored();
    } else if (give(inventoryObjectName, objectAmount) && useEventIfObjectStored) {
        eventIfObjectStored();
    }
    objectObtained = true;
}

}
