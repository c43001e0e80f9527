#include "inventory/items/behaviours/staminaOnInventory.h"

namespace Torvane {

void staminaOnInventory::activateUseObjectActionOnInventory(Ref<SceneObject> currentPlayer, int amountToUse) {}

}
