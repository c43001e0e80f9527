/*
 * Moves a target transform ahead of a vehicle along a waypoint circuit and switches the AI
 * driver's track mode on and off. The public switches end in setTrackActiveState, which finds the
 * circuit, puts the target at its start and then raises the driver's flags. From then on the frame
 * update moves the target, and the driver steers at it in its own physics step.
 */
#include "vehicles/ai/WaypointProgressTracker.h"

#include "vehicles/ai/vehicleAINavMesh.h"

namespace Torvane {

void WaypointProgressTracker::onStart()
{
    if (waypointActive) setTrackActiveState(true);
}

void WaypointProgressTracker::setWaypointActiveState(bool state)
{
    waypointActive = state;
    setTrackActiveState(state);
}

void WaypointProgressTracker::activateTrackState()
{
    if (!waypointActive) setTrackActiveState(true);
}

void WaypointProgressTracker::stopTrackState()
{
    if (waypointActive) setTrackActiveState(false);
}

void WaypointProgressTracker::stopDriver()
{
    if (!vehicleAI) return;
    vehicleAI->driving = false;
    vehicleAI->resetReversingState();
    vehicleAI->usingTrackActive = false;
}

void WaypointProgressTracker::setTrackActiveState(bool state)
{
    // The circuit is looked up even when switching off; without one, waypointActive is cleared
    // too, so onUpdate stays idle.
    if (!circuit) circuit = findInScene<WaypointCircuit>();
    if (!circuit) {
        Log::warning("WARNING: the tracker on {} found no waypoint circuit in the scene.", object()->name());
        waypointActive = false;
        stopDriver();
        return;
    }
    if (!state) {
        stopDriver();
        return;
    }

    if (!vehicleTransform) vehicleTransform = transform();
    // The target is placed before driving is raised, so the driver does not set off toward a stale
    // position.
    resetTrackerState();
    if (!vehicleAI) {
        Log::warning("WARNING: the tracker on {} has no AI driver to feed; assign vehicleAI.", object()->name());
        return;
    }
    if (vehicleAI->useNavmeshActive) vehicleAI->follow(target);
    vehicleAI->driving = true;
    vehicleAI->resetReversingState();
    vehicleAI->usingTrackActive = true;
}

void WaypointProgressTracker::resetTrackerState()
{
    if (!circuit || !target) return;
    if (!vehicleTransform) vehicleTransform = transform();

    if (progressStyle == ProgressStyle::PointToPoint) {
        // progressNum is kept from before, so a restart resumes at that waypoint. An index outside
        // the list or an empty entry leaves the target where it is.
        if (progressNum < 0 || progressNum >= circuit->waypointList.size() || !circuit->waypointList[progressNum]) {
            Log::warning("WARNING: the circuit {} has no waypoint {} to start from.", circuit->object()->name(),
                         progressNum);
            return;
        }
        const auto waypoint = circuit->waypointList[progressNum];
        target->setPosition(waypoint->position());
        target->setRotation(waypoint->rotation());
        return;
    }
    target->setPosition(vehicleTransform->position());
    target->setRotation(vehicleTransform->rotation());
    progressDistance = circuit->getProgressValue(vehicleTransform->position());
}

void WaypointProgressTracker::onUpdate()
{
    if (!waypointActive || !circuit || !target || !vehicleTransform) return;
    if (circuit->waypointList.empty()) return;

    currentVehiclePosition = vehicleTransform->position();
    const float dt = Time::delta();

    if (progressStyle == ProgressStyle::SmoothAlongRoute) {
        // Eases speed toward the measured one by the fraction dt: from 0, a move of 0.4 in 0.02 s
        // measures 20 and gives 0.4. A dt of 0 would divide by zero.
        if (dt > 0)
            speed += (Vec3::distance(lastPosition, currentVehiclePosition) / dt - speed) * Math::clamp(dt, 0.0f, 1.0f);
        // At speed 20 the default settings put the target 5 + 0.1 × 20 = 7 ahead of progress and
        // take the heading 10 + 0.2 × 20 = 14 ahead.
        target->setPosition(
            circuit->GetRoutePoint(progressDistance + lookAheadForTargetOffset + lookAheadForTargetFactor * speed)
                .position);
        const Vec3 heading =
            circuit->GetRoutePoint(progressDistance + lookAheadForSpeedOffset + lookAheadForSpeedFactor * speed)
                .direction;
        if (heading.lengthSquared() > 0) target->setRotation(Quat::lookRotation(heading));

        progressPoint = circuit->GetRoutePoint(progressDistance);
        const Vec3 delta = progressPoint.position - currentVehiclePosition;
        // A negative dot product means the vehicle has passed the progress point. Half the gap is
        // added, so being 4 units past it advances progress by 2.
        if (Vec3::dot(delta, progressPoint.direction) < 0) progressDistance += delta.length() * 0.5f;
    } else {
        const int count = circuit->waypointList.size();
        // The remainder closes the loop: after index 4 of 5 waypoints comes 0.
        if (Vec3::distance(target->position(), currentVehiclePosition) < pointToPointThreshold)
            progressNum = (progressNum + 1) % count;
        currentWaypoint = circuit->waypointList[Math::clamp(progressNum, 0, count - 1)];
        if (currentWaypoint) {
            target->setPosition(currentWaypoint->position());
            target->setRotation(currentWaypoint->rotation());
        }
        progressPoint = circuit->GetRoutePoint(progressDistance);
        const Vec3 delta = progressPoint.position - currentVehiclePosition;
        if (Vec3::dot(delta, progressPoint.direction) < 0) progressDistance += delta.length();
    }

    lastPosition = currentVehiclePosition;
}

}
