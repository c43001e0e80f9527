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

    /// Whether `test(const btTriangleShape&)` holds for any of the triangles that `forEachNear` would visit. It asks
    /// them in the tree's own order and stops at the first that answers yes.
    template <class Test> bool anyNear(const Aabb& box, Test test) const
    {
        // The walk of the tree that `forEachNear` takes, by its quantized boxes, with a way out.
        const btQuantizedBvh& bvh = *tree_.getOptimizedBvh();
        unsigned short low[3];
        unsigned short high[3];
        bvh.quantizeWithClamp(low, box.min, 0);
        bvh.quantizeWithClamp(high, box.max, 1);
        const btQuantizedBvhNode* node = &tree_.getOptimizedBvh()->getQuantizedNodeArray()[0];
        const int end = node->isLeafNode() ? 1 : node->getEscapeIndex();
        for (int index = 0; index < end;) {
            const bool reached =
                testQuantizedAabbAgainstQuantizedAabb(low, high, node->m_quantizedAabbMin, node->m_quantizedAabbMax);
            if (node->isLeafNode()) {
                if (reached && test(triangleAt(node->getTriangleIndex()))) return true;
                ++node;
                ++index;
            } else {
                const int step = reached ? 1 : node->getEscapeIndex();
                node += step;
                index += step;
            }
        }
        return false;
    }

    /// Calls `visit(const btTriangleShape&)` for the triangles that a box may touch on a straight move.
    template <class Visit> void forEachAlong(const Aabb& box, const btVector3& move, Visit visit) const
    {
        Visitor<Visit> visitor(visit);
        tree_.performConvexcast(&visitor, box.center(), box.center() + move, -box.halfSize(), box.halfSize());
    }

private:
    /// The triangle as the tree's walk hands it to `forEachNear`.
    btTriangleShape triangleAt(int index) const
    {
        const int* corners = &indices_[3 * static_cast<size_t>(index)];
        btTriangleShape triangle(vertices_[corners[0]], vertices_[corners[1]], vertices_[corners[2]]);
        triangle.setMargin(0);
        return triangle;
    }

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
