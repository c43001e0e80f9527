/*
 * Brings a device object in front of the player's camera to be examined, and puts it back
 * afterwards. onStart records the object's pose, parent and layers, and setCurrentPlayer supplies
 * the player's parts. moveCamera then switches the character's state, gives the object its new
 * parent and moves it to a target local to that parent. Zooming and resetting change the target
 * and start the same moveDevice glide again. On the way back, endExamination restores colliders
 * and layers after the object has reached its place.
 */
#include "devices/interaction/moveDeviceToCamera.h"

#include "camera/rig/playerCamera.h"
#include "camera/shake/headBob.h"
#include "character/controller/playerController.h"
#include "character/footsteps/footStepManager.h"
#include "character/playerComponentsManager.h"
#include "core/utilities/objects.h"
#include "devices/examine/examineObjectSystem.h"
#include "devices/interaction/deviceUse.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "platform/physics/settings.h"
#include "ui/menus/menuPause.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

namespace {

constexpr float footStepsReturnDelay = 0.5f;  ///< Seconds, so that putting the object down makes no step sound.

}

void moveDeviceToCamera::onStart()
{
    if (!deviceGameObject) deviceGameObject = object();
    deviceTransform = deviceGameObject->transform();
    // The pose is local, so it is valid only together with the parent recorded below; leaving
    // restores the three together.
    originalPosition = deviceTransform->localPosition();
    originalRotation = deviceTransform->localRotation();
    originalDeviceParentTransform = deviceTransform->parent();

    // Each part's own layer is noted, inactive parts included, because examining puts the whole
    // hierarchy on one layer and the differences could not be recovered from it.
    for (const auto& part : deviceGameObject->getComponentsInChildren<Transform>(Inactive::include)) {
        auto info = makeShared<layerInfo>();
        info->gameObject = part->object();
        info->layerNumber = part->object()->layer();
        layerList.add(info);
    }

    // Zooming changes distanceFromCamera, so the configured value is kept apart for the next start
    // and for resetting.
    originalDistanceFromCamera = distanceFromCamera;
    if (activateExaminateObjectSystem && !examineObjectManager)
        examineObjectManager = getComponent<examineObjectSystem>();
    if (objectHasActiveRigidbody && !mainRigidbody) mainRigidbody = deviceGameObject->getComponent<Rigidbody>();

    if (useListOfDisabledObjects)
        for (const auto& disabled : disabledObjectList)
            if (disabled) disabled->setActive(false);
}

void moveDeviceToCamera::setCurrentPlayer(Ref<SceneObject> player)
{
    if (!deviceUse::takePlayerParts(*this, player)) return;
    // This collider is what setColliderListState pairs with the object's colliders when it turns
    // collisions off and on.
    if (playerControllerManager) playerCollider = playerControllerManager->getMainCollider();
    if (useBlurUIPanel && usingDevicesManager) {
        examineObjectRenderTexturePanel = usingDevicesManager->getExamineObjectRenderTexturePanel();
        examineObjectBlurPanelParent = usingDevicesManager->getExamineObjectBlurPanelParent();
    }
}

// ---- Starting and stopping ----

void moveDeviceToCamera::moveCamera(bool state)
{
    // deviceTransform is set in onStart, so a request that comes earlier also ends here.
    if (!playerControllerManager || !mainCamera || !deviceTransform) {
        Log::warning("WARNING: no player has been set on the device mover of {}", object()->name());
        return;
    }

    deviceEnabled = state;
    deviceUse::pauseHeadBob(headBobManager, deviceEnabled);

    if (deviceEnabled)
        enterUsingDeviceState();
    else
        leaveUsingDeviceState();

    if (pauseManager)
        deviceUse::showHUD(*pauseManager, !deviceEnabled,
                           {.all = disableAllPlayerHUD, .secondary = disableSecondaryPlayerHUD});

    // Rotation can be left alone during the use, but on the way back this is false, so the object
    // regains its original rotation.
    ignoreObjectRotation = deviceEnabled && !rotateObjectOnCameraDirectionEnabled;
    if (smoothCameraMovement) {
        restart(deviceRoutine, moveDevice());
    } else {
        deviceTransform->setLocalPosition(devicePositionTarget);
        if (!ignoreObjectRotation) deviceTransform->setLocalRotation(deviceRotationTarget);
        // The jump does not go through moveDevice, which is where the body is made kinematic, so
        // there are no rigidbody values to put back here.
        if (!deviceEnabled) endExamination(false);
    }

    if (activateExaminateObjectSystem && examineObjectManager) examineObjectManager->examineDevice();
    handleCursor();
}

