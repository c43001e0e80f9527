/*
 * Passes inventory actions on an object, such as use, combine, carry, pick and drop, to the
 * behaviour attached to it, and sets up the record's audio at start. The behaviour decides what an
 * action does; this component only checks that there is one, so an object without special
 * behaviour needs none.
 */
#include "inventory/items/inventoryObject.h"

#include "inventory/items/behaviours/objectOnInventory.h"

namespace Torvane {

void inventoryObject::onStart()
{
    if (inventoryObjectInfo) inventoryObjectInfo->InitializeAudioElements();
}

void inventoryObject::useObjectOnNewBehavior(Ref<SceneObject> currentPlayer, int amountToUse)
{
    if (mainObjectOnInventory) mainObjectOnInventory->activateUseObjectActionOnInventory(currentPlayer, amountToUse);
}

void inventoryObject::combineObjectsOnNewBehavior(Ref<SceneObject> currentPlayer,
                                                  Shared<inventoryInfo> inventoryInfoToUse)
{
    if (mainObjectOnInventory)
        mainObjectOnInventory->activateCombineObjectActionOnInventory(currentPlayer, inventoryInfoToUse);
}

void inventoryObject::carryPhysicalObjectFromInventory(Ref<SceneObject> currentPlayer)
{
    if (mainObjectOnInventory) mainObjectOnInventory->carryPhysicalObjectFromInventory(currentPlayer);
}

void inventoryObject::eventOnPickObjectNewBehaviour(Ref<SceneObject> currentPlayer)
{
    if (mainObjectOnInventory) mainObjectOnInventory->eventOnPickObject(currentPlayer);
}

void inventoryObject::eventOnDropObjectNewBehaviour(Ref<SceneObject> currentPlayer)
{
    if (mainObjectOnInventory) mainObjectOnInventory->eventOnDropObject(currentPlayer);
}

// False means either that there is no behaviour or that the behaviour itself returned false, so
// the caller can't tell the two apart.
bool inventoryObject::setObjectEquippedStateOnInventoryOnNewBehavior(Ref<SceneObject> currentPlayer, bool state)
{
    return mainObjectOnInventory && mainObjectOnInventory->setObjectEquippedStateOnInventory(currentPlayer, state);
}

}
