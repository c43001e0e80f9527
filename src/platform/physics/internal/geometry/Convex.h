#pragma once
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include <optional>

namespace Torvane::Geometry {

/// A convex solid placed in the world: a core (point, segment or polyhedron) thickened by the shape's margin.
struct Convex {
    const btConvexShape* shape = nullptr;
    btTransform pose = btTransform::getIdentity();

    /// The point of the core that lies farthest along a direction.
    btVector3 support(const btVector3& direction) const
    {
        return pose(shape->localGetSupportingVertexWithoutMargin(direction * pose.getBasis()));
    }

    double radius() const { return shape->getMargin(); }
    bool isBox() const { return shape->getShapeType() == BOX_SHAPE_PROXYTYPE; }
    bool isSphere() const { return shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE; }
    bool isCapsule() const { return shape->getShapeType() == CAPSULE_SHAPE_PROXYTYPE; }
    bool isRounded() const { return isSphere() || isCapsule(); }
};

/// How near one solid is to another.
struct Gap {
    double distance = 0;  ///< Negative when they overlap.
    btVector3 point{0, 0, 0};  ///< On the surface of the second solid.
    btVector3 normal{0, 1, 0};  ///< Out of the second solid, toward the first.
};

/// The gap between two solids, or nothing when they overlap so deeply that their cores meet.
std::optional<Gap> shallowGap(const Convex& first, const Convex& second);

/// The gap between two solids, however deeply they overlap.
Gap gapBetween(const Convex& first, const Convex& second);

bool overlap(const Convex& first, const Convex& second);

/// Whether a sphere overlaps a capsule placed at a pose: the answer of `overlap` with the sphere first, to the bit,
/// without either being made a solid.
bool sphereOverlapsCapsule(const btVector3& center, double radius, const btCapsuleShape& capsule,
                           const btTransform& pose);

}