void moveDeviceToCamera::enterUsingDeviceState()
{
    if (playerControllerManager->isPlayerRunning()) playerControllerManager->stopRun();
    playerControllerManager->setUsingDeviceState(true);
    if (weaponsManager) {
        weaponsManager->setUsingDeviceState(true);
        if (keepWeaponsIfCarrying) {
            firstPersonActive = playerCameraManager && playerCameraManager->isFirstPersonActive();
            carryingWeaponsPreviously =
                deviceUse::keepWeapons(*weaponsManager, firstPersonActive,
                                       {.keepWeaponsIfCarrying = keepWeaponsIfCarrying,
                                        .keepOnlyIfPlayerIsOnFirstPerson = keepOnlyIfPlayerIsOnFirstPerson,
                                        .disableWeaponsDirectlyOnStart = disableWeaponsDirectlyOnStart});
        }
    }
    if (pauseManager) pauseManager->usingDeviceState(true);
    playerControllerManager->changeScriptState(false);
    showBody(false);
    if (stepManager) stepManager->enableOrDisableFootStepsComponents(false);

    if (pauseManager) {
        pauseManager->showOrHideCursor(true);
        // Done after showOrHideCursor(true), so that for a gamepad user the hiding has the last
        // word.
        if (hideMouseCursorIfUsingGamepad && pauseManager->isUsingGamepad()) {
            previousCursorVisibleState = menuPause::isCursorVisible();
            menuPause::setCursorVisibleState(false);
        }
        pauseManager->changeCameraState(false);
    }

    if (usingDevicesManager) {
        previouslyIconButtonActive = usingDevicesManager->iconButtonCanBeShown;
        // Marks that an icon state has been saved. Leaving tests it, so an exit without a matching
        // start does not write a stale value.
        previouslyActivated = true;
        if (disableInteractionTouchButtonOnUsingDevice) usingDevicesManager->setIconButtonCanBeShownState(false);
    }

    // Has to precede takeObjectToCamera, which builds its target from this distance. An object set
    // to 1 and zoomed to 2 last time is shown at 1 again.
    distanceFromCamera = originalDistanceFromCamera;
    takeObjectToCamera();
    setColliderListState(false);
    setLayerListState(true);

    if (usingDevicesManager) usingDevicesManager->setExamineteDevicesCameraState(true, useBlurUIPanel);
    if (useBlurUIPanel) {
        if (examineObjectRenderTexturePanel) examineObjectRenderTexturePanel->setActive(true);
        if (pauseManager) pauseManager->changeBlurUIPanelValue(true, examineObjectBlurPanelParent, true);
    }
}

void moveDeviceToCamera::takeObjectToCamera()
{
    // A body that fell or was pushed since is put back where it lies now, not where it started.
    if (objectHasActiveRigidbody) {
        // Without a parent the local pose equals the world pose. That is why the object is
        // detached before the pose is read, and why the parent to return to becomes empty.
        deviceTransform->setParent(nullptr);
        originalPosition = deviceTransform->localPosition();
        originalRotation = deviceTransform->localRotation();
        originalDeviceParentTransform = nullptr;
    }

    deviceTransform->setParent(mainCamera);
    // Local to the camera, so a distance of 0.8 places the object 0.8 units straight ahead,
    // wherever the camera looks.
    devicePositionTarget = Vec3::forward * distanceFromCamera;
    deviceRotationTarget = Quat::identity;
}

