/*
 * Grants skill points equal to the object's amount, noted by the check and spent by the
 * confirmation.
 */
#include "inventory/pickups/kinds/skillPointPickup.h"

#include "damage/applying/applyDamage.h"
#include "inventory/pickups/pickUpObject.h"

namespace Torvane {

bool skillPointPickup::checkIfCanBePicked()
{
    if (!finderIsPlayer || !mainPickupObject) return false;
    canPickCurrentObject = true;
    amountTaken = mainPickupObject->amount;
    return true;
}

void skillPointPickup::confirmTakePickup()
{
    // Without a player the points are not given and the object is not removed.
    if (!mainPickupObject || !player) return;
    applyDamage::setSkillPoints(static_cast<float>(amountTaken), player);
    showTakenMessage("Skill point x " + std::to_string(amountTaken));
    mainPickupObject->playPickupSound();
    mainPickupObject->removePickupFromLevel();
}

}
