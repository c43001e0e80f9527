/*
 * Refills oxygen through the shared refill routine, supplying one query and one setter. The
 * optional settings stay at their defaults, so the setter runs even when the query returns zero.
 */
#include "inventory/items/behaviours/oxygenOnInventory.h"

#include "damage/applying/applyDamage.h"
#include "inventory/items/behaviours/refillOnInventory.h"

namespace Torvane {

void oxygenOnInventory::activateUseObjectActionOnInventory(Ref<SceneObject> currentPlayer, int amountToUse)
{
    refillOnInventory::use(
        *this, currentPlayer, amountToUse,
        {.amountToTake = [](Ref<SceneObject> character,
                            float requested) { return applyDamage::getOxygenAmountToPick(character, requested); },
         .apply = [](Ref<SceneObject> character, float amount) { applyDamage::setOxygen(amount, character); }});
}

}
