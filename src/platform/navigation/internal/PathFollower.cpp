/*
 * Steers one walker along a Detour corridor. Each follow() compares the mesh version, area mask
 * and position with those of the last call, then either slides the corridor to the new position or
 * plans afresh, and finally looks ahead for the next corner. Once a link is entered the corridor
 * already stands at its far end, so it is left alone until the walker arrives, falls or wanders
 * off, which forces a new plan.
 */
#include "platform/navigation/internal/PathFollower.h"

#include "platform/navigation/internal/NavWorld.h"

namespace Torvane {

namespace {

// In metres. The mesh keeps clear of walls, so a walker is often a little off it.
constexpr float strayDistance = 0.75f;
constexpr float strayHeight = 2;
// Serves both ends: a link is entered this near to its start and counts as crossed this near to
// its end.
constexpr float linkEndRadius = 0.4f;
constexpr float linkStrayDistance = 3;
constexpr float shortcutRange = 30;

float levelDistance(Vec3 a, Vec3 b)
{
    return Vec2::distance(a.xz(), b.xz());
}

Vec3 toVec3(const float* values)
{
    return {values[0], values[1], values[2]};
}

/// The next few turns of a corridor. They end early at a link.
struct Corners {
    static constexpr int capacity = 4;

    Vec3 positions[capacity];
    unsigned char flags[capacity] = {};
    dtPolyRef polygons[capacity] = {};
    int count = 0;

    // Detour leaves out a corner that the corridor's position has practically reached, so the
    // count can be 0 at the target.
    Corners(dtPathCorridor& corridor, PathFinder& finder)
    {
        count = corridor.findCorners(&positions[0].x, flags, polygons, capacity, finder.query(), finder.filter());
    }

    bool firstIs(dtStraightPathFlags kind) const { return count > 0 && (flags[0] & kind) != 0; }
};

}

PathFollower::PathFollower()
{
    // The corridor needs one spare place.
    corridor_.init(PathFinder::maxPolygons + 1);
}

// Only marks the route as outdated. The search waits for the next follow(), or for the end of a
// link that is being crossed.
void PathFollower::setDestination(Vec3 target)
{
    destination_ = target;
    needsPlan_ = true;
}

void PathFollower::reset()
{
    destination_.reset();
    link_.reset();
    status_ = NavPathStatus::invalid;
}

void PathFollower::startOver()
{
    link_.reset();
    needsPlan_ = true;
}

void PathFollower::follow(Vec3 position, int areaMask)
{
    if (!destination_) return;

    NavWorld& world = NavWorld::current();
    PathFinder& finder = world.finder(areaMask);
    // The finder has to be fetched first, since that may rebuild the mesh and raise the version.
    // Versions start at 1 after the first build and meshVersion_ at 0, so a new follower plans at
    // once.
    needsPlan_ |= std::exchange(meshVersion_, world.version()) != world.version();
    needsPlan_ |= std::exchange(areaMask_, areaMask) != areaMask;
    const bool moved = std::exchange(position_, position) != position;

    // Judged on the position stored just above. Leaving sets needsPlan_, so the same call goes on
    // to plan.
    if (link_ && hasLeftLink()) startOver();
    if (link_ || (!moved && !needsPlan_)) return;

    // An invalid route makes advance() fail, so a walker without a route searches again whenever
    // it moves, but not while it stands still.
    if (needsPlan_ || !advance(finder)) plan(finder);
    if (status_ != NavPathStatus::invalid) lookAhead(finder);
}

// On a link, the rest is searched from the far end and the straight distance to that end is added.
// Otherwise the corridor itself is measured, without a search. Overwrites the world's scratchPath.
float PathFollower::remainingDistance(int areaMask) const
{
    NavWorld& world = NavWorld::current();
    PathFinder& finder = world.finder(areaMask);
    const Route rest = link_ ? finder.findRoute(link_->endPosition, *destination_)
                             : Route{status_,
                                     positionOnMesh(),
                                     toVec3(corridor_.getTarget()),
                                     {corridor_.getPath(), static_cast<size_t>(corridor_.getPathCount())}};
    finder.listCorners(rest, world.scratchPath);
    return world.scratchPath.length() + (link_ ? Vec3::distance(position_, link_->endPosition) : 0);
}

Vec3 PathFollower::positionOnMesh() const
{
    return toVec3(corridor_.getPos());
}

bool PathFollower::hasLeftLink() const
{
    const auto [start, end] = *link_;
    const bool arrived = Vec3::distance(position_, end) < linkEndRadius;
    const Vec3 nearest = Vec3::closestPointOnSegment(position_.withY(0), start.withY(0), end.withY(0));
    // With ends at heights 0 and 3, the walker has fallen once it is below -2.
    const bool fell = position_.y < Math::min(start.y, end.y) - strayHeight;
    return arrived || fell || levelDistance(position_, nearest) > linkStrayDistance;
}

/// False when the walker has strayed from the route.
bool PathFollower::advance(PathFinder& finder)
{
    if (status_ == NavPathStatus::invalid) return false;

    // The corridor slides over the mesh from its old position and stops at walls, so a gap to the
    // walker shows that it was pushed or moved somewhere the mesh does not lead.
    corridor_.movePosition(&position_.x, finder.query(), finder.filter());
    const Vec3 onMesh = positionOnMesh();
    return levelDistance(onMesh, position_) < strayDistance && Math::abs(onMesh.y - position_.y) < strayHeight;
}

void PathFollower::plan(PathFinder& finder)
{
    const Route route = finder.findRoute(position_, *destination_);
    // Cleared even when no route is found, or a walker standing still would search on every call.
    needsPlan_ = false;
    status_ = route.status;
    if (status_ == NavPathStatus::invalid) return;

    // reset() places the corridor at the start; setCorridor() then supplies the target and copies
    // the polygons, so the finder may reuse its buffer.
    corridor_.reset(route.polygons.front(), &route.start.x);
    corridor_.setCorridor(&route.end.x, route.polygons.data(), static_cast<int>(route.polygons.size()));
}

void PathFollower::lookAhead(PathFinder& finder)
{
    Corners corners(corridor_, finder);
    if (corners.count > 1) {
        // Aiming at the second corner lets the corridor cut across open ground. That can change
        // the turns, so they are read again.
        corridor_.optimizePathVisibility(&corners.positions[1].x, shortcutRange, finder.query(), finder.filter());
        corners = Corners(corridor_, finder);
    }

    nextCorner_ = corners.count > 0 ? corners.positions[0] : toVec3(corridor_.getTarget());
    onLastStretch_ = corners.count == 0 || corners.firstIs(DT_STRAIGHTPATH_END);

    const bool atLink = corners.firstIs(DT_STRAIGHTPATH_OFFMESH_CONNECTION);
    if (atLink && levelDistance(position_, nextCorner_) < linkEndRadius) enterLink(finder, corners.polygons[0]);
}

void PathFollower::enterLink(PathFinder& finder, dtPolyRef linkPolygon)
{
    OffMeshLinkData link;
    dtPolyRef passed[2] = {};
    // Moves the corridor past the link and fills in the ends in the direction of travel. The
    // polygons passed are required by the call but not needed here.
    if (corridor_.moveOverOffmeshConnection(linkPolygon, passed, &link.startPosition.x, &link.endPosition.x,
                                            finder.query())) {
        link_ = link;
    }
}

}
