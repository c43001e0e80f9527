#include "inventory/items/behaviours/weaponOnInventory.h"

namespace Torvane {

bool weaponOnInventory::setObjectEquippedStateOnInventory(Ref<SceneObject> currentPlayer, bool state)
{
    return false;
}

void weaponOnInventory::eventOnPickObject(Ref<SceneObject> currentPlayer) {}

void weaponOnInventory::eventOnDropObject(Ref<SceneObject> currentPlayer) {}

}
