#pragma once
#include "platform/physics/internal/geometry/Aabb.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include <vector>

namespace Torvane::Geometry {

/// Triangles in their own space, clockwise seen from the front, with a tree for finding those near a place.
class TriangleSurface {
public:
    /// Needs at least one triangle.
    TriangleSurface(std::vector<btVector3> vertices, std::vector<int> indices);
    TriangleSurface(const TriangleSurface&) = delete;
    TriangleSurface& operator=(const TriangleSurface&) = delete;

    const std::vector<btVector3>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    Aabb bounds() const { return {tree_.getLocalAabbMin(), tree_.getLocalAabbMax()}; }

    /// Calls `visit(const btTriangleShape&)` for the triangles that may touch a box.
    template <class Visit> void forEachNear(const Aabb& box, Visit visit) const
    {
        Visitor<Visit> visitor(visit);
        tree_.processAllTriangles(&visitor, box.min, box.max);
    }

    /// Calls `visit(const btTriangleShape&)` for the triangles that a box may touch on a straight move.
    template <class Visit> void forEachAlong(const Aabb& box, const btVector3& move, Visit visit) const
    {
        Visitor<Visit> visitor(visit);
        tree_.performConvexcast(&visitor, box.center(), box.center() + move, -box.halfSize(), box.halfSize());
    }

private:
    template <class Visit> struct Visitor : btTriangleCallback {
        explicit Visitor(Visit& function) : visit(function) {}

        void processTriangle(btVector3* corners, int, int) override
        {
            btTriangleShape triangle(corners[0], corners[1], corners[2]);
            triangle.setMargin(0);
            visit(triangle);
        }

        Visit& visit;
    };

    std::vector<btVector3> vertices_;
    std::vector<int> indices_;
    btTriangleIndexVertexArray triangles_;
    mutable btBvhTriangleMeshShape tree_;  ///< Bullet's casts change nothing, but are not declared const.
};

/// The direction a triangle's front faces. Not of unit length.
inline btVector3 frontOf(const btTriangleShape& triangle)
{
    const btVector3* corners = triangle.m_vertices1;
    return (corners[1] - corners[0]).cross(corners[2] - corners[0]);
}

}
