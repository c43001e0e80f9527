/*
 * Runs the seats of a vehicle: who sits where, how riders get on and off, and what becomes of them
 * when the vehicle is destroyed. Boarding takes two steps: getPassengerGetOffPosition reserves a
 * seat and stores the rider's record, then startOrStopVehicle flips the seat between free and
 * taken and either applies the new state at once or starts an enter or exit action.
 * passengerGameObjectList and passengerComponentsList run in parallel, so a rider has the same
 * index in both and they must grow and shrink together. disableVehicle ejects the riders before it
 * shuts down the camera, the controller and the gravity, and then sets off the explosion.
 */
#include "ai/brain/findObjectivesSystem.h"
#include "camera/rig/playerCamera.h"
#include "camera/vehicle/vehicleCameraController.h"
#include "character/controller/playerController.h"
#include "character/playerComponentsManager.h"
#include "character/ragdoll/ragdollActivator.h"
#include "damage/applying/applyDamage.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "grab_gravity/gravity/gravitySystem.h"
#include "grab_gravity/vehicle/vehicleGravityControl.h"
#include "input/actions/inputActionManager.h"
#include "vehicles/controller/vehicleController.h"
#include "vehicles/manager/vehicleHUDManager.h"
#include "vehicles/seats/IKDrivingSystem.h"
#include "vehicles/seats/TVNRiderSocketSystem.h"
#include "vehicles/seats/internal/riders.h"
#include "vehicles/weapons/vehicleWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

namespace {
// getPassengerGetOffPosition reports three outcomes through one Vec3: this value when the request
// is refused, seatTaken when the character has just been given a seat, and otherwise the world
// position at which a rider gets off.
constexpr Vec3 noPlaceToGetOff{-1, -1, -1};
// Means that the asking character now holds the seat, not that someone else occupies it.
constexpr Vec3 seatTaken{0, 0, 0};

Ref<playerController> controllerOf(Ref<SceneObject> character)
{
    return character ? character->getComponent<playerController>() : nullptr;
}

const char* sideName(IKDrivingSystem::getOffSide side)
{
    return side == IKDrivingSystem::getOffSide::right ? "right" : "left";
}
}

// A rider system found on the rideable or its children wins. The socket is asked after that and
// can itself hand back null.
Ref<mainRiderSystem> mainRiderSystem::findRiderSystem(Ref<SceneObject> rideable)
{
    if (!rideable) return nullptr;
    if (const auto rider = rideable->getComponentInChildren<mainRiderSystem>()) return rider;
    if (const auto socket = rideable->getComponentInChildren<TVNRiderSocketSystem>()) return socket->riderSystem;
    return nullptr;
}

// Members are listed by hand, so one that is not named here gets its default value in the copy. A
// new field that ejected riders still need must be added to this list, because
// ejectVehiclePassengers works on copies.
IKDrivingSystem::passengerComponents::passengerComponents(const passengerComponents& other)
    : playerControllerManager(other.playerControllerManager), usingDevicesManager(other.usingDevicesManager),
      playerCameraGameObject(other.playerCameraGameObject), playerGravityManager(other.playerGravityManager),
      playerCameraManager(other.playerCameraManager), playerWeaponManager(other.playerWeaponManager),
      mainMeleeWeaponsGrabbedManager(other.mainMeleeWeaponsGrabbedManager), mainCamera(other.mainCamera),
      mainCameraTransform(other.mainCameraTransform), mainRigidbody(other.mainRigidbody), IKManager(other.IKManager),
      mainFootStepManager(other.mainFootStepManager), healthManager(other.healthManager),
      statesManager(other.statesManager), pauseManager(other.pauseManager),
      passengerPhysicallyOnVehicle(other.passengerPhysicallyOnVehicle),
      originalCameraParentTransform(other.originalCameraParentTransform),
      passengerOnDriverSeat(other.passengerOnDriverSeat), mainPlayerHUDManager(other.mainPlayerHUDManager),
      mapManager(other.mapManager), mainRagdollActivator(other.mainRagdollActivator),
      mainInventoryManager(other.mainInventoryManager), mainPlayerComponentsManager(other.mainPlayerComponentsManager),
      previousPlayerStatusID(other.previousPlayerStatusID), previousIdleID(other.previousIdleID),
      previousStrafeID(other.previousStrafeID), actionSystemCoroutine(other.actionSystemCoroutine),
      moveCameraCoroutine(other.moveCameraCoroutine)
{
    // These two are fetched again through the components manager instead of being taken from the
    // other record, and without a manager they keep their defaults.
    if (mainPlayerComponentsManager) {
        mainRemoteEventSystem = mainPlayerComponentsManager->getRemoteEventSystem();
        mainPlayerActionSystem = mainPlayerComponentsManager->getPlayerActionSystem();
    }
}

