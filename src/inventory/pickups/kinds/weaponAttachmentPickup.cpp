/*
 * Gives a weapon attachment to the player's weapons manager, or to the inventory when the pickup
 * is set to be stored. The check itself calls `pickupAttachment`, so the confirm step has only the
 * message, the sound and the removal left to do.
 */
#include "inventory/pickups/kinds/weaponAttachmentPickup.h"

#include "character/playerComponentsManager.h"
#include "inventory/pickups/pickUpObject.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

bool weaponAttachmentPickup::checkIfCanBePicked()
{
    if (storePickupOnInventory) return storeInInventory();
    if (!finderIsPlayer || !player) return false;

    const auto registry = player->getComponent<playerComponentsManager>();
    weaponsManager = registry ? registry->getPlayerWeaponsManager() : nullptr;
    if (!weaponsManager) return false;
    // The answer is kept in a field as well as returned; on a refusal the manager shows a message
    // for this attachment.
    canPickCurrentObject = weaponsManager->pickupAttachment(weaponName, attachmentName);
    if (!canPickCurrentObject) weaponsManager->showCantPickAttacmentMessage(attachmentName);
    return canPickCurrentObject;
}

void weaponAttachmentPickup::confirmTakePickup()
{
    if (!mainPickupObject) return;
    showTakenMessage("Attachment " + attachmentName + (storePickupOnInventory ? " Stored" : " Picked"));
    mainPickupObject->playPickupSound();
    mainPickupObject->removePickupFromLevel();
}

}
