#include "platform/physics/internal/geometry/Shape.h"

#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>

namespace Torvane::Geometry {
namespace {

/// Nothing is thinner than this, so that a zero scale still leaves a solid.
constexpr double smallestSize = 1e-5;

/// Hulls rest on this skin, where the distance between cores is cheap and exact.
constexpr double hullSkin = 0.004;

}

void Shape::makeBox(const btVector3& halfSize)
{
    btVector3 size = halfSize.absolute();
    size.setMax({smallestSize, smallestSize, smallestSize});
    form_.emplace<btBoxShape>(size).setMargin(0);
}

void Shape::makeSphere(double radius)
{
    form_.emplace<btSphereShape>(std::max(radius, smallestSize));
}

void Shape::makeCapsule(double radius, double length)
{
    if (length <= smallestSize) return makeSphere(radius);
    form_.emplace<btCapsuleShape>(std::max(radius, smallestSize), length);
}

void Shape::makeHull(const std::vector<btVector3>& points)
{
    if (points.empty()) return makeEmpty();

    btConvexHullComputer outline;
    outline.compute(points.front().m_floats, sizeof(btVector3), static_cast<int>(points.size()), 0, 0);
    if (outline.vertices.size() == 0) return makeEmpty();

    // The outline's own vertices are rounded to a grid; the original ones keep flat faces flat.
    auto& hull = form_.emplace<btConvexHullShape>();
    for (int i = 0; i < outline.vertices.size(); ++i) hull.addPoint(points[outline.original_vertex_index[i]], false);
    hull.setMargin(0);
    hull.recalcLocalAabb();
    hull.setMargin(hullSkin);
}

void Shape::makeSurface(std::shared_ptr<const TriangleSurface> surface)
{
    if (!surface) return makeEmpty();
    form_ = std::move(surface);
}

const TriangleSurface* Shape::surface() const
{
    const auto* surface = std::get_if<SharedSurface>(&form_);
    return surface ? surface->get() : nullptr;
}

const btConvexShape* Shape::convexShape() const
{
    if (const auto* box = std::get_if<btBoxShape>(&form_)) return box;
    if (const auto* capsule = std::get_if<btCapsuleShape>(&form_)) return capsule;
    if (const auto* sphere = std::get_if<btSphereShape>(&form_)) return sphere;
    return std::get_if<btConvexHullShape>(&form_);
}

Aabb Shape::localBounds() const
{
    if (const TriangleSurface* triangles = surface()) return triangles->bounds();
    return isConvex() ? Aabb::around({convexShape()}) : Aabb();
}

Aabb Shape::bounds() const
{
    if (const auto* capsule = std::get_if<btCapsuleShape>(&form_)) {
        // Bullet would bound the box around the capsule, which grows when the capsule turns about its own axis.
        const btVector3 reach = (pose.getBasis().getColumn(1) * capsule->getHalfHeight()).absolute();
        return Aabb{pose.getOrigin() - reach, pose.getOrigin() + reach}.grown(capsule->getRadius());
    }
    return isConvex() ? Aabb::around(convex()) : localBounds().transformed(pose);
}

bool Shape::overlaps(const Convex& solid) const
{
    if (isConvex()) return overlap(solid, convex());

    // One triangle that overlaps answers it: those after it are not even looked up.
    const TriangleSurface* triangles = surface();
    return triangles &&
           triangles->anyNear(Aabb::around(solid).transformed(pose.inverse()), [&](const btTriangleShape& triangle) {
               return overlap(solid, Convex{&triangle, pose});
           });
}

btVector3 Shape::closestPoint(const btVector3& position) const
{
    const btSphereShape point(0);
    const Convex probe{&point, btTransform(btQuaternion::getIdentity(), position)};

    Gap nearest{.distance = BT_LARGE_FLOAT, .point = position};
    forEachPieceNear(bounds(), [&](const Convex& piece) {
        const Gap gap = shallowGap(probe, piece).value_or(Gap());
        if (gap.distance < nearest.distance) nearest = gap;
    });
    return nearest.distance > 0 ? nearest.point : position;
}

}
