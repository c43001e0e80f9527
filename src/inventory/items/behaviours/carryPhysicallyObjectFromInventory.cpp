#include "inventory/items/behaviours/carryPhysicallyObjectFromInventory.h"

namespace Torvane {

void carryPhysicallyObjectFromInventory::carryPhysicalObjectFromInventory(Ref<SceneObject> currentPlayer) {}

}
