/*
 * Turns the waypoint list into a table of points and running distances when the component is
 * created, and answers route queries from it, so waypoints moved afterwards do not change the
 * route. GetRoutePoint() takes its direction from two nearby results of GetRoutePosition(). The
 * nearest-waypoint queries read the waypoints' current positions instead. The design-time methods
 * edit the waypoints and do nothing during play.
 */
#include "vehicles/ai/WaypointCircuit.h"

namespace Torvane {

namespace {

// Equal ends give 0 instead of a division by zero. `a` may be larger than `b`, which
// GetRoutePosition() relies on at distance 0.
float inverseLerp(float a, float b, float value)
{
    return a == b ? 0 : Math::clamp01((value - a) / (b - a));
}

}

void WaypointCircuit::onCreate()
{
    if (waypointList.size() > 1) CachePositionsAndDistances();
}

// Needs a non-empty list, since indices are taken modulo its size. One extra pass closes the loop:
// four waypoints in a square of side 10 give five points, at distances 0, 10, 20, 30 and 40.
void WaypointCircuit::CachePositionsAndDistances()
{
    const int count = waypointList.size();
    points.clear();
    distances.clear();
    float accumulated = 0;
    for (int index = 0; index <= count; index++) {
        const Ref<Transform> from = waypointList[index % count];
        const Ref<Transform> to = waypointList[(index + 1) % count];
        if (!from || !to) {
            Log::warning("WARNING: waypoint {} of the circuit {} is missing; remove it from its list.", index % count,
                         object()->name());
            // The skipped entries leave the table short, and GetRoutePosition() recognizes an
            // incomplete table by its size.
            continue;
        }
        points.add(from->position());
        distances.add(accumulated);
        accumulated += Vec3::distance(from->position(), to->position());
    }
}

WaypointCircuit::RoutePoint WaypointCircuit::GetRoutePoint(float dist)
{
    const Vec3 position = GetRoutePosition(dist);
    const Vec3 ahead = GetRoutePosition(dist + 0.1f);
    return RoutePoint(position, (ahead - position).normalized());
}

Vec3 WaypointCircuit::GetRoutePosition(float dist)
{
    numPoints = waypointList.size();
    // Fewer than two waypoints make no route; an unfinished cache would index past its end.
    if (numPoints < 2 || distances.size() != numPoints + 1) {
        Log::warning("WARNING: the circuit {} needs at least two waypoints to make a route.", object()->name());
        return numPoints > 0 && waypointList[0] ? waypointList[0]->position() : transform()->position();
    }
    if (Length == 0) Length = distances[numPoints];
    // A loop of length 0 has one place: its start.
    if (Length <= 0) return points[0];

    // Wraps any distance onto the loop, negative ones included: with a length of 40, 45 becomes 5
    // and -5 becomes 35.
    dist = dist - Length * Math::floor(dist / Length);
    dist = Math::clamp(dist, 0.0f, Length);

    // Finds the first point at or beyond `dist`; the segment runs to it from the point before. On
    // the square, 15 gives point 2, p1n 1 and i 0.5. Distance 0 gives point 0, p1n 3 and i 1,
    // which is the start again.
    int point = 0;
    while (point < numPoints && distances[point] < dist) point++;

    p1n = (point - 1 + numPoints) % numPoints;
    p2n = point;
    i = inverseLerp(distances[p1n], distances[point], dist);

    if (smoothRoute) {
        // The curve also needs the neighbours on both sides of the segment. Adding numPoints
        // before the modulo keeps the index from going negative: with four waypoints, point 0
        // gives p0n 2.
        p0n = (point - 2 + numPoints) % numPoints;
        p2n = point % numPoints;
        p3n = (point + 1) % numPoints;
        P0 = points[p0n];
        P1 = points[p1n];
        P2 = points[p2n];
        P3 = points[p3n];
        return CatmullRom(P0, P1, P2, P3, i);
    }
    return Vec3::lerp(points[p1n], points[point], i);
}

// Gives p1 at i = 0 and p2 at i = 1; p0 and p3 only shape the curve between them.
Vec3 WaypointCircuit::CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float i) const
{
    return 0.5f * (2 * p1 + (p2 - p0) * i + (2 * p0 - 5 * p1 + 4 * p2 - p3) * (i * i) +
                   (3 * p1 - p0 - 3 * p2 + p3) * (i * i * i));
}