void IKDrivingSystem::debugPrint(std::string_view message) const
{
    if (showDebugPrint) Log::info("{}", message);
}

void IKDrivingSystem::onStart()
{
    if (actionManager) actionManager->setInputManager();
    // Keeps the configured value, so that it is still known after canBeDrivenRemotely changes
    // during play.
    originalCanBeDrivenRemotelyValue = canBeDrivenRemotely;
    // Room for those who come within reach of the seat, so that a man walking up to the car allocates nothing.
    constexpr int expectedNearby = 4;
    usingDevicesManagerDetectedList.reserve(expectedNearby);
    passengersInsideTrigger.reserve(expectedNearby);
    // Seating a starting player is put off by a moment instead of being done inside onStart.
    startRoutine(startGameInVehicleAfterADelay());
}

Routine IKDrivingSystem::startGameInVehicleAfterADelay()
{
    constexpr float startDelay = 0.01f;
    co_await Wait::seconds(startDelay);
    checkStartGameInVehicle();
}

// Runs once for each request: the flag set at the end blocks later calls, even when the player was
// missing and only the warning was logged. setPlayerToStartGameOnThisVehicle clears it.
void IKDrivingSystem::checkStartGameInVehicle()
{
    if (checkIfPlayerStartInVehicle) return;
    if (startGameInThisVehicle) {
        if (playerForVehicle)
            setDriverExternally(playerForVehicle);
        else
            Log::warning("Warning: assign the player to drive this car in the field Player For Vehicle in IK Driving "
                         "System inspector");
    }
    checkIfPlayerStartInVehicle = true;
}

// Seats nobody by itself. The player boards at the next checkStartGameInVehicle, which is the
// pending start routine if that has not run yet.
void IKDrivingSystem::setPlayerToStartGameOnThisVehicle(Ref<SceneObject> newPlayer)
{
    playerForVehicle = newPlayer;
    startGameInThisVehicle = true;
    checkIfPlayerStartInVehicle = false;
}

Ref<SceneObject> IKDrivingSystem::getVehicleCameraGameObject() const
{
    return vehicleCameraManager ? vehicleCameraManager->object() : nullptr;
}

// Reports a collider as entering, never as leaving, and only if its layer is among the passenger
// layers and the vehicle is not marked as destroyed.
void IKDrivingSystem::setTriggerToDetect(Ref<Collider> newCollider)
{
    if (!HUDManager || !newCollider || HUDManager->destroyed) return;
    if (HUDManager->layerForPassengers.contains(newCollider->object()->layer())) checkTriggerInfo(newCollider, true);
}

Ref<Transform> IKDrivingSystem::getCustomVehicleTransform()
{
    if (useCustomVehicleGameObject && customVehicleGameObject) return customVehicleGameObject->transform();
    return vehicle ? vehicle->transform() : nullptr;
}

// The result need not be at the wheel: a taken driver seat is preferred, but if there is none, the
// first taken seat in list order counts. With the driver seat empty and someone in the second
// seat, that passenger is returned. When hidePlayerFromNPCs is set the answer is null whoever is
// aboard.
Ref<SceneObject> IKDrivingSystem::getcurrentDriver() const
{
    if (hidePlayerFromNPCs) return nullptr;
    for (const auto& seat : IKVehiclePassengersList)
        if (seat && seat->vehicleSeatInfo->isDriverSeat && !seat->vehicleSeatInfo->seatIsFree)
            return seat->vehicleSeatInfo->currentPassenger;
    for (const auto& seat : IKVehiclePassengersList)
        if (seat && !seat->vehicleSeatInfo->seatIsFree) return seat->vehicleSeatInfo->currentPassenger;
    return nullptr;
}

// Unlike getcurrentDriver, this looks at driver seats alone, so an AI passenger does not count.
// isPassengerAI is refreshed by startOrStopVehicle on each boarding and exit.
bool IKDrivingSystem::currentDriverIsAI() const
{
    for (const auto& seat : IKVehiclePassengersList)
        if (seat && seat->vehicleSeatInfo->isDriverSeat && !seat->vehicleSeatInfo->seatIsFree &&
            seat->vehicleSeatInfo->isPassengerAI)
            return true;
    return false;
}

void IKDrivingSystem::getOffFromVehicleToDriverAI()
{
    // Without this check, the fallback in getcurrentDriver could hand an ordinary passenger to the
    // code below.
    if (!currentDriverIsAI()) return;
    if (const auto driver = getcurrentDriver())
        if (const auto brain = driver->getComponent<findObjectivesSystem>()) brain->getOffFromVehicle();
}

void IKDrivingSystem::getOffFromVehicle()
{
    // currentPassengerDriverComponents still points at the last driver after he has left, since
    // startOrStopVehicle sets it on the way out too. isBeingDriven is what tells whether that
    // record is current.
    if (!HUDManager || !HUDManager->isBeingDriven || !currentPassengerDriverComponents) return;
    if (const auto user = currentPassengerDriverComponents->usingDevicesManager) user->useDevice();
}

