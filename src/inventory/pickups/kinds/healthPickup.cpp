/*
 * Feeds health into the shared `limitedPickup` steps: the check measures what the finder can take,
 * and the confirmation gives exactly that.
 */
#include "inventory/pickups/kinds/healthPickup.h"

#include "damage/applying/applyDamage.h"
#include "inventory/pickups/kinds/limitedPickup.h"
#include "inventory/pickups/pickUpObject.h"

namespace Torvane {

bool healthPickup::checkIfCanBePicked()
{
    // `true` makes vehicles valid targets too.
    return limitedPickup::check(*this, true, [](Ref<SceneObject> target, float amount) {
        return applyDamage::getHealthAmountToPick(target, amount);
    });
}

void healthPickup::confirmTakePickup()
{
    limitedPickup::give(*this, [](float amount, Ref<SceneObject> target) { applyDamage::setHeal(amount, target); });
    // The callback runs between the sound and the removal rule.
    limitedPickup::finish(*this, "Health x " + std::to_string(amountTaken) + storedSuffix(),
                          [this] { checkIfUseInventoryObjectWhenPicked(); });
}

}
