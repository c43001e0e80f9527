/*
 * Accepts every change of equipped state and sends the item's remote events along with it when
 * `checkEventsOnChangeEquipState` is set.
 */
#include "inventory/items/behaviours/meleeWeaponOnInventory.h"

namespace Torvane {

bool meleeWeaponOnInventory::setObjectEquippedStateOnInventory(Ref<SceneObject> currentPlayer, bool state)
{
    if (checkEventsOnChangeEquipState) {
        checkRemoteEvents(currentPlayer);
        checkRemoteEventsOnSetObjectEquipState(currentPlayer, state);
    }
    return true;
}

}
