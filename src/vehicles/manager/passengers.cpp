/*
 * Moves characters in and out of the vehicle and keeps isBeingDriven and passengersOnVehicle in
 * step with the seats. activateDevice settles whether a use is a theft,
 * addOrRemovePassengerToVehicle passes currentPassenger to the seat system, and setPassengerState
 * turns the result into flags, events and a controller change. Ejection, manual starts and AI
 * control set the same flags by their own paths and then call changeVehicleState. The remaining
 * methods hand input, triggers, cameras and jump platforms on to the seat system, the controller
 * or the event listeners.
 */
#include "ai/brain/findObjectivesSystem.h"
#include "ai/friends/friendListManager.h"
#include "camera/vehicle/vehicleCameraController.h"
#include "character/controller/playerController.h"
#include "character/playerComponentsManager.h"
#include "core/events/remoteEventSystem.h"
#include "game/GamePlayManager.h"
#include "grab_gravity/vehicle/vehicleGravityControl.h"
#include "vehicles/controller/vehicleController.h"
#include "vehicles/manager/vehicleHUDManager.h"
#include "vehicles/seats/IKDrivingSystem.h"
#include "vehicles/weapons/vehicleWeaponSystem.h"

namespace Torvane {

namespace {
// Marks a failed search for a place beside the vehicle. A position equal to this one is read as no
// place at all, so it must not be used as a real exit.
constexpr Vec3 noPlaceToGetOff{-1, -1, -1};

// Gives null both for a missing character and for one without a controller, so callers need a
// single check.
Ref<playerController> controllerOf(Ref<SceneObject> character)
{
    return character ? character->getComponent<playerController>() : nullptr;
}
}

// A use becomes a theft when someone else is driving, the vehicle can be stolen and the driver is
// an AI. In other cases the character gets in or out in the ordinary way. currentPassenger must
// already hold the character who used the vehicle.
void vehicleHUDManager::activateDevice()
{
    if (IKDrivingManager && IKDrivingManager->vehicleCanBeStolen && !stealingVehicleActive) {
        updatePassengersInVehicleCheckState();
        const auto driver = getCurrentDriver();
        if (passengersOnVehicle && isBeingDriven && driver && currentPassenger && currentPassenger != driver) {
            Log::info("checking to drive vehicle");
            const int driverSeat = IKDrivingManager->getDriverSeatPassengerIndex();
            // With this option on, a newcomer steals just by choosing the driver's seat. If the
            // driver sits in seat 0 and the nearest seat is 2, the newcomer boards as a passenger;
            // a driver index of -1 leads to the same result.
            if (IKDrivingManager->checkIfStealerSelectingDriverSeat &&
                (driverSeat == -1 ||
                 driverSeat != IKDrivingManager->getClosestSeatToPassengerIndexWithoutStateCheck(currentPassenger))) {
                Log::info("not selecting driver seat, so not stealing result active");
                Log::info("passenger different from driver");
                addOrRemovePassengerToVehicle();
                return;
            }
            Log::info("passenger different from driver");
            const auto driverController = controllerOf(driver);
            // A driver who is not an AI is not thrown out; the code falls through to ordinary
            // boarding.
            if (driverController && driverController->usedByAI) {
                Log::info("making previous driver to get off");
                // Kept aside because the old driver's exit can replace currentPassenger; it is put
                // back before the thief boards.
                const auto thief = currentPassenger;
                // Set before the driver is told to leave. If that exit comes back through
                // activateDevice, the check at the top skips the theft branch instead of starting
                // a second theft.
                stealingVehicleActive = true;
                if (const auto brain = driver->getComponent<findObjectivesSystem>()) brain->getOffFromVehicle();
                if (IKDrivingManager->useRemoteEventsOnPreviuosDriverOnSteal)
                    if (const auto events = driver->getComponent<remoteEventSystem>())
                        events->callRemoteEvents(IKDrivingManager->remoteEventsOnPreviuosDriverOnStealList);
                currentPassenger = thief;
            }
        }
    }
    // Cleared before boarding, so the next use of the vehicle can be a theft again.
    stealingVehicleActive = false;
    addOrRemovePassengerToVehicle();
}

// The same call boards a character or lets one out; the seat system decides which and reports
// whether the driver's place was involved. Early returns come before startOrStopVehicle, so a
// refused character stays where they were.
void vehicleHUDManager::addOrRemovePassengerToVehicle()
{
    if (!IKDrivingManager) return;
    // A full vehicle turns away newcomers, but someone already inside must still be able to get
    // out.
    if (isVehicleFull() && !IKDrivingManager->passengerGameObjectList.contains(currentPassenger)) return;

    // An AI vehicle can count as driven with nobody in it. The flag is lowered here because
    // setPassengerState flips it: a driver boarding with the flag still up would turn driving off
    // instead of on.
    if (usedByAI && isBeingDriven) {
        updatePassengersInVehicleCheckState();
        if (!passengersOnVehicle) isBeingDriven = false;
    }

    disableUnlockedCursor();

    // A level controller is optional: a scene may have none.
    if (const auto game = GamePlayManager::Instance)
        if (game->lh && (game->lh->levelincar || game->lh->stealcar) && game->playercontroller) {
            currentPassenger = game->playercontroller;
            Log::info("{}", currentPassenger->name());
        }
    // Checked after the car levels' player, whom the level flow seats before anyone has used the car.
    if (!currentPassenger) return;

    const Vec3 nextPlayerPos = IKDrivingManager->getPassengerGetOffPosition(currentPassenger);
    if (nextPlayerPos == noPlaceToGetOff) return;
    Log::info("{}", currentPassenger->name());

    // Without a gravity manager, the world's up direction is used.
    const Vec3 normal = vehicleGravitymanager ? vehicleGravitymanager->getCurrentNormal() : Vec3::up;
    const bool driverChanged =
        IKDrivingManager->startOrStopVehicle(currentPassenger, passengersParent, normal, nextPlayerPos);

    if (!ignoreSettingPassengerStateActive) setPassengerState(driverChanged);
    // The request to skip setPassengerState lasts for one call, so it is cleared whether or not it
    // was used.
    ignoreSettingPassengerStateActive = false;

    if (usedByAI && useEventsToCheckIfVehicleUsedByAIOnPassengerEnterExit) {
        if (passengersOnVehicle)
            eventToCheckIfVehicleUsedByAIOnPassengerEnter();
        else {
            eventToCheckIfVehicleUsedByAIOnPassengerExit();
            // The last passenger has left a vehicle meant for the AI. With nobody inside,
            // activaAIVehicle flips isBeingDriven from false to true, which hands control back to
            // the AI.
            if (!isBeingDriven) activaAIVehicle();
        }
    }
    checkEventsToSendPassengerOnStateChange(currentPassenger, passengersOnVehicle);
}

// isBeingDriven is flipped, not set, so this must run once per change of driver. A driver getting
// in takes it from false to true and getting out takes it back; a passenger in another seat leaves
// it alone.
void vehicleHUDManager::setPassengerState(bool passengerOnDriverSeat)
{
    // Refreshed first, so listeners of the events below see the new passenger state.
    updatePassengersInVehicleCheckState();
    passengerGettingOnOffEvent();

    if (passengerOnDriverSeat) {
        isBeingDriven = !isBeingDriven;
        changeVehicleStateEvent();
        // Skipped when the flag has just turned on but the controller is already driving, which
        // avoids switching it a second time.
        if (mainVehicleController && !(isBeingDriven && mainVehicleController->driving)) changeVehicleState();
    }

    // The event follows whether the vehicle is driven now, not which way this passenger moved.
    if (isBeingDriven)
        callEventOnGetOn();
    else
        callEventOnGetOff();

    if (!isBeingDriven && mainVehicleController && mainVehicleController->vehicleControllerSettings.autoBrakeOnGetOff)
        mainVehicleController->activateAutoBrakeOnGetOff();
}

// Starts or stops the vehicle without the usual checks for a full vehicle or a free exit. The
// passenger's present position serves as the exit, and isBeingDriven is set to the given state
// instead of being flipped. Without a passenger, just the flags, events and controller change.
void vehicleHUDManager::manualStartOrStopVehicle(bool state, Ref<SceneObject> passenger)
{
    if (state)
        callEventOnGetOn();
    else
        callEventOnGetOff();
    disableUnlockedCursor();

    const Vec3 normal = vehicleGravitymanager ? vehicleGravitymanager->getCurrentNormal() : Vec3::up;
    if (IKDrivingManager && passenger)
        IKDrivingManager->startOrStopVehicle(passenger, passengersParent, normal, passenger->transform()->position());

    isBeingDriven = state;
    // Cleared for both states; it follows the seats again at the next
    // updatePassengersInVehicleCheckState.
    passengersOnVehicle = false;
    changeVehicleStateEvent();
    changeVehicleState();
}

// Reads the seat system's list afresh, so call it before relying on passengersOnVehicle. Without a
// seat system nobody counts as on board.
void vehicleHUDManager::updatePassengersInVehicleCheckState()
{
    passengersOnVehicle = IKDrivingManager && !IKDrivingManager->passengerGameObjectList.empty();
}

void vehicleHUDManager::checkEventsToSendPassengerOnStateChange(Ref<SceneObject> passenger, bool state)
{
    if (!useEventToSendPassenger) return;
    if (state)
        eventToSendPassengerOnGetOn(passenger);
    else
        eventToSentPassengerOnGetOff(passenger);
}

void vehicleHUDManager::callEventOnGetOn()
{
    if (useEventsOnStateChanged && eventOnGetOn.hasListeners()) eventOnGetOn();
}

void vehicleHUDManager::callEventOnGetOff()
{
    if (useEventsOnStateChanged && eventOnGetOff.hasListeners()) eventOnGetOff();
}

void vehicleHUDManager::changeVehicleState()
{
    if (mainVehicleController) mainVehicleController->changeVehicleState();
}

void vehicleHUDManager::activateAutoBrakeOnGetOff()
{
    if (mainVehicleController) mainVehicleController->activateAutoBrakeOnGetOff();
}

Ref<SceneObject> vehicleHUDManager::getCurrentDriver() const
{
    return IKDrivingManager ? IKDrivingManager->getcurrentDriver() : nullptr;
}

// A vehicle without a seat system counts as full, so no one is sent to a seat that does not exist.
bool vehicleHUDManager::isVehicleFull() const
{
    return !IKDrivingManager || IKDrivingManager->isVehicleFull();
}

bool vehicleHUDManager::currentDriverIsAI() const
{
    return IKDrivingManager && IKDrivingManager->currentDriverIsAI();
}

void vehicleHUDManager::getOffFromVehicleToDriverAI()
{
    if (IKDrivingManager) IKDrivingManager->getOffFromVehicleToDriverAI();
}

// The order matters. Passengers are remembered while the seats still list them, their collisions
// with the vehicle are switched off, and then they are thrown; otherwise they could hit the body
// on the way out.
void vehicleHUDManager::ejectFromVehicle()
{
    callEventOnGetOff();
    disableUnlockedCursor();
    if (IKDrivingManager) previousPassengerGameObjectList.addAll(IKDrivingManager->passengerGameObjectList);
    checkIgnorPassengersCollidersState();
    if (IKDrivingManager) IKDrivingManager->ejectVehiclePassengersOnSelfDestruct(ejectPassengerFoce);
    passengerGettingOnOffEvent();
    passengersOnVehicle = false;
    // An undriven vehicle can still eject its passengers, but its controller is then left as it
    // is.
    if (isBeingDriven) {
        isBeingDriven = false;
        changeVehicleStateEvent();
        changeVehicleState();
    }
}

void vehicleHUDManager::ejectFromVehicleWithFreeFloatingMode()
{
    // Switched on before the ejection, so that it is in place when the passengers are thrown.
    if (IKDrivingManager) IKDrivingManager->setActivateFreeFloatingModeOnEjectEnabledState(true);
    ejectFromVehicle();
}

void vehicleHUDManager::checkIgnorPassengersCollidersState()
{
    restart(collidersStateCoroutine, ignorePassengersCollidersForAWhile());
}

// Gives ejected passengers one second to pass through the body, then turns the collisions back on
// for the remembered passengers.
Routine vehicleHUDManager::ignorePassengersCollidersForAWhile()
{
    constexpr float passThroughSeconds = 1;

    changeIgnorePassengerCollidersState(true);
    co_await Wait::seconds(passThroughSeconds);
    changeIgnorePassengerCollidersState(false);
}

// Pairs the passengers' colliders with the vehicle's: two passengers with 3 colliders each and 10
// vehicle parts make 60 calls. Passengers destroyed during the wait are skipped.
void vehicleHUDManager::changeIgnorePassengerCollidersState(bool state)
{
    for (const auto passenger : previousPassengerGameObjectList) {
        if (!passenger) continue;
        for (const auto collider : passenger->getComponentsInChildren<Collider>())
            for (const auto part : colliderParts) Physics::ignoreCollision(collider, part, state);
    }
}

void vehicleHUDManager::ignoreCollisionWithVehicleColliderList(const List<Ref<Collider>>& colliders, bool state)
{
    for (const auto collider : colliders) ignoreCollisionWithVehicleColliderList(collider, state);
}

// Works on colliderWithMeshesParts, the list that wreck pieces join, and not on the wider
// colliderParts.
void vehicleHUDManager::ignoreCollisionWithVehicleColliderList(Ref<Collider> colliderToIgnore, bool state)
{
    for (const auto part : colliderWithMeshesParts) Physics::ignoreCollision(colliderToIgnore, part, state);
}

// setVehicleOriginalListLayer can undo this for colliders that are also in colliderParts, since
// that is the list whose layers were recorded.
void vehicleHUDManager::setVehiceColliderWithMeshListLayer(std::string layerName)
{
    const int layerIndex = Layers::indexOf(layerName);
    for (const auto part : colliderWithMeshesParts)
        if (part) part->object()->setLayer(layerIndex);
}

void vehicleHUDManager::setVehiceColliderListLayer(std::string layerName)
{
    const int layerIndex = Layers::indexOf(layerName);
    for (const auto part : colliderParts)
        if (part) part->object()->setLayer(layerIndex);
}

// Gives a collider the layer stored at the same index by setColliderList. A destroyed collider is
// skipped without shifting the others, and the loop stops at the end of the shorter list.
void vehicleHUDManager::setVehicleOriginalListLayer()
{
    for (int i = 0; i < colliderParts.size() && i < colliderLayerIndexParts.size(); i++)
        if (colliderParts[i]) colliderParts[i]->object()->setLayer(colliderLayerIndexParts[i]);
}

// Control changes hands in two cases: AI turned on while nobody drives, and AI turned off while
// the vehicle is driven. Turning AI on for a driven vehicle just records the mode.
void vehicleHUDManager::setUsedByAIState(bool state)
{
    if (usedByAI == state) return;
    usedByAI = state;
    if ((state && !isBeingDriven) || (!state && isBeingDriven)) activaAIVehicle();
}

// With passengers on board this can start driving but not stop it: a driven vehicle returns early
// and stays driven. An empty vehicle is flipped, so two calls in a row cancel out.
void vehicleHUDManager::activaAIVehicle()
{
    updatePassengersInVehicleCheckState();
    if (passengersOnVehicle) {
        if (isBeingDriven) return;
        isBeingDriven = true;
    } else
        isBeingDriven = !isBeingDriven;
    changeVehicleStateEvent();
    changeVehicleState();
}

// The call is made through the driver's own friend list, so an empty driver's seat or a driver
// without that component calls nobody. Depending on the setting, it reaches friends already found
// or searches within the radius.
void vehicleHUDManager::callToFriends()
{
    if (!useHornToCallFriends) return;
    const auto driver = getCurrentDriver();
    if (!driver) return;
    const auto friends = driver->getComponent<friendListManager>();
    if (!friends) return;
    if (callOnlyFoundFriends)
        friends->callToFriends();
    else
        friends->findFriendsInRadius(radiusToCallFriends);
}

void vehicleHUDManager::useJumpPlatform(Vec3 direction)
{
    if (useJumpPlatformEvents) jumpPlatformEvent(direction);
}

void vehicleHUDManager::useJumpPlatformParable(Vec3 direction)
{
    if (useJumpPlatformEvents) jumpPlatformParableEvent(direction);
}

void vehicleHUDManager::useJumpPlatformWithKeyButton(bool state, float newJumpPower)
{
    if (!useJumpPlatformEvents) return;
    if (state)
        setNewJumpPowerEvent(newJumpPower);
    else
        setOriginalJumpPowerEvent();
}

// Entering passes true and leaving passes false to the same seat system method. A destroyed
// vehicle ignores both, so nobody can be offered a seat in a wreck.
void vehicleHUDManager::onTriggerEnter(Ref<Collider> other)
{
    if (destroyed || !other || !IKDrivingManager) return;
    if (layerForPassengers.contains(other->object()->layer())) IKDrivingManager->checkTriggerInfo(other, true);
}

void vehicleHUDManager::onTriggerExit(Ref<Collider> other)
{
    if (destroyed || !other || !IKDrivingManager) return;
    if (layerForPassengers.contains(other->object()->layer())) IKDrivingManager->checkTriggerInfo(other, false);
}

void vehicleHUDManager::setVehicleAndCameraParent(Ref<Transform> newParent)
{
    if (vehicleCameraManager) vehicleCameraManager->setVehicleAndCameraParent(newParent);
    // Follows the parent even when there is no vehicle camera; a null parent clears it.
    vehicleSetAsChildOfParent = newParent != nullptr;
}

void vehicleHUDManager::setPlayerCameraParentAndPosition(Ref<Transform> mainCameraTransform,
                                                         Ref<playerCamera> playerCameraManager)
{
    if (IKDrivingManager) IKDrivingManager->setPlayerCameraParentAndPosition(mainCameraTransform, playerCameraManager);
    // Weapons get the camera's transform and rotation setting from its current state, so they must
    // be enabled and the camera must have a state.
    if (weaponsManager && weaponsManager->isWeaponsEnabled() && vehicleCameraManager &&
        vehicleCameraManager->currentState)
        weaponsManager->getCameraInfo(vehicleCameraManager->currentState->cameraTransform,
                                      vehicleCameraManager->currentState->useRotationInput);
}

// This and the camera setters after it do nothing on a vehicle without a controller; the value is
// not kept for later.
void vehicleHUDManager::setNewMainCameraTransform(Ref<Transform> newTransform)
{
    if (mainVehicleController) mainVehicleController->setNewMainCameraTransform(newTransform);
}

void vehicleHUDManager::setNewPlayerCameraTransform(Ref<Transform> newTransform)
{
    if (mainVehicleController) mainVehicleController->setNewPlayerCameraTransform(newTransform);
}

void vehicleHUDManager::setUseForwardDirectionForCameraDirectionState(bool state)
{
    if (mainVehicleController) mainVehicleController->setUseForwardDirectionForCameraDirectionState(state);
}

void vehicleHUDManager::setUseRightDirectionForCameraDirectionState(bool state)
{
    if (mainVehicleController) mainVehicleController->setUseRightDirectionForCameraDirectionState(state);
}

void vehicleHUDManager::setAddExtraRotationPausedState(bool state)
{
    if (mainVehicleController) mainVehicleController->setAddExtraRotationPausedState(state);
}

void vehicleHUDManager::inputShowControlsMenu()
{
    if (isBeingDriven && IKDrivingManager)
        IKDrivingManager->inputOpenOrCloseControlsMenu(!IKDrivingManager->controlsMenuOpened);
}

// The driver and permission checks apply to the key press. Self-destruction calls ejectFromVehicle
// directly and is not bound by canEjectFromVehicle.
void vehicleHUDManager::inputEject()
{
    if (isBeingDriven && canEjectFromVehicle) ejectFromVehicle();
}

void vehicleHUDManager::inputEjectWithFreeFloatingMode()
{
    if (isBeingDriven && canEjectFromVehicle) ejectFromVehicleWithFreeFloatingMode();
}

void vehicleHUDManager::inputUnLockCursor()
{
    if (isBeingDriven && canUnlockCursor) setUnlockCursorState(!cursorUnlocked);
}

// Matters just while the cursor is free. Holding the button passes false to the seat system and
// releasing it passes true.
void vehicleHUDManager::inputHoldOrReleaseSecondaryButton(bool holdingButton)
{
    if (isBeingDriven && canUnlockCursor && cursorUnlocked && IKDrivingManager)
        IKDrivingManager->pauseOrPlayVehicleCamera(!holdingButton);
}

void vehicleHUDManager::inputGetOffFromVehicle()
{
    if (isBeingDriven && IKDrivingManager) IKDrivingManager->getOffFromVehicle();
}

// This and the driving inputs below reach the controller without a check of isBeingDriven here.
void vehicleHUDManager::inputJump()
{
    if (mainVehicleController) mainVehicleController->inputJump();
}

void vehicleHUDManager::inputHoldOrReleaseJump(bool holdingButton)
{
    if (mainVehicleController) mainVehicleController->inputHoldOrReleaseJump(holdingButton);
}

void vehicleHUDManager::inputHoldOrReleaseTurbo(bool holdingButton)
{
    if (mainVehicleController) mainVehicleController->inputHoldOrReleaseTurbo(holdingButton);
}

void vehicleHUDManager::inputSetTurnOnState()
{
    if (mainVehicleController) mainVehicleController->inputSetTurnOnState();
}

void vehicleHUDManager::inputHorn()
{
    if (mainVehicleController) mainVehicleController->inputHorn();
}

void vehicleHUDManager::inputHoldOrReleaseBrake(bool holdingButton)
{
    if (mainVehicleController) mainVehicleController->inputHoldOrReleaseBrake(holdingButton);
}

void vehicleHUDManager::setUnlockCursorState(bool state)
{
    if (!vehicleCameraManager || !vehicleCameraManager->currentState ||
        !vehicleCameraManager->currentState->canUnlockCursor)
        return;
    cursorUnlocked = state;
    // The flag is raised first and taken back if the seat system refuses, so cursorUnlocked does
    // not claim a free cursor that was not granted.
    if (IKDrivingManager && !IKDrivingManager->setUnlockCursorState(state)) cursorUnlocked = false;
}

// Unlike setUnlockCursorState, this does not ask the camera, so the cursor can be locked again
// even when the camera is missing or its current state forbids unlocking.
void vehicleHUDManager::disableUnlockedCursor()
{
    if (!canUnlockCursor) return;
    cursorUnlocked = false;
    if (IKDrivingManager) IKDrivingManager->setUnlockCursorState(false);
}

}
