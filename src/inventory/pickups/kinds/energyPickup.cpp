/*
 * Supplies the energy-specific calls to the shared limitedPickup steps: one asks how much the
 * target can take, the other hands it over.
 */
#include "inventory/pickups/kinds/energyPickup.h"

#include "damage/applying/applyDamage.h"
#include "inventory/pickups/kinds/limitedPickup.h"
#include "inventory/pickups/pickUpObject.h"

namespace Torvane {

bool energyPickup::checkIfCanBePicked()
{
    return limitedPickup::check(*this, true, [](Ref<SceneObject> target, float amount) {
        return applyDamage::getEnergyAmountToPick(target, amount);
    });
}

void energyPickup::confirmTakePickup()
{
    // Giving comes before finishing, which also receives the message with the amount taken.
    limitedPickup::give(*this, [](float amount, Ref<SceneObject> target) { applyDamage::setEnergy(amount, target); });
    limitedPickup::finish(*this, "Energy x " + std::to_string(amountTaken) + storedSuffix());
}

}
