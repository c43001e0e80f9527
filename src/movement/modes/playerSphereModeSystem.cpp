/*
 * Turns the character into a vehicle and back, by making or reusing the vehicle of the selected
 * entry and putting him in control of it. Each switch is a routine spread over several frames:
 * entering makes, reads and hides a new vehicle, places it at the character, gets him in and then
 * changes the controller's state. Leaving runs the other way, getting him out, hiding the vehicle
 * and restoring the controller. An entry is controlled either remotely through the override system
 * or from a seat through the devices system, and that choice decides which steps apply. The object
 * being controlled, its rider system and its collider are kept between switches, so a hidden
 * vehicle can be used again.
 */
#include "movement/modes/playerSphereModeSystem.h"

#include "character/controller/playerController.h"
#include "devices/interaction/electronicDevice.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "devices/remote/overrideElementControlSystem.h"
#include "grab_gravity/gravity/gravitySystem.h"
#include "grab_gravity/vehicle/vehicleGravityControl.h"
#include "missions/tutorials/tutorialActivatorSystem.h"
#include "vehicles/manager/vehicleHUDManager.h"
#include "vehicles/seats/mainRiderSystem.h"

namespace Torvane {

namespace {

/// Where a vehicle that is not made at the character waits until it is placed.
constexpr Vec3 farAwayPosition{1000, 1000, 1000};
/// The shortest wait: until the next frame.
constexpr float shortWait = 0.00001f;
/// Seconds that the way out of a vehicle may take before it is put away all the same.
constexpr float longestWayOut = 6;

}

void playerSphereModeSystem::setSphereModeActiveState(bool state)
{
    if (!sphereModeEnabled || !playerManager || !playerManager->canUseSphereMode) return;
    // Entering and leaving share one handle, so a new request takes the place of a switch still
    // under way.
    restart(setVehicleStateHandle, setVehicleState(state));
}

void playerSphereModeSystem::setCurrentVehicleInfo(const std::string& name)
{
    // The entry in use ends sphere mode while it is still the selected one: ended after the new entry was selected,
    // the leave would look for the new entry's vehicle and leave him seated in the old one. An entry that is ridden
    // again after a leave has lost its mark, and ends it all the same.
    for (const Shared<vehicleInfo>& info : vehicleInfoList) {
        const bool inUse = usingSphereMode && info == currentVehicleInfo;
        // Passes over the entry being selected and those neither marked nor in use, so selecting
        // the current entry again does not end sphere mode.
        if (info->Name == name || (!info->isCurrentVehicle && !inUse)) continue;
        setSphereModeActiveState(false);
        info->isCurrentVehicle = false;
    }
    for (const Shared<vehicleInfo>& info : vehicleInfoList) {
        if (info->Name != name) continue;
        currentVehicleInfo = info;
        // The event fires when the mark is newly set; selecting an entry that still has its mark
        // does not repeat it. An unknown name leaves currentVehicleInfo as it was.
        if (!info->isCurrentVehicle && info->useEventOnVehicleInfoState) info->eventOnVehicleInfoState();
        info->isCurrentVehicle = true;
    }
}

void playerSphereModeSystem::checkCurrentVehicleInfo()
{
    // As long as no entry has been found, each switch tries the default name again.
    if (currentVehicleInfo && initialized) return;
    initialized = true;
    setCurrentVehicleInfo(defaultVehicleStateName);
}

// ---- Switching ----

Routine playerSphereModeSystem::setVehicleState(bool state)
{
    checkCurrentVehicleInfo();
    if (!currentVehicleInfo) {
        Log::warning("No vehicle named {} to become", defaultVehicleStateName);
        co_return;
    }
    // Held for the whole routine, since another entry may be selected while it waits and the leave
    // must finish with the one it began with.
    const Shared<vehicleInfo> info = currentVehicleInfo;

    if (state) {
        // A remotely controlled vehicle that the override system no longer lists is forgotten, so
        // that a new one is made below.
        if (info->controlWithOverrideSystem && info->currentVehicleObject && mainOverrideElementControlSystem &&
            !mainOverrideElementControlSystem->checkIfTemporalObjectOnList(info->currentVehicleObject))
            info->currentVehicleObject = nullptr;

        if (!info->currentVehicleObject) {
            // Without a template the switch ends here, before the controller has been changed.
            if (!makeVehicle(*info)) co_return;
            // The new vehicle gets a frame before its components are read.
            co_await Wait::seconds(shortWait);
            getCurrentVehicleComponents();
            // The down force stays off across the frame in which the vehicle is hidden.
            if (vehicleGravityManager) vehicleGravityManager->pauseDownForce(true);
            // placeVehicle acts on hidden vehicles alone, so a new one is hidden to be moved to
            // the character, just as a reused one was hidden by the last leave.
            if (currentObjectToControl) currentObjectToControl->setActive(false);
            if (mainVehicleCollider) mainVehicleCollider->setEnabled(false);
            co_await Wait::seconds(shortWait);
            if (vehicleGravityManager) vehicleGravityManager->pauseDownForce(false);
            co_await Wait::nextFrame();
        }
        if (placeVehicle(*info)) co_await Wait::nextFrame();
        getIn(*info);
        enterSphereMode();
        co_return;
    }

    // Turns the vehicle the way its camera looks, before he gets out.
    if (currentObjectToControl && currentObjectToControl->activeSelf() && vehicleCamera &&
        info->setVehicleRotationWheGetOn)
        currentObjectToControlTransform->setRotation(vehicleCamera->transform()->rotation());

    if (currentObjectToControl && info->controlWithOverrideSystem) {
        stopRemoteControl();
    } else if (currentObjectToControl && usingDevicesManager && info->currentVehicleObject) {
        // He is already using the vehicle, so using the device again starts his way out.
        usingDevicesManager->useDevice();
        // A vehicle whose way out takes a while (a door, a step down) would be hidden with him still inside it, and
        // him with it: it waits until he is out.
        const float giveUpAt = Time::now() + longestWayOut;
        while (isStillInVehicle() && Time::now() < giveUpAt) co_await Wait::nextFrame();
        // The wait ended by running out of time; the vehicle is still put away, so a blocked way
        // out cannot hold the leave up for good.
        if (isStillInVehicle())
            Log::warning("{} is still in {} as it is put away", playerManager->object()->name(),
                         currentObjectToControl->name());
        putVehicleAway();
    }
    // Reached with or without a vehicle to get out of, so the controller is restored even on a
    // second leave after the vehicle was given up.
    leaveSphereMode(*info);
}

bool playerSphereModeSystem::makeVehicle(vehicleInfo& info)
{
    if (!info.vehicleTemplate) {
        Log::warning("The vehicle {} has no template to be made from", info.Name);
        return false;
    }
    const Ref<Transform> player = playerManager->transform();
    // Made one unit above the character, or far off, where it stays until placeVehicle brings it
    // over.
    const Vec3 position =
        info.adjustVehicleParentToPlayerPosition ? player->position() + player->up() : farAwayPosition;
    info.currentVehicleObject = instantiate(info.vehicleTemplate, position, Quat::identity);
    info.currentVehicleObject->setActive(true);
    return true;
}

bool playerSphereModeSystem::placeVehicle(const vehicleInfo& info)
{
    // False means that nothing was moved or shown, and the caller then skips the frame it would
    // wait before getting in.
    if (!currentObjectToControl || currentObjectToControl->activeSelf()) return false;
    const Ref<Transform> player = playerManager->transform();
    // Takes over the character's own gravity direction, so that on a wall or ceiling the vehicle
    // is pulled the same way as he is.
    if (vehicleGravityManager && gravityManager)
        vehicleGravityManager->setCustomNormal(gravityManager->getCurrentNormal());
    const Vec3 position = player->position() + player->up();
    currentObjectToControlTransform->setPosition(position);
    if (info.setVehicleRotationWheGetOn) currentObjectToControlTransform->setRotation(player->rotation());
    // Moved along with the vehicle, as the camera would otherwise start from where the vehicle was
    // before.
    if (vehicleCamera) vehicleCamera->transform()->setPosition(position);
    // A rider system on an object of its own is hung under the vehicle at zero offset, so that it
    // travels with it; putVehicleAway detaches it again.
    if (isExternalVehicleController && currentRiderSystemTransform &&
        currentRiderSystemTransform != currentObjectToControlTransform) {
        Log::info("Riding {} through {}", currentObjectToControl->name(),
                  currentRiderSystemTransform->object()->name());
        currentRiderSystemTransform->setParent(currentObjectToControlTransform);
        currentRiderSystemTransform->setLocalPose(Vec3::zero, Quat::identity);
    }
    // Shown only after position, rotation and rider are set, so it never appears at its old place.
    currentObjectToControl->setActive(true);
    if (mainVehicleCollider) mainVehicleCollider->setEnabled(true);
    if (currentRiderSystem) currentRiderSystem->setTriggerToDetect(playerCollider);
    return true;
}

void playerSphereModeSystem::getIn(const vehicleInfo& info)
{
    if (!currentObjectToControl) return;
    if (info.controlWithOverrideSystem) {
        if (!mainOverrideElementControlSystem) return;
        mainOverrideElementControlSystem->overrideElementControl(currentObjectToControl);
        // This listing is what later tells whether the vehicle can be reused, and whether
        // stopRemoteControl hides it.
        mainOverrideElementControlSystem->addNewTemporalObject(currentObjectToControl);
        return;
    }
    if (!usingDevicesManager) return;
    usingDevicesSystem& devices = *usingDevicesManager;
    // Emptied first, so that the vehicle is the one device on the list when it is used.
    devices.clearDeviceList();
    devices.addDeviceToList(currentObjectToControl);
    devices.setCurrentVehicle(currentObjectToControl);
    devices.useCurrentDevice(currentObjectToControl);
    // The use button and the get-off input stay off during the ride, until putVehicleAway turns
    // them on again.
    devices.setUseDeviceButtonEnabledState(false);
    devices.pauseVehicleGetOffInput = true;
}

void playerSphereModeSystem::stopRemoteControl()
{
    if (!mainOverrideElementControlSystem) return;
    overrideElementControlSystem& remote = *mainOverrideElementControlSystem;
    remote.inputStopOverrideControl();
    // A listed vehicle is hidden, which lets the next entry place it at the character again.
    if (remote.checkIfTemporalObjectOnList(currentObjectToControl)) currentObjectToControl->setActive(false);
}

bool playerSphereModeSystem::isStillInVehicle() const
{
    if (!currentObjectToControl) return false;
    // Both signs count: he may have stopped driving and still be a child of the vehicle, and
    // hiding it would then hide him. Needs usingDevicesManager to be set, which the leaving branch
    // has tested.
    return usingDevicesManager->driving || playerManager->transform()->isChildOf(currentObjectToControl->transform());
}

void playerSphereModeSystem::putVehicleAway()
{
    usingDevicesSystem& devices = *usingDevicesManager;
    if (mainVehicleCollider) devices.checkTriggerInfo(mainVehicleCollider, false);
    devices.removeCurrentVehicle(currentObjectToControl);
    // Detached before the vehicle is hidden, since as its child the rider system would be switched
    // off with it.
    if (isExternalVehicleController && currentRiderSystemTransform) currentRiderSystemTransform->setParent(nullptr);
    currentObjectToControl->setActive(false);
    devices.setUseDeviceButtonEnabledState(true);
    devices.pauseVehicleGetOffInput = false;
}

void playerSphereModeSystem::enterSphereMode()
{
    playerController& controller = *playerManager;
    usingSphereMode = true;
    controller.enableOrDisableSphereMode(true);
    // With the ground check paused, the off-ground state set below is not overturned by the
    // surface under him. leaveSphereMode resumes the check.
    controller.setCheckOnGroungPausedState(true);
    controller.playerOnGround = false;
    controller.playerOnGroundAnimatorStateOnOverrideOnGroundWithTime = false;
    controller.overrideOnGroundAnimatorValue(0);
    controller.playerOnGroundAnimatorStateOnOverrideOnGround = false;
    controller.setOnGroundAnimatorIDValue(false);
}

void playerSphereModeSystem::leaveSphereMode(vehicleInfo& info)
{
    playerController& controller = *playerManager;
    usingSphereMode = false;
    // The controller is given back on every leave: the entry's mark is only renewed when it is selected again, and
    // a second leave that went by the mark kept sphere mode and the paused ground check.
    info.isCurrentVehicle = false;
    controller.enableOrDisableSphereMode(false);
    controller.setCheckOnGroungPausedState(false);
    controller.playerOnGround = false;
    controller.playerOnGroundAnimatorStateOnOverrideOnGroundWithTime = true;
    controller.disableOverrideOnGroundAnimatorValue();
    controller.pauseResetAnimatorStateFOrGroundAnimator = true;
    // With a surface below him he stands at once; otherwise he stays off the ground and the
    // resumed check finds his landing.
    if (controller.currentSurfaceBelowPlayer) {
        controller.playerOnGround = true;
        controller.setOnGroundAnimatorIDValue(true);
    }
    if (info.destroyVehicleOnStopUse && info.currentVehicleObject) {
        startRoutine(destroyVehicleAfterDelay(info.currentVehicleObject));
        // Cleared at once, though the object lives a moment longer, so that the next entry makes a
        // new vehicle and does not pick up the one about to go. The routine holds its own
        // reference.
        info.currentVehicleObject = nullptr;
    }
}

Routine playerSphereModeSystem::destroyVehicleAfterDelay(Ref<SceneObject> vehicle)
{
    co_await Wait::seconds(shortWait);
    // Something else may have destroyed the vehicle during the wait.
    if (!vehicle) co_return;
    // A vehicle with a HUD manager is destroyed through it; any other is destroyed directly.
    if (const Ref<vehicleHUDManager> hub = vehicle->getComponentInChildren<vehicleHUDManager>())
        hub->destroyVehicleAtOnce();
    else
        destroy(vehicle);
}

// ---- Reading the vehicle ----

void playerSphereModeSystem::getCurrentVehicleComponents()
{
    vehicleInfo& info = *currentVehicleInfo;
    const Ref<SceneObject> vehicle = info.currentVehicleObject;
    if (!vehicle) return;

    // A remotely controlled vehicle is itself the object to control and needs no rider system.
    if (info.controlWithOverrideSystem) {
        currentObjectToControl = vehicle;
    } else {
        currentRiderSystem = mainRiderSystem::findRiderSystem(vehicle);
        if (!currentRiderSystem) {
            Log::warning("The vehicle {} has no rider system to be driven through", vehicle->name());
            return;
        }
        mainRiderSystem& rider = *currentRiderSystem;
        isExternalVehicleController = rider.isExternalVehicleController;
        vehicleGravityManager = rider.getVehicleGravityControl();
        if (isExternalVehicleController) {
            currentRiderSystemTransform = rider.transform();
            if (const Ref<electronicDevice> device = rider.object()->getComponentInChildren<electronicDevice>())
                device->setPlayerManually(playerManager->object());
        }
        // The entry's settings replace those the rider system came with.
        rider.setPlayerVisibleInVehicleState(info.playerVisibleInVehicle);
        rider.setEjectPlayerWhenDestroyedState(info.ejectPlayerWhenDestroyed);
        rider.setResetCameraRotationWhenGetOnState(info.resetCameraRotationWhenGetOn);
        // The object driven can differ from the one made from the template, so placing and hiding
        // work on what the rider system names.
        currentObjectToControl = rider.getVehicleGameObject();
        vehicleCamera = rider.getVehicleCameraGameObject();
    }
    if (!currentObjectToControl) return;
    currentObjectToControlTransform = !info.controlWithOverrideSystem && currentRiderSystem
                                          ? currentRiderSystem->getCustomVehicleTransform()
                                          : nullptr;
    // Falls back to the object's own transform when the rider system names none or the vehicle is
    // controlled remotely.
    if (!currentObjectToControlTransform) currentObjectToControlTransform = currentObjectToControl->transform();
    mainVehicleCollider = currentObjectToControl->getComponent<Collider>();
    if (const Ref<tutorialActivatorSystem> tutorial = vehicle->getComponent<tutorialActivatorSystem>())
        tutorial->tutorialEnabled = false;
}

}
