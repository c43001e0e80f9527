/*
 * Shows a message to the character that entered the trigger and toggles between reading and not
 * reading on each accepted activateDevice call. onTriggerEnter collects the reader's parts,
 * activateDevice uses them to freeze the reader and show the text, and onUpdate calls
 * activateDevice again when the time is up.
 */
#include "devices/interaction/interactionObjectMessage.h"

#include "character/controller/playerController.h"
#include "character/playerComponentsManager.h"
#include "devices/interaction/moveCameraToDevice.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "ui/menus/menuPause.h"

namespace Torvane {

void interactionObjectMessage::activateDevice()
{
    if (messageRemoved) return;
    if (usingDevice && !pressSecondTimeToStopReading && showMessageTime == 0) return;
    usingDevice = !usingDevice;

    if (pausePlayerWhileReading && currentPlayerControllerManager) {
        currentPlayerControllerManager->setUsingDeviceState(usingDevice);
        currentPlayerControllerManager->changeScriptState(!usingDevice);
        if (currentPauseManager) currentPauseManager->usingDeviceState(usingDevice);
    }

    // The lookup on this object is tried once; the flag keeps an object without a mover from
    // searching again on later uses.
    if (!cameraMovementLocated) {
        cameraMovementLocated = true;
        if (!cameraMovementManager) cameraMovementManager = getComponent<moveCameraToDevice>();
    }
    if (moveCameraToPosition && cameraMovementManager) cameraMovementManager->moveCamera(usingDevice);

    if (usingDevice) {
        if (currentUsingDevicesSystem) currentUsingDevicesSystem->checkShowObjectMessage(message, showMessageTime);
        // The timer counts from here: with a showMessageTime of 3, a use at second 10 ends in the
        // first frame after second 13.
        lastTimeUsed = Time::now();
    } else if (showMessageTime == 0 && currentUsingDevicesSystem) {
        currentUsingDevicesSystem->stopShowObjectMessage();
    }

    // interactionUsed is set at the end of a use, so the first use fires both its start and its
    // end event before later ones are silenced.
    if (callEventOnInteraction && (callEventOnEveryInteraction || !interactionUsed)) {
        if (usingDevice) {
            eventOnInteraction();
        } else {
            eventOnEndInteraction();
            interactionUsed = true;
        }
    }
}

void interactionObjectMessage::onUpdate()
{
    if (!usingDevice || (pausePlayerWhileReading && pressSecondTimeToStopReading)) return;
    // A time of 0 ends it in the next frame, unless the use that would end it is ignored (no second press).
    if (Time::now() > lastTimeUsed + showMessageTime) activateDevice();
}

void interactionObjectMessage::onTriggerEnter(Ref<Collider> other)
{
    // Entries are ignored during a use, so the character that was frozen is also the one released.
    if (usingDevice) return;
    const auto player = other->object();
    if (!tagToDetect.contains(player->tag())) return;

    currentPlayer = player;
    if (const auto components = player->getComponent<playerComponentsManager>()) {
        currentPlayerControllerManager = components->getPlayerController();
        currentUsingDevicesSystem = components->getUsingDevicesSystem();
        currentPauseManager = components->getPauseManager();
    }
    if (!cameraMovementManager) cameraMovementManager = getComponent<moveCameraToDevice>();
    if (cameraMovementManager) cameraMovementManager->setCurrentPlayer(player);
}

void interactionObjectMessage::onTriggerExit(Ref<Collider> other)
{
    const auto player = other->object();
    // The reader's other parts are kept, because a use still running needs them to end on its
    // timer.
    if (tagToDetect.contains(player->tag()) && player == currentPlayer) currentPlayer = nullptr;
}

void interactionObjectMessage::removeMessage()
{
    messageRemoved = true;
    if (currentUsingDevicesSystem) currentUsingDevicesSystem->removeDeviceFromListExternalCall(object());
    if (!mainCollider) mainCollider = getComponent<Collider>();
    if (mainCollider) mainCollider->setEnabled(false);
}

}
