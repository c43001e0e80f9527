/*
 * Moves a platform along a list of waypoints and carries along what stands on it. Movement runs in
 * a single routine, which switchMovement stops and starts; it walks currentPath, filled from
 * currentPlatformIndex onward, so an interrupted trip goes on to the waypoint not yet reached. The
 * trigger handlers parent riders to the platform and can start or stop the trip. A mirrored
 * partner is driven through shared state instead: the moving platform publishes its distance from
 * the start, and the partner's update reads it.
 */
#include "devices/platforms/waypointPlatform.h"

#include "character/controller/playerController.h"
#include "damage/applying/applyDamage.h"
#include "devices/interaction/deviceStringAction.h"
#include "vehicles/manager/vehicleHUDManager.h"

namespace Torvane {

namespace {

/// Metres from a waypoint at which the platform has reached it.
constexpr float arrivalDistance = 0.01f;

}

void waypointPlatform::onCreate()
{
    // Filled in before onStart, which may start the movement and read it.
    if (!platformTransform) platformTransform = transform();
}

void waypointPlatform::onStart()
{
    if (!deviceStringActionManager) deviceStringActionManager = getComponent<deviceStringAction>();
    forwardPath = wayPoints;
    inversePath = wayPoints;
    inversePath.reverse();
    currentPath.reserve(wayPoints.size());
    passengersInfoList.reserve(2);
    if (!stopIfPlayerOutside && !useJustToMovePlatform && platformActive) switchMovement(true);
}

// Stopping first keeps two routines from moving the platform at once. An inactive platform returns
// before the mirror is touched, so nothing starts after disablePlatform.
void waypointPlatform::switchMovement(bool play)
{
    stopRoutine(movement);
    if (!platformActive) return;

    updateMirroredPair(play);
    if (play) movement = startRoutine(moveThroughWaypoints());
}

void waypointPlatform::updateMirroredPair(bool play)
{
    if (!mirrorPlatformMovement || !platformToMirror) return;
    // The partner takes this only if its own mirrorPlatformMovement is set, and it reads the
    // distance through its own platformToMirror, so the two must point at each other. Both note
    // their present position as the origin of the movement to come.
    platformToMirror->setMirroringPlatformActiveState(play);
    settingPositionOnMirrorPlatflorm = play;
    currentPlatformPosition = platformTransform->position();
}

void waypointPlatform::fillPath(const List<Ref<Transform>>& path)
{
    currentPath.clear();
    // With four waypoints and an index of 2, the path holds the third and fourth entries of the
    // given list; an index of 0 takes them all.
    for (int i = currentPlatformIndex; i < path.size(); i++) currentPath.add(path[i]);
}

Routine waypointPlatform::moveThroughWaypoints()
{
    while (true) {
        // With useJustToMovePlatform the path is left as the caller filled it, so it must be
        // filled before the movement is switched on. Otherwise the direction is chosen anew for
        // each pass, and moveInCircles always takes the forward list.
        if (!useJustToMovePlatform) fillPath(moveInCircles || movingForward ? forwardPath : inversePath);
        if (currentPath.empty()) {
            // As the movement switch does when told to stop, short of stopping this routine from inside.
            updateMirroredPair(false);
            co_return;
        }

        for (int i = 0; i < currentPath.size(); i++) {
            co_await Wait::seconds(waitTimeBetweenPoints);
            currentWaypoint = currentPath[i];
            // The target is read once for each leg, after the wait, so a waypoint that moves
            // during the leg is not followed.
            const Vec3 targetPosition = currentWaypoint->position();
            const Quat targetRotation = currentWaypoint->rotation();

            while (Vec3::distance(platformTransform->position(), targetPosition) > arrivalDistance) {
                // One number serves as metres for the position and as a fraction for the rotation.
                // At speed 3 and a frame of 0.02 s it is 0.06: 6 cm of travel and 6 percent of the
                // turn that is left. Distance alone ends the leg, so the turn may still be
                // unfinished on arrival.
                const float step = Time::delta() * movementSpeed;
                platformTransform->setPose(Vec3::moveTowards(platformTransform->position(), targetPosition, step),
                                           Quat::slerp(platformTransform->rotation(), targetRotation, step));
                co_await Wait::nextFrame();
            }

            currentPlatformIndex++;
            // Kept before the index wraps, so that the last of four stops reports 4 and not 0. The
            // number counts stops within a pass: on the way back, stop 1 is the last waypoint,
            // where the platform already stands.
            const int reached = currentPlatformIndex;
            if (currentPlatformIndex > wayPoints.size() - 1) {
                currentPlatformIndex = 0;
                movingForward = !movingForward;
            }
            checkEventsOnWaypointReached(reached);
        }
        // The next pass begins as the movement switch would begin it; an inactive platform stops there.
        if (!repeatWaypoints || !platformActive) co_return;
        updateMirroredPair(true);
    }
}

void waypointPlatform::checkEventsOnWaypointReached(int reached)
{
    if (!useEventOnWaypointReached) return;
    for (const auto& each : eventOnWaypointReachedList)
        if (each->waypointToReach == reached) each->eventOnWaypoint();
}

void waypointPlatform::onUpdate()
{
    // The partner moves in a straight line whatever the path of the other: when that one is 3 m
    // from its origin and the direction is (0, 1, 0), this one is 3 m above its own. A direction
    // longer than 1 enlarges the travel.
    if (mirroringPlatformActive && platformToMirror)
        platformTransform->setPosition(currentPlatformPosition +
                                       mirrorMovementDirection * platformToMirror->distanceToMirror);
    if (settingPositionOnMirrorPlatflorm)
        distanceToMirror = Vec3::distance(platformTransform->position(), currentPlatformPosition);
}

void waypointPlatform::activatePlatformMovement()
{
    if (currentPath.empty()) fillPath(forwardPath);
    switchMovement(true);
}

void waypointPlatform::deactivatePlatformMovement()
{
    switchMovement(false);
}

void waypointPlatform::stopPlatformMovement()
{
    // Unlike deactivatePlatformMovement, this halts the routine alone and leaves the mirroring
    // state of both platforms as it was.
    stopRoutine(movement);
}

void waypointPlatform::activetMovementByButton()
{
    activateMovementForward = !activateMovementForward;
    // The filled path is what the routine walks with useJustToMovePlatform; without that option
    // the routine fills it again by movingForward.
    fillPath(activateMovementForward ? forwardPath : inversePath);
    if (deviceStringActionManager) deviceStringActionManager->changeActionName(activateMovementForward);
    switchMovement(true);
}

void waypointPlatform::disablePlatform()
{
    stopRoutine(movement);
    platformActive = false;
    // Riders in the two lists are released before the collider and the component are switched off,
    // so they do not stay attached to a platform that no longer handles them.
    unparentEveryone();
    if (const auto collider = getComponent<Collider>()) collider->setEnabled(false);
    setEnabled(false);
}

void waypointPlatform::unparentEveryone()
{
    for (const auto& passenger : passengersInfoList) {
        if (!passenger->playerControllerManager) continue;
        passenger->playerControllerManager->setPlayerAndCameraParent(nullptr);
        passenger->playerControllerManager->setMovingOnPlatformActiveState(false);
    }
    for (const auto& vehicle : vehiclesInfoList)
        if (vehicle->HUDManager) vehicle->HUDManager->setVehicleAndCameraParent(nullptr);
}

void waypointPlatform::setMirroringPlatformActiveState(bool state)
{
    if (!mirrorPlatformMovement) return;
    mirroringPlatformActive = state;
    currentPlatformPosition = platformTransform->position();
}

void waypointPlatform::addObjectDetectedBelow(Ref<SceneObject> objectToCheck)
{
    if (!objectToCheck || objectsDetectedBelowList.contains(objectToCheck)) return;
    // A listed tag or a body is enough to be accepted.
    if (!tagToCheckBelow.contains(Tag(objectToCheck->tag())) && !objectToCheck->getComponent<Rigidbody>()) return;
    objectsDetectedBelowList.add(objectToCheck);
    // A newly detected object sends the platform along its path from the first entry, even if a
    // trip was under way. Removing an object later does not affect the movement.
    currentPlatformIndex = 0;
    switchMovement(true);
}

void waypointPlatform::removeObjectDetectedBelow(Ref<SceneObject> objectToCheck)
{
    objectsDetectedBelowList.remove(objectToCheck);
}

void waypointPlatform::setDeviceStringActionState(bool state)
{
    if (deviceStringActionManager) deviceStringActionManager->changeActionName(state);
}

void waypointPlatform::onTriggerEnter(Ref<Collider> other)
{
    if (useJustToMovePlatform) return;
    const auto entering = other->object();
    const auto& tag = entering->tag();

    if (tag == playerTag) {
        const Ref<Transform> rider = entering->transform();
        Shared<passengersInfo> passenger;
        // A player with several colliders may enter more than once; the existing entry is reused,
        // so one removal on exit is enough.
        for (const auto& each : passengersInfoList)
            if (each->playerTransform == rider) passenger = each;
        if (!passenger) {
            passenger = makeShared<passengersInfo>();
            passenger->playerTransform = rider;
            passenger->playerControllerManager = entering->getComponent<playerController>();
            passengersInfoList.add(passenger);
        }
        if (passenger->playerControllerManager) {
            passenger->playerControllerManager->setPlayerAndCameraParent(platformTransform);
            passenger->playerControllerManager->setMovingOnPlatformActiveState(true);
        }
        // This restarts the routine even if the platform is moving, so the wait before the current
        // waypoint begins again.
        if (stopIfPlayerOutside) switchMovement(true);
    } else if (tag == vehicleTag) {
        const auto hub = applyDamage::getVehicleHUDManager(entering);
        // Any collider of a vehicle leads to the same manager and so to one entry. Without a
        // manager the collider's own object is listed, but nothing is parented.
        const Ref<Transform> vehicle = hub ? hub->transform() : entering->transform();
        Shared<vehiclesInfo> listed;
        for (const auto& each : vehiclesInfoList)
            if (each->vehicleTransform == vehicle) listed = each;
        if (!listed) {
            listed = makeShared<vehiclesInfo>();
            listed->vehicleTransform = vehicle;
            listed->HUDManager = hub;
            vehiclesInfoList.add(listed);
        }
        if (listed->HUDManager) listed->HUDManager->setVehicleAndCameraParent(platformTransform);
    } else if (tagToCheckToMove.contains(Tag(tag))) {
        entering->transform()->setParent(platformTransform);
    }
}

void waypointPlatform::onTriggerExit(Ref<Collider> other)
{
    if (useJustToMovePlatform) return;
    const auto leaving = other->object();
    const auto& tag = leaving->tag();

    if (tag == playerTag) {
        for (int i = 0; i < passengersInfoList.size(); i++) {
            const auto& passenger = passengersInfoList[i];
            if (passenger->playerTransform != leaving->transform()) continue;
            if (passenger->playerControllerManager) {
                passenger->playerControllerManager->setPlayerAndCameraParent(nullptr);
                passenger->playerControllerManager->setMovingOnPlatformActiveState(false);
            }
            // The passenger reference points into the list, so it must not be used after the
            // removal; leaving the loop at once also avoids skipping an entry.
            passengersInfoList.removeAt(i);
            break;
        }
        if (stopIfPlayerOutside) switchMovement(false);
    } else if (tag == vehicleTag) {
        const auto hub = applyDamage::getVehicleHUDManager(leaving);
        const Ref<Transform> vehicle = hub ? hub->transform() : leaving->transform();
        for (int i = 0; i < vehiclesInfoList.size(); i++) {
            if (vehiclesInfoList[i]->vehicleTransform != vehicle) continue;
            if (vehiclesInfoList[i]->HUDManager) vehiclesInfoList[i]->HUDManager->setVehicleAndCameraParent(nullptr);
            vehiclesInfoList.removeAt(i);
            break;
        }
    } else if (tagToCheckToMove.contains(Tag(tag))) {
        // The object goes to the top level of the scene, not back to a parent it had before
        // boarding.
        leaving->transform()->setParent(nullptr);
    }
}

void waypointPlatform::addNewWayPoint()
{
    const Ref<Transform> parent = waypointsParent ? waypointsParent : transform();
    const auto point = createObject(std::to_string(wayPoints.size() + 1), parent);
    // The first point is put where the platform stands, and a later one is set one metre ahead of
    // the last along its forward axis. Names count from 1, so with three points present the new
    // one is called 4.
    if (wayPoints.empty())
        point->transform()->setPosition(platformTransform ? platformTransform->position() : transform()->position());
    else
        point->transform()->setPosition(wayPoints.last()->position() + wayPoints.last()->forward());
    wayPoints.add(point->transform());
}

}
