#include "inventory/items/behaviours/meleeShieldOnInventory.h"

namespace Torvane {

void meleeShieldOnInventory::activateUseObjectActionOnInventory(Ref<SceneObject> currentPlayer, int amountToUse) {}

bool meleeShieldOnInventory::setObjectEquippedStateOnInventory(Ref<SceneObject> currentPlayer, bool state)
{
    return false;
}

}
