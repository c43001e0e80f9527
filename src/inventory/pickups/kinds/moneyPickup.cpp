/*
 * Pays the object's amount to the player, in two steps joined by `amountTaken`.
 */
#include "inventory/pickups/kinds/moneyPickup.h"

#include "damage/applying/applyDamage.h"
#include "inventory/pickups/pickUpObject.h"

namespace Torvane {

bool moneyPickup::checkIfCanBePicked()
{
    if (!finderIsPlayer || !mainPickupObject) return false;
    canPickCurrentObject = true;
    amountTaken = mainPickupObject->amount;
    return true;
}

void moneyPickup::confirmTakePickup()
{
    if (!mainPickupObject || !player) return;
    // The flag and range are passed on unread; nothing here checks the order of the bounds.
    applyDamage::setMoney(static_cast<float>(amountTaken), player, useMoneyRandomRange, moneyRandomRange);
    mainPickupObject->playPickupSound();
    mainPickupObject->removePickupFromLevel();
}

}
