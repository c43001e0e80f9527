#include "platform/physics/internal/Search.h"

#include "platform/physics/bodies/Rigidbody.h"

namespace Torvane {
namespace {

using Geometry::Gap;
using Geometry::Path;
using Simulation::Proxy;

/// Stands in for an infinite distance, in metres.
constexpr double farthest = 1e7;

struct Finding {
    const Proxy* proxy = nullptr;
    Gap gap;

    bool operator<(const Finding& other) const
    {
        return std::pair(gap.distance, proxy->serial) < std::pair(other.gap.distance, other.proxy->serial);
    }
};

/// How far outside a collider's box a ray may pass and still be cast against it: far more than a cast's arrival
/// (a millionth of a metre) and the rounding of the box.
constexpr double boxTolerance = 1e-4;

/// A ray's line, to tell at the cost of a box whether it can hit a collider at all.
class RayLine {
public:
    RayLine(const btVector3& origin, const Path& path) : origin_(origin), path_(path)
    {
        for (int axis = 0; axis < 3; ++axis) {
            inverseDirection_[axis] = path.direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / path.direction[axis];
        }
    }

    /// False only when the ray, as far as it now looks, passes outside the collider's box: every point that a cast
    /// against the shape could stop at lies inside it, so such a cast finds nothing.
    bool mayHit(const Proxy& proxy) const
    {
        const Geometry::Aabb box = proxy.bounds.grown(boxTolerance);
        const btVector3 toLowSides = (box.min - origin_) * inverseDirection_;
        const btVector3 toHighSides = (box.max - origin_) * inverseDirection_;
        double entry = 0;
        double exit = path_.length;
        for (int axis = 0; axis < 3; ++axis) {
            entry = std::max(entry, std::min(toLowSides[axis], toHighSides[axis]));
            exit = std::min(exit, std::max(toLowSides[axis], toHighSides[axis]));
        }
        return entry <= exit;
    }