// Gives the first driver seat whether it is free or not, so callers have to test seatIsFree
// themselves; -1 means that the vehicle has no driver seat.
int IKDrivingSystem::getDriverSeatPassengerIndex() const
{
    for (int i = 0; i < IKVehiclePassengersList.size(); i++)
        if (IKVehiclePassengersList[i] && IKVehiclePassengersList[i]->vehicleSeatInfo->isDriverSeat) return i;
    return -1;
}

// Taken seats and the driver seat compete like the others here, whoever asks. The result is -1 for
// a null passenger or when no seat has a transform.
int IKDrivingSystem::getClosestSeatToPassengerIndexWithoutStateCheck(Ref<SceneObject> currentPassenger) const
{
    if (!currentPassenger) return -1;
    int closest = -1;
    float bestDistance = Math::infinity;
    const Vec3 position = currentPassenger->transform()->position();
    for (int i = 0; i < IKVehiclePassengersList.size(); i++) {
        const auto& seat = IKVehiclePassengersList[i];
        if (!seat || !seat->vehicleSeatInfo->seatTransform) continue;
        const float distance = Vec3::distance(position, seat->vehicleSeatInfo->seatTransform->position());
        // The strict comparison keeps the earlier seat when two are equally far away.
        if (distance < bestDistance) {
            bestDistance = distance;
            closest = i;
        }
    }
    return closest;
}

// The passenger must not be null; getPassengerGetOffPosition has already ruled that out. The
// driver seat is open only to a controller with canDrive. With a free driver seat 1 m away and a
// free passenger seat 2 m away, a character who may not drive gets the passenger seat.
int IKDrivingSystem::getClosestFreeSeatIndex(Ref<SceneObject> currentPassenger) const
{
    const auto controller = controllerOf(currentPassenger);
    const bool mayDrive = controller && controller->canDrive;
    int closest = -1;
    float bestDistance = Math::infinity;
    const Vec3 position = currentPassenger->transform()->position();
    for (int i = 0; i < IKVehiclePassengersList.size(); i++) {
        const auto& seat = IKVehiclePassengersList[i];
        if (!seat || !seat->vehicleSeatInfo->seatTransform) continue;
        const auto& info = *seat->vehicleSeatInfo;
        if (!info.seatIsFree || (info.isDriverSeat && !mayDrive)) continue;
        const float distance = Vec3::distance(position, info.seatTransform->position());
        if (distance < bestDistance) {
            bestDistance = distance;
            closest = i;
        }
    }
    return closest;
}

Shared<IKDrivingSystem::IKDrivingInformation>
IKDrivingSystem::getIKVehiclePassengerInfo(Ref<SceneObject> passenger) const
{
    // The test on passenger matters because an empty seat holds a null currentPassenger, which a
    // null argument would otherwise match.
    for (const auto& seat : IKVehiclePassengersList)
        if (seat && passenger && seat->vehicleSeatInfo->currentPassenger == passenger) return seat;
    return nullptr;
}

Shared<IKDrivingSystem::passengerComponents>
IKDrivingSystem::getPassengerComponents(Ref<SceneObject> currentPassenger) const
{
    // The position in the first list is the key to the second. The upper bound covers a record
    // list that is shorter than the rider list.
    const int index = passengerGameObjectList.indexOf(currentPassenger);
    return index >= 0 && index < passengerComponentsList.size() ? passengerComponentsList[index] : nullptr;
}

// False in one case only: a player at a vehicle that can be driven remotely.
bool IKDrivingSystem::checkIfNotDrivenRemotely(bool currentPassengerIsPlayer) const
{
    return !(currentPassengerIsPlayer && canBeDrivenRemotely);
}

