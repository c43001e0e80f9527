/*
 * Moves a rider on and off a mount, or hands it the mount's remote control, by toggling the one
 * seat held in IKRiderInfo. setRiderState is the gate: it picks the direct request or the override
 * request, and both gather the rider's record, then flip the seat. The direct request goes on to
 * change the rider's state at once, or starts a routine that plays an action first and changes the
 * state when it ends. The steps share currentRiderGameObject, currentPassengerComponents and
 * isBeingDriven, so the record must be gathered before the seat is flipped, and the seat's
 * passenger is cleared near the end.
 */
#include "vehicles/seats/TVNSimpleRiderSystem.h"

#include "camera/rig/playerCamera.h"
#include "camera/shake/headBob.h"
#include "character/actions/playerActionSystem.h"
#include "character/controller/playerController.h"
#include "character/footsteps/footStepManager.h"
#include "character/ik/IKSystem.h"
#include "character/playerComponentsManager.h"
#include "character/states/playerStatesManager.h"
#include "core/events/remoteEventSystem.h"
#include "core/utilities/TVN_Utils.h"
#include "damage/health/health.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "devices/remote/objectToOverrideSystem.h"
#include "grab_gravity/gravity/gravitySystem.h"
#include "input/actions/inputActionManager.h"
#include "inventory/manager/inventoryManager.h"
#include "melee/armed/meleeWeaponsGrabbedManager.h"
#include "ui/menus/menuPause.h"
#include "vehicles/hud/playerHUDManager.h"
#include "vehicles/seats/internal/riders.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

namespace {
// Returned when both sides are blocked. It is compared through sameVector, so startOrStopVehicle
// takes a point this close to it as no place and falls back to getGetOffPosition.
constexpr Vec3 noPlaceToGetOff{-1, -1, -1};
constexpr float ejectHeight = 3;  // Metres above the rider's place that an ejected rider is put.
// Distance from passengerParent, tested while the rider still walks or turns toward its action.
// Going over it only marks the action as cancellable; the seat's own setting decides whether it is
// cancelled.
constexpr float farFromMountWhileWalking = 20;
// Tighter than the walking limit, because by then the rider is a child of the mount and should
// move along with it.
constexpr float farFromMountWhileParented = 5;

// Equal means closer than 0.00001: a difference of 0.000001 on one axis squares to 1e-12 and
// counts as the same, while 0.001 squares to 1e-6 and does not.
bool sameVector(Vec3 a, Vec3 b)
{
    return (a - b).lengthSquared() < 1e-10f;
}

const char* trueOrFalse(bool value)
{
    return value ? "True" : "False";
}
}

/// One rider's getting on or off the mount.
struct TVNSimpleRiderSystem::riderChange {
    bool gettingOn = false;
    // True when an enter or exit action has already moved the rider, so releaseRider leaves its
    // position, rotation and camera as they are.
    bool byAction = false;
    // A controller that AI does not use; without a controller this is false, and menus, inventory,
    // HUD and mount input are left alone.
    bool isPlayer = false;
    // Copied from the record, where takeOrFreeSeat stored it; it tells which seat is meant, not
    // whether it is taken, so it is true for a driver getting off as well.
    bool driver = false;
    // World position for getting off without an action; getting on does not read it.
    Vec3 nextPlayerPos;
    // A reference into the current record, so a change must not be kept beyond the call that
    // builds it.
    passengerComponents& rider;
    Ref<SceneObject> character;
    Ref<playerController> controller;
    Ref<playerCamera> camera;
    Ref<usingDevicesSystem> user;
    // Filled in after handOverControls has run; until then it is false whatever the camera shows.
    bool firstPerson = false;
};

void TVNSimpleRiderSystem::debugPrint(std::string_view message) const
{
    if (showDebugPrint) Log::info(std::string{message});
}

void TVNSimpleRiderSystem::onStart()
{
    // A delay of zero or less raises the event inside onStart itself; a positive one leaves it to
    // a routine.
    if (useEventOnStartGame) {
        if (delayToActivateEventsOnStart > 0)
            startRoutine(fireStartEventsAfterADelay());
        else
            eventOnStartGame();
    }
    startRoutine(startGameAfterADelay());
}

Routine TVNSimpleRiderSystem::fireStartEventsAfterADelay()
{
    co_await Wait::seconds(delayToActivateEventsOnStart);
    eventOnStartGame();
}

Routine TVNSimpleRiderSystem::startGameAfterADelay()
{
    // The fields below are read after this wait, so setPlayerToStartGameOnThisVehicle still has
    // its effect when called shortly after onStart.
    co_await Wait::seconds(0.01f);
    // Set once the start has been dealt with, so a player is not put on the mount a second time.
    if (checkIfPlayerStartInVehicle) co_return;
    if (startGameInThisVehicle) {
        // With setCurrentPlayerManually the current rider replaces a player already set in
        // playerForVehicle. The scene is searched only when there is no rider and none was
        // assigned before.
        if (setCurrentPlayerManually || !playerForVehicle) {
            if (!currentRiderGameObject && !playerAssignedProperly) findPlayerOnScene();
            playerForVehicle = currentRiderGameObject;
        }
        if (playerForVehicle)
            setDriverExternally(playerForVehicle);
        else
            Log::info("Warning: assign the player to drive this car in the field Player For Vehicle in IK Driving "
                      "System inspector");
    }
    checkIfPlayerStartInVehicle = true;
}

void TVNSimpleRiderSystem::findPlayerOnScene()
{
    // With searching turned off nothing is touched, so callers have to test currentRiderGameObject
    // afterwards.
    if (!searchPlayerOnSceneIfNotAssigned) return;
    currentRiderGameObject = TVN_Utils::findMainPlayerOnScene();
    playerAssignedProperly = currentRiderGameObject != nullptr;
}

