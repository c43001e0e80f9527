#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A closed loop of waypoints for AI drivers. It caches the points and their running distances once, and answers
/// where a route distance lies and which way the route runs there, along straight segments or a smooth curve.
class WaypointCircuit : public Component {
public:
    /// A place on the route and the way it runs there.
    struct RoutePoint {
        Vec3 position;
        Vec3 direction;  ///< Unit, or zero.

        RoutePoint() = default;
        RoutePoint(Vec3 position, Vec3 direction) : position(position), direction(direction) {}
    };

    // Settings
    List<Ref<Transform>> waypointList;  ///< In route order; the route closes from the last back to the first.
    bool showGizmo = false;
    Color gizmoLabelColor;
    bool useHandleForVertex = false;
    bool showVertexHandles = false;
    Color handleGizmoColor;
    float gizmoRadius = 0;
    float handleRadius = 0;
    bool smoothRoute = true;  ///< Follow a Catmull-Rom curve through the waypoints; off: straight segments.

    // State
    int numPoints = 0;
    List<Vec3> points;  ///< One more than the waypoints: the last repeats the first.
    List<float> distances;  ///< Running route distance at each point; the last is the loop's length.
    float editorVisualisationSubsteps = 100;
    float Length = 0;  ///< The loop's length, fixed by the first position query.
    int p0n = 0;
    int p1n = 0;
    int p2n = 0;
    int p3n = 0;
    float i = 0;
    Vec3 P0;
    Vec3 P1;
    Vec3 P2;
    Vec3 P3;

    RoutePoint GetRoutePoint(float dist);
    Vec3 GetRoutePosition(float dist);
    Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float i) const;
    /// The position of the waypoint nearest to `position`; zero without waypoints.
    Vec3 getClosestPosition(Vec3 position) const;
    /// How far along the waypoints the one nearest to `position` lies; -1 without waypoints.
    float getProgressValue(Vec3 position) const;

    // Design time
    void addNewWayPoint();
    void addNewWayPointAtIndex(int index);
    void renameWaypoints();
    void resetWaypointsPositions();
    void updateComponent() {}

protected:
    void onCreate() override;

private:
    void CachePositionsAndDistances();
    int closestWaypointIndex(Vec3 position) const;
    Ref<Transform> newWaypoint(int number);
};

}