// Serves both directions, depending on whether the character is already listed. A listed rider
// gets the place to step out to and nothing is changed; for anyone else a seat is chosen and
// reserved, and the rider's record is created.
Vec3 IKDrivingSystem::getPassengerGetOffPosition(Ref<SceneObject> currentPassenger)
{
    if (!currentPassenger) return noPlaceToGetOff;

    if (passengerGameObjectList.contains(currentPassenger)) {
        Shared<IKDrivingInformation> leaving;
        for (const auto& seat : IKVehiclePassengersList)
            if (seat && seat->vehicleSeatInfo->currentPassenger == currentPassenger) leaving = seat;
        if (leaving) return getSeatGetOffPosition(*leaving);
    }

    bool forced = false;
    const auto controller = controllerOf(currentPassenger);
    // A character without a controller is not turned away. It goes on to the choice of seat, where
    // it can get a passenger seat but not the driver's by distance.
    if (!controller)
        Log::warning("WARNING: player not found");
    else if (!controller->usedByAI && playerIsAlwaysDriver) {
        if (HUDManager && HUDManager->isBeingDriven)
            debugPrint("vehicle is already being driven, setting new character as passenger");
        else {
            debugPrint("vehicle is not being driven, setting new character as driver");
            if (!controller->canGetOnVehicles) return noPlaceToGetOff;
            // Forcing happens only for a player, and only while nobody drives. If someone does,
            // playerIsAlwaysDriver has no effect and the player is seated by distance like anyone
            // else.
            forced = true;
        }
    }

    // getDriverPosition is true only while setDriverExternally is handing the vehicle over, so a
    // request made during that call goes to the driver seat instead of the closest one.
    int seatIndex =
        forced || getDriverPosition ? getDriverSeatPassengerIndex() : getClosestFreeSeatIndex(currentPassenger);

    // A forced driver never takes a seat that someone holds: it would leave that occupant without a seat.
    if (seatIndex >= 0 && !IKVehiclePassengersList[seatIndex]->vehicleSeatInfo->seatIsFree) {
        Log::warning("the driver seat of {} is taken", vehicle ? vehicle->name() : object()->name());
        // Only the driver seat route can end here, because getClosestFreeSeatIndex offers free
        // seats alone. From here on it is treated like a vehicle with no seat to offer.
        seatIndex = -1;
    }
    if (seatIndex < 0) return noPlaceToGetOff;
    return setPassengerInfo(currentPassenger, seatIndex);
}

// Reserves the seat but leaves seatIsFree true; startOrStopVehicle flips it and reads the old
// value to know that the rider is getting on. Setting it to false here would turn the boarding
// into an exit.
Vec3 IKDrivingSystem::setPassengerInfo(Ref<SceneObject> currentPassenger, int seatIndex)
{
    const auto& seat = IKVehiclePassengersList[seatIndex];
    // Keeps a rider from being listed twice. A second record would also be gathered from animator
    // IDs that are already zero.
    if (passengerGameObjectList.contains(currentPassenger)) return getSeatGetOffPosition(*seat);
    passengerGameObjectList.add(currentPassenger);
    seat->vehicleSeatInfo->currentPassenger = currentPassenger;
    // Added right after the rider, so that both lists keep the same index. The rider's animator
    // IDs become zero at this point, before startOrStopVehicle runs.
    passengerComponentsList.add(setPassengerComponents(currentPassenger));
    passengersOnVehicle = true;
    return seatTaken;
}

Shared<IKDrivingSystem::passengerComponents> IKDrivingSystem::setPassengerComponents(Ref<SceneObject> currentPassenger)
{
    return riders::gatherPassengerComponents(currentPassenger);
}

// Undoes setPassengerInfo and likewise leaves seatIsFree alone. The index is looked up once and
// used for both lists. A seat without a rider, or with one who is not listed, is left untouched.
void IKDrivingSystem::removePassengerInfo(IKDrivingInformation& seat)
{
    const auto passenger = seat.vehicleSeatInfo->currentPassenger;
    const int index = passengerGameObjectList.indexOf(passenger);
    if (!passenger || index < 0) return;

    // Holding the record here keeps it usable for the restore and the device cleanup, whatever
    // happens to the list entry.
    const auto record = index < passengerComponentsList.size() ? passengerComponentsList[index] : nullptr;
    if (record) riders::restoreAnimatorIDs(*record);
    if (HUDManager && HUDManager->interactionDisabledOnVehicle && record && record->usingDevicesManager) {
        record->usingDevicesManager->removeVehicleFromList();
        record->usingDevicesManager->removeCurrentVehicle(vehicle);
        record->usingDevicesManager->setIconButtonCanBeShownState(false);
    }
    if (index < passengerComponentsList.size()) passengerComponentsList.removeAt(index);
    passengerGameObjectList.removeAt(index);
    if (passengerGameObjectList.empty()) passengersOnVehicle = false;
    // Cleared last, since the rider is the key for everything above.
    seat.vehicleSeatInfo->currentPassenger = nullptr;
}

bool IKDrivingSystem::checkGetOffSide(const IKDrivingInformation& seat, getOffSide side, bool otherSide) const
{
    const auto& info = *seat.vehicleSeatInfo;
    const auto place = side == getOffSide::right ? info.rightGetOffPosition : info.leftGetOffPosition;
    if (!place || !info.seatTransform) return false;
    const Vec3 point = place->position();
    // The sweep runs along the seat's right axis and ends at the get-off place, so it begins at
    // the seat only if the place lies straight to the side. With the seat at the origin, right
    // along +X and the place at (1.2, 0, 0.9), the distance is 1.5 and the sweep goes from (-0.3,
    // 0, 0.9) to the place.
    const Vec3 direction = side == getOffSide::right ? info.seatTransform->right() : -info.seatTransform->right();
    const float distance = Vec3::distance(info.seatTransform->position(), point);
    const LayerMask obstacles = HUDManager ? HUDManager->layer : Physics::defaultLayers;

    const auto hits = Physics::sphereCastAll(point - direction * distance, 0.1f, direction, distance, obstacles);
    if (hits.empty()) return true;
    if (otherSide)
        debugPrint("Obstacle detected at the other side");
    else
        debugPrint(fmt::format("Obstacle detected at the {} side", sideName(side)));
    for (const auto& hit : hits)
        debugPrint(fmt::format("Obstacle detected is {} at a distance of {}",
                               hit.collider ? hit.collider->object()->name() : "", hit.distance));
    return hits[hits.size() - 1].distance > distance;
}