// Repeated states are ignored. Without a rider the call may look for the player, but it ends there
// even when one is found, and riderActive keeps its value, so the same state can be requested
// again.
void TVNSimpleRiderSystem::setRiderState(bool state)
{
    if (state == riderActive) return;
    if (!currentRiderGameObject) {
        if (playerAssignedProperly) return;
        findPlayerOnScene();
        if (!currentRiderGameObject)
            Log::warning("WARNING: no player controller has been assigned to the mission. Make sure to use a trigger "
                         "to activate the mission or assign the player manually");
        return;
    }

    // This flag only filters repeats. Whether the rider gets on or off is decided by seatIsFree in
    // takeOrFreeSeat, not by the state passed in.
    riderActive = state;
    debugPrint(fmt::format("setting rider active state{}", trueOrFalse(state)));
    if (objectUseOverrideSystem)
        startOrStopObjectToOverride();
    else
        startOrStopVehicle();
}

// The character becomes the current rider even if it has no usingDevicesSystem, but then nothing
// further happens. An AI character is handed to TVN_Utils, while a player is made to use the mount
// as a device.
void TVNSimpleRiderSystem::setDriverExternally(Ref<SceneObject> currentDriver)
{
    currentRiderGameObject = currentDriver;
    if (!currentDriver) return;
    const auto user = currentDriver->getComponent<usingDevicesSystem>();
    if (!user) return;
    if (user->usedByAI) {
        TVN_Utils::setAICharacterOnVehicle(vehicleGameObject, currentDriver);
        return;
    }
    // The list is emptied and given the mount before the use call, so that nothing else the player
    // stands near is left in it to compete with the mount.
    user->clearDeviceList();
    user->addDeviceToList(vehicleGameObject);
    user->updateClosestDeviceList();
    user->setCurrentVehicle(vehicleGameObject);
    user->useCurrentDevice(vehicleGameObject);
}

/// The rider uses the mount again, which takes it off; from outside, its device list is first set to the mount.
void TVNSimpleRiderSystem::useMountAsDevice(bool resetDeviceList)
{
    // The record stays in place after a ride and can still name the last rider, which is why the
    // callers test isBeingDriven first.
    const auto user = currentPassengerComponents ? currentPassengerComponents->usingDevicesManager : nullptr;
    if (!user) return;
    if (resetDeviceList) {
        user->clearDeviceList();
        user->addDeviceToList(vehicleGameObject);
        user->updateClosestDeviceList();
        user->setCurrentVehicle(vehicleGameObject);
    }
    user->useCurrentDevice(vehicleGameObject);
}

void TVNSimpleRiderSystem::stopDriveVehicleExternally()
{
    // Comes from outside the rider's own input, so the device list may hold other things and is
    // rebuilt around the mount.
    if (isBeingDriven) useMountAsDevice(true);
}

void TVNSimpleRiderSystem::getOffFromVehicle()
{
    if (!isBeingDriven) return;
    debugPrint("activating get off input action");
    useMountAsDevice(false);
}

void TVNSimpleRiderSystem::inputGetOffFromVehicle()
{
    if (isBeingDriven) getOffFromVehicle();
}

// Leaves a position for the next startOrStopVehicle and then uses the mount, in that order,
// because the request reads the position when it works out where to put the rider.
void TVNSimpleRiderSystem::ejectCharacterFromVehicle()
{
    if (!isBeingDriven || !currentPassengerComponents || !currentPassengerComponents->usingDevicesManager) return;
    // Measured along the parent's own up: a parent at (10, 2, 0) standing upright gives (10, 5,
    // 0), while one lying on its side throws the rider out sideways.
    if (passengerParent) customPassengerPosition = passengerParent->position() + passengerParent->up() * ejectHeight;
    useMountAsDevice(false);
}

void TVNSimpleRiderSystem::killCharacterOnVehicle()
{
    if (!isBeingDriven || !currentPassengerComponents || !currentPassengerComponents->usingDevicesManager) return;
    // Held locally because each request assigns a newly gathered record to the member, and the
    // health wanted below is that of the rider who was driving before the ejection.
    const auto rider = currentPassengerComponents;
    ejectCharacterFromVehicle();
    // Killed after the ejection, so the get-off request is made while the character is still
    // alive.
    if (rider->healthManager) rider->healthManager->killCharacter();
}

// Only stores what startGameAfterADelay will read; it does not put the player on the mount itself,
// so it has to be called before that routine passes its short wait.
void TVNSimpleRiderSystem::setPlayerToStartGameOnThisVehicle(Ref<SceneObject> player)
{
    playerForVehicle = player;
    startGameInThisVehicle = true;
    checkIfPlayerStartInVehicle = false;
}

// Read from the record rather than the seat, so it is null until a request has gathered one;
// isBeingDriven tells whether somebody is driving now.
Ref<SceneObject> TVNSimpleRiderSystem::getCurrentDriver() const
{
    return currentPassengerComponents ? currentPassengerComponents->currentPassenger : nullptr;
}

void TVNSimpleRiderSystem::checkDriverHeadMeshOnCameraViewChange(bool firstPerson)
{
    // The head is rescaled only for a driver; a rider on another seat leaves isBeingDriven false.
    if (!isBeingDriven || !currentPassengerComponents) return;
    if (const auto controller = currentPassengerComponents->playerControllerManager)
        controller->changeHeadScale(firstPerson);
}

// Takes the handle by reference and empties it, so the record does not keep a routine that has
// been stopped. An empty handle is accepted.
void TVNSimpleRiderSystem::stopEnterExitActionSystemOnPassengerCoroutine(RoutineHandle& routine)
{
    if (routine) stopRoutine(routine);
    routine = {};
}

Ref<Transform> TVNSimpleRiderSystem::getCustomVehicleTransform()
{
    // The fallback is stored, not just returned: after the first call setPassengerGravityState
    // also finds a custom object, even if vehicleGameObject is changed later.
    if (!customVehicleGameObject) customVehicleGameObject = vehicleGameObject;
    return customVehicleGameObject ? customVehicleGameObject->transform() : nullptr;
}

void TVNSimpleRiderSystem::enableOrDisablePlayerVisibleInVehicle(bool state, const passengerComponents& passenger)
{
    riders::showRiderInVehicle(state, passenger);
}

