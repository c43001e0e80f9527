/*
 * Turns a player's entry into the trigger and presses of the use button into one state,
 * `usingDevice`. Entering records the player and hands it to the camera and device movers;
 * `activateDevice` checks the conditions, and `setDeviceState` carries out the change and fires
 * the events. `playerFoundList` holds the players in range, and through it the device keeps their
 * device lists up to date.
 */
#include "devices/interaction/electronicDevice.h"

#include "character/playerComponentsManager.h"
#include "devices/conditions/TVNConditionInfo.h"
#include "devices/interaction/moveCameraToDevice.h"
#include "devices/interaction/moveDeviceToCamera.h"
#include "devices/interaction/usingDevicesSystem.h"

namespace Torvane {

namespace {

const Tag playerTag = "Player";

Ref<usingDevicesSystem> deviceUserOf(Ref<SceneObject> player)
{
    // The component registry is asked first; the search through the children, inactive ones
    // included, serves players without a registered device user.
    if (!player) return nullptr;
    if (const auto components = player->getComponent<playerComponentsManager>())
        if (const auto user = components->getUsingDevicesSystem()) return user;
    return player->getComponentInChildren<usingDevicesSystem>(Inactive::include);
}

}

void electronicDevice::onStart()
{
    if (!cameraMovementManager) cameraMovementManager = getComponent<moveCameraToDevice>();
    if (!deviceMovementManager) deviceMovementManager = getComponent<moveDeviceToCamera>();
}

// ---- Use ----

void electronicDevice::activateDevice()
{
    if (!deviceCanBeUsed) {
        if (activateEventIfUnableToUseDevice && unableToUseDeviceEvent.hasListeners()) unableToUseDeviceEvent();
        return;
    }

    // The start condition is asked only when idle and the stop condition only when in use; a
    // refusal changes nothing and fires no event.
    if (!usingDevice && useConditionSystemToStartDevice && mainTVNConditionInfoToStartDevice &&
        !mainTVNConditionInfoToStartDevice->checkIfConditionCompleteAndReturnResult())
        return;
    if (usingDevice && useConditionSystemToStopDevice && mainTVNConditionInfoToStopDevice &&
        !mainTVNConditionInfoToStopDevice->checkIfConditionCompleteAndReturnResult())
        return;

    if (usingDevice && !useOnlyForTrigger && !useMoveCameraToDevice && !useFreeInteraction) return;

    // With free interaction the first press starts the use, and further presses fire
    // `freeInteractionEvent` instead of ending it.
    if (useFreeInteraction && usingDevice) {
        if (useFreeInteractionEvent) freeInteractionEvent();
    } else {
        setDeviceState(useFreeInteraction ? true : !usingDevice);
    }

    if (showDebugPrint) Log::info("calling to activate device state {}", usingDevice ? "True" : "False");
}

void electronicDevice::setDeviceState(bool state)
{
    // Set before anything is called, so the movers and listeners already find the new state. The
    // removal from the device lists comes last, after the stop event.
    usingDevice = state;
    if (!useOnlyForTrigger && useMoveCameraToDevice) {
        if (cameraMovementManager) cameraMovementManager->moveCamera(usingDevice);
        if (deviceMovementManager) deviceMovementManager->moveCamera(usingDevice);
    }

    functionToUseDevice();
    if (usingDevice && useEventOnStartUsingDevice) eventOnStartUsingDevice();
    if (!usingDevice && useEventOnStopUsingDevice) eventOnStopUsingDevice();
    if (!usingDevice && disableDeviceInteractionAfterUsingOnce) removeDeviceFromList();
}

void electronicDevice::setCurrentUser(Ref<SceneObject> newPlayer)
{
    // The user can't be exchanged during a use, or the movers would release a different player
    // from the one they took.
    if (usingDevice) return;
    currentPlayer = newPlayer;
    if (cameraMovementManager) cameraMovementManager->setCurrentPlayer(currentPlayer);
    if (deviceMovementManager) deviceMovementManager->setCurrentPlayer(currentPlayer);
}

// ---- The trigger ----

void electronicDevice::setPlayerManually(Ref<SceneObject> player)
{
    if (!player) return;
    // Takes the same path as a real entry, events included, so the player needs a collider and the
    // player tag.
    if (const auto collider = player->getComponent<Collider>()) checkTriggerInfo(collider, true);
}

void electronicDevice::checkTriggerInfo(Ref<Collider> col, bool isEnter)
{
    if (!col) return;
    const auto player = col->object();
    if (player->tag() != playerTag) return;
    if (isEnter)
        enterTrigger(player);
    else
        exitTrigger(player);
}

void electronicDevice::enterTrigger(Ref<SceneObject> player)
{
    if (usingDevice) return;

    // A player may enter again while still listed, for instance through `setPlayerManually`. The
    // list then keeps one entry, and the automatic start below isn't repeated, though the enter
    // events are.
    const bool firstEntry = !playerFoundList.contains(player);
    if (firstEntry) playerFoundList.add(player);
    currentPlayer = player;

    if (useOnlyForTrigger || !useMoveCameraToDevice) {
        // The movers get the player before `setDeviceState(true)`, which may already need it.
        // Devices that move the camera skip this block and wait to be used.
        if (cameraMovementManager) cameraMovementManager->setCurrentPlayer(player);
        if (deviceMovementManager) deviceMovementManager->setCurrentPlayer(player);
        if (useOnlyForTrigger && !functionToSetPlayer.empty()) callByName(functionToSetPlayer, player);
        if (!useOnlyForTrigger) setDeviceState(true);
    }

    if (sendCurrentPlayerOnEvent) setCurrentPlayerEvent(player);
    if (activateEventOnTriggerEnter) triggerEnterEvent();
    if (sendPlayerOnTriggerEnter) eventToSendPlayerOnTriggerEnter(player);
    playerInside = true;

    if (firstEntry && activateDeviceOnTriggerEnter)
        if (const auto user = deviceUserOf(player)) user->useCurrentDevice(object());
}

void electronicDevice::exitTrigger(Ref<SceneObject> player)
{
    // An exit during a use is ignored, so the player stays listed; with free interaction the
    // current player's exit does count.
    if (usingDevice && !useFreeInteraction) return;
    if (useFreeInteraction && player != currentPlayer) return;

    playerFoundList.remove(player);
    // While others are still in range the device keeps its state, and no exit event fires.
    if (!playerFoundList.empty()) return;

    currentPlayer = nullptr;
    // A trigger-only device just drops the flag; the others go through `setDeviceState`, with its
    // stop events.
    if (useOnlyForTrigger)
        usingDevice = false;
    else if (!useMoveCameraToDevice || disableDeviceWhenStopUsing)
        setDeviceState(false);

    if (activateEventOnTriggerExit) triggerExitEvent();
    if (sendPlayerOnTriggerExit) eventToSendPlayerOnTriggerExit(player);
    playerInside = false;
    // Cleared so that the next player's first stay event doesn't wait for the interval begun by
    // the last one.
    lastTimeEventOnTriggerStay = 0;
}

void electronicDevice::onUpdate()
{
    if (!playerInside || !activateEventOnTriggerStay) return;
    // With a rate of 0.5 the event fires at most twice a second while someone is inside.
    if (Time::now() > lastTimeEventOnTriggerStay + eventOnTriggerStayRate) {
        triggerStayEvent();
        lastTimeEventOnTriggerStay = Time::now();
    }
}

// ---- The players' device lists ----

template <class Action> void electronicDevice::forEachDeviceUser(Action action)
{
    const auto players = playerFoundList;  // An action may end the use and change the list.
    for (const auto& player : players)
        if (const auto user = deviceUserOf(player)) action(*user);
}

void electronicDevice::removeDeviceFromList()
{
    forEachDeviceUser([&](usingDevicesSystem& user) { user.removeDeviceFromList(object()); });
    // With no player in range the tag is left as it is.
    if (!playerFoundList.empty()) object()->setTag("Untagged");
}

void electronicDevice::removeDeviceFromListExternalCall()
{
    forEachDeviceUser([&](usingDevicesSystem& user) { user.removeDeviceFromListExternalCall(object()); });
    if (!playerFoundList.empty()) object()->setTag("Untagged");
}

void electronicDevice::removeDeviceFromListWithoutDisablingDevice()
{
    // Unlike the two removals above, this keeps the object's tag.
    forEachDeviceUser([&](usingDevicesSystem& user) { user.removeDeviceFromList(object()); });
}

void electronicDevice::clearDeviceList()
{
    forEachDeviceUser([](usingDevicesSystem& user) { user.clearDeviceList(); });
}

void electronicDevice::addDeviceToList()
{
    forEachDeviceUser([&](usingDevicesSystem& user) { user.addDeviceToList(object()); });
}

void electronicDevice::reloadDeviceStringActionOnPlayer()
{
    forEachDeviceUser([&](usingDevicesSystem& user) { user.reloadDeviceStringActionOnPlayer(object()); });
}

// ---- Locking ----

void electronicDevice::unlockObject()
{
    // Listeners run while the device is still in the players' lists.
    if (unlockFunctionCall.hasListeners()) unlockFunctionCall();
    if (disableAndRemoveDeviceWhenUnlock) removeDeviceFromList();
}

void electronicDevice::lockObject()
{
    if (lockFunctionCall.hasListeners()) lockFunctionCall();
}

void electronicDevice::stopUsindDevice()
{
    // Goes straight to `setDeviceState`, so the stop condition isn't asked.
    if (stopUsingDeviceWhenUnlock) setDeviceState(false);
}

void electronicDevice::stopUseDeviceToPlayer()
{
    // Leaves the stop to the player's own device user; without a current player nothing happens.
    if (const auto user = deviceUserOf(currentPlayer)) user->useDevice();
}

void electronicDevice::cancelUseElectronicDevice()
{
    // Goes through `activateDevice`, so the stop condition can refuse it.
    if (usingDevice) activateDevice();
}

}
