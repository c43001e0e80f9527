#pragma once
#include "platform/physics/internal/geometry/TriangleSurface.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <memory>
#include <variant>

namespace Torvane::Geometry {

/// What a collider fills, in metres and placed in the world: a convex solid, a surface of triangles, or nothing.
/// Changing between box, sphere and capsule, or resizing them, allocates nothing.
class Shape {
public:
    btTransform pose = btTransform::getIdentity();

    void makeEmpty() { form_ = std::monostate(); }
    void makeBox(const btVector3& halfSize);
    void makeSphere(double radius);
    /// Lies along y. `length` is the distance between the centres of its two ends.
    void makeCapsule(double radius, double length);
    void makeHull(const std::vector<btVector3>& points);
    void makeSurface(std::shared_ptr<const TriangleSurface> surface);

    bool isEmpty() const { return std::holds_alternative<std::monostate>(form_); }
    bool isConvex() const { return convexShape() != nullptr; }

    /// Only for a convex shape.
    Convex convex() const { return {convexShape(), pose}; }
    /// Null unless the shape is a surface.
    const TriangleSurface* surface() const;
    /// Null unless the shape is a sphere.
    const btSphereShape* sphere() const { return std::get_if<btSphereShape>(&form_); }
    /// Null unless the shape is a capsule.
    const btCapsuleShape* capsule() const { return std::get_if<btCapsuleShape>(&form_); }

    Aabb localBounds() const;
    Aabb bounds() const;

    /// Calls `visit(const Convex&)` with the shape itself or, for a surface, with its triangles near a world box.
    template <class Visit> void forEachPieceNear(const Aabb& box, Visit visit) const
    {
        if (const TriangleSurface* triangles = surface()) {
            triangles->forEachNear(box.transformed(pose.inverse()), [&](const btTriangleShape& triangle) {
                visit(Convex{&triangle, pose});
            });
        } else if (isConvex()) {
            visit(convex());
        }
    }

    bool overlaps(const Convex& solid) const;

    /// The point of the shape nearest to a position, which is the position itself when that is inside.
    btVector3 closestPoint(const btVector3& position) const;

private:
    using SharedSurface = std::shared_ptr<const TriangleSurface>;

    const btConvexShape* convexShape() const;

    std::variant<std::monostate, btBoxShape, btSphereShape, btCapsuleShape, btConvexHullShape, SharedSurface> form_;
};

}
