/*
 * Applies a consumable to the melee weapon in hand through the character's attack system, then
 * reports the units used to the inventory.
 */
#include "inventory/items/behaviours/meleeWeaponConsumableOnInventory.h"

#include "character/playerComponentsManager.h"
#include "inventory/manager/inventoryManager.h"
#include "inventory/pickups/kinds/meleeWeaponConsumablePickup.h"
#include "melee/armed/combat/grabbedObjectMeleeAttackSystem.h"

namespace Torvane {

void meleeWeaponConsumableOnInventory::activateUseObjectActionOnInventory(Ref<SceneObject> currentPlayer,
                                                                          int amountToUse)
{
    const auto registry = currentPlayer ? currentPlayer->getComponent<playerComponentsManager>() : nullptr;
    if (!registry) return;

    if (const auto attack = registry->getGrabbedObjectMeleeAttackSystem()) {
        const std::string consumable =
            mainMeleeWeaponConsumablePickup ? mainMeleeWeaponConsumablePickup->weaponConsumableName : "";
        // The attack system decides whether the consumable fits. If it refuses, external elements
        // aren't told and the amount drops to 0, which also keeps the menu open below.
        if (attack->setDamageTypeAndReactionInfo(consumable))
            checkExternalElementsOnUseInventoryObject(currentPlayer);
        else
            amountToUse = 0;
        if (showDebugPrint) Log::info("Consumable {} applied: {}", consumable, amountToUse > 0);
    }

    const auto inventory = registry->getInventoryManager();
    if (!inventory) return;
    // The result is stored before the menu may close; a refused consumable is reported too, as 0.
    inventory->setUseObjectWithNewBehaviorResult(amountToUse);
    if (closeInventoryOnObjectUsed && amountToUse > 0) closeInventoryIfOpened(currentPlayer);
}

}