// The fallback without an obstacle test: the preferred side's place, else the seat's own position,
// else zero.
Vec3 TVNSimpleRiderSystem::getGetOffPosition(const IKDrivingInformation& seat) const
{
    const auto& info = *seat.vehicleSeatInfo;
    const auto place = info.getOffPlace == getOffSide::right ? info.rightGetOffPosition : info.leftGetOffPosition;
    return place ? place->position() : (info.seatTransform ? info.seatTransform->position() : Vec3::zero);
}

// Registering the rider and finding where it gets off

bool TVNSimpleRiderSystem::setPassengerInfo()
{
    // Gathers the rider's record as a side effect, which both requests depend on before they
    // dereference it. The result is true when nobody was driving before this request; a seat that
    // is not the driver's leaves isBeingDriven false, so there it is true for getting off too.
    IKRiderInfo->vehicleSeatInfo->currentPassenger = currentRiderGameObject;
    setPassengerComponents();
    return !isBeingDriven;
}

void TVNSimpleRiderSystem::setPassengerComponents()
{
    // As a vehicle seat's record, and its air and ground ids start afresh for the ride.
    auto record = riders::gatherPassengerComponents(currentRiderGameObject);
    if (const auto controller = record->playerControllerManager) {
        controller->setOriginalAirIDValue();
        controller->updateAirIDAnimatorID();
        controller->setOnGroundAnimatorIDValue(true);
    }
    // Assigned last, once the controller's animator values have been reset for the new request.
    currentPassengerComponents = record;
}

// Sweeps a small sphere sideways toward the get-off place to see whether something in
// obstacleLayer is in the way. The direction is the seat's right or left, but the length is the
// full distance from seat to place.
bool TVNSimpleRiderSystem::checkGetOffSide(getOffSide side, bool otherSide) const
{
    const auto& info = *IKRiderInfo->vehicleSeatInfo;
    const auto place = side == getOffSide::right ? info.rightGetOffPosition : info.leftGetOffPosition;
    // A side with no place set counts as blocked, so the caller tries the other one and may rely
    // on a non-null place after a true result.
    if (!place || !info.seatTransform) return false;
    const Vec3 point = place->position();
    const Vec3 direction = side == getOffSide::right ? info.seatTransform->right() : -info.seatTransform->right();
    const float distance = Vec3::distance(info.seatTransform->position(), point);

    // The sweep ends at the place, not necessarily starting at the seat. With the seat at (0, 1,
    // 0) and the place at (1.2, 0.1, 0) the distance is 1.5, so it runs from (-0.3, 0.1, 0) to the
    // place at the place's height.
    const auto hits = Physics::sphereCastAll(point - direction * distance, 0.1f, direction, distance, obstacleLayer);
    // Must return here, since the last line indexes the final hit and needs at least one.
    if (hits.empty()) return true;
    if (otherSide)
        debugPrint("Obstacle detected at the other side");
    else
        debugPrint(fmt::format("Obstacle detected at the {} side", side == getOffSide::right ? "right" : "left"));
    for (const auto& hit : hits)
        debugPrint(fmt::format("Obstacle detected is {} at a distance of {}",
                               hit.collider ? hit.collider->object()->name() : "", hit.distance));
    return hits[hits.size() - 1].distance > distance;
}

// Gives zero when nobody was driving, noPlaceToGetOff when both sides are blocked, and otherwise a
// point at the first open side, starting with the seat's preferred one. It also gathers the
// rider's record, so it has to run before the record is used.
Vec3 TVNSimpleRiderSystem::getPassengerGetOffPosition()
{
    if (setPassengerInfo()) return Vec3::zero;

    const auto& info = *IKRiderInfo->vehicleSeatInfo;
    getOffSide side = info.getOffPlace;
    if (!checkGetOffSide(side, false)) {
        debugPrint("Checking the other side to get off");
        side = side == getOffSide::right ? getOffSide::left : getOffSide::right;
        if (!checkGetOffSide(side, true)) return noPlaceToGetOff;
    }
    const auto place = side == getOffSide::right ? info.rightGetOffPosition : info.leftGetOffPosition;
    // The place cannot be null here, because checkGetOffSide refuses a side without one.
    const Vec3 point = place->position();
    // The mount's own down, so on a slope the ray follows the mount's tilt. With the place 1.2
    // above the ground, a getOffDistance of 2 reaches it and gives the ground point; with 1 the
    // ray misses and the place itself is used.
    const Vec3 down = vehicleGameObject ? -vehicleGameObject->transform()->up() : Vec3::down;
    RaycastHit ground;
    // The debug ray drawn along a hit is for an editor's view; there is none here.
    if (Physics::raycast(point, down, ground, info.getOffDistance, obstacleLayer)) return ground.point;
    return point;
}

// The direct request

/// What either request begins with: the seat taken or freed, and whether the rider now drives. True when getting on.
bool TVNSimpleRiderSystem::takeOrFreeSeat()
{
    auto& seat = *IKRiderInfo->vehicleSeatInfo;
    auto& rider = *currentPassengerComponents;
    // Read before the flip below: a free seat means this request is to get on, a taken one to get
    // off.
    const bool gettingOn = seat.seatIsFree;
    passengerIsGettingOn = gettingOn;
    seat.seatIsFree = !seat.seatIsFree;
    // Undoes what startEnterExitAction sets when a rider leaves, where placing is turned off and
    // the IK is told to fade, so every request begins with the full weight.
    IKRiderInfo->adjustPassengerPositionActive = true;
    IKRiderInfo->disableIKOnPassengerSmoothly = false;
    IKRiderInfo->currentDriveIkWeightValue = 1;
    if (const auto controller = rider.playerControllerManager) {
        // Both flags are cleared here; startEnterExitAction raises the one that fits if an action
        // is played.
        controller->actionToGetOnVehicleActive = false;
        controller->actionToGetOffFromVehicleActive = false;
    }
    debugPrint(fmt::format("passenger is getting on {}", trueOrFalse(gettingOn)));

    const bool driver = seat.isDriverSeat;
    debugPrint(fmt::format("is driver seat {}", trueOrFalse(driver)));
    // Kept in the record because the state change may come much later, at the end of an action,
    // and reads it from there.
    rider.passengerOnDriverSeat = driver;
    // True only for a driver's seat being taken; freeing it, or taking another seat, gives false.
    // The get-off search needs the earlier value, so it has to be done before this.
    isBeingDriven = driver && gettingOn;
    debugPrint(fmt::format("{} {} {}", trueOrFalse(gettingOn), trueOrFalse(driver), trueOrFalse(isBeingDriven)));
    return gettingOn;
}

