#pragma once
#include "inventory/items/behaviours/objectOnInventory.h"

/// What the behaviours that refill a pool share: health, energy, shield, stamina, oxygen and jetpack fuel.
namespace Torvane::refillOnInventory {

struct refill {
    /// How much of the request the character can still take; the query reserves it.
    std::function<float(Ref<SceneObject> character, float requested)> amountToTake;
    std::function<void(Ref<SceneObject> character, float amount)> apply;
    bool applyOnlyWhenTaken = false;  ///< Without `useOnlyAmountNeeded` it applies anyway.
    bool externalElementsOnlyWhenApplied = false;
    bool closeMenuAfterUse = false;  ///< Honours `closeInventoryOnObjectUsed`.
    bool showDebugPrint = false;
};

/// Refills the character and reports the units used; the menu closes when the behaviour asks for it.
void use(objectOnInventory& behaviour, Ref<SceneObject> currentPlayer, int amountToUse, const refill& settings);

}
