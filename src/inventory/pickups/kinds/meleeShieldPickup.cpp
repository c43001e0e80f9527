/*
 * Takes a shield for the player by storing it, equipping it, or just accepting it, depending on
 * the melee roster.
 */
#include "inventory/pickups/kinds/meleeShieldPickup.h"

#include "character/playerComponentsManager.h"
#include "inventory/pickups/pickUpObject.h"
#include "melee/armed/meleeWeaponsGrabbedManager.h"

namespace Torvane {

bool meleeShieldPickup::checkIfCanBePicked()
{
    if (!finderIsPlayer || !player || !mainPickupObject || !mainPickupObject->inventoryObjectManager) return false;

    const auto registry = player->getComponent<playerComponentsManager>();
    const auto roster = registry ? registry->getMeleeWeaponsGrabbedManager() : nullptr;
    if (!roster) {
        canPickCurrentObject = true;
    } else if (roster->storePickedWeaponsOnInventory) {
        // The outcome is read from `canPickCurrentObject` at the end, not from this call's return
        // value.
        storeInInventory();
    } else {
        roster->equipShield(shieldName);
        canPickCurrentObject = true;
    }
    // Set on all three paths, because the confirmation does nothing without it, even for a shield
    // that was equipped.
    storePickedShieldsOnInventory = true;
    amountTaken = mainPickupObject->amount;
    return canPickCurrentObject;
}

void meleeShieldPickup::confirmTakePickup()
{
    if (!finderIsPlayer || !storePickedShieldsOnInventory || !mainPickupObject) return;
    showTakenMessage(shieldName + " Picked");
    mainPickupObject->playPickupSound();
    mainPickupObject->removePickupFromLevel();
}

}
