/*
 * Only a player can take this pickup: the check copies the object's amount into `amountTaken`, and
 * the confirmation passes that number on as experience, so the check has to run first.
 */
#include "inventory/pickups/kinds/experiencePickup.h"

#include "damage/applying/applyDamage.h"
#include "inventory/pickups/pickUpObject.h"

namespace Torvane {

bool experiencePickup::checkIfCanBePicked()
{
    if (!finderIsPlayer || !mainPickupObject) return false;
    canPickCurrentObject = true;
    // The object's own amount stays untouched, since the confirmation removes the whole pickup.
    amountTaken = mainPickupObject->amount;
    return true;
}

void experiencePickup::confirmTakePickup()
{
    if (!mainPickupObject || !player) return;
    applyDamage::setExperience(static_cast<float>(amountTaken), player, mainPickupObject->transform(),
                               useExperienceRandomRange, experienceRandomRange);
    showTakenMessage("Experience increased in " + std::to_string(amountTaken));
    mainPickupObject->playPickupSound();
    mainPickupObject->removePickupFromLevel();
}

}