    const btVector3& origin() const { return origin_; }

private:
    const btVector3& origin_;
    const Path& path_;
    btVector3 inverseDirection_;
};

/// How deep inside a sphere or capsule a ray must start to be known to start inside it, which is far more than the
/// rounding of a distance between points.
constexpr double depthTolerance = 1e-3;

/// Whether a point lies inside a sphere or capsule, deeper than `depthTolerance`: a ray from it skips the shape, and a
/// cast need not say so. False for any other shape.
bool startsInside(const btVector3& point, const Geometry::Shape& shape)
{
    double radius = 0;
    btVector3 offset = point - shape.pose.getOrigin();
    if (const btSphereShape* sphere = shape.sphere()) {
        radius = sphere->getRadius();
    } else if (const btCapsuleShape* capsule = shape.capsule()) {
        radius = capsule->getRadius();
        const btVector3 axis = shape.pose.getBasis().getColumn(1);
        const double halfHeight = capsule->getHalfHeight();
        offset -= axis * std::clamp<double>(offset.dot(axis), -halfHeight, halfHeight);
    } else {
        return false;
    }
    const double depth = radius - depthTolerance;
    return depth > 0 && offset.length2() < depth * depth;
}

/// Whether a ray can find the collider: a leaf's box is padded, so that a ray through a crowd passes through many more
/// of them than of the colliders' own, and a man's line of sight starts inside his own body.
bool mayFind(const RayLine& line, const Proxy& proxy)
{
    return line.mayHit(proxy) && !startsInside(line.origin(), proxy.shape);
}

/// Enough for a query through a crowded street; more only grows the list once.
constexpr size_t expectedFindings = 256;

/// Shared by all queries, none of which runs gameplay code, so that they need not allocate.
std::vector<Finding> findings = [] {
    std::vector<Finding> room;
    room.reserve(expectedFindings);
    return room;
}();

int listColliders(List<Ref<Collider>>& colliders)
{
    std::sort(findings.begin(), findings.end());
    colliders.clear();
    for (const Finding& finding : findings) colliders.add(finding.proxy->collider);
    return colliders.size();
}

}

std::optional<Path> pathAlong(Vec3 direction, float maxDistance)
{
    if (!direction.isFinite() || direction.equalsExactly(Vec3::zero) || !(maxDistance > 0)) return std::nullopt;
    return Path{toBullet(direction).normalized(), std::min<double>(maxDistance, farthest)};
}

RaycastHit toHit(const Proxy& proxy, const Gap& gap)
{
    return {.collider = proxy.collider,
            .rigidbody = proxy.collider->attachedRigidbody(),
            .point = toVec3(gap.point),
            .normal = toNormal(gap.normal),
            .distance = static_cast<float>(gap.distance)};
}

Probe Probe::point(Vec3 position)
{
    Probe probe;
    probe.shape_.pose.setOrigin(toBullet(position));
    return probe;
}

Probe Probe::sphere(Vec3 center, float radius)
{
    Probe probe;
    probe.shape_.pose.setOrigin(toBullet(center));
    probe.shape_.makeSphere(std::min<double>(radius, farthest));
    return probe;
}

Probe Probe::capsule(Vec3 point1, Vec3 point2, float radius)
{
    Probe probe;
    probe.shape_.pose = toBullet((point1 + point2) / 2, Quat::fromTo(Vec3::up, point2 - point1));
    probe.shape_.makeCapsule(radius, Vec3::distance(point1, point2));
    return probe;
}

Probe Probe::box(Vec3 center, Vec3 halfSize, Quat rotation)
{
    Probe probe;
    probe.shape_.pose = toBullet(center, rotation.normalized());
    probe.shape_.makeBox(toBullet(halfSize));
    return probe;
}

bool Probe::isFinite(const Geometry::Aabb& box)
{
    return std::isfinite(box.min.length2() + box.max.length2());
}

std::optional<Gap> Probe::cast(const Path& path, const Geometry::Shape& target) const
{
    return isPoint() ? Geometry::castRay(center(), path, target) : Geometry::castSolid(shape_.convex(), path, target);
}

bool Probe::overlaps(const Geometry::Shape& target) const
{
    return !isPoint() && target.overlaps(shape_.convex());
}

Search::Search(LayerMask layers, Triggers triggers)
    : physics_(PhysicsWorld::current()), broadphase_(physics_.broadphase()), layers_(layers), triggers_(triggers)
{
    physics_.synchronize(layers);
    findings.clear();
}

Search& Search::excluding(const Simulation::Body& body)
{
    excludedBody_ = &body;
    return *this;
}

bool Search::accepts(const Proxy& proxy) const
{
    if (excludedBody_ && proxy.body == excludedBody_) return false;
    return layers_.contains(broadphase_.queriedLayerOf(proxy.layer)) && (triggers_ == Triggers::hit || !proxy.trigger);
}

bool Search::nearest(const Probe& probe, Vec3 direction, float maxDistance, RaycastHit& hit) const
{
    std::optional<Finding> best;
    const Geometry::Aabb bounds = probe.bounds();
    if (auto path = pathAlong(direction, maxDistance); path && Probe::isFinite(bounds)) {
        PhysicsWorld::LastRay* last = probe.isPoint() && !excludedBody_ ? &physics_.lastRay() : nullptr;
        if (last && answersAgain(*last, probe, *path)) {
            // What is nearest along the whole line is nearest along any part of it that reaches it, and nothing lies
            // nearer: a ray's distance to what it hits does not depend on how far it looks.
            if (last->found && last->gap.distance <= path->length) best = {last->found, last->gap};
        } else {
            const double length = path->length;
            const RayLine line(probe.center(), *path);
            broadphase_.forEachAlong(layerBits(), bounds, *path, [&](const Proxy& proxy) {
                const bool due = accepts(proxy) && (!probe.isPoint() || mayFind(line, proxy));
                const auto gap = due ? probe.cast(*path, proxy.shape) : std::nullopt;
                if (!gap || (best && *best < Finding{&proxy, *gap})) return;
                best = {&proxy, *gap};
                path->length = gap->distance;
            });
            if (last) {
                *last = {.edits = broadphase_.edits(),
                         .origin = probe.center(),
                         .direction = path->direction,
                         .layers = layerBits(),
                         .withTriggers = triggers_ == Triggers::hit,
                         .length = length,
                         .found = best ? best->proxy : nullptr,
                         .gap = best ? best->gap : Gap{}};
            }
        }
    }
    hit = best ? toHit(*best->proxy, best->gap) : RaycastHit();
    return best.has_value();
}

bool Search::answersAgain(const PhysicsWorld::LastRay& last, const Probe& probe, const Path& path) const
{
    if (last.edits != broadphase_.edits() || last.layers != layerBits() ||
        last.withTriggers != (triggers_ == Triggers::hit) || last.origin != probe.center() ||
        last.direction != path.direction)
        return false;
    // A ray that found something knows what any length finds; one that found nothing, only what shorter ones find.
    return last.found || path.length <= last.length;
}

int Search::all(const Probe& probe, Vec3 direction, float maxDistance, List<RaycastHit>& hits) const
{
    if (maxDistance == 0) {
        findOverlapping(probe);
        for (Finding& finding : findings) {
            finding.gap = {0, finding.proxy->shape.closestPoint(probe.center()), toBullet(-direction.normalized())};
        }
    } else if (const auto path = pathAlong(direction, maxDistance)) {
        findAlong(probe, *path);
    }

    std::sort(findings.begin(), findings.end());
    hits.clear();
    for (const Finding& finding : findings) hits.add(toHit(*finding.proxy, finding.gap));
    return hits.size();
}

int Search::overlapping(const Probe& probe, List<Ref<Collider>>& found) const
{
    findOverlapping(probe);
    return listColliders(found);
}

bool Search::anyOverlapping(const Probe& probe) const
{
    findOverlapping(probe);
    return !findings.empty();
}

List<Ref<Collider>> Search::allStatic() const
{
    broadphase_.forEachProxy(layerBits(), [&](const Proxy& proxy) {
        if (!proxy.body && accepts(proxy)) findings.push_back({&proxy});
    });
    List<Ref<Collider>> found;
    listColliders(found);
    return found;
}

void Search::findAlong(const Probe& probe, const Path& path) const
{
    const Geometry::Aabb bounds = probe.bounds();
    if (!Probe::isFinite(bounds)) return;
    const RayLine line(probe.center(), path);
    broadphase_.forEachAlong(layerBits(), bounds, path, [&](const Proxy& proxy) {
        if (!accepts(proxy) || (probe.isPoint() && !mayFind(line, proxy))) return;
        if (const auto gap = probe.cast(path, proxy.shape)) findings.push_back({&proxy, *gap});
    });
}

void Search::findOverlapping(const Probe& probe) const
{
    const Geometry::Aabb bounds = probe.bounds();
    if (!Probe::isFinite(bounds)) return;
    broadphase_.forEachNear(layerBits(), bounds, [&](const Proxy& proxy) {
        if (accepts(proxy) && probe.overlaps(proxy.shape)) findings.push_back({&proxy});
    });
}

}
