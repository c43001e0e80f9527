#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A route in the scene: patrols of waypoints, walked by characters with an `AIPatrolSystem`.
class AIWayPointPatrol : public Component {
public:
    /// One patrol of the route.
    struct patrolElementInfo {
        std::string name;
        Ref<Transform> patrolTransform;  ///< The parent of its waypoints.
        List<Ref<Transform>> wayPoints;  ///< In walking order.
    };

    List<Shared<patrolElementInfo>> patrolList;
    float waitTimeBetweenPoints = 0;  ///< Seconds at each waypoint, unless the walker has its own.
    LayerMask layerMask;  ///< What `adjustWayPoints` drops the waypoints onto.
    Vec3 newWaypointOffset;  ///< Along the previous element's right, up and forward axes.
    float surfaceAdjusmentOffset = 0.1f;

    bool showGizmo = false;
    Color gizmoLabelColor = Color::white;
    float gizmoRadius = 0.3f;
    bool useHandleForVertex = false;
    bool useFreeHandle = false;
    float handleRadius = 0.5f;
    Color handleGizmoColor = Color::white;

    // Building the route
    void addNewPatrol();
    void addNewWayPoint(int index);
    void removeWaypoint(int patrolIndex, int waypointIndex);
    void clearWayPoint(int index);
    void clearPatrolList();
    /// Puts every waypoint on the surface below it.
    void adjustWayPoints();
    void invertPath() {}
};

}
