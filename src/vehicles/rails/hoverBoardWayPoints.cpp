/*
 * Carries a driven vehicle along a chain of waypoints. A trigger entry stores the vehicle and its
 * parts in the component, pickOrReleaseVehicle informs its controller and camera, and the routine
 * moveThroughWayPoints then moves it frame by frame until the path ends or a release empties
 * currentVehicleTransform. The flag inside keeps other vehicles off during a ride, and moving
 * marks the routine's run. The remaining functions build the chain at design time, where drawRail
 * turns the directions that the ride later follows.
 */
#include "vehicles/rails/hoverBoardWayPoints.h"

#include "camera/vehicle/vehicleCameraController.h"
#include "vehicles/controller/vehicleController.h"
#include "vehicles/manager/vehicleHUDManager.h"

namespace Torvane {

namespace {
/// A vehicle that has just left a rail is not taken by one again for this long, in seconds of game time.
constexpr float reentryDelay = 0.7f;
/// How close to a waypoint counts as there, in metres.
constexpr float arrivalDistance = 0.01f;
/// The last target lies this far past the last waypoint, along its direction.
constexpr float runOutDistance = 2;

// Pads with zeros to at least three digits: 7 gives 007 and 42 gives 042, while 1234 stays as it
// is.
std::string threeDigits(int number)
{
    return fmt::format("{:03}", number);
}
}

// Taking a vehicle

void hoverBoardWayPoints::onTriggerEnter(Ref<Collider> other)
{
    // One set of fields describes the rider, so an entry during a ride is dropped before it can
    // overwrite them. That covers the later triggers the riding vehicle itself passes through.
    if (!other || inside) return;
    const auto vehicleObject = other->object();
    if (!vehicleObject->hasTag(vehicleTag)) return;

    currentVehicleController = vehicleObject->getComponent<vehicleController>();
    if (!currentVehicleController || !currentVehicleController->canUseHoverboardWaypoints()) return;

    // A rail without waypoints has nowhere to carry a vehicle to, so it lets it pass.
    if (wayPoints.empty()) {
        Log::warning("WARNING: the rail {} needs waypoints to carry a vehicle.", object()->name());
        return;
    }

    currentVehicleTransform = vehicleObject->transform();
    currentVehicleHUDManager = vehicleObject->getComponent<vehicleHUDManager>();
    if (!currentVehicleHUDManager || !currentVehicleHUDManager->isBeingDriven) return;

    const float released = currentVehicleController->getLastTimeReleasedFromWaypoint();
    // A vehicle released at 10.0 s is ignored at 10.5 s and can be taken from 10.7 s on. Without
    // the pause, the trigger it has just left could catch it again at once.
    if (released > 0 && !currentVehicleController->isUsingHoverBoardWaypoint() && Time::now() < released + reentryDelay)
        return;

    currentVehicleCameraController = currentVehicleHUDManager->vehicleCameraManager;
    currentvehicleCameraTransform =
        currentVehicleCameraController ? currentVehicleCameraController->transform() : Ref<Transform>();

    if (movementSpeed <= 0)
        Log::warning("WARNING: the rail {} has no movement speed: a vehicle that it takes stays where it is until its "
                     "driver jumps off.",
                     object()->name());
    // The camera must stop following by itself before the routine makes its first move, so the
    // pick comes before the start.
    pickOrReleaseVehicle(true, false);
    restart(movement, moveThroughWayPoints());
}

void hoverBoardWayPoints::onTriggerExit(Ref<Collider> other)
{
    // During a ride the driver leaves one trigger after another, so an exit releases the vehicle
    // only while moving is down.
    if (other && other->object()->hasTag("Player") && inside && !moving) pickOrReleaseVehicle(false, false);
}

void hoverBoardWayPoints::pickOrReleaseVehicle(bool state, bool auto_)
{
    inside = state;
    if (currentVehicleController) {
        currentVehicleController->enterOrExitFromWayPoint(state);
        currentVehicleController->receiveWayPoints(this);
    }
    // While the vehicle rides, the routine moves the camera rig, so the rig's own following is
    // switched off; a release switches it on again.
    if (currentVehicleCameraController) currentVehicleCameraController->followVehiclePosition = !inside;
    if (state) return;

    // A ride cut short keeps `moving` as it was: only the end of the path lowers it.
    stopRoutine(movement);
    // Scaling the impulse by the mass gives light and heavy vehicles the same gain in speed: with
    // forceAtEnd 5, a body of 1000 kg gets an impulse of 5000 and gains 5 m/s. This has to run
    // before the transform is emptied, since the push follows its forward axis.
    if (auto_ && currentVehicleCameraController && currentVehicleTransform)
        if (const auto body = currentVehicleCameraController->mainRigidbody)
            body->addForce(currentVehicleTransform->forward() * (body->mass() * forceAtEnd), ForceMode::impulse);
    // The empty transform is also what tells the routine that its ride is over.
    currentVehicleTransform = nullptr;
    currentvehicleCameraTransform = nullptr;
}

// Carrying it

int hoverBoardWayPoints::startIndexFor(Vec3 position) const
{
    int closest = -1;
    float closestDistance = Math::infinity;
    for (int index = 0; index < wayPoints.size(); index++) {
        const auto& point = wayPoints[index];
        if (!point || !point->wayPoint) continue;
        const float distance = Vec3::distance(point->wayPoint->position(), position);
        if (distance < closestDistance) {
            closestDistance = distance;
            closest = index;
        }
    }
    // With no usable waypoint the index lies past the end, so the path stays empty and the ride
    // ends as soon as it starts.
    if (closest < 0) return static_cast<int>(wayPoints.size());

    const auto& point = wayPoints[closest];
    const Vec3 away = (position - point->wayPoint->position()).normalized();
    // A positive dot product means the position lies ahead of the waypoint. For a waypoint at z 10
    // facing +z, a vehicle at z 12 gives 1 and heads for the next waypoint, while one at z 8 gives
    // -1 and heads for this one. Past the last waypoint the result equals the list's size.
    const bool passed = point->direction && Vec3::dot(away, point->direction->forward()) > 0;
    return passed ? closest + 1 : closest;
}

Quat hoverBoardWayPoints::segmentRotation(Ref<Transform> direction) const
{
    const Vec3 up = currentVehicleTransform ? currentVehicleTransform->up() : Vec3::up;
    const Vec3 angles = direction ? direction->eulerAngles() : Vec3::zero;
    // For an upright vehicle, up is (0, 1, 0), so an extraRotation of 90 adds 90 degrees to the y
    // angle alone.
    return Quat::euler(angles + up * extraRotation);
}

Routine hoverBoardWayPoints::moveThroughWayPoints()
{
    moving = true;
    if (!currentVehicleTransform) {
        moving = false;
        co_return;
    }

    const int start = startIndexFor(currentVehicleTransform->position());
    List<Ref<Transform>> path;
    for (int index = start; index < wayPoints.size(); index++) {
        const auto& point = wayPoints[index];
        if (point && point->direction)
            path.add(point->direction);
        else
            Log::warning("WARNING: waypoint {} of the rail {} has no direction; it is skipped.", index + 1,
                         object()->name());
    }

    // The stretch toward a waypoint is described by the direction of the one before it, so a ride
    // that starts at index 2 first turns to waypoint 1's direction. A ride that starts at index 0
    // has none before it and uses its own.
    const int previous = std::max(start - 1, 0);
    Quat targetRotation = previous < wayPoints.size() && wayPoints[previous]
                              ? segmentRotation(wayPoints[previous]->direction)
                              : currentVehicleTransform->rotation();

    for (int index = 0; index < path.size(); index++) {
        const auto& point = path[index];
        Vec3 target = point->position();
        // The extra distance carries the vehicle clear of the last waypoint before it is let go.
        // The point's own forward axis is used because no next waypoint exists to aim at.
        if (index == path.size() - 1) target += point->forward() * runOutDistance;

        while (currentVehicleTransform &&
               Vec3::distance(currentVehicleTransform->position(), target) > arrivalDistance) {
            const float dt = Time::delta();
            if (modifyMovementSpeedEnabled && currentVehicleController) {
                currentVerticalDirection = currentVehicleController->verticalAxis;
                const float goal = currentVerticalDirection > 0   ? maxMovementSpeed
                                   : currentVerticalDirection < 0 ? minMovementSpeed
                                                                  : 1;
                // Closes a share of the gap each frame. With a factor of 1, a goal of 2, a frame
                // of 0.02 s and modifyMovementSpeed 5, the share is 0.1 and the factor becomes
                // 1.1. The clamp keeps a long frame from overshooting the goal.
                speedMultiplier += (goal - speedMultiplier) * Math::clamp01(dt * modifyMovementSpeed);
            }
            currentMovementSpeed = speedMultiplier * movementSpeed;
            // Serves as the distance moved and also as the slerp fraction below: 0.02 s at 10 m/s
            // moves the vehicle 0.2 m and turns it a fifth of the way, so faster rides turn faster
            // too.
            const float step = dt * currentMovementSpeed;

            currentVehicleTransform->setPosition(Vec3::moveTowards(currentVehicleTransform->position(), target, step));
            currentVehicleTransform->setRotation(
                Quat::slerp(currentVehicleTransform->rotation(), targetRotation, step));
            // A camera rig that rides among the vehicle's children has just been carried with it: moving it too
            // would take it twice as far, ahead of the vehicle.
            if (currentvehicleCameraTransform && !currentvehicleCameraTransform->isChildOf(currentVehicleTransform))
                currentvehicleCameraTransform->setPosition(
                    Vec3::moveTowards(currentvehicleCameraTransform->position(), target, step));
            co_await Wait::nextFrame();
        }
        // The transform is gone because the vehicle was released during the wait or no longer
        // exists, so the release at the end must not run a second time.
        if (!currentVehicleTransform) co_return;
        // Set only on arrival, so the vehicle keeps the old heading up to the waypoint and turns
        // while leaving it.
        targetRotation = segmentRotation(point);
    }

    moving = false;
    pickOrReleaseVehicle(false, true);
}

// Design time

Shared<hoverBoardWayPoints::wayPointsInfo> hoverBoardWayPoints::makeWayPoint(Vec3 position, int number)
{
    const auto copy = instantiate(wayPointElement, position, Quat::identity, transform());
    copy->setName(threeDigits(number));

    auto info = makeShared<wayPointsInfo>();
    info->Name = threeDigits(number);
    info->wayPoint = copy->transform();
    // The template's first child has to be the direction object: the ride follows directions, and
    // a waypoint without one is skipped.
    if (copy->transform()->childCount() > 0) info->direction = copy->transform()->child(0);
    info->trigger = copy->getComponentInChildren<CapsuleCollider>();
    if (const auto mesh = copy->getComponentInChildren<MeshRenderer>()) info->railMesh = mesh->object();
    return info;
}

void hoverBoardWayPoints::addNewWayPoint()
{
    if (!wayPointElement) {
        Log::warning("WARNING: the rail {} needs a waypoint template to add a waypoint.", object()->name());
        return;
    }
    Vec3 position = transform()->position();
    // A new waypoint lands one unit ahead of the last, or at the rail's own position when the
    // chain is empty or its last entry has no transform.
    if (!wayPoints.empty() && wayPoints.last() && wayPoints.last()->wayPoint)
        position = wayPoints.last()->wayPoint->position() + wayPoints.last()->wayPoint->forward();
    wayPoints.add(makeWayPoint(position, static_cast<int>(wayPoints.size()) + 1));
    updateComponent();
}

void hoverBoardWayPoints::addNewWayPointAtIndex(int index)
{
    if (!wayPointElement || index < 0 || index >= wayPoints.size() || !wayPoints[index] ||
        !wayPoints[index]->wayPoint) {
        Log::warning("WARNING: the rail {} has no waypoint {} to add one after.", object()->name(), index);
        return;
    }
    const auto& after = wayPoints[index]->wayPoint;
    wayPoints.insert(index, makeWayPoint(after->position() + after->forward(), index + 1));
    renameAllWaypoints();
    updateComponent();
}

void hoverBoardWayPoints::removeWaypoint(int index)
{
    if (index < 0 || index >= wayPoints.size()) {
        Log::warning("WARNING: the rail {} has no waypoint {} to remove.", object()->name(), index);
        return;
    }
    // The scene object goes first, while the entry still refers to it. The remaining waypoints
    // keep their names until renameAllWaypoints runs.
    if (wayPoints[index] && wayPoints[index]->wayPoint) destroyNow(wayPoints[index]->wayPoint->object());
    wayPoints.removeAt(index);
    updateComponent();
}

void hoverBoardWayPoints::renameAllWaypoints()
{
    for (int index = 0; index < wayPoints.size(); index++) {
        const auto& point = wayPoints[index];
        if (!point || !point->wayPoint) continue;
        point->Name = std::to_string(index + 1);
        point->wayPoint->object()->setName(threeDigits(index + 1));
        // Keeps the order of the children in the scene equal to the order of the list.
        point->wayPoint->setSiblingIndex(index);
    }
    updateComponent();
}

void hoverBoardWayPoints::updateComponent()
{
    Log::info("Update Hover Board Way Points values");
}

void hoverBoardWayPoints::drawRail()
{
    const int count = static_cast<int>(wayPoints.size());
    for (int index = 0; index < count; index++) {
        const auto& point = wayPoints[index];
        if (!point || !point->wayPoint || !point->direction) continue;
        const bool last = index == count - 1;
        if (!last && wayPoints[index + 1] && wayPoints[index + 1]->wayPoint) {
            const Vec3 next = wayPoints[index + 1]->wayPoint->position();
            const Vec3 gap = next - point->direction->position();
            // Two waypoints at the same spot give no direction to look along, so the old rotation
            // stays.
            if (gap.lengthSquared() > 0) point->direction->setRotation(Quat::lookRotation(gap));
            // The z scale spans the gap: 4 units with an extraScale of 0.25 give 5.
            point->direction->setLocalScale({1, 1, gap.length() * (1 + extraScale)});
        }
        if (last && count > 1 && wayPoints[index - 1] && wayPoints[index - 1]->wayPoint) {
            // The last waypoint has no next one to face, so it continues the line from the one
            // before it. A lone waypoint keeps its rotation.
            const Vec3 along = point->wayPoint->position() - wayPoints[index - 1]->wayPoint->position();
            if (along.lengthSquared() > 0) point->direction->setRotation(Quat::lookRotation(along));
        }
        if (last) point->direction->setLocalScale({1, 1, 1});
        if (point->trigger) point->trigger->setRadius(triggerRadius);
        if (point->railMesh) {
            // Only the height is replaced; the mesh keeps its sideways and lengthwise offsets.
            const Vec3 local = point->railMesh->transform()->localPosition();
            point->railMesh->transform()->setLocalPosition({local.x, railsOffset, local.z});
        }
    }
}

}
