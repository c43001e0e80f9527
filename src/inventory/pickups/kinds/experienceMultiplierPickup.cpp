/*
 * Gives a player an experience multiplier for a limited time; the check admits players only, and
 * the confirmation applies the effect, reports it and removes the pickup.
 */
#include "inventory/pickups/kinds/experienceMultiplierPickup.h"

#include "damage/applying/applyDamage.h"
#include "inventory/pickups/pickUpObject.h"

namespace Torvane {

namespace {

/// 2 as "2" and 1.5 as "1.5".
std::string plainNumber(float value)
{
    // std::to_string would write 2 as "2.000000".
    return fmt::format("{}", value);
}

}

bool experienceMultiplierPickup::checkIfCanBePicked()
{
    if (!finderIsPlayer) return false;
    canPickCurrentObject = true;
    return true;
}

void experienceMultiplierPickup::confirmTakePickup()
{
    // Without a player nothing is applied and the pickup stays in the level.
    if (!mainPickupObject || !player) return;
    applyDamage::setExperienceMultiplier(experienceMultiplierAmount, player, experienceMultiplierDuration);
    showTakenMessage("Exp Multiplier x " + plainNumber(experienceMultiplierAmount) + " during " +
                     plainNumber(experienceMultiplierDuration) + " seconds");
    mainPickupObject->playPickupSound();
    mainPickupObject->removePickupFromLevel();
}

}
