#include "inventory/items/behaviours/healthOnInventory.h"

namespace Torvane {

void healthOnInventory::activateUseObjectActionOnInventory(Ref<SceneObject> currentPlayer, int amountToUse) {}

}