void moveDeviceToCamera::leaveUsingDeviceState()
{
    playerControllerManager->setUsingDeviceState(false);
    if (pauseManager) pauseManager->usingDeviceState(false);
    playerControllerManager->changeScriptState(true);
    if (weaponsManager) {
        // The device state is lifted before the weapons are drawn again.
        weaponsManager->setUsingDeviceState(false);
        deviceUse::drawWeaponsAgain(*weaponsManager, firstPersonActive, carryingWeaponsPreviously,
                                    {.keepWeaponsIfCarrying = keepWeaponsIfCarrying,
                                     .drawWeaponsIfPreviouslyCarrying = drawWeaponsIfPreviouslyCarrying,
                                     .keepOnlyIfPlayerIsOnFirstPerson = keepOnlyIfPlayerIsOnFirstPerson});
        carryingWeaponsPreviously = false;
    }
    showBody(true);
    if (stepManager) stepManager->enableOrDisableFootStepsWithDelay(true, footStepsReturnDelay);

    if (pauseManager) {
        if (hideMouseCursorIfUsingGamepad && pauseManager->isUsingGamepad())
            menuPause::setCursorVisibleState(previousCursorVisibleState);
        pauseManager->showOrHideCursor(false);
        pauseManager->changeCameraState(true);
    }

    // The icon button returns to what it was before the use, which may have been hidden.
    if (previouslyActivated && usingDevicesManager) {
        usingDevicesManager->setIconButtonCanBeShownState(previouslyIconButtonActive);
        previouslyActivated = false;
    }

    devicePositionTarget = originalPosition;
    deviceRotationTarget = originalRotation;
    // The object changes parent before the move starts, because the two targets above are local to
    // the original parent.
    deviceTransform->setParent(originalDeviceParentTransform);

    if (useBlurUIPanel && pauseManager) pauseManager->changeBlurUIPanelValue(false, examineObjectBlurPanelParent, true);
}

void moveDeviceToCamera::showBody(bool shown)
{
    if (!disablePlayerMeshGameObject) return;
    // Under full-body awareness the body stays as it is unless the flag asks for it to be hidden
    // too. Hiding and showing pass through the same tests, so they match as long as the options do
    // not change in between.
    if (playerControllerManager->isFullBodyAwarenessActive() && !ignoreFBAActiveIfDisablePlayerMesh) return;
    if (const auto body = playerControllerManager->getGravityCenter()) body->object()->setActive(shown);
}

void moveDeviceToCamera::handleCursor()
{
    if (!pauseManager) return;
    deviceUse::handleCursorController(*pauseManager, deviceEnabled, setNewMouseCursorControllerSpeed,
                                      newMouseCursroControllerSpeed);
    pauseManager->checkEnableOrDisableTouchZoneList(!deviceEnabled);
}

float moveDeviceToCamera::currentSpeed() const
{
    const bool firstPerson = playerControllerManager && playerControllerManager->isPlayerOnFirstPerson();
    return firstPerson ? cameraMovementSpeedFirstPerson : cameraMovementSpeedThirdPerson;
}

// ---- The glide ----

Routine moveDeviceToCamera::moveDevice()
{
    // Copied because deviceEnabled may change while the glide is waiting, and the end of this
    // routine must go by the direction it started with.
    const bool starting = deviceEnabled;
    if (starting && objectHasActiveRigidbody && mainRigidbody) {
        originalKinematicValue = mainRigidbody->isKinematic();
        originalUseGravityValue = mainRigidbody->useGravity();
        // Physics must not pull the object away from the glide or let it drop while it is held.
        mainRigidbody->setKinematic(true);
        mainRigidbody->setUseGravity(false);
    }

    // When rotation is ignored, the object's current rotation is passed as the target, so the
    // glide has nothing to turn.
    co_await deviceUse::glide(deviceTransform, {.localPosition = devicePositionTarget,
                                                .localRotation = ignoreObjectRotation ? deviceTransform->localRotation()
                                                                                      : deviceRotationTarget,
                                                .fixedRate = useFixedLerpMovement,
                                                .fixedRateSpeed = fixedLerpMovementSpeed,
                                                .speed = currentSpeed(),
                                                .spherical = true});

    // Colliders and layers come back after the glide, so the object does not bump into the player
    // on its way to its place.
    if (!starting) endExamination(true);
}

