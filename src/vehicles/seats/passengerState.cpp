/*
 * Moves one character into or out of a vehicle seat and feeds camera, turning and collision data
 * to those seated. setPassengerOnVehicleState packs its arguments into a seatChange and passes it
 * through a fixed run of steps: controls, vehicle camera, HUD, body, then seating or releasing,
 * then a shared ending. Early steps write findings into that record which later steps read, so
 * their order matters. The ending can start adjustCamera, a routine that glides the main camera to
 * its target over several frames. Its handle is kept on the player's camera, where the next change
 * finds it and stops it.
 */
#include "camera/rig/playerCamera.h"
#include "camera/shake/headBob.h"
#include "camera/vehicle/vehicleCameraController.h"
#include "character/actions/playerActionSystem.h"
#include "character/controller/playerController.h"
#include "character/footsteps/footStepManager.h"
#include "character/ik/IKSystem.h"
#include "character/states/playerStatesManager.h"
#include "core/events/remoteEventSystem.h"
#include "core/utilities/TVN_Utils.h"
#include "damage/health/health.h"
#include "devices/interaction/deviceStringAction.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "grab_gravity/gravity/gravitySystem.h"
#include "grab_gravity/vehicle/vehicleGravityControl.h"
#include "input/actions/inputActionManager.h"
#include "input/player/playerInputManager.h"
#include "inventory/manager/inventoryManager.h"
#include "melee/armed/meleeWeaponsGrabbedManager.h"
#include "ui/map/system/mapSystem.h"
#include "ui/menus/menuPause.h"
#include "vehicles/hud/playerHUDManager.h"
#include "vehicles/manager/vehicleHUDManager.h"
#include "vehicles/seats/IKDrivingSystem.h"
#include "vehicles/seats/internal/riders.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

namespace {
const char* trueOrFalse(bool value)
{
    return value ? "True" : "False";
}
}

/// What one passenger's getting on or off is about. Some of it is known only as the change goes on: whether he is
/// driven remotely once the controller has been told, whether his view is in first person once the vehicle's camera
/// has him.
struct IKDrivingSystem::seatChange {
    Ref<SceneObject> character;
    // Read while getting on; `normal` and `nextPlayerPos` below are read while getting off.
    Ref<Transform> passengerParent;
    Vec3 normal;
    Vec3 nextPlayerPos;
    passengerComponents& passenger;
    // The same object as `seat`, held as a Shared because the IK system is handed the pointer
    // itself.
    Shared<IKDrivingInformation> seatInfo;
    IKDrivingInformation& seat;
    bool gettingOn = false;
    bool isPlayer = false;
    bool driver = false;
    bool byAction = false;  ///< An enter or exit action moves him, not this.
    // Passed in by the caller and kept apart from `gettingOn`: the vehicle's HUD and input follow
    // this flag, the passenger's own state follows the other.
    bool isBeingDriven = false;
    Ref<playerController> controller;
    Ref<playerCamera> camera;
    Ref<Transform> cameraObject;
    Ref<usingDevicesSystem> user;
    // Written by handOverControls. When true, the steps that would move, parent or hide the
    // character are skipped, since his body never enters the seat.
    bool remote = false;
    // Written by giveVehicleCameraThePassenger and not read again from the camera afterwards, so a
    // view change made while getting off does not alter it.
    bool firstPerson = false;
    // Written by settlePassengerBody. It can be true only when `camera` is set, which is why some
    // later uses test this flag and not the pointer.
    bool freeCamera = false;
};

bool IKDrivingSystem::setPassengerOnVehicleState(Ref<SceneObject> currentPassenger, Ref<Transform> passengerParent,
                                                 Vec3 normal, Vec3 nextPlayerPos,
                                                 Shared<passengerComponents> currentPassengerComponents,
                                                 Shared<IKDrivingInformation> currentIKVehiclePassengerInfo,
                                                 bool passengerIsGettingOn, bool isPlayer, bool passengerOnDriverSeat,
                                                 bool useActionSystemToEnterExitSeat, bool isBeingDriven)
{
    // Both shared pointers are dereferenced here without a test, so the caller must pass a record
    // and a seat. The parameters are held by value and keep both objects alive until this method
    // returns, even after finishSeatChange has removed the passenger's info from the seat.
    seatChange change{.character = currentPassenger,
                      .passengerParent = passengerParent,
                      .normal = normal,
                      .nextPlayerPos = nextPlayerPos,
                      .passenger = *currentPassengerComponents,
                      .seatInfo = currentIKVehiclePassengerInfo,
                      .seat = *currentIKVehiclePassengerInfo,
                      .gettingOn = passengerIsGettingOn,
                      .isPlayer = isPlayer,
                      .driver = passengerOnDriverSeat,
                      .byAction = useActionSystemToEnterExitSeat,
                      .isBeingDriven = isBeingDriven};
    change.controller = change.passenger.playerControllerManager;
    change.camera = change.passenger.playerCameraManager;
    change.cameraObject = change.camera ? change.camera->transform() : nullptr;
    change.user = change.passenger.usingDevicesManager;

    Log::info("passenger vehiclle state{}", trueOrFalse(change.driver));

    // The first three findings come from this run: handOverControls sets `remote`, the next call
    // `firstPerson`, and settlePassengerBody `freeCamera`. Seating or releasing a passenger before
    // them would act on the false defaults, for instance parenting a remote driver to the seat.
    handOverControls(change);
    giveVehicleCameraThePassenger(change);
    showPassengerHUD(change);
    settlePassengerBody(change);
    if (change.gettingOn)
        seatPassenger(change);
    else
        releasePassenger(change);
    finishSeatChange(change);
    return change.driver;
}

