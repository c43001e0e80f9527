/*
 * Uses a health item through the shared refill routine, which gets one function for the amount to
 * take and one that heals. The options ask it to skip healing when nothing is taken and to close
 * the menu after use.
 */
#include "inventory/items/behaviours/healthOnInventory.h"

#include "damage/applying/applyDamage.h"
#include "inventory/items/behaviours/refillOnInventory.h"

namespace Torvane {

void healthOnInventory::activateUseObjectActionOnInventory(Ref<SceneObject> currentPlayer, int amountToUse)
{
    refillOnInventory::use(
        *this, currentPlayer, amountToUse,
        {.amountToTake = [](Ref<SceneObject> character,
                            float requested) { return applyDamage::getHealthAmountToPick(character, requested); },
         .apply = [](Ref<SceneObject> character, float amount) { applyDamage::setHeal(amount, character); },
         .applyOnlyWhenTaken = true,
         .externalElementsOnlyWhenApplied = true,
         .closeMenuAfterUse = true,
         .showDebugPrint = showDebugPrint});
}

}
