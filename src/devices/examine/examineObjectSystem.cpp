/*
 * Lets a player examine an object: turn it, press places on it, read a message about it and zoom
 * or reset its view. Starting a use collects the player's components from the electronic device,
 * and the other methods work through these cached references, skipping a step when one is missing.
 * The turning and the input handlers are gated by the flag that tells whether the object is in
 * use. Ending a use from here goes through the player's device system instead of changing that
 * flag directly.
 */
#include "devices/examine/examineObjectSystem.h"

#include "camera/rig/playerCamera.h"
#include "character/playerComponentsManager.h"
#include "core/audio/AudioPlayer.h"
#include "devices/examine/examineObjectSystemPlayerManagement.h"
#include "devices/interaction/electronicDevice.h"
#include "devices/interaction/moveDeviceToCamera.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "input/player/playerInputManager.h"
#include "input/touch/touchJoystick.h"

namespace Torvane {

void examineObjectSystem::onStart()
{
    // References set beforehand are kept; the object's own components only fill the gaps.
    if (!objectTransform) objectTransform = transform();
    if (!moveDeviceToCameraManager) moveDeviceToCameraManager = getComponent<moveDeviceToCamera>();
    if (!electronicDeviceManager) electronicDeviceManager = getComponent<electronicDevice>();
    if (!mainCollider) mainCollider = getComponent<Collider>();
    if (!mainAudioSource) mainAudioSource = getComponent<AudioSource>();
    for (const Shared<examinePlaceInfo>& place : examinePlaceList)
        if (place->useSoundOnPress) place->soundOnPressAudioElement.adopt(place->soundOnPress, mainAudioSource);
    touchPlatform = touchJoystick::checkTouchPlatform();
}

// ---- Use ----

void examineObjectSystem::examineDevice()
{
    usingDevice = !usingDevice;
    if (usingDevice)
        getCurrentPlayerParts();
    else
        showExamineMessage(false);

    // Comes after the player's parts are fetched, because `playerInput` is empty before the first
    // use. On ending, the reference from the start of the use closes the same screen.
    if (activateActionScreen && playerInput) playerInput->enableOrDisableActionScreen(actionScreenName, usingDevice);
    if (examineObjectSystemPlayerManager) examineObjectSystemPlayerManager->setExaminingObjectState(usingDevice);
    if (!usingDevice) rotationPaused = false;
}

// Sets the state outright instead of toggling it. It fetches no player parts and leaves the
// message and action screen alone, so it reaches the player found by an earlier `examineDevice`.
void examineObjectSystem::setExamineDeviceState(bool state)
{
    usingDevice = state;
    if (!state) touching = false;
    if (examineObjectSystemPlayerManager) examineObjectSystemPlayerManager->setExaminingObjectState(state);
    // A pause of the rotation lasts no longer than the use it was made in.
    if (!state) rotationPaused = false;
}

void examineObjectSystem::getCurrentPlayerParts()
{
    if (!electronicDeviceManager) return;
    currentPlayer = electronicDeviceManager->getCurrentPlayer();
    if (!currentPlayer) return;
    mainPlayerComponentsManager = currentPlayer->getComponent<playerComponentsManager>();
    if (!mainPlayerComponentsManager) return;
    usingDevicesManager = mainPlayerComponentsManager->getUsingDevicesSystem();
    playerInput = mainPlayerComponentsManager->getPlayerInputManager();
    examineObjectSystemPlayerManager = mainPlayerComponentsManager->getExamineObjectSystemPlayerManagement();
    if (examineObjectSystemPlayerManager) examineObjectSystemPlayerManager->setcurrentExanimeObject(this);
    if (usingDevicesManager) deviceCamera = usingDevicesManager->getExaminateDevicesCamera();
    // A character without a camera of its own for examined objects holds them before its main one.
    if (!deviceCamera)
        if (const auto rig = mainPlayerComponentsManager->getPlayerCamera()) deviceCamera = rig->getMainCamera();
    // Set on each use, as the camera belongs to the player and may differ from one use to the
    // next.
    if (objectUsesCanvas && mainCanvas && deviceCamera) mainCanvas->setWorldCamera(deviceCamera);
}

// ---- Turning ----

void examineObjectSystem::onUpdate()
{
    if (!usingDevice || !objectCanBeRotated || !rotationEnabled || rotationPaused) return;

    const int fingers = touchJoystick::fingerCount();
    for (int i = 0; i < fingers; i++) {
        currentTouch = touchJoystick::finger(i);
        if (currentTouch.phase == TouchPhase::Began) {
            // The flag outlives the frame: a drag turns the object only if its start was accepted
            // here, wherever the finger moves afterwards.
            touching = true;
            // A touch that starts on the trigger over the canvas is meant for the canvas, so it
            // must not turn the object. The ray reaches 20 units and has to hit that very object.
            if (objectUsesCanvas && useTriggerOnTopOfCanvas && deviceCamera && triggerOnTopOfCanvas) {
                RaycastHit hit;
                if (Physics::raycast(deviceCamera->screenPointToRay(currentTouch.position), hit, 20) &&
                    hit.collider->object() == triggerOnTopOfCanvas)
                    touching = false;
            }
        }
        if (currentTouch.phase == TouchPhase::Ended || currentTouch.phase == TouchPhase::Canceled) {
            touching = false;
        } else if (touching &&
                   (currentTouch.phase == TouchPhase::Moved || currentTouch.phase == TouchPhase::Stationary)) {
            turnObject();
        }
    }
    // A gamepad has no touch to begin or end, so it turns the object every frame; a stick at rest
    // gives a zero axis and no turn.
    if (playerInput && playerInput->isUsingGamepad()) turnObject();
}

// Turns about the camera's up and right axes in world space, so the same movement looks the same
// on screen whatever way the object already faces.
void examineObjectSystem::turnObject()
{
    if (!objectTransform || !deviceCamera || !playerInput) return;
    const Vec2 look = playerInput->getPlayerMouseAxis();
    const Ref<Transform> view = deviceCamera->transform();
    // About 0.1745: with a `rotationSpeed` of 10 and a look of 2 across, the horizontal turn
    // passed on is about -3.49.
    constexpr float factor = 10 * Math::pi / 180;
    if (horizontalRotationEnabled)
        objectTransform->rotate(view->up(), -(rotationSpeed * look.x * factor), Space::world);
    if (verticalRotationEnabled) objectTransform->rotate(view->right(), rotationSpeed * look.y * factor, Space::world);
}

// ---- Places on the object ----

void examineObjectSystem::checkExaminePlaceInfo(Ref<Transform> examinePlaceToCheck)
{
    // The first enabled place with this transform handles the press. Places may share a transform:
    // once the first is disabled, the next press reaches the one after it.
    for (int i = 0; i < examinePlaceList.size(); i++) {
        const Shared<examinePlaceInfo>& place = examinePlaceList[i];
        if (place->elementPlaceDisabled || place->examinePlaceTransform != examinePlaceToCheck) continue;

        if (pressPlacesInOrder) {
            // The order is that of the list. After place 0 the index is 1, so pressing place 2
            // sets it back to 0 and the sequence has to start again; the wrong press has no other
            // effect than the message.
            if (i != currentPlacePressedIndex) {
                currentPlacePressedIndex = 0;
                if (useIncorrectPlacePressedMessage && usingDevicesManager)
                    usingDevicesManager->checkShowObjectMessage(incorrectPlacePressedMessage,
                                                                incorrectPlacePressedMessageDuration);
                return;
            }
            currentPlacePressedIndex++;
        }
        if (place->showMessageOnPress && usingDevicesManager)
            usingDevicesManager->checkShowObjectMessage(place->messageOnPress, place->messageDuration);
        // The cached player references are not cleared when the use ends, so the steps below can
        // still act on that player.
        if (place->stopUseObjectOnPress) stopExamineDevice();
        // The same steps as `disableAndRemoveExamineDevice`, except that leaving the player's
        // device list is a separate choice here.
        if (place->disableObjectInteractionOnPress) {
            if (moveDeviceToCameraManager) moveDeviceToCameraManager->setIgnoreDeviceTriggerEnabledState(true);
            if (mainCollider) mainCollider->setEnabled(false);
            if (place->removeObjectFromDevicesList && usingDevicesManager)
                usingDevicesManager->removeDeviceFromListExternalCall(object());
        }
        if (place->useEventOnPress) {
            // Sent first, so that listeners which need the player have it before the plain event
            // runs.
            if (place->sendPlayerOnEvent) place->eventToSendPlayer(currentPlayer);
            place->eventOnPress();
        }
        // Resuming comes before pausing, so a place with both settings leaves the button paused.
        if (place->resumePlayerInteractionButtonOnPress) pauseOrResumePlayerInteractionButton(false);
        if (place->pausePlayerInteractionButtonOnPress) pauseOrResumePlayerInteractionButton(true);
        if (place->disableElementPlaceAfterPress) place->elementPlaceDisabled = true;
        if (place->useSoundOnPress && place->soundOnPressAudioElement.clip)
            AudioPlayer::PlayOneShot(place->soundOnPressAudioElement, object(), 1);
        return;
    }
}

// Takes a place out of use, so that `checkExaminePlaceInfo` passes over it. Only the first entry
// with this transform is affected.
void examineObjectSystem::setExaminePlaceEnabledState(Ref<Transform> examinePlaceToCheck)
{
    for (const Shared<examinePlaceInfo>& place : examinePlaceList)
        if (place->examinePlaceTransform == examinePlaceToCheck) {
            place->elementPlaceDisabled = true;
            return;
        }
}

// ---- Messages, ending and the use input ----

void examineObjectSystem::showExamineMessage(bool state)
{
    // Kept even when there is no manager to show anything, because `inputCheckIfMessage` decides
    // its next step from it.
    showingMessage = state;
    if (!usingDevicesManager) return;
    if (state)
        usingDevicesManager->checkShowObjectMessage(examineMessage, 0);
    else
        usingDevicesManager->stopShowObjectMessage();
}

// Asks the player's device system to use the device again and leaves `usingDevice` alone.
// `examineDevice` is a toggle, so changing the flag here as well could turn an ending into a new
// start.
void examineObjectSystem::stopExamineDevice()
{
    if (usingDevicesManager) usingDevicesManager->useDevice();
}

// Stops further interaction but does not end a use in progress. Leaving the device list needs a
// player from an earlier use; the collider and trigger steps do not.
void examineObjectSystem::disableAndRemoveExamineDevice()
{
    if (moveDeviceToCameraManager) moveDeviceToCameraManager->setIgnoreDeviceTriggerEnabledState(true);
    if (mainCollider) mainCollider->setEnabled(false);
    if (usingDevicesManager) usingDevicesManager->removeDeviceFromListExternalCall(object());
}

void examineObjectSystem::cancelExamine()
{
    if (secundaryCancelExamineFunction.hasListeners()) secundaryCancelExamineFunction();
}

// True means paused, so the manager receives the opposite value.
void examineObjectSystem::pauseOrResumePlayerInteractionButton(bool state)
{
    if (usingDevicesManager) usingDevicesManager->setUseDeviceButtonEnabledState(!state);
}

// One gate for zooming and both resets: pausing the rotation also blocks the zoom, and an object
// that cannot be zoomed cannot be reset by input either.
bool examineObjectSystem::canTurnOrZoom() const
{
    return usingDevice && objectCanBeRotated && rotationEnabled && !rotationPaused && zoomCanBeUsed;
}

void examineObjectSystem::inputSetZoomValue(bool state)
{
    if (canTurnOrZoom() && moveDeviceToCameraManager) moveDeviceToCameraManager->changeDeviceZoom(state);
}

void examineObjectSystem::inputResetRotation()
{
    if (canTurnOrZoom() && moveDeviceToCameraManager) moveDeviceToCameraManager->resetRotation();
}

void examineObjectSystem::inputResetRotationAndPosition()
{
    if (canTurnOrZoom() && moveDeviceToCameraManager) moveDeviceToCameraManager->resetRotationAndPosition();
}

void examineObjectSystem::inputCancelExamine()
{
    if (usingDevice && useSecundaryCancelExamineFunction) cancelExamine();
}

// Each press flips the message. `examineDevice` hides it when the use ends, so the next use starts
// with the flag at false.
void examineObjectSystem::inputCheckIfMessage()
{
    if (usingDevice && useExamineMessage) showExamineMessage(!showingMessage);
}

}
