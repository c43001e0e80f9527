/*
 * Gives oxygen by amount or, with `refillOxygen`, fills the player up. It shares the check and the
 * finish with `limitedPickup`, but hands out the oxygen itself.
 */
#include "inventory/pickups/kinds/oxygenPickup.h"

#include "damage/applying/applyDamage.h"
#include "inventory/pickups/kinds/limitedPickup.h"
#include "inventory/pickups/pickUpObject.h"

namespace Torvane {

bool oxygenPickup::checkIfCanBePicked()
{
    return limitedPickup::check(*this, false, [this](Ref<SceneObject> target, float amount) {
        // Refilling counts the whole amount as taken, so even a full finder passes, while an
        // amount of 0 is refused.
        return refillOxygen ? amount : applyDamage::getOxygenAmountToPick(target, amount);
    });
}

void oxygenPickup::confirmTakePickup()
{
    if (!storePickupOnInventory) {
        if (finderIsPlayer && player) {
            if (refillOxygen)
                applyDamage::refillFullOxygen(player);
            else
                applyDamage::setOxygen(static_cast<float>(amountTaken), player);
        }
        if (finderIsCharacter && npc) applyDamage::setOxygen(static_cast<float>(amountTaken), npc);
    }

    std::string text = "Oxygen x " + std::to_string(amountTaken);
    // Storing comes first, since nothing is refilled at that point.
    if (storePickupOnInventory)
        text += " Stored";
    else if (refillOxygen)
        text = "Oxygen Refilled";
    limitedPickup::finish(*this, text);
}

}
