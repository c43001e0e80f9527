/*
 * Handles combining an attachment with a weapon. It reads the two objects being combined from the
 * character's inventory, picks the weapon among them, asks the weapons manager to fit the
 * attachment, and reports the outcome to that inventory.
 */
#include "inventory/items/behaviours/weaponAttachmentOnInventory.h"

#include "character/playerComponentsManager.h"
#include "inventory/manager/inventoryManager.h"
#include "inventory/pickups/kinds/weaponAttachmentPickup.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

void weaponAttachmentOnInventory::activateCombineObjectActionOnInventory(Ref<SceneObject> currentPlayer,
                                                                         Shared<inventoryInfo> inventoryInfoToUse)
{
    const auto registry = currentPlayer ? currentPlayer->getComponent<playerComponentsManager>() : nullptr;
    const auto inventory = registry ? registry->getInventoryManager() : nullptr;
    if (!inventory) return;

    // The pickup's name replaces the stored one, which serves only when no pickup is set.
    if (mainWeaponAttachmentPickup) attachmentName = mainWeaponAttachmentPickup->attachmentName;
    const auto& first = inventory->firstObjectToCombine;
    const auto& second = inventory->secondObjectToCombine;
    // The first object wins if both are weapons.
    const Shared<inventoryInfo> weapon = first && first->isWeapon     ? first
                                         : second && second->isWeapon ? second
                                                                      : nullptr;
    const auto weapons = registry->getPlayerWeaponsManager();
    if (!weapon || !weapons) {
        // Failure is reported too, so the inventory gets an answer whenever one exists.
        reportCombine(currentPlayer, 1, false);
        return;
    }

    const bool fitted = weapons->pickupAttachment(weapon->Name, attachmentName);
    if (!fitted) weapons->showCantPickAttacmentMessage(attachmentName);
    reportCombine(currentPlayer, 1, fitted);
}

}