// Tries the seat's preferred side first and the opposite one second. If both fail, the rider gets
// noPlaceToGetOff instead of a position.
Vec3 IKDrivingSystem::getSeatGetOffPosition(const IKDrivingInformation& seat) const
{
    const auto& info = *seat.vehicleSeatInfo;
    getOffSide side = info.getOffPlace;
    if (!checkGetOffSide(seat, side, false)) {
        debugPrint("Checking the other side to get off");
        side = side == getOffSide::right ? getOffSide::left : getOffSide::right;
        if (!checkGetOffSide(seat, side, true)) return noPlaceToGetOff;
    }

    const auto place = side == getOffSide::right ? info.rightGetOffPosition : info.leftGetOffPosition;
    // The place cannot be null here, because checkGetOffSide fails for a side that has none.
    const Vec3 point = place->position();
    // Down is taken from the vehicle, so on a slope or a tilted vehicle the ground is searched
    // along the vehicle's own axis.
    const Vec3 down = vehicle ? -vehicle->transform()->up() : Vec3::down;
    const LayerMask obstacles = HUDManager ? HUDManager->layer : Physics::defaultLayers;
    RaycastHit ground;
    // A getOffDistance of 0 turns the ground search off. With 2, ground 1.2 below the place moves
    // the result down to it, while ground 3 below is not found and the place itself is returned.
    if (info.getOffDistance > 0 && Physics::raycast(point, down, ground, info.getOffDistance, obstacles))
        return ground.point;
    return point;
}

// Gives the preferred side without looking for obstacles, the other side or the ground. Without a
// place it falls back to the seat, and then to zero.
Vec3 IKDrivingSystem::getGetOffPosition(const IKDrivingInformation& seat) const
{
    const auto& info = *seat.vehicleSeatInfo;
    const auto place = info.getOffPlace == getOffSide::right ? info.rightGetOffPosition : info.leftGetOffPosition;
    return place ? place->position() : (info.seatTransform ? info.seatTransform->position() : Vec3::zero);
}

