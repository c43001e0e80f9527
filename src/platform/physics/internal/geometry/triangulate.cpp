/*
 * Flattens a shape into a plain list of world-space corners, three to a triangle. A convex solid
 * is first reduced to points in its own space, then wrapped in a hull whose faces are cut into
 * triangles; a triangle surface just has its indices looked up and posed.
 */
#include "platform/physics/internal/geometry/triangulate.h"

#include <LinearMath/btConvexHullComputer.h>

namespace Torvane::Geometry {
namespace {

constexpr int meridians = 12;
constexpr int parallels = 7;

/// Points on the solid, in its own space, whose hull stands for it.
std::vector<btVector3> outlineOf(const Convex& solid)
{
    std::vector<btVector3> points;
    if (!solid.isRounded()) {
        // The cast is unchecked: it relies on every solid that is not rounded being polyhedral.
        const auto& polyhedron = static_cast<const btPolyhedralConvexShape&>(*solid.shape);
        for (int i = 0; i < polyhedron.getNumVertices(); ++i) polyhedron.getVertex(i, points.emplace_back());
        return points;
    }

    // Both poles count, so 7 steps give 8 rings of 12 points; each pole repeats one direction 12
    // times, which the hull merges.
    for (int parallel = 0; parallel <= parallels; ++parallel) {
        const double fromPole = SIMD_PI * parallel / parallels;
        const btVector3 onMeridian(btSin(fromPole), btCos(fromPole), 0);
        for (int meridian = 0; meridian < meridians; ++meridian) {
            const btVector3 direction = onMeridian.rotate({0, 1, 0}, SIMD_2_PI * meridian / meridians);
            points.push_back(solid.shape->localGetSupportingVertexWithoutMargin(direction) +
                             direction * solid.radius());
        }
    }
    return points;
}

std::vector<btVector3> triangulate(const Convex& solid)
{
    const std::vector<btVector3> points = outlineOf(solid);
    btConvexHullComputer hull;
    hull.compute(points.front().m_floats, sizeof(btVector3), static_cast<int>(points.size()), 0, 0);
    // Corners come from the input points, not the hull's own recomputed vertices, so they keep
    // their exact positions.
    const auto corner = [&](int vertex) { return solid.pose(points[hull.original_vertex_index[vertex]]); };

    std::vector<btVector3> corners;
    for (int face = 0; face < hull.faces.size(); ++face) {
        const btConvexHullComputer::Edge& first = hull.edges[hull.faces[face]];
        const int apex = first.getSourceVertex();
        // Fans out from the apex: a face ABCD gives ABC and ACD, then stops at the edge returning
        // to A.
        for (auto* edge = first.getNextEdgeOfFace(); edge->getTargetVertex() != apex;
             edge = edge->getNextEdgeOfFace()) {
            corners.insert(corners.end(),
                           {corner(apex), corner(edge->getSourceVertex()), corner(edge->getTargetVertex())});
        }
    }
    return corners;
}

}

std::vector<btVector3> triangulate(const Shape& shape)
{
    if (shape.isConvex()) return triangulate(shape.convex());

    std::vector<btVector3> corners;
    // A shape that is neither convex nor a surface yields an empty list.
    if (const TriangleSurface* surface = shape.surface()) {
        for (const int index : surface->indices()) corners.push_back(shape.pose(surface->vertices()[index]));
    }
    return corners;
}

}
