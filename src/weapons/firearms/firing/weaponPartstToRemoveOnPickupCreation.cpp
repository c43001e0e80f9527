/*
 * Destroys each listed object that still exists, logging its name, and empties the list so that a
 * repeated call does nothing.
 */
#include "weapons/firearms/firing/weaponPartstToRemoveOnPickupCreation.h"

namespace Torvane {

void weaponPartstToRemoveOnPickupCreation::removeWeaponObjects()
{
    for (auto& part : objectListToRemove) {
        if (!part) continue;
        Log::info("destroy " + part->name());
        destroyNow(part);
    }
    objectListToRemove.clear();
}

}
