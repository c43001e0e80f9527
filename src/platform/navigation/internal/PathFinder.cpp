#include "platform/navigation/internal/PathFinder.h"

namespace Torvane {

namespace {

constexpr int maxSearchNodes = 8192;

/// A point this near to the mesh counts as on it: a target may stand against a wall, or be in mid-jump.
constexpr Vec3 closeReach{1.5f, 3, 1.5f};
/// A point this near can still be approached.
constexpr Vec3 wideReach{10, 30, 10};

}

void PathFinder::attach(const dtNavMesh& mesh)
{
    query_.init(&mesh, maxSearchNodes);
}

void PathFinder::setAreaMask(int areaMask)
{
    filter_.setIncludeFlags(static_cast<unsigned short>(areaMask));
}

MeshPoint PathFinder::nearest(Vec3 position, Vec3 reach) const
{
    // Detour visits every tile coordinate in the box, whether there is a tile or not.
    constexpr Vec3 widestReach{1000, 1000, 1000};
    reach = Vec3::min(widestReach, reach);

    MeshPoint point;
    query_.findNearestPoly(&position.x, &reach.x, &filter_, &point.polygon, &point.position.x);
    return point;
}

Route PathFinder::findRoute(Vec3 from, Vec3 to)
{
    const MeshPoint closeStart = nearest(from, closeReach);
    const MeshPoint closeEnd = nearest(to, closeReach);
    const MeshPoint start = closeStart ? closeStart : nearest(from, wideReach);
    const MeshPoint end = closeEnd ? closeEnd : nearest(to, wideReach);
    if (!start || !end) return {};

    int count = findStraightWalk(start, end);
    if (count == 0) count = search(start, end);
    if (count == 0) return {};

    const dtPolyRef last = polygons_[count - 1];
    const bool complete = closeEnd && last == end.polygon;
    Route route{complete ? NavPathStatus::complete : NavPathStatus::partial, start.position, end.position,
                std::span(polygons_).first(count)};
    if (last != end.polygon) query_.closestPointOnPoly(last, &end.position.x, &route.end.x, nullptr);
    return route;
}

void PathFinder::listCorners(const Route& route, NavPath& path)
{
    path.clear();
    if (route.status == NavPathStatus::invalid) return;

    int count = 0;
    query_.findStraightPath(&route.start.x, &route.end.x, route.polygons.data(),
                            static_cast<int>(route.polygons.size()), &corners_[0].x, nullptr, nullptr, &count,
                            maxPolygons);
    path.status = route.status;
    path.corners.add(route.start);
    for (int index = 1; index < count - 1; ++index) path.corners.add(corners_[index]);
    path.corners.add(route.end);
}

/// Tried first: it is much cheaper than a search, whose paths also bend at the corners of tiles on open ground.
int PathFinder::findStraightWalk(MeshPoint start, MeshPoint end)
{
    float reached = 0;
    Vec3 wallNormal;
    int count = 0;
    query_.raycast(start.polygon, &start.position.x, &end.position.x, &filter_, &reached, &wallNormal.x,
                   polygons_.data(), &count, maxPolygons);

    // The ray ignores height, so it may have arrived on another storey.
    return count > 0 && polygons_[count - 1] == end.polygon ? count : 0;
}

int PathFinder::search(MeshPoint start, MeshPoint end)
{
    int count = 0;
    query_.findPath(start.polygon, end.polygon, &start.position.x, &end.position.x, &filter_, polygons_.data(), &count,
                    maxPolygons);
    return count;
}

}
