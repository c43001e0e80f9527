/*
 * Refills stamina through the shared refill routine, which converts units to points and reports
 * the units used. The query takes the character first, whereas the setter takes the amount first.
 */
#include "inventory/items/behaviours/staminaOnInventory.h"

#include "damage/applying/applyDamage.h"
#include "inventory/items/behaviours/refillOnInventory.h"

namespace Torvane {

void staminaOnInventory::activateUseObjectActionOnInventory(Ref<SceneObject> currentPlayer, int amountToUse)
{
    refillOnInventory::use(
        *this, currentPlayer, amountToUse,
        {.amountToTake = [](Ref<SceneObject> character,
                            float requested) { return applyDamage::getStaminaAmountToPick(character, requested); },
         .apply = [](Ref<SceneObject> character, float amount) { applyDamage::setStamina(amount, character, false); }});
}

}