void TVNSimpleRiderSystem::startOrStopVehicle()
{
    // Has to come first: it gathers the record dereferenced below, and it reads isBeingDriven
    // before takeOrFreeSeat changes it.
    Vec3 nextPlayerPos = getPassengerGetOffPosition();
    // Zero stands for no search made and the other value for both sides blocked; either way the
    // rider gets the seat's preferred place untested, so getting off is not refused.
    if (sameVector(nextPlayerPos, noPlaceToGetOff) || sameVector(nextPlayerPos, Vec3::zero))
        nextPlayerPos = getGetOffPosition(*IKRiderInfo);
    // A position left by an ejection wins over whatever was found. It is cleared at once, so it
    // serves one request and the next get-off uses the side places again.
    if (!sameVector(customPassengerPosition, Vec3::zero)) {
        nextPlayerPos = customPassengerPosition;
        customPassengerPosition = Vec3::zero;
    }

    auto& seat = *IKRiderInfo->vehicleSeatInfo;
    auto& rider = *currentPassengerComponents;
    const auto controller = rider.playerControllerManager;
    const bool gettingOn = takeOrFreeSeat();
    const bool driver = seat.isDriverSeat;

    bool useAction = seat.useActionSystemToEnterExitSeat;
    // Holds for one request only, and makes the rider appear on the seat without walking to the
    // mount.
    if (enteringOnVehicleFromDistance) {
        useAction = false;
        enteringOnVehicleFromDistance = false;
    }
    // In first person the enter action is skipped; getting off may still play one if the seat asks
    // for it.
    if (gettingOn && rider.playerCameraManager && rider.playerCameraManager->isFirstPersonActive()) useAction = false;

    // The routine held in this record is stopped before another is stored or the state is changed
    // directly, so the two do not both act on the rider.
    stopEnterExitActionSystemOnPassengerCoroutine(rider.actionSystemCoroutine);
    const bool isPlayer = controller && !controller->usedByAI;
    if (useAction)
        rider.actionSystemCoroutine =
            startRoutine(enterExitActionSystemOnPassengerCoroutine(nextPlayerPos, gettingOn, isPlayer, driver));
    else
        setPassengerOnVehicleState(nextPlayerPos, gettingOn, false);
}

// The state change

void TVNSimpleRiderSystem::setPassengerOnVehicleState(Vec3 nextPlayerPos, bool gettingOn,
                                                      bool useActionSystemToEnterExitSeat)
{
    // Applies the whole change in one go, without waiting, for both the direct path and the end of
    // an action. The direction is passed in rather than read from the seat, which has already been
    // flipped by now.
    auto& rider = *currentPassengerComponents;
    riderChange change{.gettingOn = gettingOn,
                       .byAction = useActionSystemToEnterExitSeat,
                       .nextPlayerPos = nextPlayerPos,
                       .rider = rider,
                       .character = currentRiderGameObject,
                       .controller = rider.playerControllerManager,
                       .camera = rider.playerCameraManager,
                       .user = rider.usingDevicesManager};
    change.isPlayer = change.controller && !change.controller->usedByAI;
    change.driver = rider.passengerOnDriverSeat;
    // Checked before any of the steps below, which use the character without testing it.
    if (!change.character) return;

    handOverControls(change);
    // Must be read before settleRiderBody, which uses it to decide about the mesh and animator.
    change.firstPerson = change.camera && change.camera->isFirstPersonActive();
    settleRiderBody(change);
    if (gettingOn)
        seatRider(change);
    else
        releaseRider(change);
    // Comes last because on getting off it clears the seat's passenger and raises the remote
    // events, which should find the rider already placed.
    finishRiderChange(change);
}

/// The controller lets the mount carry the rider, and the player's menus and weapon slots give way.
void TVNSimpleRiderSystem::handOverControls(const riderChange& change)
{
    const bool on = change.gettingOn;
    auto& rider = change.rider;
    const auto controller = change.controller;

    if (controller) {
        controller->setDrivingState(on, vehicleGameObject, vehicleName,
                                    vehicleGameObject ? vehicleGameObject->transform() : nullptr);
        // While riding, the controller component is off and the mount carries the character;
        // getting off turns it on again.
        controller->setEnabled(!on);
        rider.passengerPhysicallyOnVehicle = true;
        controller->changeScriptState(!on);
        controller->playerSetAsChildOfParent = on;
        controller->setUsingDeviceState(on);
    }
    if (change.isPlayer) {
        if (rider.pauseManager) rider.pauseManager->usingDevice = on;
        if (rider.mainInventoryManager) rider.mainInventoryManager->enableOrDisableWeaponSlotsParentOutOfInventory(!on);
    }
    // Collider off and body kinematic while riding, so physics does not push the seated rider away
    // from its parent. Getting off reverses both.
    if (controller) controller->setMainColliderState(!on);
    if (rider.mainRigidbody) rider.mainRigidbody->setKinematic(on);
    if (rider.IKManager) rider.IKManager->setDrivingState(on, IKRiderInfo);
}

