/*
 * Runs the scanner visor, from the input that switches it to the texts shown for a scanned object.
 * Each physics step follows the current target on screen, then casts a ray from the main camera
 * that may pick a target for the next step. Holding the input, or the automatic option, fills the
 * slider until the target counts as read. The target and all that is derived from it are set by
 * `castScanRay` and `setScannedObjectInfo` and cleared together by `reset`, while
 * `scannerModeIsActivated` decides the field of view and whether the ray is cast.
 */
#include "camera/scanner/scannerSystem.h"

#include "camera/rig/playerCamera.h"
#include "camera/scanner/scanElementInfo.h"
#include "character/controller/playerController.h"
#include "damage/health/characterDamageReceiver.h"
#include "damage/health/health.h"
#include "ui/localization/languageCheckerUIElement.h"
#include "vehicles/manager/vehicleDamageReceiver.h"
#include "vehicles/manager/vehicleHUDManager.h"

namespace Torvane {

namespace {

/// "x2.5" for a multiplier of 2.5: the shortest decimal text that reads back as the same number.
std::string multiplierText(float multiplier)
{
    return "x" + toText(multiplier);
}

std::string amountText(float amount)
{
    return toText(amount);
}

/// The visor's texts are shown in the current language, where their widgets keep themselves in it.
void show(const Ref<Text>& text, std::string_view shown)
{
    languageCheckerUIElement::showKeyed(text, shown);
}

}

void scannerSystem::onStart()
{
    // Kept so that the camera can return to this value when the visor goes off.
    if (scannerMainCamera) originalScannerCameraFov = scannerMainCamera->fieldOfView;
    // `originalScanDistance` stays fixed as the value to return to, while zooming changes
    // `distanceToScan`.
    distanceToScan = originalScanDistance = infiniteScanDistance ? Math::infinity : scanDistance;

    enableOrDisableScannerCameraComponents(false);

    if (mainPlayerCamera) {
        mainCanvasSizeDelta = mainPlayerCamera->getMainCanvasSizeDelta();
        halfMainCanvasSizeDelta = mainCanvasSizeDelta * 0.5f;
        usingScreenSpaceCamera = mainPlayerCamera->isUsingScreenSpaceCamera();
        if (!mainCamera) mainCamera = mainPlayerCamera->getMainCamera();
    }
    // Comes after the block above, which may only just have supplied `mainCamera`.
    if (!mainCameraTransform && mainCamera) mainCameraTransform = mainCamera->transform();
}

// ---- Input ----

void scannerSystem::inputHoldScanner()
{
    if (!scannerSystemEnabled || playerIsBusy()) return;
    // Only notes that the input is down; `onPhysicsStep` does the scanning for as long as the flag
    // stays set.
    holdScannerInputActive = true;
}

void scannerSystem::inputReleaseScanner()
{
    if (!scannerSystemEnabled || playerIsBusy()) return;
    // Switching the visor may need a change of view, so the release counts only if the view is
    // first person already, may be changed, or is to be left alone.
    const bool viewAllowed =
        ignoreChangeToFirstPersonEnabled || (mainPlayerCamera && (mainPlayerCamera->isFirstPersonActive() ||
                                                                  mainPlayerCamera->isChangeCameraViewEnabled()));
    if (!viewAllowed) return;
    holdScannerInputActive = false;
    activateScanner();
}

bool scannerSystem::playerIsBusy() const
{
    return playerControllerManager && playerControllerManager->playerIsBusy();
}

// ---- The visor ----

void scannerSystem::activateScanner()
{
    enableScanner();
    // A successful switch has already reset everything. This has work to do when `enableScanner`
    // returned early, for example because a scannable object is being looked at: the release then
    // drops the target and leaves the visor as it was.
    if (objectToScanLocated) reset();
}

void scannerSystem::enableScanner()
{
    if (playerControllerManager &&
        (playerControllerManager->aimingInThirdPerson || playerControllerManager->isUsingDevice()))
        return;
    // `lookingObject` blocks switching in both directions, so the visor also stays on while the
    // ray rests on a scannable object.
    if (lookingObject || !scannerSystemEnabled) return;
    if (!mainPlayerCamera || !mainPlayerCamera->isCameraTypeFree()) return;

    scannerModeIsActivated = !scannerModeIsActivated;
    if (scannerModeIsActivated)
        eventOnScannerEnabled();
    else
        eventOnScannerDisabled();

    // The rig's own toggle refuses while the visor is on, which it now is: the view is changed come what may.
    if (scannerModeIsActivated) {
        // Remembers the view from before the visor, so that switching off changes it back only if
        // switching on changed it. A player already in first person stays there both times.
        isFirstPersonView = mainPlayerCamera->isFirstPersonActive();
        if (!isFirstPersonView && !ignoreChangeToFirstPersonEnabled) mainPlayerCamera->changeCameraView();
    } else if (!isFirstPersonView && !ignoreChangeToFirstPersonEnabled) {
        mainPlayerCamera->changeCameraView();
    }

    reset();
    if (scanIcon) scanIcon->setActive(false);
    checkScannerCameraFov();
}

// Unlike the switch in `enableScanner`, this leaves the camera view alone and raises the disabled
// event even if the visor was off already.
void scannerSystem::disableScanner()
{
    // Cleared before `checkScannerCameraFov`, which reads it to choose the field of view to return
    // to.
    scannerModeIsActivated = false;
    reset();
    // Nothing is looked at with the visor off; left set, it would keep the visor from being turned on again.
    lookingObject = false;
    if (scanIcon) scanIcon->setActive(false);
    checkScannerCameraFov();
    eventOnScannerDisabled();
    holdScannerInputActive = false;
}

void scannerSystem::enableOrDisableScannerCamera(bool state)
{
    // The pause flag freezes the camera alone; `enableOrDisableScannerCameraComponents` still
    // switches the visor's interface.
    if (pauseEnableOrDisableScannerCameraElement || !scannerMainCamera) return;
    if (scannerMainCamera->enabled() != state) scannerMainCamera->setEnabled(state);
}

void scannerSystem::toggleScannerCameraElement()
{
    if (scannerMainCamera) enableOrDisableScannerCamera(!scannerMainCamera->enabled());
}

void scannerSystem::enableOrDisableScannerCameraComponents(bool state)
{
    enableOrDisableScannerCamera(state);
    if (scannerCameraUI) scannerCameraUI->setActive(state);
    if (scannerHUD) scannerHUD->setActive(state);
}

// ---- Field of view ----

void scannerSystem::checkScannerCameraFov()
{
    // With zoom active, the change goes through the zoom method so that the scan range follows
    // too. Switching the visor off this way also ends the zoom and restores the original range.
    if (zoomActive) {
        enableOrDisableScannerZoom(scannerModeIsActivated);
        return;
    }
    changeFov(scannerModeIsActivated ? initialCameraFov : originalScannerCameraFov);
}

void scannerSystem::enableOrDisableScannerZoom(bool state)
{
    zoomActive = state;
    float target = zoomCameraFov;
    if (!state) {
        target = scannerModeIsActivated ? initialCameraFov : originalScannerCameraFov;
        // If the player's camera is still zoomed, the scanner stays in zoom and takes over that
        // camera's field of view, although the scan range below still returns to its original
        // value.
        if (mainPlayerCamera && mainPlayerCamera->isUsingZoom()) {
            zoomActive = true;
            if (mainCamera) target = mainCamera->fieldOfView;
        }
    }
    checkScanDistance(state);
    changeFov(target);
}

void scannerSystem::checkScanDistance(bool state)
{
    if (!scanDistanceAffectedByZoom) return;
    // Zooming in adds to the current range, while zooming out assigns the original. With a range
    // of 10 and an extra of 5, the ray reaches 15 and then 10 again; an infinite range stays
    // infinite.
    if (state)
        distanceToScan += scanDistanceExtraWithZoom;
    else
        distanceToScan = originalScanDistance;
}

void scannerSystem::changeFov(float target)
{
    // Stored before the routine starts, because the routine compares against this member on each
    // frame.
    targetScannerCameraFov = target;
    restart(fovRoutine, changeFovRoutine());
}

Routine scannerSystem::changeFovRoutine()
{
    // The visor's parts appear as the change of view begins but disappear only once it has
    // finished, so the closing movement is still seen.
    if (scannerModeIsActivated) enableOrDisableScannerCameraComponents(true);
    while (true) {
        // The exact comparison is reached because `moveTowards` stops on the target instead of
        // passing it. Without a scanner camera the routine ends at once and still switches the
        // parts.
        if (!scannerMainCamera || scannerMainCamera->fieldOfView == targetScannerCameraFov) {
            if (!scannerModeIsActivated) enableOrDisableScannerCameraComponents(false);
            co_return;
        }
        // A speed of 0 or less would never arrive: the view takes the target at once.
        const float step = fovChangeSpeed > 0 ? fovChangeSpeed * Time::delta() : Math::infinity;
        scannerMainCamera->fieldOfView =
            Math::moveTowards(scannerMainCamera->fieldOfView, targetScannerCameraFov, step);
        co_await Wait::nextFrame();
    }
}

// ---- Each physics step ----

void scannerSystem::onPhysicsStep()
{
    // Works on the target found in an earlier step, as the ray is cast last.
    if (holdScannerInputActive) executeScanner();

    if (scannerModeIsActivated) {
        screenWidth = static_cast<float>(Screen::width());
        screenHeight = static_cast<float>(Screen::height());
    }

    if (!scannedObject) {
        objectToScanLocated = false;
    } else {
        followLocatedObject();
        // `scannedObject` is tested again because `followLocatedObject` calls `reset` when the
        // target leaves the screen.
        if (objectToScanLocated && removeLocatedObjectIfDisabledOnScene && scannedObject &&
            !scannedObject->activeInHierarchy()) {
            holdScannerInputActive = false;
            activateScanner();
            return;
        }
    }

    if (useWeakSpotScanner) {
        if (currentScannedObjectHealth) updateWeakSpotLabels();
        if (currentScannedVehicle) updateWeakSpotLabels();
    }

    if (scannerModeIsActivated) castScanRay();
}

bool scannerSystem::projectToScreen(Vec3 position, Vec3& point) const
{
    if (!mainCamera) return false;
    // The two modes give different units: viewport coordinates from 0 to 1 here, pixels below.
    // Callers must place their widgets in the same mode. In both, a depth above 0 means the point
    // lies in front of the camera.
    if (usingScreenSpaceCamera) {
        point = mainCamera->worldToViewportPoint(position);
        return point.x > 0 && point.x < 1 && point.y > 0 && point.y < 1 && point.z > 0;
    }
    point = mainCamera->worldToScreenPoint(position);
    return point.z > 0 && point.x > 0 && point.x < screenWidth && point.y > 0 && point.y < screenHeight;
}

void scannerSystem::followLocatedObject()
{
    targetOnScreen = projectToScreen(scannedObject->transform()->position(), screenPoint);

    centerScreen = Vec3(screenWidth / 2, screenHeight / 2, 0);
    if (useMaxDistanceToCameraCenter) {
        currentDistanceToTarget = Vec3::distance(screenPoint, centerScreen);
        if (currentDistanceToTarget > maxDistanceToCameraCenter) targetOnScreen = false;
    }

    if (targetOnScreen) {
        placeIcon();
        // Only an icon that was hidden plays the clip, so it is not restarted each step. Speed -1
        // from the clip's end plays it backwards: a clip of 0.5 seconds runs from 0.5 down to 0.
        if (scanIcon && !scanIcon->activeSelf()) {
            scanIcon->setActive(true);
            if (iconAnimation && iconAnimation->hasClip(scannerAnimationName)) {
                ClipState& clip = iconAnimation->state(scannerAnimationName);
                clip.speed = -1;
                clip.time = clip.length();
                iconAnimation->play(scannerAnimationName);
            }
        }
        if (useAutoScanner) executeScanner();
    } else {
        if (iconRectTransform) iconRectTransform->setAnchoredPosition(Vec2::zero);
        if (scanIcon) scanIcon->setActive(false);
        // Losing sight of the target also discards unfinished progress, since `reset` empties the
        // slider.
        reset();
    }
}

void scannerSystem::placeIcon()
{
    // A speed of 0 or less would leave the icon where it is: it follows at once instead.
    const float step = scaneIconMovementSpeed > 0 ? scaneIconMovementSpeed * Time::delta() : Math::infinity;
    if (usingScreenSpaceCamera) {
        // Moves the origin from the canvas corner to its centre: x = 0.75 on a canvas 1920 wide
        // gives 1440 - 960 = 480.
        iconPosition2d = Vec2(screenPoint.x * mainCanvasSizeDelta.x - halfMainCanvasSizeDelta.x,
                              screenPoint.y * mainCanvasSizeDelta.y - halfMainCanvasSizeDelta.y);
        if (iconRectTransform)
            iconRectTransform->setAnchoredPosition(
                Vec2::moveTowards(iconRectTransform->anchoredPosition(), iconPosition2d, step));
    } else if (scanIconRect) {
        scanIconRect->setPosition(Vec3::moveTowards(scanIconRect->position(), screenPoint, step));
    }
}

void scannerSystem::updateWeakSpotLabels()
{
    for (const Shared<healthElementInfo>& label : healtWeakSpotList) {
        if (!label->used || !label->target) continue;
        Vec3 point;
        const bool onScreen = projectToScreen(label->target->position(), point);
        // A label off the screen is hidden but stays in use, so it comes back when its spot does.
        if (label->healthElementObject) label->healthElementObject->setActive(onScreen);
        if (!onScreen || !label->healthElementRectTransform) continue;
        if (usingScreenSpaceCamera)
            label->healthElementRectTransform->setAnchoredPosition(
                Vec2(point.x * mainCanvasSizeDelta.x - halfMainCanvasSizeDelta.x,
                     point.y * mainCanvasSizeDelta.y - halfMainCanvasSizeDelta.y));
        else
            label->healthElementRectTransform->setPosition(Vec3(point.x, point.y, 0));
    }
}

void scannerSystem::castScanRay()
{
    if (!mainCameraTransform) return;
    RaycastHit hit;
    if (!Physics::raycast(mainCameraTransform->position(), mainCameraTransform->forward(), hit, distanceToScan,
                          layer)) {
        // A miss means nothing is looked at; left set, the flag would keep the visor from being switched.
        lookingObject = false;
        return;
    }
    // The component must sit on the collider's own object. Hitting anything else clears
    // `lookingObject` but keeps the current target, which is dropped only when it leaves the
    // screen or is reset.
    const Ref<scanElementInfo> element = hit.collider->getComponent<scanElementInfo>();
    if (!element) {
        lookingObject = false;
        return;
    }
    const Ref<SceneObject> found = hit.collider->object();
    if (!scannedObject) {
        scannedObject = found;
        objectToScanLocated = true;
        setScannedObjectInfo();
    } else if (scannedObject != found) {
        // On a change of target, the `reset` below empties the slider so that progress does not
        // carry over. It clears the new target as well, so the next step's ray finds
        // `scannedObject` null and takes the object up through the first branch.
        scannedObject = found;
        objectToScanLocated = true;
        setScannedObjectInfo();
        reset();
    }
    lookingObject = true;
}

// ---- Scanning ----

void scannerSystem::executeScanner()
{
    if (!objectToScanLocated || !currentObjectToScan) return;

    // An object read before skips the progress and shows its texts at once. Without a slider, an
    // unread one completes on the first call.
    if (!currentObjectToScan->dataObject.read) {
        if (scanStatus) show(scanStatus, scanningString);
        if (slider) {
            const float speed =
                currentObjectToScan->useCustomScanSpeed ? currentObjectToScan->customScanSpeed : scanSpeed;
            // Progress is speed times seconds: with a maximum of 1 and a speed of 0.5, a scan
            // takes two seconds. The texts wait until the slider is full.
            slider->setValue(slider->value() + Time::delta() * speed);
            if (slider->value() < slider->maxValue()) return;
        }
        currentObjectToScan->scanObject();
    }
    objectChecked();
}

void scannerSystem::objectChecked()
{
    if (slider) slider->setValue(slider->maxValue());
    // Needed even though `executeScanner` checked it: the event raised by `scanObject` may have
    // led to a `reset`.
    if (!currentObjectToScan) return;
    if (objectInfo) show(objectInfo, currentObjectToScan->dataObject.info);
    if (objectName) show(objectName, currentObjectToScan->dataObject.name);
    if (scanStatus) show(scanStatus, scanCompleteString);
}

// Clears the target and everything taken from it, but leaves the visor's mode, `lookingObject` and
// the held input to the callers.
void scannerSystem::reset()
{
    if (slider) slider->setValue(0);
    if (scanStatus) show(scanStatus, scanVisorActiveString);
    if (objectInfo) show(objectInfo, emptyScannerInfoString);
    if (objectName) show(objectName, "");
    scannedObject = nullptr;
    currentObjectToScan = nullptr;
    currentGameObjectInScanner = nullptr;
    currentScannedObjectHealth = nullptr;
    currentScannedVehicle = nullptr;
    if (useWeakSpotScanner) {
        hideLabelsFrom(0);
        if (healthInfoParent) healthInfoParent->setActive(false);
    }
    objectToScanLocated = false;
}

void scannerSystem::setScannedObjectInfo()
{
    // `scannedObject` must be set before this call. The weak spots come from `dataGameObject`,
    // which may be another object than the one the ray hit.
    currentObjectToScan = scannedObject->getComponent<scanElementInfo>();
    currentGameObjectInScanner = currentObjectToScan ? currentObjectToScan->dataGameObject : Ref<SceneObject>();
    if (!useWeakSpotScanner || !currentGameObjectInScanner) return;

    currentScannedObjectHealth = currentGameObjectInScanner->getComponent<health>();
    if (!currentScannedObjectHealth)
        if (const auto receiver = currentGameObjectInScanner->getComponent<characterDamageReceiver>())
            currentScannedObjectHealth = receiver->getHealthManager();

    // A vehicle is looked for only when there is no health or it lists no weak spots. If that
    // finds no damage receivers either, the panel stays hidden.
    if (!currentScannedObjectHealth || currentScannedObjectHealth->advancedSettings.weakSpots.empty()) {
        currentScannedVehicle = currentGameObjectInScanner->getComponent<vehicleHUDManager>();
        if (!currentScannedVehicle)
            if (const auto receiver = currentGameObjectInScanner->getComponent<vehicleDamageReceiver>())
                currentScannedVehicle = receiver->getHUDManager();
        if (!currentScannedVehicle || currentScannedVehicle->advancedSettings.damageReceiverList.empty()) return;
    }
    addHealthWeakSpotList();
}

// ---- Weak spots ----

Shared<healthElementInfo> scannerSystem::labelAt(int index)
{
    // Labels are kept and reused between targets. Callers must ask for indices in order from 0,
    // since a new label is appended and would otherwise land at another index than the one asked
    // for.
    if (healtWeakSpotList.hasIndex(index)) return healtWeakSpotList[index];
    Shared<healthElementInfo> label = makeShared<healthElementInfo>();
    if (healthElement) {
        const Ref<SceneObject> copy =
            instantiate(healthElement, healthElement->transform()->position(), Quat::identity);
        copy->transform()->setParent(healthInfoParent ? healthInfoParent->transform() : Ref<Transform>());
        // Scale and position are local, so they are set after the parent is.
        copy->transform()->setLocalScale(Vec3::one);
        copy->transform()->setLocalPosition(Vec3::zero);
        // Copies the whole record, so the object reference has to be assigned after it or it would
        // be overwritten.
        if (const auto info = copy->getComponent<weakSpotInfo>()) *label = info->elementInfo;
        label->healthElementObject = copy;
        if (!label->healthElementRectTransform) label->healthElementRectTransform = copy->getComponent<RectTransform>();
    }
    label->used = true;
    healtWeakSpotList.add(label);
    return label;
}

void scannerSystem::hideLabelsFrom(int index)
{
    for (int i = index; i < healtWeakSpotList.size(); ++i) {
        const Shared<healthElementInfo>& label = healtWeakSpotList[i];
        if (label->healthElementObject) label->healthElementObject->setActive(false);
        // Without this, `updateWeakSpotLabels` would show the label again as soon as its old spot
        // came on screen.
        label->used = false;
    }
}

void scannerSystem::addHealthWeakSpotList()
{
    if (healthInfoParent) healthInfoParent->setActive(true);

    // Generic because it serves both the health's weak spots and the vehicle's damage receivers,
    // which share the fields read here.
    const auto labelSpots = [&](const auto& spots) {
        int index = 0;
        for (const auto& spot : spots) {
            const Shared<healthElementInfo> label = labelAt(index++);
            label->target = spot->spotTransform;
            if (label->healthSpot)
                show(label->healthSpot,
                     spot->killedWithOneShoot ? std::string("Death") : multiplierText(spot->damageMultiplier));
            label->used = true;
        }
        // `index` now equals the number of spots, so leftovers from a longer list are hidden:
        // after 5 labels, a target with 3 spots hides labels 3 and 4.
        hideLabelsFrom(index);
    };

    if (currentScannedObjectHealth) {
        labelSpots(currentScannedObjectHealth->advancedSettings.weakSpots);
        if (objectScannedHealthNameText) show(objectScannedHealthNameText, currentScannedObjectHealth->characterName);
        // Written once when the target is taken up; `updateWeakSpotLabels` moves the labels but
        // does not refresh this amount.
        if (objectScannedHealthAmountText)
            objectScannedHealthAmountText->setText(amountText(currentScannedObjectHealth->getCurrentHealthAmount()));
    }
    // Both can be set, when a health without weak spots sits beside a vehicle. The vehicle comes
    // second, so its labels, name and amount are the ones left showing.
    if (currentScannedVehicle) {
        labelSpots(currentScannedVehicle->advancedSettings.damageReceiverList);
        if (objectScannedHealthNameText) show(objectScannedHealthNameText, currentScannedVehicle->vehicleName);
        if (objectScannedHealthAmountText)
            objectScannedHealthAmountText->setText(amountText(currentScannedVehicle->getCurrentHealthAmount()));
    }
}

}
