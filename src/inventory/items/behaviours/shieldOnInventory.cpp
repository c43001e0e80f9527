/*
 * Refills the shield by handing a query and a setter to the shared refill routine. External
 * elements run for a positive request, even if no shield points were taken.
 */
#include "inventory/items/behaviours/shieldOnInventory.h"

#include "damage/applying/applyDamage.h"
#include "inventory/items/behaviours/refillOnInventory.h"

namespace Torvane {

void shieldOnInventory::activateUseObjectActionOnInventory(Ref<SceneObject> currentPlayer, int amountToUse)
{
    refillOnInventory::use(
        *this, currentPlayer, amountToUse,
        {.amountToTake = [](Ref<SceneObject> character,
                            float requested) { return applyDamage::getShieldAmountToPick(character, requested); },
         .apply = [](Ref<SceneObject> character, float amount) { applyDamage::setShield(amount, character); }});
}

}
