/*
 * Finds the first hit of a ray or a moving solid on a shape. Boxes and triangles are solved
 * directly for rays; other convex targets are reached by repeated advances, with the ray as a
 * sphere of radius 0. Surfaces are searched in their own space, triangle by triangle, and the
 * nearest hit is taken back to the world. Distances run along a path whose direction must have
 * unit length, so turning it between spaces leaves them valid.
 */
#include "platform/physics/internal/geometry/casts.h"

namespace Torvane::Geometry {
namespace {

constexpr int maxAdvances = 32;
constexpr double arrivalDistance = 1e-6;
constexpr double parallelTolerance = 1e-12;

/// Lets a ray along the edge between two triangles hit one of them.
constexpr double edgeTolerance = 1e-9;

std::optional<Gap> rayAgainstBox(const btVector3& origin, const Path& path, const Convex& box)
{
    const btVector3 halfSize = static_cast<const btBoxShape*>(box.shape)->getHalfExtentsWithoutMargin();
    const btVector3 start = box.pose.invXform(origin);
    const btVector3 direction = path.direction * box.pose.getBasis();

    // The ray is inside the box from its last crossing of a near face to its first crossing of a
    // far one. With half size 1, start x = -5, direction +x and length 10, entry is 4 and exit is
    // 6.
    double entry = -BT_LARGE_FLOAT;
    double exit = path.length;
    int entryAxis = 0;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to two faces never crosses them, and dividing by its direction would blow
        // up. It misses if it runs outside them; otherwise this axis sets no limit.
        if (btFabs(direction[axis]) < parallelTolerance) {
            if (btFabs(start[axis]) > halfSize[axis]) return std::nullopt;
            continue;
        }
        const double farFace = direction[axis] > 0 ? halfSize[axis] : -halfSize[axis];
        const double toNearFace = (-farFace - start[axis]) / direction[axis];
        exit = btMin(exit, (farFace - start[axis]) / direction[axis]);
        if (toNearFace > entry) {
            entry = toNearFace;
            entryAxis = axis;
        }
    }
    // A negative entry means that the ray starts inside the box or has it behind.
    if (entry < 0 || entry > exit) return std::nullopt;

    const btVector3 faceAxis = box.pose.getBasis().getColumn(entryAxis);
    return Gap{entry, origin + path.direction * entry, direction[entryAxis] > 0 ? -faceAxis : faceAxis};
}

std::optional<Gap> rayAgainstTriangle(const btVector3& origin, const Path& path, const btTriangleShape& triangle)
{
    const btVector3* corners = triangle.m_vertices1;
    const btVector3 front = frontOf(triangle);
    const double approach = front.dot(path.direction);
    // Also drops triangles without area, whose front is zero, so the division below never sees 0.
    if (approach >= 0) return std::nullopt;

    const double distance = front.dot(corners[0] - origin) / approach;
    if (distance < 0 || distance > path.length) return std::nullopt;

    const btVector3 point = origin + path.direction * distance;
    for (int i = 0; i < 3; ++i) {
        const btVector3 edge = corners[(i + 1) % 3] - corners[i];
        // The product is negative when the point lies outside this edge. It grows with the square
        // of the area, as does `front.length2()`, so the tolerance is relative to the triangle's
        // size.
        if (edge.cross(point - corners[i]).dot(front) < -edgeTolerance * front.length2()) return std::nullopt;
    }
    return Gap{distance, point, front.normalized()};
}

/// The nearest of the hits that `castAt(path, triangle)` finds in the surface's own space, taken back to the world.
template <class Cast>
std::optional<Gap> nearestOnSurface(const Shape& target, const Aabb& localStart, const Path& path, Cast castAt)
{
    Path localPath{path.direction * target.pose.getBasis(), path.length};
    std::optional<Gap> nearest;
    target.surface()->forEachAlong(localStart, localPath.move(), [&](const btTriangleShape& triangle) {
        if (const auto hit = castAt(localPath, triangle)) {
            nearest = hit;
            // Shortening the path makes `castAt` refuse anything farther, so the last hit kept is
            // the nearest. The tree's walk still covers the full move.
            localPath.length = hit->distance;
        }
    });
    if (!nearest) return std::nullopt;
    return Gap{nearest->distance, target.pose(nearest->point), target.pose.getBasis() * nearest->normal};
}

}

std::optional<Gap> castRay(const btVector3& origin, const Path& path, const Shape& target)
{
    if (target.surface()) {
        const btVector3 start = target.pose.invXform(origin);
        return nearestOnSurface(target, {start, start}, path, [&](const Path& localPath, const auto& triangle) {
            return rayAgainstTriangle(start, localPath, triangle);
        });
    }
    if (target.isEmpty()) return std::nullopt;

    const Convex solid = target.convex();
    if (solid.isBox()) return rayAgainstBox(origin, path, solid);

    const btSphereShape point(0);
    return castSolid({&point, btTransform(btQuaternion::getIdentity(), origin)}, path, solid);
}

std::optional<Gap> castSolid(const Convex& solid, const Path& path, const Shape& target)
{
    if (target.isConvex()) return castSolid(solid, path, target.convex());
    // The whole surface is tested first: the cast below refuses only the triangle that is
    // overlapped, and could still report a neighbour.
    if (target.isEmpty() || target.overlaps(solid)) return std::nullopt;

    const Convex local{solid.shape, target.pose.inverseTimes(solid.pose)};
    return nearestOnSurface(target, Aabb::around(local), path, [&](const Path& localPath, const auto& triangle) {
        // Triangles seen edge-on are still cast against, since a solid with thickness can meet
        // their edges.
        const bool fromBehind = frontOf(triangle).dot(localPath.direction) > 0;
        return fromBehind ? std::nullopt : castSolid(local, localPath, Convex{&triangle});
    });
}

// Each advance moves the solid up to the plane that separates it from the target, which can never overshoot.
std::optional<Gap> castSolid(Convex solid, const Path& path, const Convex& target)
{
    // No gap means that the cores already meet; a distance of 0 or less means that the surfaces
    // touch or overlap.
    std::optional<Gap> gap = shallowGap(solid, target);
    if (!gap || gap->distance <= 0) return std::nullopt;

    const btVector3 start = solid.pose.getOrigin();
    double travelled = 0;
    for (int advance = 0; advance < maxAdvances; ++advance) {
        // The share of each metre travelled that closes the gap. This test comes before the one
        // for arrival, so a solid that is almost touching but slides along or moves away hits
        // nothing.
        const double approach = -gap->normal.dot(path.direction);
        if (approach < parallelTolerance) return std::nullopt;
        if (gap->distance < arrivalDistance) break;

        // Stopping just short keeps sharp-edged solids apart, and with that their normal defined.
        const bool sharp = solid.radius() + target.radius() == 0;
        // With a gap of 2 and an approach of 0.5, the solid moves 4. Stopping short by 0.9 of the
        // arrival distance still leaves it near enough to that plane to count as arrived.
        travelled += (gap->distance - (sharp ? 0.9 * arrivalDistance : 0)) / approach;
        if (travelled > path.length) return std::nullopt;

        solid.pose.setOrigin(start + path.direction * travelled);
        const auto next = shallowGap(solid, target);
        // The cores meet after this advance, so the previous gap supplies the point and normal,
        // while `travelled` already includes the advance.
        if (!next) break;
        gap = next;
    }
    return Gap{travelled, gap->point, gap->normal};
}

}
