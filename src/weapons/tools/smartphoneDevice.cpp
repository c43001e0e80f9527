/*
 * Runs a phone that works as a camera: it switches the screen parts, sweeps the zoom and takes
 * photos that other systems react to. setSmartphoneState is the entry point; it looks up the
 * player's systems once through the weapon and starts or stops the routine that drives the zoom.
 * takePhoto then hands the picture or the aim in turn to the capture store, the perspective
 * puzzle, the objects found by a ray, the capture event and the override system, skipping those
 * that are disabled or absent.
 */
#include "weapons/tools/smartphoneDevice.h"

#include "camera/photos/cameraCaptureSystem.h"
#include "camera/photos/cameraPerspectiveSystem.h"
#include "camera/rig/playerCamera.h"
#include "character/playerComponentsManager.h"
#include "core/audio/AudioPlayer.h"
#include "core/events/eventObjectFoundOnCaptureSystem.h"
#include "core/events/eventObjectFoundOnRaycastSystem.h"
#include "core/utilities/TVN_Utils.h"
#include "devices/remote/overrideElementControlSystem.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

void smartphoneDevice::onStart()
{
    photoAudioElement->adopt(photoSound, mainAudioSource);
}

// ---- Turning on and off ----

void smartphoneDevice::setSmartphoneState(bool state)
{
    isActivated = state;
    if (smartphoneScreenCanvas) smartphoneScreenCanvas->setActive(state);
    if (smartphoneScreenCenter) smartphoneScreenCenter->setActive(state);
    if (smartphoneCamera) smartphoneCamera->setActive(state);
    // A zoom left running would otherwise resume at the next turn-on.
    changingZoom = false;
    // Must come before the layer step below, which needs the mainPlayerWeaponsManager that this
    // call may look up.
    initializeComponents();

    if (state && mainPlayerWeaponsManager) {
        if (smartphoneScreenCanvas) mainPlayerWeaponsManager->setWeaponPartLayer(smartphoneScreenCanvas);
        if (smartphoneScreenCenter) mainPlayerWeaponsManager->setWeaponPartLayer(smartphoneScreenCenter);
    }

    if (useEventsOnSmartphoneTurnOnOff) {
        if (state)
            eventOnSmartphoneTurnedOn();
        else
            eventOnSmartphoneTurnedOff();
    }

    if (state)
        restart(updateCoroutine, updateRoutine());
    else
        stopRoutine(updateCoroutine);
}

void smartphoneDevice::initializeComponents()
{
    if (componentsInitialized) return;
    // Set before the lookups, so a failed one is not tried again: the player must be reachable
    // through the weapons manager by the first time the phone is turned on or off.
    componentsInitialized = true;

    if (!mainPlayerWeaponsManager && weaponManager) mainPlayerWeaponsManager = weaponManager->weaponsManager;
    const Ref<SceneObject> player =
        mainPlayerWeaponsManager ? mainPlayerWeaponsManager->getPlayerGameObject() : Ref<SceneObject>();
    const Ref<playerComponentsManager> components =
        player ? player->getComponent<playerComponentsManager>() : Ref<playerComponentsManager>();
    if (!components) {
        Log::warning("WARNING: the phone {} found no player's components: give its weapon a weapons manager",
                     object()->name());
        return;
    }

    cameraCaptureManager = components->getCameraCaptureSystem();
    cameraCaptureManagerLocated = static_cast<bool>(cameraCaptureManager);

    const Ref<playerCamera> rig = components->getPlayerCamera();
    Ref<Camera> rigCamera;
    if (rig) {
        playerCameraTransform = rig->transform();
        rigCamera = rig->getMainCamera();
        if (rigCamera) {
            // The object check and the override system aim from the player's main camera, not from
            // the phone's own; this replaces a transform set earlier.
            raycastTransform = rigCamera->transform();
            if (mainEventObjectFoundOnRaycastSystem)
                mainEventObjectFoundOnRaycastSystem->raycastTransform = raycastTransform;
        }
    }
    mainOverrideElementControlSystem = components->getOverrideElementControlSystem();

    // A world camera already set on the canvas is kept; the player's is only the fallback.
    if (smartphoneScreenCanvas && rigCamera)
        if (const Ref<Canvas> canvas = smartphoneScreenCanvas->getComponent<Canvas>(); canvas && !canvas->worldCamera())
            canvas->setWorldCamera(rigCamera);
}

// ---- Zoom ----

Routine smartphoneDevice::updateRoutine()
{
    // The loop has no exit of its own and relies on setSmartphoneState to stop it when the phone
    // is turned off.
    while (true) {
        co_await Wait::physicsStep();
        zoomStep();
    }
}

void smartphoneDevice::zoomStep()
{
    if (!isActivated || !canUseZoom || !changingZoom || !smartphoneMainCamera) return;
    currentFov = smartphoneMainCamera->fieldOfView + Time::delta() * zoomSpeed * zoomDirection;
    // The zoom swings between the limits until changingZoom is cleared, and may pass a limit by
    // one step. With a maximum of 60, a speed of 20 and steps of 0.02 s, 59.8 grows to 60.2, the
    // direction flips, and the next step returns to 59.8. Testing the direction as well lets a
    // value beyond a limit travel back instead of flipping again at each step.
    if (zoomDirection > 0 && currentFov > maxZoomAmout)
        zoomDirection = -1;
    else if (zoomDirection < 0 && currentFov < minZoomAmount)
        zoomDirection = 1;
    smartphoneMainCamera->fieldOfView = currentFov;
}