/// The HUD and the driver's events; no footsteps, health bar or head bob while riding.
void TVNSimpleRiderSystem::settleRiderBody(const riderChange& change)
{
    const bool on = change.gettingOn;
    auto& rider = change.rider;
    const auto controller = change.controller;

    if (change.isPlayer) {
        if (rider.mainPlayerHUDManager) rider.mainPlayerHUDManager->enableOrDisableHUD(!on);
        // Raised before the rider is seated or set down, unlike the remote events in
        // finishRiderChange, so a listener still sees the character at its former place.
        if (change.driver) {
            if (on && useEventOnDriverGetOn) eventOnDriverGetOn(rider.currentPassenger);
            if (!on && useEventOnDriverGetOff) eventOnDriverGetOff(rider.currentPassenger);
        }
    }
    if (rider.mainFootStepManager) rider.mainFootStepManager->enableOrDisableFootSteps(!on);
    if (rider.healthManager) {
        rider.healthManager->setSliderVisibleState(!on);
        rider.healthManager->driving = on;
    }

    if (const auto bob = change.camera ? change.camera->getHeadBobManager() : nullptr) {
        // Getting on stops the bob and its running movements at once; getting off lets it resume
        // after a pause of half a second.
        if (on) {
            bob->playOrPauseHeadBob(false);
            bob->stopAllHeadbobMovements();
        } else {
            bob->pauseHeadBodWithDelay(0.5f);
            bob->playOrPauseHeadBob(true);
        }
    }
    // Getting off sets a scale of one, not the scale from before the ride: with a riding scale of
    // 0.8 the character goes to 0.8 and then to 1.
    if (IKRiderInfo->setNewScaleOnPassenger)
        change.character->transform()->setLocalScale(on ? IKRiderInfo->newScaleOnPassenger : Vec3::one);
    // A first-person rider has its mesh and animator turned on for the ride and off again
    // afterwards; in other views both are left alone here.
    if (change.firstPerson && controller) {
        controller->setCharacterMeshGameObjectState(on);
        controller->setAnimatorState(on);
    }
    // Restores the button that the action routine turns off, so the rider can use the mount again.
    if (change.user) change.user->setUseDeviceButtonEnabledState(true);
}

/// Getting on: the rider set on its seat, facing the mount's way, its camera behind it, the mount kept as its device.
void TVNSimpleRiderSystem::seatRider(const riderChange& change)
{
    auto& rider = change.rider;
    const auto character = change.character->transform();
    const auto camera = change.camera;

    if (rider.statesManager) rider.statesManager->checkPlayerStates();
    // Parent first, as the local zero pose below is relative to it. That pose is what remains when
    // the seat has no transform; otherwise the seat's world pose replaces it.
    character->setParent(passengerParent);
    character->setLocalPosition(Vec3::zero);
    character->setLocalRotation(Quat::identity);
    if (const auto seatPlace = IKRiderInfo->vehicleSeatInfo->seatTransform) {
        character->setPosition(seatPlace->position());
        character->setRotation(seatPlace->rotation());
    }
    // Look angles are cleared together with the rotation, so the view starts straight ahead. The
    // pivot and camera state are reset for a player only, and other seats keep their view.
    if (change.driver && camera) {
        camera->lookAngle = Vec2::zero;
        camera->transform()->setRotation(transform()->rotation());
        if (change.isPlayer) {
            if (const auto pivot = camera->getPivotCameraTransform()) pivot->setLocalRotation(Quat::identity);
            camera->resetMainCameraTransformLocalPosition();
            camera->resetPivotCameraTransformLocalPosition();
            camera->resetCurrentCameraStateAtOnce();
        }
    }
    if (const auto user = change.user) {
        user->setDrivingState(true);
        // The mount stays as the one device in the list, so the rider's next use can take it off
        // again.
        user->clearDeviceListButOne(vehicleGameObject);
        user->checkIfSetOriginalShaderToPreviousDeviceFound(vehicleGameObject);
    }
    if (!change.byAction && IKRiderInfo->useAnimationActionIDOnDriveIdle && rider.mainPlayerActionSystem)
        rider.mainPlayerActionSystem->setNewActionIDExternally(IKRiderInfo->animationActionID);
}

/// Getting off: the rider set down beside the mount, standing on its gravity, with its weapons back.
void TVNSimpleRiderSystem::releaseRider(const riderChange& change)
{
    auto& rider = change.rider;
    const auto character = change.character->transform();
    const auto controller = change.controller;
    const auto cameraObject = change.camera ? change.camera->transform() : nullptr;

    if (controller) controller->currentTemporaVehicle = nullptr;
    if (change.isPlayer && change.driver && rider.mainPlayerHUDManager)
        rider.mainPlayerHUDManager->setCurrentVehicleHUD(nullptr);
    character->setParent(nullptr);
    // After an action the rider stays where the animation brought it; without one it is moved to
    // the position chosen at the request.
    if (!change.byAction) character->setPosition(change.nextPlayerPos);
    if (rider.mainPlayerActionSystem)
        rider.mainPlayerActionSystem->setNewActionIDExternally(
            IKRiderInfo->useAnimationActionIDOnDriveIdle ? resetAnimatorDrivingStateID : 0);

    // Takes the mount's heading but stands the rider up along its gravity. With the mount pitched
    // up, right is still (1, 0, 0), and its cross product with a normal of (0, 1, 0) is the level
    // forward (0, 0, 1).
    if (!change.byAction && vehicleGameObject) {
        character->setEulerAngles(vehicleGameObject->transform()->eulerAngles());
        const Vec3 normal = rider.playerGravityManager ? rider.playerGravityManager->getCurrentNormal() : Vec3::up;
        const Vec3 forward = Vec3::cross(character->right(), normal);
        // On a mount lying on its side, right runs along the normal and the product is nearly
        // zero; no direction can be built from it, so the mount's angles are kept.
        if (forward.lengthSquared() > 1e-6f) character->setRotation(Quat::lookRotation(forward.normalized(), normal));
    }
    // Placed after the character has been turned, because the camera copies its rotation.
    if (!change.byAction && cameraObject) {
        cameraObject->setPosition(change.nextPlayerPos);
        cameraObject->setRotation(character->rotation());
        if (resetCameraRotationWhenGetOff) turnCameraToMountForward(cameraObject);
    }
    if (changeDriverGravityWhenGetsOff) setPassengerGravityState();

    if (drawFireWeaponIfCarryingPreviously && rider.carryingFireWeaponsPrevioulsy && rider.playerWeaponManager)
        rider.playerWeaponManager->checkIfDrawSingleOrDualWeapon();
    if (drawMeleeWeaponIfCarryingPreviously && rider.carryingMeleeWeaponsPreviously &&
        rider.mainMeleeWeaponsGrabbedManager)
        TVN_Utils::drawMeleeWeaponGrabbed(change.character);
    if (change.user) change.user->setDrivingState(false);
}

