/*
 * Answers path and nearest-point queries through the current NavWorld's finder for the given area
 * mask.
 */
#include "platform/navigation/NavMesh.h"

#include "platform/navigation/internal/NavWorld.h"

namespace Torvane::NavMesh {

bool calculatePath(Vec3 from, Vec3 to, NavPath& path, int areaMask)
{
    PathFinder& finder = NavWorld::current().finder(areaMask);
    const Route route = finder.findRoute(from, to);
    finder.listCorners(route, path);
    return route.status != NavPathStatus::invalid;
}

bool samplePosition(Vec3 position, NavHit& hit, float maxDistance, int areaMask)
{
    const MeshPoint nearest = NavWorld::current().finder(areaMask).nearest(position, Vec3::one * maxDistance);
    const float distance = Vec3::distance(position, nearest.position);
    // The search reaches equally far along each axis, so the straight distance is checked too: 1 m
    // off in both x and z is 1.41 m, a miss for 1.
    const bool found = nearest && distance <= maxDistance;
    hit = found ? NavHit{nearest.position, distance} : NavHit{};
    return found;
}

void invalidate()
{
    NavWorld::current().invalidate();
}

}
