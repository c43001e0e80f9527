#include "inventory/items/behaviours/weaponAttachmentOnInventory.h"

namespace Torvane {

void weaponAttachmentOnInventory::activateCombineObjectActionOnInventory(Ref<SceneObject> currentPlayer,
                                                                         Shared<inventoryInfo> inventoryInfoToUse)
{}

}
