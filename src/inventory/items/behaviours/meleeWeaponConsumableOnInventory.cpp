#include "inventory/items/behaviours/meleeWeaponConsumableOnInventory.h"

namespace Torvane {

void meleeWeaponConsumableOnInventory::activateUseObjectActionOnInventory(Ref<SceneObject> currentPlayer,
                                                                          int amountToUse)
{}

}
