/*
 * Moves a cabin between floor anchors in two stages. A request for another floor toggles the
 * doors, makes that floor the current one and raises a flag; the frame update then waits until the
 * doors are shut before it starts the travel routine. Because the current floor already names the
 * destination while the doors close, the floor being left is remembered separately. On arrival the
 * routine detaches the riders and toggles the doors of the new floor. Riders are tracked through
 * the cabin's trigger, and requests from inside need at least one.
 */
#include "devices/elevators/elevatorSystem.h"

#include "character/controller/playerController.h"
#include "devices/doors/doorSystem.h"
#include "devices/interaction/simpleSwitch.h"
#include "ui/map/mapObjectInformation.h"

namespace Torvane {

namespace {

/// Metres and degrees within which the cabin stands on its floor.
constexpr float arrivalDistance = 0.02f;
constexpr float arrivalAngle = 0.02f;
/// Seconds past a trip's duration after which it ends wherever the cabin is.
constexpr float tripGrace = 0.5f;

/// A rotation stands for no turn when its dot product with identity is above 0.999999: its negative does not.
bool isIdentity(Quat rotation)
{
    // The dot product is the cosine of half the angle between the two, so turns below about 0.16
    // degrees count as none.
    return Quat::dot(rotation, Quat::identity) > 0.999999f;
}

Ref<doorSystem> doorOf(Ref<SceneObject> door)
{
    return door ? door->getComponent<doorSystem>() : nullptr;
}

// A missing door counts as closed, so a cabin or landing without one does not hold up a trip.
bool closedAndStill(Ref<doorSystem> door)
{
    return !door || (door->doorState == doorSystem::doorCurrentState::closed && !door->doorIsMoving());
}

}

void elevatorSystem::onStart()
{
    insideElevatorDoorSystem = doorOf(insideElevatorDoor);
    insideElevatorDoorLocated = static_cast<bool>(insideElevatorDoorSystem);
    if (!mapObjectInformationManager) mapObjectInformationManager = getComponent<mapObjectInformation>();
    passengersInfoList.reserve(4);
}

void elevatorSystem::nextFloor()
{
    if (elevatorSystemEnabled) getFloorNumberToMove(1);
}

void elevatorSystem::previousFloor()
{
    if (elevatorSystemEnabled) getFloorNumberToMove(-1);
}

void elevatorSystem::moveBetweenTwoPositions()
{
    if (!elevatorSystemEnabled) return;
    getFloorNumberToMove(currentDirectionToMove);
    // Flipped whether or not the trip was taken, so that a refused press still alternates.
    currentDirectionToMove = -currentDirectionToMove;
}

void elevatorSystem::getFloorNumberToMove(int direction)
{
    // No range check is needed here: from floor 2 of three, a step of 1 asks for index 3, which
    // `acceptPassengerRequest` refuses.
    acceptPassengerRequest(currentFloor + direction);
}

// Takes an index into `floors`, not the number shown on the panel. The result tells the caller
// whether a trip was accepted.
bool elevatorSystem::goToNumberFloor(int floorNumber)
{
    if (!elevatorSystemEnabled || floorNumber == currentFloor) return false;
    return acceptPassengerRequest(floorNumber);
}

// The way in for requests made from the cabin: someone has to be inside and the cabin at rest.
// Nothing changes when it returns false.
bool elevatorSystem::acceptPassengerRequest(int floorIndex)
{
    if (!inside || moving) return false;
    if (floorIndex < 0 || floorIndex >= floors.size()) return false;

    // The doors stand open while passengers are inside: this closes them.
    openOrCloseElevatorDoors();
    // The door toggle above works on the landing of `currentFloor`, so the index may change only
    // after it. For a trip from 0 to 2, `previousFloorIndex` becomes 0, whose door
    // `doorsReadyToMove` watches, and `currentFloor` becomes 2.
    previousFloorIndex = currentFloor;
    currentFloor = floorIndex;
    findOutsideDoor(*floors[currentFloor]);
    closingDoors = true;
    setPassengersParent(true);
    return true;
}

// Landing switches come here and are matched to a floor by the switch object itself. Unlike a
// request from the cabin, a call needs nobody inside.
void elevatorSystem::callElevator(Ref<SceneObject> button)
{
    if (!elevatorSystemEnabled || moving) return;

    for (int i = 0; i < floors.size(); i++) {
        if (floors[i]->floorButton != button) continue;

        lockedElevator = false;
        // The lock that counts is that of the landing where the cabin stands. It is tested before
        // any door or index changes, so a refused call leaves both as they were.
        if (currentFloor >= 0 && currentFloor < floors.size()) {
            floorInfo& standing = *floors[currentFloor];
            findOutsideDoor(standing);
            if (standing.outsideElevatorDoorSystem && standing.outsideElevatorDoorSystem->locked) {
                lockedElevator = true;
                return;
            }
        }

        if (i == currentFloor) {
            openOrCloseElevatorDoors();
        } else {
            // The door call is a toggle, so it is made only for open doors; on closed ones it
            // would open them and the trip would wait.
            if (!doorsClosed) openOrCloseElevatorDoors();
            previousFloorIndex = currentFloor;
            currentFloor = i;
            findOutsideDoor(*floors[currentFloor]);
            closingDoors = true;
        }
    }
}

void elevatorSystem::openOrCloseElevatorDoors()
{
    if (insideElevatorDoorSystem) {
        // Read before the toggle: an opened door is about to close, so the flag becomes true, and
        // in any other state it becomes false.
        doorsClosed = insideElevatorDoorSystem->doorState == doorSystem::doorCurrentState::opened;
        insideElevatorDoorSystem->changeDoorsStateByButton();
    }
    if (currentFloor < 0 || currentFloor >= floors.size()) return;
    floorInfo& floor = *floors[currentFloor];
    findOutsideDoor(floor);
    if (floor.outsideElevatorDoorSystem) floor.outsideElevatorDoorSystem->openOrCloseElevatorDoor();
}

// Looks the door component up once and keeps it. When none is found the located flag stays false,
// so the next call tries again.
void elevatorSystem::findOutsideDoor(floorInfo& floor)
{
    if (floor.outsideElevatorDoorLocated || !floor.outsideElevatorDoor) return;
    floor.outsideElevatorDoorSystem = doorOf(floor.outsideElevatorDoor);
    floor.outsideElevatorDoorLocated = static_cast<bool>(floor.outsideElevatorDoorSystem);
}

void elevatorSystem::checkEventsOnMove(bool state)
{
    if (!useEventsOnMoveStartAndEnd) return;
    if (state)
        eventOnMoveStart();
    else
        eventOnMoveEnd();
}

void elevatorSystem::onUpdate()
{
    if (!closingDoors || !doorsReadyToMove()) return;
    // Cleared before the routine starts, so that one request starts one trip and not a new one
    // each frame.
    closingDoors = false;
    restart(elevatorMovement, moveElevator());
}

// Waits for the inner door and the door of the landing being left. An index outside the list means
// there is no landing door to wait for.
bool elevatorSystem::doorsReadyToMove()
{
    if (!closedAndStill(insideElevatorDoorSystem)) return false;
    if (previousFloorIndex < 0 || previousFloorIndex >= floors.size()) return true;
    return closedAndStill(floors[previousFloorIndex]->outsideElevatorDoorSystem);
}

Routine elevatorSystem::moveElevator()
{
    moving = true;
    // Holding the floor by shared pointer keeps its events alive until the end of the trip, even
    // if the list changes on the way.
    currentFloorInfo = floors[currentFloor];
    const Ref<Transform> cabin = transform();
    const Ref<Transform> anchor = currentFloorInfo->floorPosition;
    const Vec3 start = cabin->localPosition();
    // A floor without an anchor gives the cabin's own pose as the target, so the trip ends in its
    // first step and the doors still open.
    const Vec3 target = anchor ? anchor->localPosition() : start;
    const Quat targetRotation = anchor ? anchor->localRotation() : cabin->localRotation();
    const bool rotate = !isIdentity(targetRotation) || !isIdentity(cabin->localRotation());

    // A cabin of no speed, or a floor where it stands already, gets there in the first step.
    const float distance = Vec3::distance(start, target);
    // The time follows from the distance: 40 metres at speed 20 take 2 seconds, so a frame of 0.02
    // seconds adds 0.01 to `t`.
    const float duration = elevatorSpeed > 0 ? distance / elevatorSpeed : 0;
    float t = 0;
    float timer = 0;
    checkEventsOnMove(true);
    if (currentFloorInfo->useEventsOnMoveStartAndEnd) currentFloorInfo->eventOnMoveStart();

    bool reached = false;
    while (!reached) {
        t = duration > 0 ? t + Time::delta() / duration : 1;
        cabin->setLocalPosition(start + (target - start) * Math::clamp01(t));
        // The position is measured from the fixed start and runs evenly, while the rotation is
        // blended from its present value, so it closes in on the target faster than `t` grows.
        if (rotate) cabin->setLocalRotation(Quat::lerp(cabin->localRotation(), targetRotation, t));
        timer += Time::delta();
        // Both the angle and the distance must be within tolerance. Otherwise the timer ends the
        // loop, for a 2 second trip after 2.5 seconds, so that the cabin cannot stay in the moving
        // state for good.
        reached = (Quat::angle(cabin->localRotation(), targetRotation) < arrivalAngle &&
                   Vec3::distance(cabin->localPosition(), target) < arrivalDistance) ||
                  timer > duration + tripGrace;
        // Also waits after the last step, so the arrival work below runs one frame later.
        co_await Wait::nextFrame();
    }

    moving = false;
    // Riders are released even if they stay aboard; `acceptPassengerRequest` attaches them again
    // for the next trip.
    setPassengersParent(false);
    openOrCloseElevatorDoors();
    if (changeIconFloorWhenMoving && mapObjectInformationManager)
        mapObjectInformationManager->changeMapObjectIconFloorByPosition();
    checkEventsOnMove(false);
    if (currentFloorInfo->useEventsOnMoveStartAndEnd) currentFloorInfo->eventOnMoveEnd();
}

void elevatorSystem::onTriggerEnter(Ref<Collider> other)
{
    const auto character = other->object();
    if (character->tag() != "Player") return;

    const Ref<Transform> rider = character->transform();
    Shared<passengersInfo> passenger;
    // A rider already listed is reused, so a repeated enter does not add a second entry that one
    // exit would leave behind.
    for (const auto& each : passengersInfoList)
        if (each->playerTransform == rider) passenger = each;
    if (!passenger) {
        passenger = makeShared<passengersInfo>();
        passenger->playerTransform = rider;
        passenger->playerControllerManager = character->getComponent<playerController>();
        passengersInfoList.add(passenger);
    }
    inside = true;
    setPassengerParent(*passenger, transform());
}

void elevatorSystem::onTriggerExit(Ref<Collider> other)
{
    const auto character = other->object();
    if (character->tag() != "Player") return;

    const Ref<Transform> rider = character->transform();
    for (int i = 0; i < passengersInfoList.size(); i++) {
        if (passengersInfoList[i]->playerTransform != rider) continue;
        setPassengerParent(*passengersInfoList[i], nullptr);
        passengersInfoList.removeAt(i);
        break;
    }
    // The cabin counts as occupied until the last listed rider has left.
    if (passengersInfoList.empty()) inside = false;
    // Leaving the cabin closes the doors behind.
    if (!doorsClosed) openOrCloseElevatorDoors();
}

void elevatorSystem::setPassengersParent(bool toCabin)
{
    for (const auto& passenger : passengersInfoList) setPassengerParent(*passenger, toCabin ? transform() : nullptr);
}

// A null parent both detaches the rider and ends the moving platform state. A rider without a
// controller is skipped here but still counts as a passenger.
void elevatorSystem::setPassengerParent(passengersInfo& passenger, Ref<Transform> parent)
{
    if (!passenger.playerControllerManager) return;
    passenger.playerControllerManager->setPlayerAndCameraParent(parent);
    passenger.playerControllerManager->setMovingOnPlatformActiveState(parent != nullptr);
}

void elevatorSystem::addNewFloor()
{
    const Ref<Transform> cabin = transform();
    const int index = floors.size();
    const auto anchor = createObject("Floor " + std::to_string(index));
    // The anchor shares the cabin's parent, since `moveElevator` copies its local pose to the
    // cabin; under the cabin itself it would travel along.
    anchor->transform()->setParent(cabin->parent(), Keep::localPose);
    Vec3 position = Vec3::zero;
    if (!floors.empty() && floors.last()->floorPosition) {
        const Ref<Transform> last = floors.last()->floorPosition;
        // Stacks along the last anchor's own up direction: above an unturned anchor at height 10,
        // a `floorHeight` of 5 gives 15. The first floor starts at the parent's origin.
        position = last->localPosition() + last->localRotation() * Vec3::up * floorHeight;
    }
    anchor->transform()->setLocalPose(position, Quat::identity);

    auto floor = makeShared<floorInfo>();
    floor->name = "Floor " + std::to_string(index);
    floor->floorNumber = index;
    floor->floorPosition = anchor->transform();

    if (addSwitchInNewFloors && elevatorSwitchPrefab) {
        const auto button = instantiate(elevatorSwitchPrefab);
        button->setName("Elevator Switch " + std::to_string(index));
        button->transform()->setParent(anchor->transform(), Keep::localPose);
        // Offsets follow the cabin's axes: the switch stands 6 ahead and 5 to the left, one unit
        // further out than the door below.
        button->transform()->setPosition(anchor->transform()->position() + cabin->forward() * 6 - cabin->right() * 5);
        if (const auto simple = button->getComponent<simpleSwitch>()) simple->objectToActive = object();
        floor->hasFloorButton = true;
        floor->floorButton = button;
    }
    if (addDoorInNewFloors && elevatorDoorPrefab) {
        const auto door = instantiate(elevatorDoorPrefab);
        door->setName("Elevator Door " + std::to_string(index));
        door->transform()->setParent(anchor->transform(), Keep::localPose);
        door->transform()->setPosition(anchor->transform()->position() + cabin->forward() * 5);
        floor->hasOutSideElevatorDoor = true;
        floor->outsideElevatorDoor = door;
    }
    floors.add(floor);
}

// Later floors move down one index, and with it the number that requests use for them.
void elevatorSystem::removeFloor(int floorIndex)
{
    if (floorIndex < 0 || floorIndex >= floors.size()) {
        Log::warning("No floor {} on the elevator {} to remove", floorIndex, object()->name());
        return;
    }
    if (const Ref<Transform> anchor = floors[floorIndex]->floorPosition) destroy(anchor->object());
    floors.removeAt(floorIndex);
}

// Goes from the last floor down, so each index is valid and no remaining floor has to shift.
void elevatorSystem::removeAllFloors()
{
    while (!floors.empty()) removeFloor(floors.size() - 1);
}

}
