/*
 * Builds and edits a route in the scene. Each patrol has an object of its own, its waypoints are
 * created as children of that object, and the lists hold their transforms in walking order. Edits
 * change the objects and the lists together, and an index out of range logs a warning and changes
 * nothing.
 */
#include "ai/patrols/AIWayPointPatrol.h"

namespace Torvane {

namespace {

// The offset is measured along the element's own axes: (0, 0, 2) lands 2 units in front of it,
// whichever way it faces.
Vec3 offsetFrom(Ref<Transform> element, Vec3 offset)
{
    return element->position() + element->right() * offset.x + element->up() * offset.y + element->forward() * offset.z;
}

}

void AIWayPointPatrol::addNewPatrol()
{
    // The number comes from the present count, so names can repeat: after removing the first of
    // three patrols, the next one added is number 3 again.
    const int number = patrolList.size() + 1;
    const auto patrolObject = createObject("Patrol_" + std::to_string(number), transform());
    patrolObject->transform()->setPosition(patrolList.empty()
                                               ? transform()->position()
                                               : offsetFrom(patrolList.last()->patrolTransform, newWaypointOffset));

    auto patrol = makeShared<patrolElementInfo>();
    patrol->name = "Patrol " + std::to_string(number);
    patrol->patrolTransform = patrolObject->transform();
    patrolList.add(patrol);
}

void AIWayPointPatrol::addNewWayPoint(int index)
{
    if (index < 0 || index >= patrolList.size()) {
        Log::warning("WARNING: there is no patrol {} on {}", index, path());
        return;
    }

    patrolElementInfo& patrol = *patrolList[index];
    const auto point = createObject(std::to_string(patrol.wayPoints.size() + 1), patrol.patrolTransform);
    point->transform()->setPosition(patrol.wayPoints.empty() ? patrol.patrolTransform->position()
                                                             : offsetFrom(patrol.wayPoints.last(), newWaypointOffset));
    patrol.wayPoints.add(point->transform());
}

void AIWayPointPatrol::removeWaypoint(int patrolIndex, int waypointIndex)
{
    if (patrolIndex < 0 || patrolIndex >= patrolList.size() || waypointIndex < 0 ||
        waypointIndex >= patrolList[patrolIndex]->wayPoints.size()) {
        Log::warning("WARNING: there is no waypoint {} in patrol {} on {}", waypointIndex, patrolIndex, path());
        return;
    }

    List<Ref<Transform>>& points = patrolList[patrolIndex]->wayPoints;
    // The object is destroyed while the list still leads to it. Later waypoints then move down by
    // one index.
    if (points[waypointIndex]) destroy(points[waypointIndex]->object());
    points.removeAt(waypointIndex);
}

// Removes the whole patrol, its waypoints, its parent object and its entry, so later patrols move
// down by one index.
void AIWayPointPatrol::clearWayPoint(int index)
{
    if (index < 0 || index >= patrolList.size()) {
        Log::warning("WARNING: there is no patrol {} on {}", index, path());
        return;
    }

    for (Ref<Transform> point : patrolList[index]->wayPoints)
        if (point) destroy(point->object());
    if (patrolList[index]->patrolTransform) destroy(patrolList[index]->patrolTransform->object());
    patrolList.removeAt(index);
}

// Works from the end, so no remaining patrol changes its index; each pass removes one entry, which
// ends the loop.
void AIWayPointPatrol::clearPatrolList()
{
    while (!patrolList.empty()) clearWayPoint(patrolList.size() - 1);
}

void AIWayPointPatrol::adjustWayPoints()
{
    RaycastHit hit;
    for (const Shared<patrolElementInfo>& patrol : patrolList)
        for (Ref<Transform> point : patrol->wayPoints) {
            if (!point) continue;
            // The ray follows the waypoint's own down axis, so a tilted waypoint drops at a slant.
            // An upright one over ground at height 2 ends at 2.1 with an offset of 0.1. Where
            // nothing is hit it stays put.
            if (Physics::raycast(point->position(), -point->up(), hit, Math::infinity, layerMask))
                point->setPosition(hit.point + point->up() * surfaceAdjusmentOffset);
        }
}

}
