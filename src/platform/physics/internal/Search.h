#pragma once
#include "platform/physics/internal/PhysicsWorld.h"
#include "platform/physics/queries/queries.h"

namespace Torvane {

/// Nothing when the direction is zero or the distance is not positive.
std::optional<Geometry::Path> pathAlong(Vec3 direction, float maxDistance);

RaycastHit toHit(const Simulation::Proxy& proxy, const Geometry::Gap& gap);

/// What a query sends through the world: a point, a sphere, a capsule or a box.
class Probe {
public:
    static Probe point(Vec3 position);
    static Probe sphere(Vec3 center, float radius);
    static Probe capsule(Vec3 point1, Vec3 point2, float radius);
    static Probe box(Vec3 center, Vec3 halfSize, Quat rotation);

    /// False for the bounds of a probe that was given numbers that are not finite.
    static bool isFinite(const Geometry::Aabb& box);
    bool isPoint() const { return shape_.isEmpty(); }
    const btVector3& center() const { return shape_.pose.getOrigin(); }
    /// A point's is the point itself, which is what the shape's box of nothing placed there comes to.
    Geometry::Aabb bounds() const { return isPoint() ? Geometry::Aabb{center(), center()} : shape_.bounds(); }

    std::optional<Geometry::Gap> cast(const Geometry::Path& path, const Geometry::Shape& target) const;
    bool overlaps(const Geometry::Shape& target) const;

private:
    Geometry::Shape shape_;
};

/// One query's view of the colliders.
class Search {
public:
    Search(LayerMask layers, Triggers triggers);

    /// Leaves out whatever the wheel of a body would not stand on.
    Search& excluding(const Simulation::Body& body);

    bool nearest(const Probe& probe, Vec3 direction, float maxDistance, RaycastHit& hit) const;
    int all(const Probe& probe, Vec3 direction, float maxDistance, List<RaycastHit>& hits) const;
    int overlapping(const Probe& probe, List<Ref<Collider>>& found) const;
    bool anyOverlapping(const Probe& probe) const;
    List<Ref<Collider>> allStatic() const;

private:
    bool accepts(const Simulation::Proxy& proxy) const;
    /// Whether the last ray sent is this one, through the world as it was then, and tells what this one finds.
    bool answersAgain(const PhysicsWorld::LastRay& last, const Probe& probe, const Geometry::Path& path) const;
    std::uint32_t layerBits() const { return static_cast<std::uint32_t>(layers_.bits); }
    void findAlong(const Probe& probe, const Geometry::Path& path) const;
    void findOverlapping(const Probe& probe) const;

    PhysicsWorld& physics_;
    const Simulation::Broadphase& broadphase_;
    LayerMask layers_;
    Triggers triggers_;
    const Simulation::Body* excludedBody_ = nullptr;
};

}