// Missing waypoints are skipped, and on a tie the earlier one wins. The result is -1 when there is
// none.
int WaypointCircuit::closestWaypointIndex(Vec3 position) const
{
    int closest = -1;
    float closestDistance = Math::infinity;
    for (int index = 0; index < waypointList.size(); index++) {
        if (!waypointList[index]) continue;
        const float distance = Vec3::distance(position, waypointList[index]->position());
        if (distance < closestDistance) {
            closestDistance = distance;
            closest = index;
        }
    }
    return closest;
}

Vec3 WaypointCircuit::getClosestPosition(Vec3 position) const
{
    const int closest = closestWaypointIndex(position);
    return closest < 0 ? Vec3::zero : waypointList[closest]->position();
}

float WaypointCircuit::getProgressValue(Vec3 position) const
{
    const int closest = closestWaypointIndex(position);
    if (closest < 0) return -1;
    if (closest == 0) return Vec3::distance(position, waypointList[0]->position());

    float progress = 0;
    for (int index = 0; index + 1 < closest; index++) {
        if (!waypointList[index] || !waypointList[index + 1]) continue;
        progress += Vec3::distance(waypointList[index]->position(), waypointList[index + 1]->position());
    }
    return progress;
}

Ref<Transform> WaypointCircuit::newWaypoint(int number)
{
    Ref<SceneObject> waypoint = createObject(std::to_string(number));
    waypoint->transform()->setParent(transform());
    return waypoint->transform();
}

void WaypointCircuit::addNewWayPoint()
{
    if (isPlaying()) return;
    const Ref<Transform> waypoint = newWaypoint(waypointList.size() + 1);
    if (waypointList.empty() || !waypointList[waypointList.size() - 1]) {
        waypoint->setPosition(transform()->position());
    } else {
        const Ref<Transform> last = waypointList[waypointList.size() - 1];
        waypoint->setPosition(last->position() + last->forward());
    }
    waypointList.add(waypoint);
}

// The new waypoint goes 3 units to the right of the given one and directly after it in the list.
// With four waypoints and index 1 it is created as "5", inserted at index 2 and renamed "3", and
// the later ones move up by one.
void WaypointCircuit::addNewWayPointAtIndex(int index)
{
    if (isPlaying()) return;
    if (index < 0 || index >= waypointList.size() || !waypointList[index]) {
        Log::warning("WARNING: the circuit {} has no waypoint {} to add one after.", object()->name(), index);
        return;
    }
    const Ref<Transform> after = waypointList[index];
    const Ref<Transform> waypoint = newWaypoint(waypointList.size() + 1);
    waypoint->setPosition(after->position() + after->right() * 3);
    waypointList.insert(index + 1, waypoint);
    renameWaypoints();
}

void WaypointCircuit::renameWaypoints()
{
    if (isPlaying()) return;
    for (int index = 0; index < waypointList.size(); index++) {
        if (!waypointList[index]) continue;
        waypointList[index]->object()->setName(std::to_string(index + 1));
        waypointList[index]->setParent(transform());
        waypointList[index]->setSiblingIndex(index);
    }
}

// Lines the waypoints up 2 units apart along their parent's forward axis: 0, 2, 4 and so on.
void WaypointCircuit::resetWaypointsPositions()
{
    if (isPlaying()) return;
    for (int index = 0; index < waypointList.size(); index++)
        if (waypointList[index]) waypointList[index]->setLocalPosition(Vec3::forward * (2.0f * index));
}

}