/// The character's controller stops moving him, or moves him again; one driven remotely stays where he stands.
void IKDrivingSystem::handOverControls(seatChange& change)
{
    // Most switches below take `on` or `!on`, so getting off undoes getting on with the same
    // lines. A new switch added here should work both ways too.
    const bool on = change.gettingOn;
    const auto controller = change.controller;
    auto& passenger = change.passenger;

    if (controller)
        controller->setDrivingState(on, vehicle, HUDManager ? HUDManager->vehicleName : std::string{},
                                    vehicleCameraManager ? vehicleCameraManager->transform() : nullptr);

    // Worked out anew on both ways, for a player only. Getting off must still find
    // canBeDrivenRemotely as it was when he got on, or a remote driver would be released as if he
    // sat in the vehicle; finishSeatChange therefore puts the original value back at the end.
    isBeingDrivenRemotely = canBeDrivenRemotely && change.isPlayer;
    change.remote = isBeingDrivenRemotely;
    if (change.remote) {
        if (controller) controller->changeScriptState(!on);
        // The map follows the vehicle while it is driven remotely, because the character himself
        // stays behind.
        if (passenger.mapManager) passenger.mapManager->player = on ? vehicle : change.character;
    } else if (controller) {
        controller->setEnabled(!on);
        passenger.passengerPhysicallyOnVehicle = true;
        controller->changeScriptState(!on);
        controller->playerSetAsChildOfParent = on;
    }

    if (controller) controller->setUsingDeviceState(on);
    if (change.isPlayer) {
        if (passenger.pauseManager) passenger.pauseManager->usingDevice = on;
        if (passenger.mainInventoryManager)
            passenger.mainInventoryManager->enableOrDisableWeaponSlotsParentOutOfInventory(!on);
    }

    // A seated body must not collide with the vehicle around it or be moved by physics, so its
    // collider goes off and its rigidbody turns kinematic. A remote driver keeps both as they are,
    // and gets no driving pose.
    if (!change.remote) {
        if (controller) controller->setMainColliderState(!on);
        if (passenger.mainRigidbody) passenger.mainRigidbody->setKinematic(on);
        if (passenger.IKManager) passenger.IKManager->setDrivingState(on, change.seatInfo);
    }
}

/// The vehicle's camera takes the player who drives, in the view he had; the player's own camera stops gliding.
void IKDrivingSystem::giveVehicleCameraThePassenger(seatChange& change)
{
    const auto camera = change.camera;
    const bool playerDriver = change.isPlayer && change.driver && vehicleCameraManager;

    // Called on both ways and before the view is read, so that `firstPerson` reflects the camera
    // after the vehicle's camera has taken the player.
    if (playerDriver) vehicleCameraManager->getPlayer(change.character);
    change.firstPerson = camera && camera->isFirstPersonActive();
    if (change.gettingOn && playerDriver) {
        if (camera && camera->fullBodyAwarenessActive)
            vehicleCameraManager->setFirstPersonCameraState();
        else
            vehicleCameraManager->setCameraPosition(change.firstPerson);
    }
    if (camera) {
        // A glide left over from an earlier change would go on writing the main camera's local
        // position and rotation while the steps below give it another parent. Stopping it here,
        // before seating or releasing, prevents that.
        stopCheckCameraTranslation(camera->vehicleCameraMovementCoroutine);
        camera->vehicleCameraMovementCoroutine = {};
    }
}

