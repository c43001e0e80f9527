#include "inventory/pickups/chestSystem.h"

namespace Torvane {

void chestSystem::activateDevice() {}

void chestSystem::openOrCloseChest() {}

void chestSystem::setLockedState(bool state) {}

void chestSystem::disableChestInteraction() {}

void chestSystem::createObjects() {}

void chestSystem::getManagerPickUpList() {}

void chestSystem::onStart() {}

void chestSystem::onTriggerEnter(Ref<Collider> other) {}

void chestSystem::onTriggerExit(Ref<Collider> other) {}

void chestSystem::addPickupToChest(Ref<SceneObject> pickup) {}

void chestSystem::placeObjectsInGrid() {}

Routine chestSystem::waitChestIsEmpty()
{
    co_return;
}

Routine chestSystem::closeAndRefillChest()
{
    co_return;
}

}
