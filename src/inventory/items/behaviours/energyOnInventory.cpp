/*
 * Hands the use of an energy item to the shared refill routine, with one function that tells how
 * much energy to take and one that gives it to the character.
 */
#include "inventory/items/behaviours/energyOnInventory.h"

#include "damage/applying/applyDamage.h"
#include "inventory/items/behaviours/refillOnInventory.h"

namespace Torvane {

void energyOnInventory::activateUseObjectActionOnInventory(Ref<SceneObject> currentPlayer, int amountToUse)
{
    refillOnInventory::use(
        *this, currentPlayer, amountToUse,
        {.amountToTake = [](Ref<SceneObject> character,
                            float requested) { return applyDamage::getEnergyAmountToPick(character, requested); },
         .apply = [](Ref<SceneObject> character, float amount) { applyDamage::setEnergy(amount, character); }});
}

}
