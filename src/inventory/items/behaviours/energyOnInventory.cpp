#include "inventory/items/behaviours/energyOnInventory.h"

namespace Torvane {

void energyOnInventory::activateUseObjectActionOnInventory(Ref<SceneObject> currentPlayer, int amountToUse) {}

}
