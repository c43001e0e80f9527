#include "inventory/items/behaviours/generalItemOnInventory.h"

namespace Torvane {

void generalItemOnInventory::activateUseObjectActionOnInventory(Ref<SceneObject> currentPlayer, int amountToUse) {}

bool generalItemOnInventory::setObjectEquippedStateOnInventory(Ref<SceneObject> currentPlayer, bool state)
{
    return false;
}

}
