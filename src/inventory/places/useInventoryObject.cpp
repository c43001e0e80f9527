#include "inventory/places/useInventoryObject.h"
namespace Torvane {
bool useInventoryObject::inventoryObjectNeededListContainsObject(Ref<SceneObject> objectToCheck,
                                                                 std::string_view objectName)
{
    return {};
}
int useInventoryObject::getInventoryObjectNeededAmount(Ref<SceneObject> objectToCheck, std::string_view objectName)
{
    return {};
}
void useInventoryObject::useObject(int amountUsed, std::string inventoryObjectName, Ref<SceneObject> objectToCheck) {}
bool useInventoryObject::setToNullCurrentInventoryObject() const
{
    return {};
}
void useInventoryObject::updateUseInventoryObjectState() {}
void useInventoryObject::selectObjectOnInventory() {}
void useInventoryObject::activateDevice() {}
void useInventoryObject::setCharacterDirectly(Ref<SceneObject> character) {}
void useInventoryObject::enableOrDisableTrigger(bool state) {}
void useInventoryObject::solveThisInventoryObject() {}
void useInventoryObject::solveThisInventoryObjectFromLoadingGame() {}
void useInventoryObject::removeCurrentPlayer() {}
void useInventoryObject::openOrClosePlayerInventoryMenu() {}
void useInventoryObject::disableInventoryMenu() {}
void useInventoryObject::removePlayerInventoryInfo() {}
void useInventoryObject::addInventoryObjectNeededInfo() {}
void useInventoryObject::addSubInventoryObjectNeededList(int entryIndex) {}
void useInventoryObject::onStart() {}
void useInventoryObject::onTriggerEnter(Ref<Collider> other) {}
void useInventoryObject::onTriggerExit(Ref<Collider> other) {}
void useInventoryObject::checkTriggerEnter(Ref<Collider> other) {}
void useInventoryObject::setCurrentPlayer(Ref<SceneObject> player) {}
void useInventoryObject::findCurrentObjectToUse() {}
void useInventoryObject::handOverAutomatically() {}
void useInventoryObject::solveObject(bool fromLoadingGame) {}
bool useInventoryObject::entryWants(const inventoryObjectNeededInfo& entry, Ref<SceneObject> mesh,
                                    std::string_view name) const
{
    return {};
}
}
