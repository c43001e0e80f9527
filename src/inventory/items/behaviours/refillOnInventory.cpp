/*
 * Turns a number of units into a quantity, asks how much of it the character can take, applies
 * that and reports the units spent. The caller supplies the query and the setter.
 */
#include "inventory/items/behaviours/refillOnInventory.h"

#include "inventory/items/inventoryObject.h"

namespace Torvane::refillOnInventory {

void use(objectOnInventory& behaviour, Ref<SceneObject> currentPlayer, int amountToUse, const refill& settings)
{
    if (!currentPlayer) return;

    const auto record = behaviour.mainInventoryObject ? behaviour.mainInventoryObject->inventoryObjectInfo : nullptr;
    const int perUnit = record ? record->amountPerUnit : 0;
    const float requested = static_cast<float>(amountToUse) * static_cast<float>(perUnit);
    // Queried only once, because the query reserves what it returns.
    const float taken = settings.amountToTake(currentPlayer, requested);

    const bool applied = !settings.applyOnlyWhenTaken || taken > 0 || !behaviour.useOnlyAmountNeeded;
    if (applied) settings.apply(currentPlayer, taken);

    int unitsUsed = amountToUse;
    // With 25 per unit, taking 30 of 50 costs ceil(30 / 25) = 2 units, and taking 20 costs 1. The
    // zero test also guards the division.
    if (behaviour.useOnlyAmountNeeded)
        unitsUsed = perUnit == 0 || taken <= 0 ? 0 : Math::ceilToInt(taken / static_cast<float>(perUnit));

    const bool runExternal = settings.externalElementsOnlyWhenApplied ? applied : amountToUse > 0;
    if (runExternal) behaviour.checkExternalElementsOnUseInventoryObject(currentPlayer);

    behaviour.reportUse(currentPlayer, unitsUsed);
    if (settings.closeMenuAfterUse && behaviour.closeInventoryOnObjectUsed && unitsUsed > 0)
        behaviour.closeInventoryIfOpened(currentPlayer);
    if (settings.showDebugPrint) Log::info("Refilled {} and used {} units", taken, unitsUsed);
}

}