/// The player's HUD gives way to the vehicle's, and the driver's events fire.
void IKDrivingSystem::showPassengerHUD(const seatChange& change)
{
    const auto hud = change.passenger.mainPlayerHUDManager;
    // Without a HUD manager, or for a character who is not the player, nothing below runs, and
    // that includes the driver's get-on and get-off events.
    if (!change.isPlayer || !hud) return;

    const bool on = change.gettingOn;
    hud->enableOrDisableHUDElement(hud->playerHUDName, !on, false);
    if (!change.driver) return;

    // The vehicle HUD follows `isBeingDriven`, while the player's own HUD above follows `on`.
    if (HUDManager && HUDManager->showVehicleHUD) hud->enableOrDisableVehicleHUD(change.isBeingDriven);
    if (HUDManager) HUDManager->getHUDBars(hud, hud->hudElements, change.isBeingDriven);
    checkActivateActionScreen(on, change.controller);
    if (on && useEventOnDriverGetOn) eventOnDriverGetOn(change.character);
    // The event names the passenger in the driver's record if there is one, and otherwise the
    // character of this change.
    if (!on && useEventOnDriverGetOff)
        eventOnDriverGetOff(currentPassengerDriverComponents ? currentPassengerDriverComponents->currentPassenger
                                                             : change.character);
}

/// A seated body makes no footsteps, shows no health bar and does not bob the view; in first person the body is
/// shown while seated.
void IKDrivingSystem::settlePassengerBody(seatChange& change)
{
    const bool on = change.gettingOn;
    auto& passenger = change.passenger;
    const auto camera = change.camera;
    const auto controller = change.controller;

    if (passenger.mainFootStepManager) passenger.mainFootStepManager->enableOrDisableFootSteps(!on);
    if (passenger.healthManager) {
        passenger.healthManager->setSliderVisibleState(!on);
        passenger.healthManager->driving = on;
        passenger.healthManager->drivingRemotely = isBeingDrivenRemotely;
    }

    if (change.isPlayer && change.driver && actionManager)
        actionManager->enableOrDisableInput(change.isBeingDriven, change.character);

    if (const auto bob = camera ? camera->getHeadBobManager() : nullptr) {
        if (on) {
            bob->playOrPauseHeadBob(false);
            bob->stopAllHeadbobMovements();
        } else {
            bob->pauseHeadBodWithDelay(0.5f);
            bob->playOrPauseHeadBob(true);
        }
    }

    // Getting off sets the scale to one; no earlier scale is saved here to go back to.
    if (change.seat.setNewScaleOnPassenger)
        change.character->transform()->setLocalScale(on ? change.seat.newScaleOnPassenger : Vec3::one);
    // Read once, before seatPassenger pauses the camera or givePlayerCameraBack changes its state,
    // so the rest of the change works from one answer.
    change.freeCamera = camera && camera->isCameraTypeFree();
    // This shows the body of a first-person passenger on the way in. When playerVisibleInVehicle
    // is off and he is not remote, finishSeatChange writes the mesh state again with the opposite
    // value, and that later write stands.
    if (change.firstPerson && controller) {
        controller->setCharacterMeshGameObjectState(on);
        controller->setAnimatorState(on);
    }
    if (change.remote && controller) controller->drivingRemotely = on;
    if (change.user) change.user->setUseDeviceButtonEnabledState(true);
}

/// Getting on: the vehicle's HUD and camera, the character set on his seat, and the vehicle kept as his device.
void IKDrivingSystem::seatPassenger(const seatChange& change)
{
    auto& passenger = change.passenger;
    const auto character = change.character;
    const auto camera = change.camera;

    if (passenger.statesManager) passenger.statesManager->checkPlayerStates();
    if (change.isPlayer && change.driver) {
        if (passenger.mainPlayerHUDManager) {
            passenger.mainPlayerHUDManager->setControlList(actionManager);
            passenger.mainPlayerHUDManager->setCurrentVehicleHUD(vehicle);
        }
        // The vehicle's camera enters its driving state before the player's main camera is
        // parented to it below, so currentState is read after that switch.
        if (vehicleCameraManager) vehicleCameraManager->changeCameraDrivingState(true, resetCameraRotationWhenGetOn);
    }
    if (change.freeCamera) camera->pauseOrPlayCamera(false);
    if (change.isPlayer && camera) {
        // Remembered in the passenger's record because the next lines take the main camera away
        // from this parent; givePlayerCameraBack returns it there.
        passenger.originalCameraParentTransform = camera->mainCameraTransform;
        if (change.freeCamera && vehicleCameraManager && passenger.mainCameraTransform) {
            vehicleCameraManager->adjustCameraToCurrentCollisionDistance();
            passenger.mainCameraTransform->setParent(vehicleCameraManager->currentState->cameraTransform);
        }
    }
    // The character is first laid on the parent's origin, which is the final place when the seat
    // has no transform of its own. If it has one, its world position and rotation replace that,
    // while the parent stays passengerParent, so he still travels with it.
    if (!change.remote) {
        character->transform()->setParent(change.passengerParent);
        character->transform()->setLocalPosition(Vec3::zero);
        character->transform()->setLocalRotation(Quat::identity);
        if (const auto seatPlace = change.seat.vehicleSeatInfo->seatTransform) {
            character->transform()->setPosition(seatPlace->position());
            character->transform()->setRotation(seatPlace->rotation());
        }
    }
    // This is the rotation that the glide ends on. It has to be set before finishSeatChange starts
    // the routine.
    mainCameraTargetRotation = Quat::identity;
    if (change.driver && camera) {
        camera->lookAngle = Vec2::zero;
        if (vehicelCameraGameObject && change.cameraObject)
            change.cameraObject->setRotation(vehicelCameraGameObject->transform()->rotation());
    }
    if (change.user) keepVehicleAsDeviceOf(*change.user);
    if (change.isPlayer && camera) {
        // The driver's pivot takes the vehicle camera's pivot rotation, and his camera state is
        // then reset at once, so no blend from his walking view is left running. Another passenger
        // keeps his own camera and is only turned to face the vehicle's forward, if the vehicle
        // asks for that.
        if (change.driver) {
            if (vehicleCameraManager && vehicleCameraManager->currentState->pivotTransform)
                if (const auto pivot = camera->getPivotCameraTransform())
                    pivot->setLocalRotation(vehicleCameraManager->currentState->pivotTransform->localRotation());
            camera->resetMainCameraTransformLocalPosition();
            camera->resetPivotCameraTransformLocalPosition();
            camera->resetCurrentCameraStateAtOnce();
        } else if (resetCameraRotationWhenGetOn)
            turnCameraToVehicleForward(change.cameraObject);
    }
    if (change.remote) {
        // Switched back on by releasePassenger, under the same `remote` test.
        if (mainCollider) mainCollider->setEnabled(false);
    } else if (change.seat.useAnimationActionIDOnDriveIdle && passenger.mainPlayerActionSystem)
        passenger.mainPlayerActionSystem->setNewActionIDExternally(change.seat.animationActionID);
}

