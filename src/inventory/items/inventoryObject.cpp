#include "inventory/items/inventoryObject.h"
namespace Torvane {
void inventoryObject::useObjectOnNewBehavior(Ref<SceneObject> currentPlayer, int amountToUse) {}
void inventoryObject::combineObjectsOnNewBehavior(Ref<SceneObject> currentPlayer,
                                                  Shared<inventoryInfo> inventoryInfoToUse)
{}
void inventoryObject::carryPhysicalObjectFromInventory(Ref<SceneObject> currentPlayer) {}
void inventoryObject::eventOnPickObjectNewBehaviour(Ref<SceneObject> currentPlayer) {}
void inventoryObject::eventOnDropObjectNewBehaviour(Ref<SceneObject> currentPlayer) {}
bool inventoryObject::setObjectEquippedStateOnInventoryOnNewBehavior(Ref<SceneObject> currentPlayer, bool state)
{
    return {};
}
void inventoryObject::onStart() {}
}
