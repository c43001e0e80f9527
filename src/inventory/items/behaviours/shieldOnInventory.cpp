#include "inventory/items/behaviours/shieldOnInventory.h"

namespace Torvane {

void shieldOnInventory::activateUseObjectActionOnInventory(Ref<SceneObject> currentPlayer, int amountToUse) {}

}
