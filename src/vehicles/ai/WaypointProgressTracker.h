#pragma once
#include "vehicles/ai/WaypointCircuit.h"

namespace Torvane {

class vehicleAINavMesh;

/// Keeps an AI vehicle's progress around a circuit and, each frame, moves the driver's target ahead of it along
/// the route: gliding with a look-ahead that grows with speed, or jumping from waypoint to waypoint.
class WaypointProgressTracker : public Component {
public:
    enum class ProgressStyle { SmoothAlongRoute = 0, PointToPoint = 1 };

    // Settings
    bool waypointActive = false;  ///< Tracking runs; set in the scene to start before the first frame.
    float lookAheadForTargetOffset =
        5;  ///< Metres along the route ahead of the car's progress point that it steers at, before the speed term.
    float lookAheadForTargetFactor = 0.1f;
    float lookAheadForSpeedOffset = 10;
    float lookAheadForSpeedFactor = 0.2f;
    ProgressStyle progressStyle = ProgressStyle::SmoothAlongRoute;
    float pointToPointThreshold = 4;

    // State
    WaypointCircuit::RoutePoint targetPoint;
    WaypointCircuit::RoutePoint speedPoint;
    WaypointCircuit::RoutePoint progressPoint;
    bool showGizmo = false;
    float progressDistance = 0;
    int progressNum = 0;
    Ref<vehicleAINavMesh> vehicleAI;
    Ref<Transform> target;  ///< Moved ahead of the vehicle: the driver's `m_Target`.
    Ref<WaypointCircuit> circuit;  ///< The first in the scene when unset.
    Ref<Transform> vehicleTransform;  ///< Own transform when unset.
    Vec3 lastPosition;
    float speed = 0;  ///< Smoothed, in units a second.
    Ref<Transform> currentWaypoint;
    Vec3 currentVehiclePosition;

    void setTrackActiveState(bool state);
    void setWaypointActiveState(bool state);
    void activateTrackState();
    void stopTrackState();
    void resetTrackerState();

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void stopDriver();
};

}
