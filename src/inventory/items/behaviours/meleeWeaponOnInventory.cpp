#include "inventory/items/behaviours/meleeWeaponOnInventory.h"

namespace Torvane {

bool meleeWeaponOnInventory::setObjectEquippedStateOnInventory(Ref<SceneObject> currentPlayer, bool state)
{
    return false;
}

}
