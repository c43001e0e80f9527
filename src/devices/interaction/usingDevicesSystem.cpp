/*
 * Keeps a list of the devices whose triggers the character stands in, picks one of them during the
 * physics step and uses it on input. The trigger callbacks fill and empty the list through
 * checkTriggerInfo; onPhysicsStep has getclosestDevice choose objectToUse, then places the icon or
 * hides it when nothing qualifies. Input leads to useDevice, directly or after holdInteraction has
 * run its time, and that calls the device's methods by name. deviceList and deviceGameObjectList
 * share one index order, so entries leave both together. A part found by raycast, held in
 * secondaryDeviceInfo, takes precedence over objectToUse.
 */
#include "devices/interaction/usingDevicesSystem.h"

#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "devices/interaction/deviceStringAction.h"
#include "devices/interaction/multipleInteractionSystem.h"
#include "grab_gravity/grab/grabObjects.h"
#include "grab_gravity/outline/outlineObjectSystem.h"
#include "input/player/playerInputManager.h"
#include "inventory/pickups/pickUpObject.h"
#include "inventory/places/useInventoryObject.h"
#include "ui/menus/menuPause.h"
#include "vehicles/manager/vehicleHUDManager.h"

namespace Torvane {

namespace {

/// The angle between two directions, 0 when either is too short to have one, signed about `axis`.
float signedAngleBetween(Vec3 from, Vec3 to, Vec3 axis)
{
    const float lengths = Math::sqrt(from.lengthSquared() * to.lengthSquared());
    if (lengths < 1e-15f) return 0;
    const float angle = Math::acos(Math::clamp(Vec3::dot(from, to) / lengths, -1, 1)) * Math::radToDeg;
    // The cross product points along the axis for one sense of turn and against it for the other:
    // from (0, 0, 1) to (1, 0, 0) about (0, 1, 0) the result is 90, and to (-1, 0, 0) it is -90.
    return Vec3::dot(axis, Vec3::cross(from, to)) < 0 ? -angle : angle;
}

}

// ---- Start-up and the physics step ----

void usingDevicesSystem::onStart()
{
    // The camera manager's answers are read once here. A mainCamera already assigned is kept, and
    // its transform is looked up afterwards because the camera may come from the manager.
    if (playerCameraManager) {
        usingScreenSpaceCamera = playerCameraManager->isUsingScreenSpaceCamera();
        mainCanvasSizeDelta = playerCameraManager->getMainCanvasSizeDelta();
        halfMainCanvasSizeDelta = mainCanvasSizeDelta / 2;
        if (!mainCamera) mainCamera = playerCameraManager->getMainCamera();
    }
    if (mainCamera && !mainCameraTransform) mainCameraTransform = mainCamera->transform();
    if (iconButtonRectTransform) originalDeviceIconPosition = iconButtonRectTransform->position();
    touchButtonLocated = touchButton != nullptr;
}

void usingDevicesSystem::onPhysicsStep()
{
    if (usedByAI) return;

    if (!firstPhysicsStepDone) {
        firstPhysicsStepDone = true;
        if (keepInteractionTouchButtonAlwaysActive) enableOrDisableTouchButton(true);
    }

    if (playerCameraManager) {
        isFullBodyAwarenessActive = playerCameraManager->isFullBodyAwarenessActive();
        firstPersonActive = playerCameraManager->isFirstPersonActive() || isFullBodyAwarenessActive;
    }

    // A character on his way into a vehicle, walking to its door and climbing in, has used it already: no prompt
    // to get in stands over him, even where the climb takes him out of the vehicle's trigger and back. The choice
    // goes on all the same, so that the vehicle's prompt is the one he is offered once he is out again.
    const bool gettingOnVehicle = playerControllerManager && playerControllerManager->isActionToGetOnVehicleActive();
    if (deviceListContainsElements && !examiningObject && !driving) {
        // getclosestDevice works out the screen centre from these two, so they are refreshed
        // before it is called.
        screenWidth = Screen::width();
        screenHeight = Screen::height();
        const bool activeDevicesIcons = true, checkForCameraDistance = true;
        const int index = getclosestDevice(activeDevicesIcons, checkForCameraDistance);
        // The choice has already set objectToUse by now, so a device can be used by input even
        // while its icon is held back.
        if (index >= 0 && iconButtonCanBeShown && !gettingOnVehicle) {
            currentDeviceInfo = deviceList[index];
            if (searchingDevicesWithRaycast) searchDevicePartsWithRaycast();
            placeIconButton();
            return;
        }
    }
    if (iconButtonActive) setIconButtonState(false);
}

// Casts a ray along the camera's view to let one part of a device take over the prompt. The
// component lookup and the new texts happen only when the ray lands on a different object than the
// one remembered; secondaryDeviceInfo then makes useDevice act on that part.
void usingDevicesSystem::searchDevicePartsWithRaycast()
{
    if (!mainCameraTransform) return;
    RaycastHit hit;
    if (Physics::raycast(mainCameraTransform->position(), mainCameraTransform->forward(), hit, raycastDistance,
                         layer)) {
        const auto found = hit.collider->object();
        if (found != currentRaycastFoundObject) {
            currentRaycastFoundObject = found;
            secondaryDeviceStringManager = found->getComponent<deviceStringAction>();
            if (secondaryDeviceStringManager) {
                secondaryDeviceInfo = makeShared<deviceInfo>();
                secondaryDeviceInfo->deviceGameObject = found;
                secondaryDeviceInfo->deviceTransform = found->transform();
                fillDeviceInfo(*secondaryDeviceInfo, secondaryDeviceStringManager);
                setActionAndNameText(secondaryDeviceStringManager->getDeviceAction(),
                                     secondaryDeviceStringManager->getDeviceName());
                if (currentObjectNameText && secondaryDeviceStringManager->getTextFontSize() > 0)
                    currentObjectNameText->setFontSize(secondaryDeviceStringManager->getTextFontSize());
                secondaryDeviceFound = true;
            } else {
                secondaryDeviceFound = false;
                checkDeviceName();
            }
        }
    } else {
        // The part is forgotten, but whether one was found stays as it was.
        currentRaycastFoundObject = nullptr;
        secondaryDeviceStringManager = nullptr;
        secondaryDeviceInfo = {};
    }

    if (secondaryDeviceFound) {
        iconButtonCanBeShown = true;
        currentDeviceInfo = secondaryDeviceInfo;
    } else {
        if (deviceStringManager && !deviceStringManager->showIcon) currentDeviceInfo = {};
        forgetDevicePart();
    }
}

void usingDevicesSystem::forgetDevicePart()
{
    currentRaycastFoundObject = nullptr;
    secondaryDeviceStringManager = nullptr;
    secondaryDeviceInfo = {};
}

// ---- The closest device ----

bool usingDevicesSystem::choosingByScreenCentre() const
{
    return getClosestDeviceToCameraCenter && mainCamera &&
           !(playerControllerManager && playerControllerManager->isLockedCameraStateActive());
}

float usingDevicesSystem::distanceTo(const deviceInfo& info, bool byScreen)
{
    devicePosition = info.deviceTransform->position();
    if (!byScreen) return Vec3::distance(devicePosition, currentPosition);

    // Screen distance is in pixels, but the point's depth in z counts too because centerScreen has
    // 0 there: 30 pixels off centre at depth 40 gives 50.
    screenPoint = mainCamera->worldToScreenPoint(devicePosition);
    return Vec3::distance(screenPoint, centerScreen);
}

// Tests the one candidate that getclosestDevice has picked: obstacles first, then distance and
// visibility if asked for, then the angle. A test that is switched off lets the device pass.
// currentPosition must be up to date, as getclosestDevice leaves it.
bool usingDevicesSystem::passesUseTests(const deviceInfo& candidate, bool checkForCameraDistance)
{
    const Vec3 position = candidate.deviceTransform->position();
    const Vec3 characterUp = transform()->up();

    if (!ignoreCheckIfObstacleBetweenDeviceAndPlayer && candidate.checkIfObstacleBetweenDeviceAndPlayer) {
        // The ray runs from the device to a point one unit above the character's position. Meeting
        // mainCollider first means the way is free, and meeting nothing within raycastDistance
        // counts as free too.
        const Vec3 target = currentPosition + characterUp;
        RaycastHit hit;
        if (Physics::raycast(position, target - position, hit, raycastDistance, layer) && hit.collider != mainCollider)
            return false;
    }

    if (checkForCameraDistance) {
        if (useMinDistanceToUseDevices) {
            const float limit = candidate.useCustomMinDistanceToUseDevice ? candidate.customMinDistanceToUseDevice
                                                                          : minDistanceToUseDevices;
            if (Vec3::distance(position, currentPosition) > limit) return false;
        }
        const bool usingOne = playerControllerManager && playerControllerManager->isUsingDevice();
        // Visibility is not asked for while a device is in use, so turning the camera away from it
        // does not rule it out.
        if (useOnlyDeviceIfVisibleOnCamera && !usingOne && !candidate.ignoreUseOnlyDeviceIfVisibleOnCamera &&
            mainCamera) {
            const Vec3 tested = candidate.useCustomDeviceTransformPosition && candidate.customDeviceTransformPosition
                                    ? candidate.customDeviceTransformPosition->position()
                                    : position;
            if (usingScreenSpaceCamera) {
                // Viewport coordinates run from 0 to 1 and screen points are in pixels, so each
                // branch has its own bounds. A z above 0 puts the point in front of the camera;
                // without that test one behind it could pass.
                const Vec3 viewport = mainCamera->worldToViewportPoint(tested);
                targetOnScreen = viewport.z > 0 && viewport.x > 0 && viewport.x < 1 && viewport.y > 0 && viewport.y < 1;
            } else {
                const Vec3 pixels = mainCamera->worldToScreenPoint(tested);
                targetOnScreen = pixels.z > 0 && pixels.x > 0 && pixels.x < Screen::width() && pixels.y > 0 &&
                                 pixels.y < Screen::height();
            }
            if (!targetOnScreen) return false;
        }
    }

    if (candidate.useCustomMinAngleToUse) {
        // With the relative direction, 0 means the character faces the object; otherwise 0 means
        // he faces the way the device's forward points. The sign drops out in the comparison: with
        // a limit of 45, angles of -30 and 30 pass and 60 fails.
        const Vec3 reference = candidate.useRelativeDirectionBetweenPlayerAndObject
                                   ? (position - currentPosition).normalized()
                                   : candidate.deviceTransform->forward();
        currentAngleWithTarget = signedAngleBetween(reference, transform()->forward(), characterUp);
        if (Math::abs(currentAngleWithTarget) > candidate.customMinAngleToUseDevice) return false;
    }
    return true;
}

// Finds the nearest device and puts only that one through passesUseTests; if it fails, the result
// is -1 and the second nearest is not tried. Besides returning the index it updates objectToUse
// and the outline, which is why some callers ignore the result.
int usingDevicesSystem::getclosestDevice(bool activeDevicesIcons, bool checkForCameraDistance)
{
    minDistanceToTarget = Math::infinity;
    currentTargetIndex = -1;
    currentPosition = transform()->position();
    centerScreen = {screenWidth / 2, screenHeight / 2, 0};
    // The limit is one of screen distance: a locked camera chooses by world distance, without it.
    const bool byScreen = choosingByScreenCentre();
    const bool screenLimited = byScreen && useMaxDistanceToCameraCenter;
    Ref<SceneObject> candidateObject;

    for (int i = 0; i < deviceList.size(); i++) {
        const auto& info = *deviceList[i];
        if (!info.deviceGameObject || !info.deviceTransform) {
            // Dropped, and the scan starts again with the best found so far kept.
            removeEntryAt(i);
            i = -1;
            // The same device cannot win again on the new pass, because its distance is then equal
            // and not less, so its index has to be right from here on.
            currentTargetIndex = candidateObject ? deviceGameObjectList.indexOf(candidateObject) : -1;
            continue;
        }
        if (removeInactiveDevicesFromList && !info.deviceGameObject->activeInHierarchy()) {
            removeEntryAt(i);
            return -1;
        }

        currentDistanceToTarget = distanceTo(info, byScreen);
        deviceCloseEnoughToScreenCenter = true;
        if (screenLimited && currentDistanceToTarget >= maxDistanceToCameraCenter) {
            deviceCloseEnoughToScreenCenter = false;
            continue;
        }
        if (currentDistanceToTarget < minDistanceToTarget) {
            minDistanceToTarget = currentDistanceToTarget;
            currentTargetIndex = i;
            candidateObject = info.deviceGameObject;
        }
    }

    if (currentTargetIndex < 0) {
        // With no device close enough to the centre, the last one loses its outline and can no
        // longer be used through objectToUse.
        if (screenLimited && objectToUse) {
            checkIfSetOriginalShaderToPreviousDeviceFound(objectToUse);
            objectToUse = nullptr;
        }
        return -1;
    }

    const auto& candidate = *deviceList[currentTargetIndex];
    const bool usable = passesUseTests(candidate, checkForCameraDistance);
    // Called before the result of the tests is acted on, so the icons are handled even when the
    // nearest device fails.
    if (activeDevicesIcons) placeDetectedDeviceIcons();

    if (!usable) {
        if (objectToUse) checkIfSetOriginalShaderToPreviousDeviceFound(objectToUse);
        objectToUse = nullptr;
        return -1;
    }

    // This runs once per change of device. The old outline goes first because turning it off
    // clears currentDeviceToUseFound, which turning on the new one sets. The part is forgotten
    // because deviceBeingUsed would still prefer it to the new device.
    if (candidate.deviceGameObject != objectToUse) {
        if (objectToUse) checkIfSetOriginalShaderToPreviousDeviceFound(objectToUse);
        objectToUse = candidate.deviceGameObject;
        setCurrentDeviceStringManagerInfo(deviceList[currentTargetIndex]);
        forgetDevicePart();
        checkIfSetNewShaderToDeviceFound(objectToUse);
    }
    return currentTargetIndex;
}

// ---- Using ----

Ref<SceneObject> usingDevicesSystem::deviceBeingUsed() const
{
    if (secondaryDeviceInfo && secondaryDeviceInfo->deviceGameObject) return secondaryDeviceInfo->deviceGameObject;
    return objectToUse;
}

// Starts or ends the use of a device: both are the same call by name, and isUsingDevice read
// afterwards tells which it was. Before the call, a prompt that asks for a hold can put the use
// off, and an input by name needs a device that offers several interactions. Outline, icon and
// list are settled after the call, since they depend on the state it leaves.
void usingDevicesSystem::useDevice()
{
    if (playerControllerManager && !playerControllerManager->canPlayerRagdollMove()) return;
    const bool usingOne = playerControllerManager && playerControllerManager->isUsingDevice();
    // Subject to the two flags, an open player menu blocks a new use but not a device already in
    // use, which can still be left.
    if (!ignoreIfPlayerMenuActiveState && pauseManager && pauseManager->playerMenuActive &&
        ignoreIfUsingDeviceActiveState && !usingOne)
        return;

    const auto device = deviceBeingUsed();
    if (!device || !canUseDevices) return;
    // Has to follow the choice made in deviceBeingUsed, or a part would be used under the hold and
    // interaction settings of the whole device.
    const auto prompt = secondaryDeviceInfo ? secondaryDeviceStringManager : deviceStringManager;

    if (holdInteractionButtonEnabled) {
        const bool promptAsksForHold = prompt && prompt->useHoldInteractionButton;
        // The first press only starts the timer. holdInteraction calls this method again with
        // holdingInteractionButtonActive still set, so that second pass goes on to the use.
        if (!holdingInteractionButtonActive && promptAsksForHold) {
            startHoldInteraction(device);
            return;
        }
        // The target has changed to one without a hold, so the running timer is dropped and the
        // use goes ahead at once.
        if (holdingInteractionButtonActive && !promptAsksForHold) cancelHoldInteraction();
    }

    if (checkMultipleInteractionActive) {
        const auto interactions = device->getComponent<multipleInteractionSystem>();
        if (!prompt || !prompt->useMultipleInteraction || !interactions) return;
        for (const auto& info : multipleInteractionInfoList) {
            if (info->inputName != currentMultipleInteractionName) continue;
            // One common name is enough: an entry with "open" and "push" matches a prompt that
            // lists "open" and "pull". The loop goes on after a match, so further entries with the
            // same inputName can be activated as well.
            const bool shared = std::ranges::any_of(info->multipleInteractionNameList, [&](const std::string& name) {
                return prompt->multipleInteractionNameList.contains(name);
            });
            if (shared) {
                currentMultipleInteractionSystem = interactions;
                interactions->activateInteraction(info->multipleInteractionNameList, object());
            }
        }
    }

    if (const auto vehicle = device->getComponent<vehicleHUDManager>()) {
        currentVehicle = device;
        vehicle->currentPassenger = object();
    }

    if (currentDeviceIsPickup)
        if (const auto pickup = device->getComponentInParent<pickUpObject>(Inactive::include))
            pickup->setCurrentUser(object());

    device->callByName(setCurrentUserOnDeviceFunctionName, object());
    device->callByName(useDeviceFunctionName);

    // Read again because the calls above can start or end a use; usingOne holds the state from
    // before them.
    const bool nowUsing = playerControllerManager && playerControllerManager->isUsingDevice();
    if (nowUsing) {
        if (device) checkIfSetOriginalShaderToPreviousDeviceFound(device);
        usingDevicePreviously = true;
    } else {
        // The call may leave the device destroyed or off the list, so both are looked at again
        // before it is outlined.
        if (device && existInDeviceList(device))
            checkIfSetNewShaderToDeviceFound(device);
        else if (device)
            checkIfSetOriginalShaderToPreviousDeviceFound(device);
        // checkTriggerInfo ignores entries during a use, so once it is over the triggers are made
        // to report what the character stands in now.
        if (usingDevicePreviously) refreshTriggersAround();
        usingDevicePreviously = false;
    }

    if (deviceStringManager) {
        if (deviceStringManager->setUsingDeviceState) deviceStringManager->checkSetUsingDeviceState();
        if (deviceStringManager->usingDevice && deviceStringManager->hideIconOnUseDevice) iconButtonCanBeShown = false;
        if (!deviceStringManager->usingDevice && deviceStringManager->showIconOnStopUseDevice)
            iconButtonCanBeShown = true;
    }

    // A removal that was put off until the end of the use is carried out here. A new choice
    // follows at once, without placing icons and without the distance and visibility tests.
    if (!nowUsing && objectToUse && objectToUse == objectToRemoveAferStopUse) {
        removeDeviceFromList(objectToRemoveAferStopUse);
        objectToRemoveAferStopUse = nullptr;
        const bool activeDevicesIcons = false, checkForCameraDistance = false;
        getclosestDevice(activeDevicesIcons, checkForCameraDistance);
    }

    if (!device || device->getComponent<useInventoryObject>()) return;

    if (!secondaryDeviceInfo) {
        deviceStringManager = device->getComponent<deviceStringAction>();
        if (deviceStringManager) {
            if (deviceStringManager->disableIconOnPress) {
                // Treated as leaving the trigger, which takes the device off the list and destroys
                // its icon.
                if (const auto collider = device->getComponent<Collider>()) checkTriggerInfo(collider, false);
                return;
            }
            if (deviceStringManager->hideIconOnPress) iconButtonCanBeShown = false;
            if (deviceStringManager->reloadDeviceActionOnPress) checkDeviceName();
        }
    }
    setInteractionButtonName();
}

/// Switches the character's collider off and on, so that the triggers it stands in are reported again.
void usingDevicesSystem::refreshTriggersAround()
{
    if (!mainCollider) return;
    const bool wasEnabled = mainCollider->enabled();
    mainCollider->setEnabled(false);
    mainCollider->setEnabled(true);
    mainCollider->setEnabled(wasEnabled);
}

void usingDevicesSystem::useCurrentDevice(Ref<SceneObject> device)
{
    // The device need not be in the list, but a part found by raycast still takes precedence over
    // it in useDevice.
    objectToUse = device;
    useDevice();
}

void usingDevicesSystem::inputActivateDevice()
{
    const bool onPickup = currentDeviceIsPickup;
    const bool promptAsksForHold = deviceStringManager && deviceStringManager->useHoldInteractionButton;
    // A vehicle that he has been turned into lets him out only by whoever put him in it.
    const bool getOffPaused = driving && pauseVehicleGetOffInput;
    // With holdButtonToTakePickupsAround, a press on a pickup waits for the release, where its
    // length decides between this pickup and those around. A prompt that asks for a hold is the
    // exception, as its timer has to start with the press.
    if (useDeviceButtonEnabled && !getOffPaused && (!onPickup || !holdButtonToTakePickupsAround || promptAsksForHold))
        useDevice();
    // When the press has started a hold, the actions wait until holdInteraction completes it.
    if (!holdingInteractionButtonActive) fireInteractionActions();
}

void usingDevicesSystem::fireInteractionActions()
{
    if (!useInteractionActions) return;
    const bool paused = pauseManager && (pauseManager->isGamePaused() || pauseManager->playerMenuActive);
    for (const auto& action : interactionActionInfoList)
        if (!action->canBeUsedOnGamePaused || !paused) action->eventOnInteraction();
}

void usingDevicesSystem::inputActivateDeviceByName(std::string interactionName)
{
    currentMultipleInteractionName = std::move(interactionName);
    // The flag and the name are meant for this one call; left set, a later plain press would be
    // held to the named interaction.
    checkMultipleInteractionActive = true;
    inputActivateDevice();
    checkMultipleInteractionActive = false;
    currentMultipleInteractionName.clear();
}

void usingDevicesSystem::checkIfStopUseDevice()
{
    if (playerControllerManager && playerControllerManager->isUsingDevice()) useDevice();
}

// ---- Holding to use ----

void usingDevicesSystem::startHoldInteraction(Ref<SceneObject> device)
{
    holdingInteractionButtonActive = true;
    currentDeviceToUseHoldInteraction = device;
    const auto prompt = secondaryDeviceInfo ? secondaryDeviceStringManager : deviceStringManager;
    currentHoldInteractionButtonDuration = prompt ? prompt->holdInteractionButtonDuration : 0;

    if (currentIconButtonInfo) {
        currentHoldInteractionSlider = currentIconButtonInfo->holdInteractionSlider;
        showHoldInteractionTimer = currentIconButtonInfo->showHoldInteractionTimer;
        holdInteractionTimerText = currentIconButtonInfo->holdInteractionTimerText;
    }
    if (holdInteractionTimerText) holdInteractionTimerText->object()->setActive(false);
    restart(holdInteractionCoroutine, holdInteraction());
}

Routine usingDevicesSystem::holdInteraction()
{
    if (currentHoldInteractionSlider) currentHoldInteractionSlider->setFillAmount(0);
    if (holdInteractionTimerText && showHoldInteractionTimer) holdInteractionTimerText->object()->setActive(true);

    float timer = 0;
    while (true) {
        timer += Time::delta();
        // Checked before the division below, so a duration of 0 ends the loop on the first pass.
        // With a duration of 2 and the timer at 0.5, the slider stands at 0.25 and the text gets
        // the remaining 1.5.
        if (timer >= currentHoldInteractionButtonDuration) break;
        if (currentHoldInteractionSlider)
            currentHoldInteractionSlider->setFillAmount(timer / currentHoldInteractionButtonDuration);
        if (holdInteractionTimerText && showHoldInteractionTimer)
            holdInteractionTimerText->setText(toText(currentHoldInteractionButtonDuration - timer, 1));
        co_await Wait::nextFrame();
    }
    // Puts the use at least one frame after the start of the hold, even when the duration is 0.
    co_await Wait::nextFrame();

    const auto device = currentDeviceToUseHoldInteraction;
    if (device && existInDeviceList(device)) {
        objectToUse = device;
        useDevice();
        fireInteractionActions();
    }
    resetHoldDisplay();
    // Cleared after useDevice, which would take a cleared flag for a first press and start the
    // hold anew.
    holdingInteractionButtonActive = false;
}

void usingDevicesSystem::cancelHoldInteraction()
{
    stopRoutine(holdInteractionCoroutine);
    holdingInteractionButtonActive = false;
    resetHoldDisplay();
}

void usingDevicesSystem::resetHoldDisplay()
{
    if (currentHoldInteractionSlider) currentHoldInteractionSlider->setFillAmount(0);
    if (holdInteractionTimerText) holdInteractionTimerText->object()->setActive(false);
}

// ---- Pickups around ----

void usingDevicesSystem::inputHoldToPickObjectsAround()
{
    if (!useDeviceButtonEnabled || !currentDeviceIsPickup || !holdButtonToTakePickupsAround) return;
    holdingButton = true;
    lastTimePressedButton = Time::now();
}

void usingDevicesSystem::inputReleaseToPickObjectsAround()
{
    // The pickups first, while a hold-to-use still runs: a release that ends a hold neither uses the pickup nor
    // starts a new hold on it.
    if (useDeviceButtonEnabled && currentDeviceIsPickup && holdButtonToTakePickupsAround) {
        // With a holdButtonTime of 0.5, a press at 10.0 released at 10.7 takes the pickups around,
        // and one released at 10.3 uses the current pickup. Without a recorded press holdingButton
        // is false, and the release counts as short.
        if (holdingButton && Time::now() - lastTimePressedButton > holdButtonTime)
            takeObjectsAround();
        else if (!holdingInteractionButtonActive)
            useDevice();
        holdingButton = false;
    }
    if (holdInteractionButtonEnabled && holdingInteractionButtonActive) cancelHoldInteraction();
}

void usingDevicesSystem::takeObjectsAround()
{
    if (playerControllerManager && !playerControllerManager->canPlayerRagdollMove()) return;
    if (!canUseDevices) return;

    const auto devices = deviceGameObjectList;  // Taking a pickup changes the list.
    for (const auto& device : devices) {
        if (!device) continue;
        const auto pickup = device->getComponentInParent<pickUpObject>(Inactive::include);
        if (!pickup) continue;
        // A pickup that asks for a hold of its own is not swept up while a hold is running.
        if (holdingInteractionButtonActive)
            if (const auto prompt = device->getComponent<deviceStringAction>();
                prompt && prompt->useHoldInteractionButton)
                continue;
        // Examining is suppressed for this one call and the former setting put back. The pickup is
        // tested again afterwards because taking it can destroy it.
        const bool previous = pickup->ignoreExamineObjectBeforeStoreEnabled;
        pickup->ignoreExamineObjectBeforeStoreEnabled = true;
        device->callByName(useDeviceFunctionName);
        if (pickup) pickup->ignoreExamineObjectBeforeStoreEnabled = previous;
    }
    const bool activeDevicesIcons = false, checkForCameraDistance = false;
    getclosestDevice(activeDevicesIcons, checkForCameraDistance);
}

// ---- Triggers ----

bool usingDevicesSystem::isDeviceCandidate(Ref<SceneObject> object) const
{
    if (!object || !tagsForDevices.contains(object->tag())) return false;
    return !(useDeviceToIgnoreList && deviceToIgnoreList.contains(object));
}

void usingDevicesSystem::onTriggerEnter(Ref<Collider> other)
{
    checkTriggerInfo(other, true);
}

void usingDevicesSystem::onTriggerExit(Ref<Collider> other)
{
    checkTriggerInfo(other, false);
}

// The trigger callbacks and useDevice both come through here, so a device taken away on press
// leaves the list just as if the character had walked off. While driving, entries and exits are
// both ignored.
void usingDevicesSystem::checkTriggerInfo(Ref<Collider> col, bool isEnter)
{
    if (!col) return;
    if (isEnter && playerControllerManager && playerControllerManager->isUsingDevice()) return;
    const auto device = col->object();
    if (!isDeviceCandidate(device) || driving) return;

    if (isEnter) {
        // Entering twice, say through two colliders of the character, must not put the device in
        // the list twice.
        if (!canUseDevices || usedByAI || existInDeviceList(device)) return;
        // Listed before the prompt is looked at, so a device without one can still be chosen and
        // used, after a warning.
        addDeviceToList(device);
        const auto prompt = device->getComponent<deviceStringAction>();
        if (!prompt) {
            Log::warning("WARNING: Device String Action component hasn't been configured on {}", device->name());
            return;
        }
        if (prompt->useRaycastToDetectDeviceParts) searchingDevicesWithRaycast = true;
        return;
    }

    if (!existInDeviceList(device)) return;
    if (const auto prompt = device->getComponent<deviceStringAction>(); prompt && prompt->useRaycastToDetectDeviceParts)
        searchingDevicesWithRaycast = false;
    removeDeviceFromList(device);
    checkIfSetOriginalShaderToPreviousDeviceFound(device);
    enableOrDisableTouchButton(false);
    if (deviceList.empty()) {
        objectToUse = nullptr;
        currentDeviceInfo = {};
        iconButtonCanBeShown = false;
        deviceListContainsElements = false;
    }
}

// ---- The list ----

Ref<Transform> usingDevicesSystem::iconTransformFor(Ref<deviceStringAction> prompt) const
{
    if (prompt->useSeparatedTransformForEveryViewEnabled())
        return firstPersonActive ? prompt->getTransformForIconFirstPerson() : prompt->getTransformForIconThirdPerson();
    return prompt->getRegularTransformForIcon();
}

void usingDevicesSystem::fillDeviceInfo(deviceInfo& info, Ref<deviceStringAction> prompt) const
{
    if (!prompt) return;
    info.positionToIcon = iconTransformFor(prompt);
    info.useTransformForStringAction = prompt->useTransformForStringAction;
    info.useSeparatedTransformForEveryView = prompt->useSeparatedTransformForEveryView;
    info.actionOffset = prompt->actionOffset;
    info.useLocalOffset = prompt->useLocalOffset;
    info.useCustomMinDistanceToUseDevice = prompt->useCustomMinDistanceToUseDevice;
    info.customMinDistanceToUseDevice = prompt->customMinDistanceToUseDevice;
    info.useCustomMinAngleToUse = prompt->useCustomMinAngleToUse;
    info.customMinAngleToUseDevice = prompt->customMinAngleToUseDevice;
    info.useRelativeDirectionBetweenPlayerAndObject = prompt->useRelativeDirectionBetweenPlayerAndObject;
    info.ignoreUseOnlyDeviceIfVisibleOnCamera = prompt->ignoreUseOnlyDeviceIfVisibleOnCamera;
    info.useCustomDeviceTransformPosition = prompt->useCustomDeviceTransformPosition;
    info.customDeviceTransformPosition = prompt->customDeviceTransformPosition;
    info.useFixedDeviceIconPosition = prompt->useFixedDeviceIconPosition;
    info.checkIfObstacleBetweenDeviceAndPlayer = prompt->checkIfObstacleBetweenDeviceAndPlayer;
}

void usingDevicesSystem::addDeviceToList(Ref<SceneObject> device)
{
    // Null and ignored objects are refused here, but not duplicates; that test is left to the
    // caller, as in checkTriggerInfo.
    if (!device || (useDeviceToIgnoreList && deviceToIgnoreList.contains(device))) return;

    auto info = makeShared<deviceInfo>();
    info->deviceGameObject = device;
    info->deviceTransform = device->transform();
    if (showDetectedDevicesIconOnScreen && detectedDeviceIconPrefab && detectedDevicesIconParent) {
        info->deviceIcon = instantiate(detectedDeviceIconPrefab, Vec3::zero, Quat::identity, detectedDevicesIconParent);
        info->deviceIcon->transform()->setLocalPosition(Vec3::zero);
        info->deviceIcon->transform()->setLocalScale(Vec3::one);
        info->deviceIconRectTransform = info->deviceIcon->transform().as<RectTransform>();
        info->deviceIcon->setActive(false);
    }
    fillDeviceInfo(*info, device->getComponent<deviceStringAction>());
    // The two lists grow together, because index i has to mean the same device in both.
    deviceList.add(info);
    deviceGameObjectList.add(device);
    deviceListContainsElements = true;
}

// Takes the entry out of both lists and ends what hangs on it: its icon and a hold running on its
// device. The index must be valid. objectToUse is left alone, so callers that empty the list
// follow with onListEmptied where the choice has to go too.
void usingDevicesSystem::removeEntryAt(int index)
{
    const auto& info = *deviceList[index];
    if (info.deviceIcon) destroy(info.deviceIcon);
    if (holdingInteractionButtonActive && info.deviceGameObject == currentDeviceToUseHoldInteraction) {
        stopRoutine(holdInteractionCoroutine);
        holdingInteractionButtonActive = false;
    }
    deviceList.removeAt(index);
    deviceGameObjectList.removeAt(index);
    if (deviceList.empty()) deviceListContainsElements = false;
}

void usingDevicesSystem::onListEmptied()
{
    objectToUse = nullptr;
    currentDeviceInfo = {};
    deviceListContainsElements = false;
}

void usingDevicesSystem::removeDeviceFromList(Ref<SceneObject> device)
{
    // Walked from the end so that a removal does not shift the indexes still to come: with entries
    // 0 to 3, removing 2 leaves 1 and 0 in place.
    for (int i = deviceList.size() - 1; i >= 0; i--)
        if (deviceList[i]->deviceGameObject == device) removeEntryAt(i);
    if (deviceList.empty()) onListEmptied();
}

bool usingDevicesSystem::existInDeviceList(Ref<SceneObject> device) const
{
    return device && deviceGameObjectList.contains(device);
}

// Empties both lists in one go. Unlike onListEmptied, it leaves objectToUse and currentDeviceInfo
// as they are.
void usingDevicesSystem::clearDeviceList()
{
    for (const auto& info : deviceList)
        if (info->deviceIcon) destroy(info->deviceIcon);
    // The held device goes with the rest, and its hold with it.
    if (holdingInteractionButtonActive) {
        stopRoutine(holdInteractionCoroutine);
        holdingInteractionButtonActive = false;
    }
    deviceList.clear();
    deviceGameObjectList.clear();
    deviceListContainsElements = false;
}

void usingDevicesSystem::clearDeviceListButOne(Ref<SceneObject> device)
{
    for (int i = deviceList.size() - 1; i >= 0; i--)
        if (deviceList[i]->deviceGameObject != device) removeEntryAt(i);
    if (deviceList.empty()) deviceListContainsElements = false;
}

void usingDevicesSystem::removeDeviceFromListUsingParent(Ref<SceneObject> parent)
{
    if (!parent) return;
    const auto root = parent->transform();
    for (int i = deviceList.size() - 1; i >= 0; i--) {
        const auto& deviceTransform = deviceList[i]->deviceTransform;
        if (!deviceTransform || deviceTransform == root || deviceTransform->isChildOf(root)) removeEntryAt(i);
    }
    if (deviceList.empty()) onListEmptied();
}

void usingDevicesSystem::removeDeviceFromListExternalCall(Ref<SceneObject> deviceToRemove)
{
    startRoutine(removeDeviceAfterDelay(deviceToRemove));
}

Routine usingDevicesSystem::removeDeviceAfterDelay(Ref<SceneObject> device)
{
    // Devices call this from inside their own use; the removal waits until that is over.
    co_await Wait::seconds(0.01f);
    removeDeviceFromList(device);
    if (device) checkIfSetOriginalShaderToPreviousDeviceFound(device);
}

// ---- Vehicles ----

void usingDevicesSystem::setDrivingState(bool state)
{
    driving = state;
    iconButtonCanBeShown = !driving;
}

void usingDevicesSystem::removeCurrentVehicle(Ref<SceneObject> vehicle)
{
    if (vehicle == currentVehicle && !driving) currentVehicle = nullptr;
}

void usingDevicesSystem::removeVehicleFromList()
{
    if (currentVehicle) removeDeviceFromList(currentVehicle);
}

// Drops the current choice but keeps the list, so that a later physics step can choose from it
// again.
void usingDevicesSystem::disableIcon()
{
    enableOrDisableTouchButton(false);
    objectToUse = nullptr;
    driving = false;
    iconButtonCanBeShown = true;
}

// ---- Locks ----

void usingDevicesSystem::setUseDeviceButtonEnabledState(bool state)
{
    useDeviceButtonEnabled = state;
    // A press from before the change must not count as a long hold when it is released after it.
    holdingButton = false;
}

void usingDevicesSystem::setPauseUseDeviceButtonForDurationState(float duration)
{
    restart(pauseUseButtonCoroutine, pauseUseButtonForDuration(duration));
}

Routine usingDevicesSystem::pauseUseButtonForDuration(float duration)
{
    // The end of the pause enables the button outright, also if it was disabled before.
    setUseDeviceButtonEnabledState(false);
    co_await Wait::seconds(duration);
    setUseDeviceButtonEnabledState(true);
}

// ---- Examining ----

void usingDevicesSystem::setExamineteDevicesCameraState(bool state, bool useBlurUIPanel)
{
    // examiningObject keeps onPhysicsStep from choosing a device and makes it take the icon down.
    // The blur camera follows state only when useBlurUIPanel is set, so closing needs the same
    // flag as opening.
    if (examinateDevicesCamera) examinateDevicesCamera->setEnabled(state);
    if (useBlurUIPanel && examineObjectRenderCamera) examineObjectRenderCamera->setEnabled(state);
    examiningObject = state;
}

// ---- Outline ----

void usingDevicesSystem::checkIfSetNewShaderToDeviceFound(Ref<SceneObject> device)
{
    currentDeviceToUseFound = device;
    if (!useDeviceFoundShader || !device) return;
    if (const auto outline = device->getComponent<outlineObjectSystem>())
        outline->setOutlineState(true, deviceFoundShader, shaderOutlineWidth, shaderOutlineColor,
                                 playerControllerManager);
}

void usingDevicesSystem::checkIfSetOriginalShaderToPreviousDeviceFound(Ref<SceneObject> device)
{
    if (device && useDeviceFoundShader) {
        const auto outline = device->getComponent<outlineObjectSystem>();
        // The grabber may be highlighting the same object, and switching the outline off here
        // would take that highlight away.
        const bool grabberShowsIt = grabObjectsManager && grabObjectsManager->useObjectToGrabFoundShader &&
                                    grabObjectsManager->isCurrentObjectToGrabFound(device);
        if (outline && !grabberShowsIt) outline->setOutlineState(false, nullptr, 0, {}, playerControllerManager);
    }
    currentDeviceToUseFound = nullptr;
}

}
