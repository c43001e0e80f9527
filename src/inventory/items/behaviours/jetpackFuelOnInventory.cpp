#include "inventory/items/behaviours/jetpackFuelOnInventory.h"

namespace Torvane {

void jetpackFuelOnInventory::activateUseObjectActionOnInventory(Ref<SceneObject> currentPlayer, int amountToUse) {}

}