/// What both ways end with: the body and weapons shown or hidden, the rider released, its events, the mount's input.
void TVNSimpleRiderSystem::finishRiderChange(const riderChange& change)
{
    const bool on = change.gettingOn;
    auto& rider = change.rider;

    // For riders hidden on the mount: the body goes when getting on and returns when getting off.
    if (!playerVisibleInVehicle && change.controller) {
        change.controller->setCharacterMeshGameObjectState(!on);
        enableOrDisablePlayerVisibleInVehicle(on, rider);
    }
    if (hidePlayerWeaponsWhileDriving) riders::showCarriedWeapons(!on, rider);
    // Clears the seat's passenger, so what follows takes the rider from the change and the record
    // instead.
    if (!on) removePassengerInfo();
    if (useRemoteEventsOnPassengers)
        if (const auto events = change.character->getComponent<remoteEventSystem>())
            events->callRemoteEvents(on ? remoteEventNameListGetOn : remoteEventNameListGetOff);
    // The mount answers to input only while a player drives it; takeOrFreeSeat has already set
    // isBeingDriven for this.
    if (change.isPlayer && change.driver && mainInputActionManager)
        mainInputActionManager->enableOrDisableInput(isBeingDriven, rider.currentPassenger);
}

void TVNSimpleRiderSystem::turnCameraToMountForward(Ref<Transform> cameraObject) const
{
    if (vehicleGameObject) riders::turnCameraToForward(cameraObject, vehicleGameObject->transform()->forward());
}

// The remote-control request: no action and no placement; the mount's own override steers it

void TVNSimpleRiderSystem::startOrStopObjectToOverride()
{
    // Called for the record it gathers; the answer is not needed, because no get-off place is
    // looked up.
    setPassengerInfo();
    auto& rider = *currentPassengerComponents;
    const auto controller = rider.playerControllerManager;
    const bool gettingOn = takeOrFreeSeat();
    const bool driver = IKRiderInfo->vehicleSeatInfo->isDriverSeat;

    const bool on = gettingOn;
    const bool isPlayer = controller && !controller->usedByAI;
    const auto user = rider.usingDevicesManager;
    // The controller stays enabled and the collider, parent and camera are untouched, since the
    // rider remains where it stands while steering the mount from there.
    if (controller) {
        controller->setDrivingState(on, vehicleGameObject, vehicleName,
                                    vehicleGameObject ? vehicleGameObject->transform() : nullptr);
        rider.passengerPhysicallyOnVehicle = true;
        controller->setUsingDeviceState(on);
    }
    if (isPlayer) {
        if (rider.pauseManager) rider.pauseManager->usingDevice = on;
        if (rider.mainInventoryManager) rider.mainInventoryManager->enableOrDisableWeaponSlotsParentOutOfInventory(!on);
        if (rider.mainPlayerHUDManager) rider.mainPlayerHUDManager->enableOrDisableHUD(!on);
        if (driver && on && useEventOnDriverGetOn) eventOnDriverGetOn(rider.currentPassenger);
        if (driver && !on && useEventOnDriverGetOff) eventOnDriverGetOff(rider.currentPassenger);
    }
    if (rider.mainFootStepManager) rider.mainFootStepManager->enableOrDisableFootSteps(!on);
    if (rider.healthManager) {
        rider.healthManager->setSliderVisibleState(!on);
        rider.healthManager->driving = on;
    }
    if (user) user->setUseDeviceButtonEnabledState(true);

    if (on) {
        if (rider.statesManager) rider.statesManager->checkPlayerStates();
        if (user) {
            user->setDrivingState(true);
            user->clearDeviceListButOne(vehicleGameObject);
            user->checkIfSetOriginalShaderToPreviousDeviceFound(vehicleGameObject);
        }
        if (IKRiderInfo->useAnimationActionIDOnDriveIdle && rider.mainPlayerActionSystem)
            rider.mainPlayerActionSystem->setNewActionIDExternally(IKRiderInfo->animationActionID);
    } else {
        if (controller) controller->currentTemporaVehicle = nullptr;
        if (isPlayer && driver && rider.mainPlayerHUDManager) rider.mainPlayerHUDManager->setCurrentVehicleHUD(nullptr);
        if (rider.mainPlayerActionSystem)
            rider.mainPlayerActionSystem->setNewActionIDExternally(
                IKRiderInfo->useAnimationActionIDOnDriveIdle ? resetAnimatorDrivingStateID : 0);
        if (user) user->setDrivingState(false);
    }
    if (hidePlayerWeaponsWhileDriving) riders::showCarriedWeapons(!on, rider);
    // The record outlives this call, so the events and the override below can still name the
    // passenger.
    if (!on) removePassengerInfo();
    if (useRemoteEventsOnPassengers && rider.currentPassenger)
        if (const auto events = rider.currentPassenger->getComponent<remoteEventSystem>())
            events->callRemoteEvents(on ? remoteEventNameListGetOn : remoteEventNameListGetOff);
    if (isPlayer && driver && mainInputActionManager)
        mainInputActionManager->enableOrDisableInput(isBeingDriven, rider.currentPassenger);

    if (mainObjectToOverrideSystem) {
        // The player is named before the override is switched, so the override system knows whose
        // control it starts or ends. isBeingDriven is false on getting off, which ends it.
        mainObjectToOverrideSystem->currentPlayer = rider.currentPassenger;
        mainObjectToOverrideSystem->setOverrideControlExternally(isBeingDriven);
    }
}

// Gravity and release on getting off

void TVNSimpleRiderSystem::setPassengerGravityState()
{
    // Gives the rider a new gravity normal, taken from the mount's up or from currentNormal, when
    // it differs enough from the rider's own.
    if (!changeDriverGravityWhenGetsOff || !currentPassengerComponents) return;
    const auto gravity = currentPassengerComponents->playerGravityManager;
    if (!gravity) return;

    Vec3 normal = currentNormal;
    if (checkVehicleUpDirectionForGravityOnGetOff) {
        const auto upSource = customVehicleGameObject ? customVehicleGameObject : vehicleGameObject;
        if (upSource) normal = upSource->transform()->up();
    }
    const Vec3 riderNormal = gravity->getCurrentNormal();
    // Nothing to change when the new normal equals the regular one or the rider already has it.
    if (sameVector(normal, regularGravity) || sameVector(normal, riderNormal)) return;

    // Stays zero when either vector has almost no length, as no angle can be measured then. With a
    // limit of 20, an angle of 35 changes the normal and 15 leaves it.
    float angle = 0;
    if (normal.length() * riderNormal.length() >= 1e-15f) angle = Vec3::angle(normal, riderNormal);
    if (angle > minAngleDifferenceToRegularGravityToChangeWhenGetOff) gravity->setNormal(normal);
}