void IKDrivingSystem::keepVehicleAsDeviceOf(usingDevicesSystem& user)
{
    user.setDrivingState(true);
    // On its way in, an enter action can take the character out of the vehicle's trigger, which drops the vehicle
    // from its devices: it must stay the device that the passenger uses to get off.
    if (!user.existInDeviceList(vehicle)) user.addDeviceToList(vehicle);
    // The vehicle was added first because this call keeps one entry of the list: were it absent,
    // there would be none to keep. Afterwards index 0 can stand for the vehicle below.
    user.clearDeviceListButOne(vehicle);
    // Its prompt is loaded with it, as when it is walked up to: one seated by the level, who never chose it, would
    // otherwise stand beside it after getting off under a "[E]" that names nothing.
    const bool promptLoaded =
        user.objectToUse == vehicle && user.deviceStringManager && user.deviceStringManager->object() == vehicle;
    // The empty test guards the use of index 0. When the vehicle is already the chosen device and
    // its prompt is loaded, nothing is loaded again.
    if (!promptLoaded && !user.deviceList.empty()) {
        user.objectToUse = vehicle;
        user.setCurrentDeviceStringManagerInfo(user.deviceList[0]);
        user.setIconButtonCanBeShownState(false);  // Not while driving, as above.
    }
    user.checkIfSetOriginalShaderToPreviousDeviceFound(vehicle);
}

/// Getting off: the character set down beside the vehicle, and the player's own camera given back.
void IKDrivingSystem::releasePassenger(const seatChange& change)
{
    const auto camera = change.camera;
    const bool driver = change.driver;

    if (change.controller) change.controller->currentTemporaVehicle = nullptr;
    if (change.isPlayer && driver && change.passenger.mainPlayerHUDManager)
        change.passenger.mainPlayerHUDManager->setCurrentVehicleHUD(nullptr);
    // Comes before the vehicle's camera leaves its driving state, because setting the passenger
    // down may copy the direction in which that camera is looking.
    if (!change.remote) setDownReleasedPassenger(change);

    // Leaving a wreck in first person: the camera must not stay under the wreck, and the passenger must not stay
    // seated and driving, so this goes on through the release below.
    if (vehicleDestroyed && change.firstPerson) {
        if (change.freeCamera) camera->pauseOrPlayCamera(true);
        // A first-person driver leaving a wreck has the vehicle camera released here. The later
        // call excludes the same case, so changeCameraDrivingState(false) runs once per release
        // and not twice.
        if (driver && vehicleCameraManager)
            vehicleCameraManager->changeCameraDrivingState(false, resetCameraRotationWhenGetOn);
    }

    // One who sat in the vehicle has had his camera turned in setDownReleasedPassenger; a remote
    // driver skips that method, so his view is aligned here.
    if (change.remote) setPlayerCameraDirectionWithVehicleCameraDirection(change.passenger);
    // The main camera returns to its own parent before the vehicle's camera stops driving on the
    // next line, so it is no longer attached to that rig when the rig changes state.
    if (change.isPlayer && driver && change.freeCamera && camera) givePlayerCameraBack(change);
    if (change.isPlayer && driver && vehicleCameraManager && !(vehicleDestroyed && change.firstPerson))
        vehicleCameraManager->changeCameraDrivingState(false, resetCameraRotationWhenGetOn);
    if (change.user) change.user->setDrivingState(false);
    if (change.remote) {
        // A remote driver was not set down beside the vehicle, so it is dropped from his devices
        // and its button is hidden.
        if (const auto user = change.user) {
            user->removeVehicleFromList();
            user->removeCurrentVehicle(vehicle);
            user->setIconButtonCanBeShownState(false);
        }
        if (mainCollider) mainCollider->setEnabled(true);
    }
}