// One call handles both directions, and the seat's seatIsFree decides which. The rider must
// already be listed with a record. True is returned from here only when a driver leaves through an
// action while none was in process; otherwise the result comes from setPassengerOnVehicleState or
// is false.
bool IKDrivingSystem::startOrStopVehicle(Ref<SceneObject> currentPassenger, Ref<Transform> passengerParent, Vec3 normal,
                                         Vec3 nextPlayerPos)
{
    // With nobody listed there is no seat to flip, so only the vehicle camera is put back to its
    // undriven state.
    if (passengerGameObjectList.empty()) {
        if (vehicleCameraManager) {
            vehicleCameraManager->setCameraPosition(false);
            const bool state = false, resetCameraRotation = false;
            vehicleCameraManager->changeCameraDrivingState(state, resetCameraRotation);
        }
        return false;
    }

    const auto seat = getIKVehiclePassengerInfo(currentPassenger);
    const auto record = getPassengerComponents(currentPassenger);
    if (!seat || !record) {
        Log::warning("{} is not a passenger of this vehicle", currentPassenger ? currentPassenger->name() : "nobody");
        return false;
    }
    auto& info = *seat->vehicleSeatInfo;
    const auto controller = record->playerControllerManager;

    // Must be read before the flip on the next line: a free seat gives gettingOn true and becomes
    // taken, a taken one gives false and becomes free.
    const bool gettingOn = info.seatIsFree;
    info.seatIsFree = !info.seatIsFree;
    seat->adjustPassengerPositionActive = true;
    seat->disableIKOnPassengerSmoothly = false;
    seat->currentDriveIkWeightValue = 1;
    if (controller) {
        controller->actionToGetOnVehicleActive = false;
        controller->actionToGetOffFromVehicleActive = false;
    }
    debugPrint(fmt::format("passenger is getting on {}", gettingOn ? "True" : "False"));

    const bool driverSeat = info.isDriverSeat;
    // Set on getting off as well, so that the record of a leaving driver is the current one during
    // the exit.
    if (driverSeat) currentPassengerDriverComponents = record;
    debugPrint(fmt::format("is driver seat {}", driverSeat ? "True" : "False"));
    record->passengerOnDriverSeat = driverSeat;

    // A rider without a controller counts as a player.
    const bool isPlayer = !(controller && controller->usedByAI);
    // Called for a player who boards as a passenger or leaves any seat; a player taking the wheel
    // is the one exception.
    if (isPlayer && !(gettingOn && driverSeat)) checkDisableShowControlsMenu();
    info.isPassengerAI = !isPlayer;

    // The general events and the AI or player ones do not exclude each other. If both are switched
    // on, the general one fires first.
    if (seat->useEventOnGetOnOff) (gettingOn ? seat->eventOnGetOn : seat->eventOnGetOff)();
    if (!isPlayer && seat->useEventOnGetOnOffAI) (gettingOn ? seat->eventOnGetOnAI : seat->eventOnGetOffAI)();
    if (isPlayer && seat->useEventOnGetOnOffPlayer)
        (gettingOn ? seat->eventOnGetOnPlayer : seat->eventOnGetOffPlayer)();

    const auto camera = record->playerCameraManager;
    bool useAction = info.useActionSystemToEnterExitSeat && !vehicleDestroyed;
    // Getting on skips the action when the player camera is in first person. Getting off uses it
    // with full body awareness, or when the vehicle camera is not in first person. A destroyed
    // vehicle never uses it, so ejected riders change state within this call.
    if (useAction) {
        if (gettingOn)
            useAction = !(camera && camera->isFirstPersonActive());
        else
            useAction = (camera && camera->isFullBodyAwarenessActive()) ||
                        !(vehicleCameraManager && vehicleCameraManager->isFirstPersonActive());
    }

    // An earlier action that is still running is stopped first. Otherwise, a rider who turns back
    // halfway would have the old routine and the new state change working against each other.
    if (record->actionSystemCoroutine) stopRoutine(record->actionSystemCoroutine);
    record->actionSystemCoroutine = {};

    const bool beingDriven = gettingOn && driverSeat;
    if (!useAction)
        return setPassengerOnVehicleState(currentPassenger, passengerParent, normal, nextPlayerPos, record, seat,
                                          gettingOn, isPlayer, driverSeat, false, beingDriven);

    if (gettingOn && HUDManager) HUDManager->setIgnoreSettingPassengerStateActiveState(true);
    // Read before the routine starts, so that the return value reflects the state found on entry
    // and not what the routine makes of it.
    const bool actionInProcess = info.enterExitActionInProcess;
    record->actionSystemCoroutine = startRoutine(
        enterExitActionSystemOnPassengerCoroutine(currentPassenger, passengerParent, normal, nextPlayerPos, record,
                                                  seat, gettingOn, isPlayer, driverSeat, beingDriven));
    return !gettingOn && driverSeat && !actionInProcess;
}

void IKDrivingSystem::setDriverExternally(Ref<SceneObject> currentDriver)
{
    if (!currentDriver) return;
    const auto user = currentDriver->getComponent<usingDevicesSystem>();
    if (!user) return;
    if (user->usedByAI) {
        // Raised only around the call and lowered right after it. If it stayed true, later
        // passengers would be sent to the driver seat as well.
        getDriverPosition = true;
        if (const auto brain = currentDriver->getComponent<findObjectivesSystem>())
            brain->setAICharacterOnVehicle(vehicle);
        getDriverPosition = false;
        return;
    }
    // The player boards through the normal device path, as if the vehicle had been used by hand.
    // Its device list is emptied first, so that the vehicle is the only entry when the closest
    // device is worked out.
    user->clearDeviceList();
    user->addDeviceToList(vehicle);
    user->updateClosestDeviceList();
    user->setCurrentVehicle(vehicle);
    getDriverPosition = true;
    user->useCurrentDevice(vehicle);
    getDriverPosition = false;
}

// The controller is looked for on the collider's own object, so a collider on a child object of
// the character is ignored.
void IKDrivingSystem::checkTriggerInfo(Ref<Collider> col, bool isEnter)
{
    if (!col) return;
    const auto character = col->object();
    const auto controller = controllerOf(character);
    if (!controller) return;
    const auto user = character->getComponent<usingDevicesSystem>();

    if (isEnter) {
        // Permission is tested on entering only. A character who loses it while standing in the
        // trigger is still taken off the lists on leaving.
        if (!controller->canGetOnVehicles) return;
        if (user) {
            user->setCurrentVehicle(vehicle);
            if (!usingDevicesManagerDetectedList.contains(user)) usingDevicesManagerDetectedList.add(user);
        }
        // A repeated enter without an exit adds nothing and sends no second event.
        if (!passengersInsideTrigger.contains(character)) {
            passengersInsideTrigger.add(character);
            if (sendPlayersEnterExitTriggerToEvent) eventToSendPlayersEnterTriggerToEvent(character);
        }
        return;
    }
    if (user) {
        user->removeCurrentVehicle(vehicle);
        usingDevicesManagerDetectedList.remove(user);
    }
    // The exit event is sent only if the character was really on the list, which pairs it with an
    // earlier enter.
    if (passengersInsideTrigger.remove(character) && sendPlayersEnterExitTriggerToEvent)
        eventToSendPlayersExitTriggerToEvent(character);
}

