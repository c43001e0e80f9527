/*
 * Has an experience component send its rewards to the player who takes the pickup.
 */
#include "inventory/pickups/kinds/rewardPickup.h"

#include "damage/applying/applyDamage.h"
#include "inventory/pickups/pickUpObject.h"
#include "save/experience/objectExperienceSystem.h"

namespace Torvane {

bool rewardPickup::checkIfCanBePicked()
{
    if (!finderIsPlayer || !mainPickupObject) return false;
    canPickCurrentObject = true;
    // This number only feeds the message; it does not scale the rewards.
    amountTaken = mainPickupObject->amount;
    return true;
}

void rewardPickup::confirmTakePickup()
{
    if (!mainPickupObject || !player) return;
    // With no component set, the pickup is still announced and removed.
    if (mainObjectExperienceSystem) mainObjectExperienceSystem->sendExperienceToPlayer(player);
    showTakenMessage("Rewards Obtained x " + std::to_string(amountTaken));
    mainPickupObject->playPickupSound();
    mainPickupObject->removePickupFromLevel();
}

}