/// Out of his seat, at the get-off position, standing on the gravity he will walk on, his weapons drawn again.
void IKDrivingSystem::setDownReleasedPassenger(const seatChange& change)
{
    auto& passenger = change.passenger;
    const auto character = change.character;
    const auto camera = change.camera;
    const auto cameraObject = change.cameraObject;
    const bool driver = change.driver;

    // Leaving the parent comes first, so that the positions and rotations set below are no longer
    // carried along by the vehicle.
    character->transform()->setParent(nullptr);
    if (change.isPlayer && !driver && change.freeCamera && passenger.mainCameraTransform)
        passenger.mainCameraTransform->setParent(nullptr);
    if (!change.byAction) {
        character->transform()->setPosition(change.nextPlayerPos);
        if (passenger.mainPlayerActionSystem)
            passenger.mainPlayerActionSystem->setNewActionIDExternally(resetAnimatorDrivingStateID);
    }

    // Three cases follow. If the vehicle hands over its gravity, the passenger takes `normal`. If
    // he has no gravity system or is on regular gravity, he is stood upright with no rotation. If
    // he is on a gravity of his own, `correct` puts off his placing until the end, where he is
    // moved to the seat's get-off position and his current normal is applied again.
    const auto gravity = passenger.playerGravityManager;
    bool correct = false;
    if (vehicleGravityManager && vehicleGravityManager->changeDriverGravityWhenGetsOff) {
        if (gravity) gravity->setNormal(change.normal);
    } else if (!gravity || gravity->isUsingRegularGravity())
        character->transform()->setRotation(Quat::identity);
    else
        correct = true;

    if (!change.byAction && cameraObject) cameraObject->setPosition(change.nextPlayerPos);
    // Either the camera faces the vehicle's forward or the driver's view continues from where the
    // vehicle's camera looked. With full body awareness and an exit action the camera is left
    // alone here.
    if (resetCameraRotationWhenGetOff)
        turnCameraToVehicleForward(cameraObject);
    else if (driver && !(camera && camera->fullBodyAwarenessActive && change.byAction))
        setPlayerCameraDirectionWithVehicleCameraDirection(passenger);

    // True when the vehicle keeps a tilted gravity to itself. A passenger on regular gravity then
    // has his camera levelled, which must come after the direction was copied above, since that
    // copy may have tilted it. One who is not on regular gravity, or has no gravity system, is
    // placed again below.
    const bool vehicleOnOwnGravity = vehicleGravityManager && !vehicleGravityManager->changeDriverGravityWhenGetsOff &&
                                     vehicleGravityManager->currentNormal != vehicleGravityManager->regularGravity;
    if (vehicleOnOwnGravity && !(gravity && gravity->isUsingRegularGravity())) correct = true;
    if (vehicleOnOwnGravity && gravity && gravity->isUsingRegularGravity() && cameraObject)
        cameraObject->setRotation(Quat::identity);
    if (correct) {
        // Replaces the position set earlier and applies after an exit action as well, as
        // `byAction` is not tested here.
        character->transform()->setPosition(getGetOffPosition(change.seat));
        if (cameraObject) cameraObject->setPosition(character->transform()->position());
        if (gravity) gravity->setNormal(gravity->getCurrentNormal());
    }

    if (change.isPlayer) mainCameraTargetRotation = Quat::identity;
    // Weapons come back out only if the vehicle asks for it and the record says he carried them
    // when he got on.
    if (drawFireWeaponIfCarryingPreviously && passenger.carryingFireWeaponsPrevioulsy && passenger.playerWeaponManager)
        passenger.playerWeaponManager->checkIfDrawSingleOrDualWeapon();
    if (drawMeleeWeaponIfCarryingPreviously && passenger.carryingMeleeWeaponsPreviously &&
        passenger.mainMeleeWeaponsGrabbedManager)
        TVN_Utils::drawMeleeWeaponGrabbed(character);
}