// ---- Photos ----

void smartphoneDevice::takePhoto()
{
    if (!canMakePhotos) return;

    if (usePhotoSound) {
        TVN_Utils::checkAudioSourcePitch(mainAudioSource);
        AudioPlayer::PlayOneShot(photoAudioElement, object());
    }
    // A photo taken while the flash still shows restarts its time, so the light stays on for a
    // full flashDuration after the latest photo.
    if (canUseFlash) restart(flashCoroutine, flashRoutine());

    if (storeCapturesEnabled && cameraCaptureManagerLocated && cameraCaptureManager)
        cameraCaptureManager->takeCapture(smartphoneMainCamera);

    if (perspectiveSystemLocated && currentPerspectiveSystem)
        currentPerspectiveSystem->checkCurrentPlayerPosition(
            playerCameraTransform, weaponManager ? weaponManager->mainCameraTransform : Ref<Transform>(),
            smartphoneMainCamera);

    if (showDebugPrint) Log::info("Take Photo");

    if (checkObjectFoundOnCapture) checkObjectsOnPhoto();

    // A photo also halts the zoom at its present field of view; changeZoom has to be called again
    // to go on, and zoomDirection is kept for that.
    changingZoom = false;

    if (useEventOnCapture) {
        eventOnCapture();
        if (showDebugPrint) Log::info("Send Event On Capture");
    }

    // Comes last, so that the capture, the object checks and the event have been issued before
    // control can pass to another object.
    if (useOverrideSystemOnCapture && mainOverrideElementControlSystem)
        mainOverrideElementControlSystem->checkElementToControl(raycastTransform);
}

void smartphoneDevice::checkObjectsOnPhoto()
{
    if (!raycastTransform) return;
    const Vec3 origin = raycastTransform->position();
    // A miss ends the check in capsule mode too, because the capsule needs the hit point as its
    // far end.
    if (!Physics::raycast(origin, raycastTransform->forward(), hit, rayDistanceToCheckObjectFound,
                          layerToCheckObjectFound))
        return;
    // With the capsule, a hit 5 m away and a radius of 0.5 find what lies within 0.5 m of that 5 m
    // line, including up to 0.5 m past both ends. The object hit by the first ray gets no separate
    // call.
    if (!useCapsuleRaycast) {
        checkObjectDetected(hit.collider->object());
        return;
    }
    // Every object around the line from the phone to what it hit, in the order found.
    hits = Physics::capsuleCastAll(origin, hit.point, capsuleCastRadius, raycastTransform->forward(), 0,
                                   layerToCheckObjectFound);
    for (const RaycastHit& each : hits) checkObjectDetected(each.collider->object());
}

void smartphoneDevice::checkObjectDetected(Ref<SceneObject> objectDetected)
{
    if (!objectDetected) return;
    if (showDebugPrint) Log::info("Object Detected On Photo " + objectDetected->name());
    // The component is looked for on the object that carries the hit collider, so an object
    // without it there is passed over silently.
    const Ref<eventObjectFoundOnCaptureSystem> events = objectDetected->getComponent<eventObjectFoundOnCaptureSystem>();
    if (!events) return;
    events->callEventOnCapture();
    // Sent in addition to the plain event and after it, so a listener to both is called twice for
    // one photo.
    if (sendObjectOnCapture) events->callEventOnCaptureWithGameObject(objectToSendOnCapture);
}

Routine smartphoneDevice::flashRoutine()
{
    if (cameraFlash) cameraFlash->setActive(true);
    co_await Wait::seconds(flashDuration);
    if (cameraFlash) cameraFlash->setActive(false);
}

// ---- The screen and the view ----

void smartphoneDevice::setScreenRotation(Quat rotation)
{
    // The screen parts and the phone's camera get the same local rotation and must turn together,
    // or the picture would no longer match the screen's orientation.
    if (mainScreenCenter) mainScreenCenter->setLocalRotation(rotation);
    if (screenCenter) screenCenter->setLocalRotation(rotation);
    if (smartphoneCamera) smartphoneCamera->transform()->setLocalRotation(rotation);
}

void smartphoneDevice::rotateScreenToRight()
{
    setScreenRotation(Quat::identity);
}

void smartphoneDevice::rotateScreenToLeft()
{
    setScreenRotation(Quat::euler(0, 0, 180));
}

void smartphoneDevice::setFirstOrThirdPersonViewState(bool state)
{
    // The view is recorded even when its events are off. With them on, a call that repeats the
    // present view raises its event again.
    firstPersonActive = state;
    if (!useEventsOnCameraViewChange) return;
    if (state)
        eventOnCameraViewChangeToFirstPerson();
    else
        eventOnCameraViewChangeToThirdPerson();
}

// ---- The perspective puzzle ----

void smartphoneDevice::setCurrentPerspectiveSystem(Ref<cameraPerspectiveSystem> perspective)
{
    currentPerspectiveSystem = perspective;
    // takePhoto tests both the flag and the reference, so they have to change together. Passing
    // null here has the same effect as removeCurrentPerspectiveSystem.
    perspectiveSystemLocated = static_cast<bool>(perspective);
}

void smartphoneDevice::removeCurrentPerspectiveSystem()
{
    currentPerspectiveSystem = nullptr;
    perspectiveSystemLocated = false;
}

}