// The riders go first, while the camera object that gives their place and the vehicle's controller
// are still in use; the shutdown and the explosion follow.
void IKDrivingSystem::disableVehicle()
{
    // Has to be set before the ejection: it makes startOrStopVehicle skip the exit actions and
    // ejectVehiclePassengers start the collider routine.
    vehicleDestroyed = true;
    if (mainCollider) mainCollider->setEnabled(false);

    if (!passengerGameObjectList.empty() || (HUDManager && HUDManager->isBeingDriven)) {
        ejectVehiclePassengers(ejectPlayerWhenDestroyed, ejectingPlayerForce);
        if (currentVehicleWeaponSystem && currentVehicleWeaponSystem->isWeaponsEnabled())
            currentVehicleWeaponSystem->changeWeaponState(false);
        // Its riders are out: nobody drives the wreck, as after the hub's own ejection, and whoever looks for its
        // driver to fight finds none at the wheel.
        if (HUDManager && passengerGameObjectList.empty()) {
            HUDManager->passengersOnVehicle = false;
            if (HUDManager->isBeingDriven) {
                HUDManager->isBeingDriven = false;
                HUDManager->changeVehicleStateEvent();
                // The controller is asked to change state only if it still counts itself as
                // driving after the event above.
                const auto controller = HUDManager->mainVehicleController;
                if (controller && controller->driving) controller->changeVehicleState();
            }
        }
    } else
        checkIgnorPassengersCollidersState();

    if (vehicleCameraManager) vehicleCameraManager->setEnabled(false);
    if (HUDManager && HUDManager->mainVehicleController) HUDManager->mainVehicleController->disableVehicle();
    if (vehicleGravityManager) vehicleGravityManager->setEnabled(false);

    if (useExplosionForceWhenDestroyed) {
        // Without a vehicle reference the explosion starts from this object, which then also
        // counts as its owner.
        const auto owner = vehicle ? vehicle : object();
        applyDamage::setExplosion({
            .explosionPosition = owner->transform()->position(),
            .explosionRadius = explosionRadius,
            .userLayerMask = useLayerMask,
            .layerToSearch = layer,
            .explosionOwner = owner,
            .canDamageProjectileOwner = true,
            .projectile = object(),
            .killObjectsInRadius = killObjectsInRadius,
            .isExplosive = true,
            .explosionDamage = explosionDamage,
            .pushCharacters = pushCharactersOnExplosion,
            .applyExplosionForceToVehicles = applyExplosionForceToVehicles,
            .explosionForceToVehiclesMultiplier = explosionForceToVehiclesMultiplier,
            .explosionForce = explosionForce,
            .forceMode = forceMode,
            .explosionOwnerTransform = owner->transform(),
            .ignoreShield = ignoreShield,
            .checkForRemoteEventsOnObject = useRemoteEventOnObjectsFound,
            .remoteEventNameToActivate = removeEventName,
            .damageTypeID = damageTypeID,
            .damageCanBeBlocked = damageCanBeBlocked,
        });
    }

    // Characters standing near the wreck may still have it as a usable device. Those who do lose
    // the entry and the button icon.
    for (const auto user : usingDevicesManagerDetectedList)
        if (user && user->existInDeviceList(vehicle)) {
            user->removeVehicleFromList();
            user->removeCurrentVehicle(vehicle);
            user->setIconButtonCanBeShownState(false);
        }
}

// Both overloads keep their routine in CollidersStateCoroutine. This one is for a wreck whose
// riders have just been thrown out.
void IKDrivingSystem::checkIgnorPassengersCollidersState(const List<passengerComponents>& passengers)
{
    const bool withPassengers = true;
    restart(CollidersStateCoroutine, setVehicleColliderStateCoroutine(passengers, withPassengers));
}

// For a wreck without riders: the pass-through step is skipped and only the layer change remains.
void IKDrivingSystem::checkIgnorPassengersCollidersState()
{
    const bool withPassengers = false;
    restart(CollidersStateCoroutine, setVehicleColliderStateCoroutine({}, withPassengers));
}