/// The driver's camera goes back to its own parent, in the view the vehicle chooses for getting off.
void IKDrivingSystem::givePlayerCameraBack(const seatChange& change)
{
    const auto camera = change.camera;
    // The view is left as it was when the vehicle is destroyed, but the main camera still gets its
    // parent back below. The caller has already checked that the camera exists.
    if (setPlayerCameraStateOnGetOff && !vehicleDestroyed) {
        if (setPlayerCameraStateOnFirstPersonOnGetOff) {
            // First person is requested again unless he is in it with full body awareness. In
            // plain first person, for example, the call is still made.
            if (!(camera->isFirstPersonActive() && camera->fullBodyAwarenessActive))
                camera->changeCameraToThirdOrFirstView(true);
        } else {
            if (camera->isFirstPersonActive() || camera->fullBodyAwarenessActive)
                camera->changeCameraToThirdOrFirstView(false);
            camera->setCameraStateExternally(playerCameraStateOnGetOff);
        }
        camera->resetCurrentCameraStateAtOnce();
        camera->configureCameraAndPivotPositionAtOnce();
    }
    // Done after the camera state and pivot have been set at once, so the glide that starts later
    // measures its path from this parent.
    if (change.passenger.mainCameraTransform)
        change.passenger.mainCameraTransform->setParent(change.passenger.originalCameraParentTransform);
}

/// What both ways share at the end: the body and weapons shown or hidden, the camera's glide, the seat freed, and
/// the passenger's remote events.
void IKDrivingSystem::finishSeatChange(const seatChange& change)
{
    const bool on = change.gettingOn;
    auto& passenger = change.passenger;
    const auto camera = change.camera;

    if (!change.remote) {
        // `on` hides the body here, since the argument says that he is riding; showCarriedWeapons
        // below says whether to show, so it takes `!on`.
        if (!playerVisibleInVehicle && change.controller) {
            change.controller->setCharacterMeshGameObjectState(!on);
            enableOrDisablePlayerVisibleInVehicle(on, passenger);
        }
        if (hidePlayerWeaponsWhileDriving) riders::showCarriedWeapons(!on, passenger);
    }
    if (change.driver && vehicleCameraManager) vehicleCameraManager->setCheckCameraShakeActiveState(on);
    if (change.isPlayer) {
        // A player with a free camera gets the glide, and adjustCamera resumes his camera when it
        // ends. Any other character's camera is simply paused or resumed.
        if (change.freeCamera) checkCameraTranslation(on, passenger);
    } else if (camera)
        camera->pauseOrPlayCamera(!on);

    if (!on) {
        // The seat is freed after the steps above have finished with the record. The events below
        // use the change's own reference to the character and do not look him up through the seat.
        removePassengerInfo(change.seat);
        canBeDrivenRemotely = originalCanBeDrivenRemotelyValue;
    }
    if (useRemoteEventsOnPassengers)
        if (const auto events = change.character->getComponent<remoteEventSystem>())
            events->callRemoteEvents(on ? remoteEventNameListGetOn : remoteEventNameListGetOff);
}

void IKDrivingSystem::turnCameraToVehicleForward(Ref<Transform> cameraObject) const
{
    // Without a vehicle the camera keeps its direction.
    if (vehicle) riders::turnCameraToForward(cameraObject, vehicle->transform()->forward());
}

void IKDrivingSystem::enableOrDisablePlayerVisibleInVehicle(bool state, const passengerComponents& passenger)
{
    riders::showRiderInVehicle(state, passenger);
}

void IKDrivingSystem::checkActivateActionScreen(bool state, Ref<playerController> controller)
{
    if (!activateActionScreen || !controller) return;
    if (const auto input = controller->getPlayerInput()) input->enableOrDisableActionScreen(actionScreenName, state);
}

void IKDrivingSystem::checkCameraTranslation(bool state, passengerComponents& passenger)
{
    const auto camera = passenger.playerCameraManager;
    if (!camera) return;
    // Two glides at once would both write the same transform, so the old one is stopped before a
    // new one starts.
    stopCameraTranslationByPlayerCamera(camera);
    passenger.moveCameraCoroutine =
        startRoutine(adjustCamera(state, passenger.mainCameraTransform, camera, passenger.passengerOnDriverSeat));
    // Later stops go through the camera's copy of the handle, so it must be kept equal to the one
    // in the record.
    camera->vehicleCameraMovementCoroutine = passenger.moveCameraCoroutine;
}

void IKDrivingSystem::checkCameraTranslationByPlayerCamera(bool state, Ref<playerCamera> playerCameraManager)
{
    if (!playerCameraManager) return;
    stopCameraTranslationByPlayerCamera(playerCameraManager);
    const auto mainCamera = playerCameraManager->getMainCamera();
    // Takes the camera alone, without a passenger record, and runs the driver's form of the glide:
    // the camera's state, follow target and parent are not touched.
    playerCameraManager->vehicleCameraMovementCoroutine =
        startRoutine(adjustCamera(state, mainCamera ? mainCamera->transform() : nullptr, playerCameraManager, true));
}

