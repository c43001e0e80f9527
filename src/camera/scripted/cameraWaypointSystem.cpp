/*
 * Moves a camera through a list of waypoints in a coroutine, either point by point or along a
 * Bezier spline. checkMovementCoroutine starts followPath, which resets the indices and hands over
 * to walkWaypoints or rideSpline. Both use headFor to load a waypoint's target and settings, wait,
 * and then call takeSpeeds, so the current fields describe one waypoint at a time. The methods at
 * the end edit the list at design time.
 */
#include "camera/scripted/cameraWaypointSystem.h"

#include "core/spline/BezierSpline.h"
#include "core/utilities/TVN_Utils.h"

namespace Torvane {

namespace {

constexpr float arrivalDistance = 0.01f;

}

void cameraWaypointSystem::setCurrentCameraTransform(Ref<SceneObject> cameraObject)
{
    if (cameraObject) currentCameraTransform = cameraObject->transform();
}

void cameraWaypointSystem::findPlayerOnScene()
{
    if (!searchPlayerOnSceneIfNotAssigned) return;

    if (const auto camera = TVN_Utils::findMainPlayerCameraComponentOnScene())
        setCurrentCameraTransform(camera->object());
}

void cameraWaypointSystem::checkMovementCoroutine(bool play)
{
    // Stopped before anything else, so that two paths don't move the same camera at once.
    stopMoveThroughWayPointsCoroutine();
    if (!play) return;

    if (!currentCameraTransform) findPlayerOnScene();
    if (!currentCameraTransform) {
        return Log::warning("WARNING: no current camera transform has been assigned on the camera waypoint system. "
                            "Make sure to use a trigger to activate the element or assign the player manually");
    }
    movement = startRoutine(followPath());
}

Routine cameraWaypointSystem::followPath()
{
    currentWaypointIndex = 0;
    // -1 matches no waypoint, so rideSpline sets up the first one without reporting an earlier
    // point as reached.
    previousWaypointIndex = -1;
    if (currentPath.empty())
        for (const auto& waypoint : waypointList) currentPath.add(waypoint->waypointTransform);
    // With nothing to visit the routine ends here, and eventOnEnd doesn't fire.
    if (currentPath.empty() || waypointList.empty()) co_return;

    Routine path = useBezierCurve ? rideSpline() : walkWaypoints();
    co_await std::move(path);
    if (useEventOnEnd) eventOnEnd();
}

// From waypoint to waypoint

Routine cameraWaypointSystem::walkWaypoints()
{
    for (const Ref<Transform> waypoint : currentPath) {
        // currentPath is kept between runs, so it can be longer than waypointList; the walk ends
        // where the list does.
        if (!waypointList.hasIndex(currentWaypointIndex)) co_return;

        headFor(currentWaypointIndex, waypoint);
        co_await Wait::seconds(currentWaitTime);
        // Speeds are read after the wait, so a change made during it still counts.
        takeSpeeds();

        if (currentCameraWaypointInfo->smoothTransitionToNextPoint) {
            while (Vec3::distance(currentCameraTransform->position(), targetPosition) > arrivalDistance) {
                glideTowardsWaypoint();
                co_await Wait::nextFrame();
            }
        } else {
            cutToWaypoint();
            co_await Wait::seconds(currentCameraWaypointInfo->timeOnFixedPosition);
        }

        firePointReached();
        ++currentWaypointIndex;
    }
}

void cameraWaypointSystem::glideTowardsWaypoint()
{
    // At 5 metres a second and a 0.02 second frame the reach is 0.1 metres. A speed of 0 or less
    // gives an infinite reach, so the camera arrives in one frame instead of looping for ever.
    const float reach = currentMovementSpeed > 0 ? Time::delta() * currentMovementSpeed : Math::infinity;
    currentCameraTransform->setPosition(Vec3::moveTowards(currentCameraTransform->position(), targetPosition, reach));
    turnCamera();
}

void cameraWaypointSystem::cutToWaypoint()
{
    currentCameraTransform->setPosition(targetPosition);
    // The camera has to be in place first, because the direction to pointToLook is measured from
    // where it stands. Without a point to look at, rotateCameraToNextWaypoint gives a zero
    // direction here, and the rotation stays as it is.
    updateLookDirection();

    const cameraWaypointInfo& waypoint = *currentCameraWaypointInfo;
    if (!waypoint.rotateCameraToNextWaypoint && !waypoint.usePointToLook)
        currentCameraTransform->setRotation(targetRotation);
    else if (targetDirection != Vec3::zero)
        currentCameraTransform->setRotation(Quat::lookRotation(targetDirection));
}

// Along the spline

Routine cameraWaypointSystem::rideSpline()
{
    if (!snapCameraToFirstSplinePoint) spline->setInitialSplinePoint(currentCameraTransform->position());

    for (float progress = 0; progress <= 1;) {
        if (previousWaypointIndex != currentWaypointIndex) {
            // Runs before headFor, while currentCameraWaypointInfo is still the waypoint being
            // left.
            if (previousWaypointIndex != -1) firePointReached();
            previousWaypointIndex = currentWaypointIndex;

            headFor(currentWaypointIndex, waypointList[currentWaypointIndex]->waypointTransform);
            co_await Wait::seconds(currentWaitTime);
            takeSpeeds();
        }

        // Segments beyond the list go on with its last entry.
        currentWaypointIndex = Math::min(spline->getPointIndex(progress), waypointList.size() - 1);
        progress = advanceProgress(progress);
        // The last step can overshoot, say from 0.995 to 1.003; the clamp puts the camera on the
        // spline's end before the loop stops.
        currentCameraTransform->setPosition(spline->GetPoint(Math::min(progress, 1)));
        turnCamera();
        co_await Wait::nextFrame();
    }
}

float cameraWaypointSystem::advanceProgress(float progress) const
{
    if (!useExternalProgress) {
        // With bezierDuration 10 and speed 2 the ride takes 20 seconds, so a 0.02 second frame
        // adds 0.001. A duration of 0 or less jumps past 1 and ends the ride after one step.
        const float duration = bezierDuration * currentMovementSpeed;
        return duration > 0 ? progress + Time::delta() / duration : Math::infinity;
    }
    if (externalProgress) return externalProgress();

    Log::error("useExternalProgress is set but no externalProgress func is assigned");
    return progress;
}

// What both have in common

void cameraWaypointSystem::headFor(int index, Ref<Transform> waypoint)
{
    currentCameraWaypointInfo = waypointList[index];
    currentWaypoint = waypoint;
    targetPosition = waypoint->position();
    targetRotation = waypoint->rotation();

    const cameraWaypointInfo& settings = *currentCameraWaypointInfo;
    currentWaitTime = settings.useCustomWaitTimeBetweenPoint ? settings.waitTimeBetweenPoints : waitTimeBetweenPoints;
}

void cameraWaypointSystem::takeSpeeds()
{
    const cameraWaypointInfo& settings = *currentCameraWaypointInfo;
    currentMovementSpeed = settings.useCustomMovementSpeed ? settings.movementSpeed : movementSpeed;
    currentRotationSpeed = settings.useCustomRotationSpeed ? settings.rotationSpeed : rotationSpeed;
}

void cameraWaypointSystem::updateLookDirection()
{
    const cameraWaypointInfo& waypoint = *currentCameraWaypointInfo;
    if (waypoint.usePointToLook && waypoint.pointToLook)
        targetDirection = waypoint.pointToLook->position() - currentCameraTransform->position();
    else if (waypoint.rotateCameraToNextWaypoint)
        targetDirection = targetPosition - currentCameraTransform->position();
}

void cameraWaypointSystem::turnCamera()
{
    updateLookDirection();
    if (targetDirection == Vec3::zero) return;

    targetRotation = Quat::lookRotation(targetDirection);
    // The fraction applies to the turn that is left: speed 5 and a 0.02 second frame close a tenth
    // of it, so the turn slows as it nears the target.
    currentCameraTransform->setRotation(
        Quat::lerp(currentCameraTransform->rotation(), targetRotation, Time::delta() * currentRotationSpeed));
}

void cameraWaypointSystem::firePointReached()
{
    if (currentCameraWaypointInfo->useEventOnPointReached) currentCameraWaypointInfo->eventOnPointReached();
}

// Design time

void cameraWaypointSystem::addNewWayPoint()
{
    // An empty list gives -1, which addNewWayPointAfter takes as a place at the front.
    addNewWayPointAfter(waypointList.size() - 1);
}

void cameraWaypointSystem::addNewWayPointAfter(int index)
{
    if (index != -1 && !waypointList.hasIndex(index))
        return Log::warning("WARNING: {} has no waypoint {}", name(), index);

    const Ref<Transform> added = createObject("Waypoint", transform())->transform();
    if (const Ref<Transform> before = index >= 0 ? waypointList[index]->waypointTransform : nullptr)
        added->setPose(before->position() + before->forward(), before->rotation());

    // After index 1 the new point goes in at 2 and becomes "003"; the later ones move up a number.
    waypointList.insert(index + 1, share(cameraWaypointInfo{.waypointTransform = added}));
    renameAllWaypoints();
}

void cameraWaypointSystem::renameAllWaypoints()
{
    int number = 0;
    for (const auto& waypoint : waypointList) {
        waypoint->Name = fmt::format("{:03}", ++number);
        if (waypoint->waypointTransform) waypoint->waypointTransform->object()->setName(waypoint->Name);
    }
}

void cameraWaypointSystem::removeWaypoint(int index)
{
    if (!waypointList.hasIndex(index)) return Log::warning("WARNING: {} has no waypoint {}", name(), index);

    if (const Ref<Transform> removed = waypointList[index]->waypointTransform) destroyNow(removed->object());
    waypointList.removeAt(index);
}

// Removing at 0 shortens the list each time, so the loop needs no index.
void cameraWaypointSystem::removeAllWaypoints()
{
    while (!waypointList.empty()) removeWaypoint(0);
}

}
