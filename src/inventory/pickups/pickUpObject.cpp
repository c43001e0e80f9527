#include "inventory/pickups/pickUpObject.h"

namespace Torvane {

void pickUpObject::getComponents() {}

void pickUpObject::checkTriggerInfo(Ref<Collider> col) {}

void pickUpObject::checkTriggerInfoByGameObject(Ref<SceneObject> objectToCheck) {}

bool pickUpObject::checkIfCanBePicked() const
{
    return false;
}

void pickUpObject::pickObjectByButton() {}

void pickUpObject::cancelPickObject() {}

void pickUpObject::confirmTakePickupByButton() {}

void pickUpObject::confirmTakePickupByTrigger() {}

void pickUpObject::pickObject() {}

bool pickUpObject::tryToPickUpObject()
{
    return false;
}

void pickUpObject::playPickupSound() {}

void pickUpObject::showRecieveInfo(std::string messageToShow) {}

void pickUpObject::checkEventOnRemainingAmount() {}

void pickUpObject::removePickupFromLevel() {}

void pickUpObject::removePickupInfo() {}

void pickUpObject::removePickupIconAndDisableObject() {}

void pickUpObject::pausePickupIconState() {}

void pickUpObject::resumePickupIconState() {}

void pickUpObject::removeDeviceFromListExternalCall(Ref<SceneObject> deviceToRemove) {}

void pickUpObject::activatePickupMovement() {}

void pickUpObject::activateObjectTrigger() {}

void pickUpObject::setPickUpAmount(int amountToSet) {}

void pickUpObject::setNewAmount(int amountToSet) {}

void pickUpObject::setAmount(int amountToSet) {}

void pickUpObject::setDurabilityInfo(bool state, float newDurabilityAmount, float newMaxDurabilityAmount) {}

float pickUpObject::getAmountPicked() const
{
    return 0;
}

void pickUpObject::setFinderType(bool isPlayer, bool isVehicle, bool isCharacter) {}

void pickUpObject::assignPickupElementsOnEditor() {}

void pickUpObject::onStart() {}

void pickUpObject::onTriggerEnter(Ref<Collider> other) {}

void pickUpObject::onTriggerExit(Ref<Collider> other) {}

void pickUpObject::onCollisionEnter(const Collision& collision) {}

void pickUpObject::onDestroy() {}

void pickUpObject::applyRecordRule() {}

void pickUpObject::setupRecordOnce() {}

void pickUpObject::dropIfHeld() {}

Routine pickUpObject::moveToFinder()
{
    co_return;
}

}