void IKDrivingSystem::stopCameraTranslationByPlayerCamera(Ref<playerCamera> playerCameraManager)
{
    if (!playerCameraManager) return;
    stopCheckCameraTranslation(playerCameraManager->vehicleCameraMovementCoroutine);
    playerCameraManager->vehicleCameraMovementCoroutine = {};
}

void IKDrivingSystem::stopCheckCameraTranslation(RoutineHandle& handle)
{
    if (handle) stopRoutine(handle);
    // Cleared through the reference, so a second stop on the same handle does nothing.
    handle = {};
}

Routine IKDrivingSystem::adjustCamera(bool state, Ref<Transform> mainCameraTransform, Ref<playerCamera> camera,
                                      bool passengerOnDriverSeat)
{
    constexpr float moveSpeed = 2;  // A whole move takes half a second.

    // The parameters are taken by value. The routine outlives the call that starts it, and on
    // getting off the passenger's info is removed while the glide may still be running.
    if (!mainCameraTransform || !camera) co_return;
    // A passenger who does not drive looks through his own camera, which is set to follow the
    // vehicle's camera on the way in and its original target on the way out. In both cases the
    // main camera goes back under its own rig, which must happen before the start values below are
    // read, because they are local to the parent.
    if (!passengerOnDriverSeat) {
        if (state) {
            camera->setCameraStateExternally(camera->defaultVehiclePassengerStateName);
            if (vehicleCameraManager && vehicleCameraManager->currentState->pivotTransform &&
                vehicleCameraManager->currentState->cameraTransform)
                camera->configureCurrentLerpState(vehicleCameraManager->currentState->pivotTransform->localPosition(),
                                                  vehicleCameraManager->currentState->cameraTransform->localPosition());
            if (vehicleCameraManager) camera->setTargetToFollow(vehicleCameraManager->transform());
            camera->resetCurrentCameraStateAtOnce();
            camera->configureCameraAndPivotPositionAtOnce();
        } else {
            Log::info("This way");
            camera->pauseOrPlayCamera(false);
            mainCameraTransform->setParent(nullptr);
            camera->setCameraStateExternally(camera->defaultThirdPersonStateName);
            camera->resetCurrentCameraStateAtOnce();
            camera->configureCameraAndPivotPositionAtOnce();
            camera->setOriginalTargetToFollow();
        }
        mainCameraTransform->setParent(camera->mainCameraTransform);
    }

    const Quat startRotation = mainCameraTransform->localRotation();
    const Vec3 startPosition = mainCameraTransform->localPosition();
    // A character who starts the game in this vehicle is put at the target at once, without a
    // visible move.
    if (!checkIfPlayerStartInVehicle && startGameInThisVehicle) {
        mainCameraTransform->setLocalRotation(mainCameraTargetRotation);
        mainCameraTransform->setLocalPosition(mainCameraTargetPosition);
    } else
        for (float t = 0; t < 1;) {
            // With a frame of 0.02 seconds t grows by 0.04, so the move takes 25 frames. The clamp
            // to 1 makes the last step land on the target exactly, even after a long frame: 0.6
            // plus 0.6 gives 1, not 1.2.
            t = std::min(1.0f, t + moveSpeed * Time::delta());
            mainCameraTransform->setLocalRotation(Quat::slerp(startRotation, mainCameraTargetRotation, t));
            mainCameraTransform->setLocalPosition(Vec3::lerp(startPosition, mainCameraTargetPosition, t));
            co_await Wait::nextFrame();
        }

    // A driver getting on keeps his own camera paused, as the vehicle's camera now steers the
    // view. A glide stopped halfway does not get here, so whoever stops it must start another or
    // resume the camera himself.
    if (!state || !passengerOnDriverSeat) camera->pauseOrPlayCamera(true);
}

void IKDrivingSystem::setPlayerCameraParentAndPosition(Ref<Transform> mainCameraTransform,
                                                       Ref<playerCamera> playerCameraManager)
{
    if (!vehicleCameraManager || !mainCameraTransform) return;
    const bool state = true, resetCameraRotation = true;
    // Switches the driving state first, so that the transform fetched on the next line is the one
    // current after the switch.
    vehicleCameraManager->changeCameraDrivingState(state, resetCameraRotation);
    mainCameraTransform->setParent(vehicleCameraManager->getCurrentCameraTransform());
    // The record is found by its camera and the first match is used. With no match the main camera
    // has its new parent but no glide starts.
    for (const auto& record : passengerComponentsList)
        if (record && record->playerCameraManager == playerCameraManager) {
            checkCameraTranslation(true, *record);
            return;
        }
}

