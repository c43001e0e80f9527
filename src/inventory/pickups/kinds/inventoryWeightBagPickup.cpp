/*
 * Raises the weight the player can carry by the object's amount, which the check saves in
 * `amountTaken` for the confirmation.
 */
#include "inventory/pickups/kinds/inventoryWeightBagPickup.h"

#include "damage/applying/applyDamage.h"
#include "inventory/pickups/pickUpObject.h"

namespace Torvane {

bool inventoryWeightBagPickup::checkIfCanBePicked()
{
    if (!finderIsPlayer || !mainPickupObject) return false;
    canPickCurrentObject = true;
    amountTaken = mainPickupObject->amount;
    return true;
}

void inventoryWeightBagPickup::confirmTakePickup()
{
    // Returning here leaves the object in the level, since removal is the last step below.
    if (!mainPickupObject || !player) return;
    applyDamage::increaseInventoryBagWeight(static_cast<float>(amountTaken), player);
    showTakenMessage("Inventory Weight Bag + " + std::to_string(amountTaken));
    mainPickupObject->playPickupSound();
    mainPickupObject->removePickupFromLevel();
}

}
