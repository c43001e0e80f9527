#include "inventory/places/getObjectFromInventorySystem.h"
namespace Torvane {
void getObjectFromInventorySystem::setCurrentPlayer(Ref<SceneObject> player) {}
void getObjectFromInventorySystem::addExtraInventoryObjectAmount(int extraAmount) {}
void getObjectFromInventorySystem::checkIfObjectFoundOnInventory() {}
void getObjectFromInventorySystem::useInventoryObject(int amountToUse) {}
bool getObjectFromInventorySystem::useInventoryObjectAndGetResult(int amountToUse)
{
    return {};
}
int getObjectFromInventorySystem::getAmountAvailable() const
{
    return {};
}
}