void IKDrivingSystem::setPlayerCameraDirectionWithVehicleCameraDirection(const passengerComponents& passenger)
{
    const auto camera = passenger.playerCameraManager;
    if (!camera || !vehicleCameraManager) return;
    const auto rig = vehicleCameraManager->transform();
    const auto& state = *vehicleCameraManager->currentState;
    // On any other gravity the camera object's rotation is left alone below, and only the pivot
    // and the pitch are copied.
    const bool regular =
        !vehicleGravityManager || vehicleGravityManager->currentNormal == vehicleGravityManager->regularGravity;

    Ref<Transform> source;
    if (state.firstPersonCamera) {
        if (regular && state.pivotTransform) {
            // The pivot's yaw is added along the rig's up. A rig at (0, 30, 0) with up (0, 1, 0)
            // and a pivot yaw of 20 gives (0, 50, 0).
            const Vec3 angles = rig->eulerAngles() + rig->up() * state.pivotTransform->localEulerAngles().y;
            camera->transform()->setRotation(Quat::euler(angles.x, angles.y, angles.z));
        }
        source = state.cameraTransform;
    } else {
        if (regular) camera->transform()->setRotation(rig->rotation());
        source = state.pivotTransform;
    }
    if (!source) return;
    if (const auto pivot = camera->getPivotCameraTransform()) pivot->setLocalRotation(source->localRotation());
    // Brings the pitch into the range above -180 up to 180: 350 becomes -10, -30 becomes 330 and
    // then -30 again, and 180 stays. The look angle has to agree with the pivot rotation set
    // above, and a raw 350 would read as a large downward or upward turn.
    float pitch = std::fmod(source->localEulerAngles().x, 360.0f);
    if (pitch < 0) pitch += 360;
    if (pitch > 180) pitch -= 360;
    camera->lookAngle = Vec2{0, pitch};
}

void IKDrivingSystem::setNewAngularDirection(Vec3 newValue)
{
    // Scales each axis by its own factor and replaces the earlier value: (1, 2, 3) with factors
    // (0.5, 1, 2) gives (0.5, 2, 6). updateSeatsStates then lets it fade towards zero.
    newAngularDirection = Vec3{newValue.x * extraAngularDirectioAmount.x, newValue.y * extraAngularDirectioAmount.y,
                               newValue.z * extraAngularDirectioAmount.z};
}

void IKDrivingSystem::updateSeatsStates()
{
    for (const auto& seat : IKVehiclePassengersList) {
        if (!seat || seat->vehicleSeatInfo->seatIsFree) continue;
        if (addAngularDirectionToPassengers) {
            if (seat->vehicleSeatInfo->currentlyOnFirstPerson)
                seat->currentAngularDirection = Vec3::zero;
            else {
                // The share of the turn that fades in this step. With a delta of 0.02 and a speed
                // of 5 it is 0.1, so 10 becomes 9. The clamp keeps a long frame from carrying the
                // value past zero to the other side.
                const float fraction = Math::clamp01(Time::delta() * vehicleStabilitySpeed);
                newAngularDirection = newAngularDirection + (Vec3::zero - newAngularDirection) * fraction;
                // The x and z axes change places for the seat: (1, 2, 3) arrives as (3, 2, 1).
                seat->currentAngularDirection =
                    Vec3{newAngularDirection.z, newAngularDirection.y, newAngularDirection.x};
            }
        }
        // Outside the angular test, so the steering value also reaches a passenger in first
        // person.
        if (seat->setSteeringWheelAnimationFromInput && HUDManager)
            seat->currentSteeringWheelInputValue = HUDManager->getHorizontalAxis();
    }
}

void IKDrivingSystem::setCollisionForceDirectionToPassengers(Vec3 forceDirection)
{
    if (!addCollisionForceDirectionToPassengers || !HUDManager || !HUDManager->isBeingDriven) return;
    // A force equal to the minimum is ignored too: with a minimum of 5, a force of 5 does nothing
    // and 5.1 shakes the passengers.
    if (useMinCollisionForce && forceDirection.length() <= minCollisionForce) return;
    const Vec3 e = extraCollisionForceAmount;
    for (const auto& seat : IKVehiclePassengersList)
        if (seat && !seat->vehicleSeatInfo->seatIsFree && seat->useIKOnVehicle &&
            !seat->vehicleSeatInfo->currentlyOnFirstPerson)
            seat->currentSeatShake = Vec3{forceDirection.z * e.z, forceDirection.y * e.y, forceDirection.x * e.x};
}

void IKDrivingSystem::setPassengerFirstPersonState(bool state, Ref<SceneObject> passengerToCheck)
{
    // The first-person flag serves the two effects above, which skip or zero a seat that has it
    // set; with both switched off there is nothing to record.
    if (!addCollisionForceDirectionToPassengers && !addAngularDirectionToPassengers) return;
    for (const auto& seat : IKVehiclePassengersList)
        if (seat && seat->vehicleSeatInfo->currentPassenger == passengerToCheck)
            seat->vehicleSeatInfo->currentlyOnFirstPerson = state;
}

}
