/*
 * Fuels the player's jetpack directly or stores the fuel, as `storePickupOnInventory` says; both
 * ways end in the shared `limitedPickup::finish`.
 */
#include "inventory/pickups/kinds/jetpackFuelPickup.h"

#include "character/playerComponentsManager.h"
#include "inventory/pickups/kinds/limitedPickup.h"
#include "inventory/pickups/pickUpObject.h"
#include "movement/modes/jetpackSystem.h"

namespace Torvane {

bool jetpackFuelPickup::checkIfCanBePicked()
{
    if (storePickupOnInventory) return storeInInventory();
    if (!finderIsPlayer || !mainPickupObject) return false;

    // The jetpack caps what it takes, so the whole amount goes.
    canPickCurrentObject = true;
    amountTaken = mainPickupObject->amount;
    // Taking all 25 of 25 leaves 0, so no rest remains for the removal rule to keep.
    mainPickupObject->amount -= amountTaken;
    return true;
}

void jetpackFuelPickup::confirmTakePickup()
{
    // A player without a jetpack gains no fuel, yet the pickup still finishes as taken.
    if (!storePickupOnInventory && finderIsPlayer && player)
        if (const auto registry = player->getComponent<playerComponentsManager>())
            if (const auto jetpack = registry->getJetpackSystem())
                jetpack->getJetpackFuel(static_cast<float>(amountTaken));
    limitedPickup::finish(*this, "Jetpack Fuel x " + std::to_string(amountTaken) + storedSuffix());
}

}
