/*
 * Creates an object from a template at a dispensing spot, then waits for that object to leave the
 * trigger before the device can be used again. spawnObject takes one unit from a limited stock and
 * starts the opening routine; onTriggerExit answers with the closing routine, and both run under
 * one handle. The main collider goes off at opening and comes back at the end of closing, unless
 * the stock is used up.
 */
#include "grab_gravity/dispenser/objectDistributorSystem.h"

#include "devices/interaction/electronicDevice.h"
#include "devices/interaction/usingDevicesSystem.h"

namespace Torvane {

void objectDistributorSystem::onStart()
{
    if (!useSpawnLimit) {
        if (unitsText) unitsText->object()->setActive(false);
        return;
    }
    currentUnitsAmount = spawnLimit;
    if (useUnitsText && unitsText) unitsText->setText(std::to_string(currentUnitsAmount));
}

void objectDistributorSystem::spawnObject()
{
    if (!distributorEnabled) return;
    if (useSpawnLimit) {
        // An empty dispenser gives nothing more, however its events call it.
        if (currentUnitsAmount <= 0) {
            Log::warning("WARNING: {} is empty and gives nothing", path());
            return;
        }
        currentUnitsAmount--;
        if (useUnitsText && unitsText) unitsText->setText(std::to_string(currentUnitsAmount));
    }
    restart(distributorRoutine, openObjectDistributor());
}

void objectDistributorSystem::removeDeviceFromList()
{
    currentPlayer = electronicDeviceManager ? electronicDeviceManager->getCurrentPlayer() : nullptr;
    if (!currentPlayer) return;
    usingDevicesManager = currentPlayer->getComponent<usingDevicesSystem>();
    if (usingDevicesManager) usingDevicesManager->removeDeviceFromListExternalCall(object());
}

Routine objectDistributorSystem::openObjectDistributor()
{
    objectSpawned = true;
    removeDeviceFromList();
    if (mainCollider) mainCollider->setEnabled(false);
    eventOnOpenDistributor();

    if (!objectToSpawn || !positionToSpawn) {
        Log::warning("WARNING: {} needs an objectToSpawn and a positionToSpawn", path());
        co_return;
    }
    currentObjectSpawned = instantiate(objectToSpawn, positionToSpawn->position(), positionToSpawn->rotation());

    co_await Wait::seconds(0.01f);
    if (useEventOnObjectInstatiated) evenOnObjectInstantiated(currentObjectSpawned);

    while (mainAnimation && mainAnimation->isPlaying(animationName)) co_await Wait::nextFrame();
}

void objectDistributorSystem::onTriggerExit(Ref<Collider> other)
{
    // Comparing with currentObjectSpawned keeps the player and other passing objects from closing
    // the dispenser; clearing it below makes a second exit of the same object do nothing.
    if (!objectSpawned || !other || other->object() != currentObjectSpawned) return;
    objectSpawned = false;
    currentObjectSpawned = nullptr;
    restart(distributorRoutine, closeObjectDistributor());
}

Routine objectDistributorSystem::closeObjectDistributor()
{
    eventOnCloseDistributor();
    while (mainAnimation && mainAnimation->isPlaying(animationName)) co_await Wait::nextFrame();

    // With spawnLimit 2, the second spawn already brings the stock to 0, but the empty event waits
    // until that second object has left and the closing animation is over.
    if (useSpawnLimit && currentUnitsAmount == 0) {
        eventOnEmptyUnits();
        removeDeviceFromList();
        if (mainCollider) mainCollider->setEnabled(false);
        co_return;
    }
    if (mainCollider) mainCollider->setEnabled(true);
}

}