void moveDeviceToCamera::endExamination(bool withRigidbody)
{
    setColliderListState(true);
    setLayerListState(false);
    if (usingDevicesManager) usingDevicesManager->setExamineteDevicesCameraState(false, useBlurUIPanel);
    // The smooth path passes true, since moveDevice took the body over; the jump passes false and
    // leaves the body's settings alone.
    if (withRigidbody && objectHasActiveRigidbody && mainRigidbody) {
        mainRigidbody->setKinematic(originalKinematicValue);
        mainRigidbody->setUseGravity(originalUseGravityValue);
    }
    if (useBlurUIPanel && examineObjectRenderTexturePanel) examineObjectRenderTexturePanel->setActive(false);
}

// ---- Zoom and reset ----

void moveDeviceToCamera::changeDeviceZoom(bool zoomIn)
{
    // Scaled by the frame time, so it is meant to be called in each frame of zooming: a zoomSpeed
    // of 2 and a frame of 0.02 seconds move the object by 0.04.
    distanceFromCamera += (zoomIn ? 1 : -1) * Time::delta() * zoomSpeed;
    // The minimum is applied last, so it wins when the two limits cross.
    if (distanceFromCamera > maxZoomDistance) distanceFromCamera = maxZoomDistance;
    // With a minimum of 2 and a maximum of 1, a distance of 1.5 is first cut to 1 and then raised
    // to 2.
    if (distanceFromCamera < minZoomDistance) distanceFromCamera = minZoomDistance;

    devicePositionTarget = Vec3::forward * distanceFromCamera;
    // The present rotation is the target, so a zoom keeps the way the object has been turned.
    deviceRotationTarget = transform()->localRotation();
    restart(deviceRoutine, moveDevice());
}

void moveDeviceToCamera::resetRotation()
{
    // The present position is the target, so the object turns back without losing its zoom.
    devicePositionTarget = transform()->localPosition();
    deviceRotationTarget = Quat::identity;
    restart(deviceRoutine, moveDevice());
}

void moveDeviceToCamera::resetRotationAndPosition()
{
    // Uses the configured distance, not the zoomed one, so the object returns to where the
    // examination began.
    devicePositionTarget = Vec3::forward * originalDistanceFromCamera;
    deviceRotationTarget = Quat::identity;
    restart(deviceRoutine, moveDevice());
}

// ---- Colliders, layers and the body ----

void moveDeviceToCamera::setColliderListState(bool state)
{
    // True means the normal state: colliders on and colliding with the player. False disables them
    // and makes the pair ignore each other.
    for (const auto& collider : colliderListToDisable) {
        if (!collider) continue;
        collider->setEnabled(state);
        Physics::ignoreCollision(playerCollider, collider, !state);
    }
    // Buttons stay enabled and merely stop colliding with the player, so rays can still hit them
    // while the object is held.
    for (const auto& button : colliderListButtons)
        if (button) Physics::ignoreCollision(playerCollider, button, !state);

    // The trigger goes off with the colliders, but ignoreDeviceTriggerEnabled can keep it from
    // coming back on.
    if (deviceTrigger) {
        if (!state)
            deviceTrigger->setEnabled(false);
        else if (!ignoreDeviceTriggerEnabled)
            deviceTrigger->setEnabled(true);
    }
}

void moveDeviceToCamera::setLayerListState(bool state)
{
    if (state) {
        const int examineLayer = Layers::indexOf(layerToExaminateDevices);
        // A negative index means the name is unknown. The parts then keep their layers, and an
        // unset name passes without a warning.
        if (examineLayer < 0) {
            if (!layerToExaminateDevices.empty())
                Log::warning("WARNING: there is no layer named {} to examine {} on", layerToExaminateDevices,
                             object()->name());
            return;
        }
        for (const auto& info : layerList)
            if (info->gameObject) info->gameObject->setLayer(examineLayer);
        return;
    }
    // Parts get their own numbers back: two parts from layers 0 and 8 that shared the examine
    // layer return to 0 and 8. Parts destroyed in the meantime are skipped.
    for (const auto& info : layerList)
        if (info->gameObject) info->gameObject->setLayer(info->layerNumber);
}

void moveDeviceToCamera::setRigidbodyState(bool state)
{
    // True hands the body to physics, so the kinematic flag is its opposite.
    if (mainRigidbody) mainRigidbody->setKinematic(!state);
}

}
