#include "inventory/items/behaviours/ammoOnInventory.h"

namespace Torvane {

void ammoOnInventory::activateCombineObjectActionOnInventory(Ref<SceneObject> currentPlayer,
                                                             Shared<inventoryInfo> inventoryInfoToUse)
{}

}