// The list is taken by value on purpose. The routine outlives the call that started it, and a
// reference to the caller's local records would dangle after the first wait. With riders the layer
// changes after 1.5 seconds, without them after 0.5.
Routine IKDrivingSystem::setVehicleColliderStateCoroutine(List<passengerComponents> passengers, bool withPassengers)
{
    constexpr float passThroughSeconds = 1;
    constexpr float settleSeconds = 0.5f;
    const std::string wreckLayer = "Default";

    if (withPassengers) {
        // The riders thrown out fall through the wreck's pieces for a second, then hit them again.
        for (const auto& passenger : passengers)
            if (HUDManager && passenger.mainRagdollActivator)
                HUDManager->ignoreCollisionWithVehicleColliderList(
                    passenger.mainRagdollActivator->getBodyColliderList(), true);
        co_await Wait::seconds(passThroughSeconds);
        for (const auto& passenger : passengers) {
            // Checked again because the manager may have gone away during the wait.
            if (!HUDManager) break;
            if (passenger.mainRagdollActivator)
                HUDManager->ignoreCollisionWithVehicleColliderList(
                    passenger.mainRagdollActivator->getBodyColliderList(), false);
            // The main collider is only switched back on here; this routine does not make the
            // vehicle ignore it beforehand.
            if (passenger.playerControllerManager && passenger.playerControllerManager->mainCollider)
                HUDManager->ignoreCollisionWithVehicleColliderList(passenger.playerControllerManager->mainCollider,
                                                                   false);
        }
    }
    co_await Wait::seconds(settleSeconds);
    if (HUDManager) HUDManager->setVehiceColliderWithMeshListLayer(wreckLayer);
    co_await Wait::nextFrame();
}

void IKDrivingSystem::destroyVehicle()
{
    if (vehicelCameraGameObject) destroy(vehicelCameraGameObject);
    if (vehicle) destroy(vehicle);
    // This object goes last, since the two references above are read from its members.
    destroy(object());
}

// Gets every listed rider off and then, for those who were physically aboard, either throws them
// out with ejectForce or kills them, depending on ejectPassenger.
void IKDrivingSystem::ejectVehiclePassengers(bool ejectPassenger, float ejectForce)
{
    // Riders and records are copied before anyone gets off, because removePassengerInfo shrinks
    // both lists and would shift the indices under the loop.
    const List<Ref<SceneObject>> passengers = passengerGameObjectList;
    List<passengerComponents> records;
    for (const auto passenger : passengers) {
        const auto record = getPassengerComponents(passenger);
        // A rider without a record gets an empty one, so that index i means the same rider in both
        // copies.
        records.add(record ? *record : passengerComponents{});
    }

    // Riders are put down where the vehicle camera is, which follows the vehicle; without it, where the vehicle is,
    // never at the world's origin.
    const Ref<Transform> placeOfRiders = vehicelCameraGameObject ? vehicelCameraGameObject->transform()
                                         : vehicle               ? vehicle->transform()
                                                                 : transform();
    const Vec3 normal = placeOfRiders->up();
    const Vec3 place = placeOfRiders->position();
    for (int i = 0; i < passengers.size(); i++) {
        const auto passenger = passengers[i];
        const auto& record = records[i];
        if (record.usingDevicesManager) {
            record.usingDevicesManager->removeVehicleFromList();
            record.usingDevicesManager->disableIcon();
        }
        if (passenger) startOrStopVehicle(passenger, nullptr, normal, place);
        // The flag comes from the copy made before the rider got off, so it tells where the rider
        // was until then. Someone driving from outside is released from the vehicle but neither
        // thrown nor killed.
        if (!passenger || !record.passengerPhysicallyOnVehicle) continue;

        const bool isPlayer = !(record.playerControllerManager && record.playerControllerManager->usedByAI);
        if (ejectPassenger) {
            if (isPlayer && (activateFreeFloatingModeOnEject || activateFreeFloatingModeOnEjectEnabled)) {
                if (record.playerGravityManager)
                    record.playerGravityManager->setfreeFloatingModeOnStateWithDelay(
                        activateFreeFloatingModeOnEjectDelay, true);
                // This flag is good for one player. If only it is set and two players are aboard,
                // the first one ejected floats and the second does not;
                // activateFreeFloatingModeOnEject applies to both.
                activateFreeFloatingModeOnEjectEnabled = false;
            }
            if (record.playerControllerManager) record.playerControllerManager->ejectPlayerFromVehicle(ejectForce);
        } else {
            // The killing blow points from the vehicle to the rider.
            const Vec3 from = vehicle ? vehicle->transform()->position() : transform()->position();
            applyDamage::killCharacter(vehicle, passenger, (passenger->transform()->position() - from).normalized(),
                                       from, vehicle, false);
        }
        if (!playerVisibleInVehicle) enableOrDisablePlayerVisibleInVehicle(false, record);
    }
    // Only a wreck changes its colliders. When riders are ejected from a vehicle that still works,
    // they stay as they are.
    if (vehicleDestroyed) checkIgnorPassengersCollidersState(records);
}

void IKDrivingSystem::addPassenger()
{
    auto seat = makeShared<IKDrivingInformation>();
    seat->Name = "New Seat";
    // The new seat goes to the end, so the indices of existing seats do not move.
    IKVehiclePassengersList.add(seat);
}

}
