/*
 * Raises the player's carrying strength by the object's amount, which the check stores in
 * `amountTaken` for the confirmation to apply and show.
 */
#include "inventory/pickups/kinds/grabObjectsStrengthPickup.h"

#include "damage/applying/applyDamage.h"
#include "inventory/pickups/pickUpObject.h"

namespace Torvane {

bool grabObjectsStrengthPickup::checkIfCanBePicked()
{
    if (!finderIsPlayer || !mainPickupObject) return false;
    canPickCurrentObject = true;
    amountTaken = mainPickupObject->amount;
    return true;
}

void grabObjectsStrengthPickup::confirmTakePickup()
{
    // If the player reference is null, nothing is given and the pickup stays in the level.
    if (!mainPickupObject || !player) return;
    applyDamage::increaseStrengthAmountAndUpdateStat(static_cast<float>(amountTaken), player);
    showTakenMessage("Grab Objects Strength + " + std::to_string(amountTaken));
    mainPickupObject->playPickupSound();
    mainPickupObject->removePickupFromLevel();
}

}
