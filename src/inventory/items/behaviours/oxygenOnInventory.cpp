#include "inventory/items/behaviours/oxygenOnInventory.h"

namespace Torvane {

void oxygenOnInventory::activateUseObjectActionOnInventory(Ref<SceneObject> currentPlayer, int amountToUse) {}

}
