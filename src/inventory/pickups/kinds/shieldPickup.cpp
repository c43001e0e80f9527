/*
 * Refills shields through `limitedPickup`, which deducts the amount during the check and hands it
 * over on confirmation.
 */
#include "inventory/pickups/kinds/shieldPickup.h"

#include "damage/applying/applyDamage.h"
#include "inventory/pickups/kinds/limitedPickup.h"
#include "inventory/pickups/pickUpObject.h"

namespace Torvane {

bool shieldPickup::checkIfCanBePicked()
{
    // `true` lets a vehicle's shield be measured, not just a player's or character's.
    return limitedPickup::check(*this, true, [](Ref<SceneObject> target, float amount) {
        return applyDamage::getShieldAmountToPick(target, amount);
    });
}

void shieldPickup::confirmTakePickup()
{
    limitedPickup::give(*this, [](float amount, Ref<SceneObject> target) { applyDamage::setShield(amount, target); });
    limitedPickup::finish(*this, "Shield x " + std::to_string(amountTaken) + storedSuffix());
}

}