// Ends the rider's hold on the seat, after a ride or a cancelled action. The record itself is
// kept, because callers go on reading it afterwards.
void TVNSimpleRiderSystem::removePassengerInfo()
{
    if (const auto controller =
            currentPassengerComponents ? currentPassengerComponents->playerControllerManager : nullptr) {
        riders::restoreAnimatorIDs(*currentPassengerComponents);
        controller->setLastTimeFalling();

        if (checkIfDriverIsOnGroundOnGetOff) {
            // Tested once, and the same answer goes to both the controller's flag and the
            // animator, so the two agree from the first moment off the mount.
            const bool ground = controller->checkIfPlayerOnGroundWithRaycast();
            controller->checkOnGroungPaused = false;
            controller->playerOnGroundAnimatorStateOnOverrideOnGroundWithTime = true;
            controller->disableOverrideOnGroundAnimatorValue();
            controller->pauseResetAnimatorStateFOrGroundAnimator = true;
            controller->playerOnGround = ground;
            controller->setOnGroundAnimatorIDValue(ground);
        }
    }
    // Done even without a controller, so the seat does not keep a passenger who has left.
    IKRiderInfo->vehicleSeatInfo->currentPassenger = nullptr;
}

// The enter and exit action: as a vehicle seat's, but a mount never waits to stop before the rider gets off

Routine TVNSimpleRiderSystem::enterExitActionSystemOnPassengerCoroutine(Vec3 nextPlayerPos, bool gettingOn,
                                                                        bool isPlayer, bool passengerOnDriverSeat)
{
    // Held for the whole routine: it waits over many frames, and another request may meanwhile
    // assign the member a different record, while the reference below must keep its target.
    const auto record = currentPassengerComponents;
    auto& rider = *record;
    auto& seat = *IKRiderInfo->vehicleSeatInfo;
    const auto character = currentRiderGameObject;
    const auto controller = rider.playerControllerManager;
    const auto actions = rider.mainPlayerActionSystem;
    const auto user = rider.usingDevicesManager;
    if (!character || !controller || !actions) co_return;

    // A mount without a rigidbody counts as standing still. The velocity is read anew at each
    // call, so the frame loops follow the current speed.
    const auto mountSpeed = [this] { return mainVehicleRigidbody ? mainVehicleRigidbody->velocity() : Vec3::zero; };

    bool cancelingEntering = false;
    // Still set from an earlier action that has not ended. A request to get off then means the
    // get-on is called off; a second request to get on is only logged and carries on.
    if (seat.enterExitActionInProcess) {
        if (gettingOn)
            Log::info("character entering from vehicle already in process");
        else {
            Log::info("character was entering on vehicle, but that is going to be cancelled");
            cancelingEntering = true;
        }
    }
    seat.enterExitActionInProcess = true;

    const bool jumpingOff = startEnterExitAction(rider, seat, gettingOn, cancelingEntering);

    // A cancelled get-on skips the animation and the watch, and goes straight to the clean-up
    // below.
    if (!cancelingEntering) {
        // Off during the action so the rider cannot press again midway; a get-on leaves it usable
        // until the rider is attached to the mount. settleRiderBody turns it on again.
        if (!gettingOn && user) user->setUseDeviceButtonEnabledState(false);
        actions->playCurrentAnimation();

        const auto camera = rider.playerCameraManager;
        if (!gettingOn && jumpingOff && isPlayer && passengerOnDriverSeat && camera && camera->isCameraTypeFree()) {
            // Until the jump starts, the rider is given the mount's velocity each frame so as not
            // to fall behind. A delay of 0.5 at 0.02 per frame takes about 25 frames.
            for (float waited = 0; waited < seat.delayToStartJumpOff; waited += Time::delta()) {
                controller->setExtraCharacterVelocity(mountSpeed());
                co_await Wait::nextFrame();
            }
            // Cleared before the rider is detached, otherwise the last speed of the mount would
            // stay added to its movement.
            controller->setExtraCharacterVelocity(Vec3::zero);
            character->transform()->setParent(nullptr);
            if (resetCameraRotationWhenGetOff) turnCameraToMountForward(camera->transform());
            if (rider.mainCameraTransform) rider.mainCameraTransform->setParent(rider.originalCameraParentTransform);
        }

        // The watch: done a frame after the action and its walk are over; cancelled, where the seat allows it, when
        // the mount runs off, the rider walking to it is far off, or the rider drifts from it.
        bool parentedToMount = false;
        // Once set it stays set, but it takes effect only inside the seat's cancel setting below.
        bool actionCanBeCancelled = false;
        // Remains zero without a passengerParent, in which case the distance limits cannot cancel
        // anything.
        float distanceToParent = 0;
        for (;;) {
            if (!controller->actionActive && !actions->walkingToDirectionActive) {
                // One more frame passes after the action ends, and then the state is changed.
                co_await Wait::nextFrame();
                break;
            }
            if (passengerParent)
                distanceToParent = Vec3::distance(character->transform()->position(), passengerParent->position());
            // Attached once, when walking and turning are over, so the rest of the get-on
            // animation travels with a moving mount instead of being left behind.
            if (gettingOn && !parentedToMount) {
                if (actions->walkingToDirectionActive || actions->rotatingTowardFacingDirection) {
                    if (distanceToParent > farFromMountWhileWalking) actionCanBeCancelled = true;
                } else {
                    if (vehicleGameObject) character->transform()->setParent(vehicleGameObject->transform());
                    parentedToMount = true;
                    if (user) user->setUseDeviceButtonEnabledState(false);
                }
            }
            if (parentedToMount) controller->setExtraCharacterVelocity(mountSpeed());

            if (seat.cancelActionEnterExitVehicleIfSpeedTooHigh) {
                // Applies before the rider is attached too: with a limit of 5, a mount moving at 6
                // cancels an approach on foot.
                if (mountSpeed().length() > seat.minSpeedToCancelActionEnterExitVehicle) {
                    actionCanBeCancelled = true;
                    Log::info("Vehicle too fast, stopping the action");
                }
                if (parentedToMount && distanceToParent > farFromMountWhileParented) {
                    Log::info("Too far from vehicle, cancelling");
                    actionCanBeCancelled = true;
                }
                if (actionCanBeCancelled) {
                    cancelEnterExitAction(rider, seat, character, parentedToMount, gettingOn);
                    // Ends here so that the state change is not applied to a rider who has not
                    // completed the action.
                    co_return;
                }
            }
            co_await Wait::nextFrame();
        }
    }

    if (gettingOn)
        actions->setPlayerActionDeactivate(seat.actionSystemToEnterVehicle);
    else
        actions->setPlayerActionDeactivate(jumpingOff ? seat.actionSystemToJumpOffFromVehicle
                                                      : seat.actionSystemToExitVehicle);
    controller->actionToGetOnVehicleActive = false;
    controller->actionToGetOffFromVehicleActive = false;
    seat.enterExitActionInProcess = false;
    // The get-on was called off before the rider's controls were handed over, so there is no ride
    // to reverse: the rider is detached, the seat freed and its passenger cleared.
    if (cancelingEntering) {
        character->transform()->setParent(nullptr);
        rider.passengerOnDriverSeat = false;
        seat.seatIsFree = true;
        seat.eventToCancelActionEnterAndExit();
        removePassengerInfo();
        co_return;
    }

    // Passes true for the action, so a rider getting off keeps the place the animation led to.
    setPassengerOnVehicleState(nextPlayerPos, gettingOn, true);
}

