/*
 * Supplies the stamina calls for the shared `limitedPickup` steps; the amount comes from the
 * check, so confirming relies on it.
 */
#include "inventory/pickups/kinds/staminaPickup.h"

#include "damage/applying/applyDamage.h"
#include "inventory/pickups/kinds/limitedPickup.h"
#include "inventory/pickups/pickUpObject.h"

namespace Torvane {

bool staminaPickup::checkIfCanBePicked()
{
    // `false` means a vehicle's stamina is not asked for.
    return limitedPickup::check(*this, false, [](Ref<SceneObject> target, float amount) {
        return applyDamage::getStaminaAmountToPick(target, amount);
    });
}

void staminaPickup::confirmTakePickup()
{
    limitedPickup::give(*this,
                        [](float amount, Ref<SceneObject> target) { applyDamage::setStamina(amount, target, false); });
    limitedPickup::finish(*this, "Stamina x " + std::to_string(amountTaken) + storedSuffix());
}

}