/// The seat's action to get on, to get off or to jump off a moving mount started, or a get-on that is under way
/// cancelled; gives whether the rider jumps off.
bool TVNSimpleRiderSystem::startEnterExitAction(passengerComponents& rider, IKDrivingSystem::seatInfo& seat,
                                                bool gettingOn, bool cancelingEntering)
{
    const auto controller = rider.playerControllerManager;
    const auto actions = rider.mainPlayerActionSystem;
    const auto mountSpeed = [this] { return mainVehicleRigidbody ? mainVehicleRigidbody->velocity() : Vec3::zero; };

    bool jumpingOff = false;
    if (gettingOn) {
        controller->currentTemporaVehicle = getVehicleGameObject();
        seat.eventOnActionToEnter();
        actions->setPlayerActionActive(seat.actionSystemToEnterVehicle);
        controller->actionToGetOnVehicleActive = true;
    } else {
        // Strictly greater: with a limit of 4, a mount at 6 makes the rider jump off and one at
        // exactly 4 lets it climb down. A cancelled get-on is not a jump.
        if (!cancelingEntering) jumpingOff = mountSpeed().length() > seat.minSpeedToJumpOffFromVehicle;
        controller->currentTemporaVehicle = nullptr;
        if (cancelingEntering)
            actions->stopAllActions();
        else {
            seat.eventOnActionToExit();
            actions->setPlayerActionActive(jumpingOff ? seat.actionSystemToJumpOffFromVehicle
                                                      : seat.actionSystemToExitVehicle);
        }
        // The rider must come free of the seat while the animation plays, so placing stops and the
        // IK fades instead of dropping at once.
        IKRiderInfo->adjustPassengerPositionActive = false;
        IKRiderInfo->disableIKOnPassengerSmoothly = true;
        // Control is returned before the exit action, which moves the character through its
        // controller and body. The main collider stays off until handOverControls turns it on at
        // the end.
        controller->setEnabled(true);
        controller->setUsingDeviceState(false);
        controller->setAnimatorState(true);
        if (rider.mainRigidbody) rider.mainRigidbody->setKinematic(false);
        controller->actionToGetOffFromVehicleActive = true;
    }
    return jumpingOff;
}

/// An action cancelled because the mount ran off, or the rider drifted from it: the seat is free again, and the
/// rider where the action left it.
void TVNSimpleRiderSystem::cancelEnterExitAction(passengerComponents& rider, IKDrivingSystem::seatInfo& seat,
                                                 Ref<SceneObject> character, bool parentedToMount, bool gettingOn)
{
    const auto controller = rider.playerControllerManager;
    const auto actions = rider.mainPlayerActionSystem;
    // A rider cancelled while still walking was not attached, so its parent is left alone.
    if (parentedToMount) character->transform()->setParent(nullptr);
    Log::info("CANCELLING");
    rider.passengerOnDriverSeat = false;
    // Freed whichever way the rider was going, undoing the seat taken by takeOrFreeSeat for a
    // get-on.
    seat.seatIsFree = true;
    seat.enterExitActionInProcess = false;
    isBeingDriven = false;
    controller->actionToGetOnVehicleActive = false;
    controller->actionToGetOffFromVehicleActive = false;
    actions->setPlayerActionDeactivate(seat.actionSystemToEnterVehicle);
    actions->stopAllActions();
    Log::info("Cancelling action outside of vehicle {}", trueOrFalse(!parentedToMount));
    // A rider attached to the mount gets the inside event, one still on its way the outside event.
    if (rider.mainRemoteEventSystem)
        rider.mainRemoteEventSystem->callRemoteEvent(parentedToMount
                                                         ? seat.remoteEventToCancelActionEnterExitInsideVehicle
                                                         : seat.remoteEventToCancelActionEnterExitOutsideVehicle);
    seat.eventToCancelActionEnterAndExit();
    // When getting off, the collider is still off from the ride, and the step that would turn it
    // on is skipped by cancelling. A rider getting on has not lost it yet.
    if (!gettingOn) controller->setMainColliderState(true);
    removePassengerInfo();
    // Last, because the handle can be that of the routine this was called from.
    stopEnterExitActionSystemOnPassengerCoroutine(rider.actionSystemCoroutine);
}

}
