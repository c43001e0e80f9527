/*
 * Box geometry on a centre and half-sizes. Growing goes through the low and high corners and
 * rebuilds the box with `fromMinMax`.
 */
#include "platform/math/Bounds.h"

namespace Torvane {

Vec3 Bounds::corner(int index) const
{
    // Index 5 has bits 0 and 2 set: high x, low y, high z.
    const auto side = [&](int bit) { return index & bit ? 1.0f : -1.0f; };
    return center + Vec3::scale(extents, {side(1), side(2), side(4)});
}

void Bounds::encapsulate(Vec3 point)
{
    *this = fromMinMax(Vec3::min(min(), point), Vec3::max(max(), point));
}

void Bounds::encapsulate(const Bounds& other)
{
    *this = fromMinMax(Vec3::min(min(), other.min()), Vec3::max(max(), other.max()));
}

Bounds Bounds::transformed(const Mat4& matrix) const
{
    Vec3 reach;
    // Each half-axis is transformed and its absolute parts are summed, which gives the farthest
    // reach without visiting the corners.
    for (int axis = 0; axis < 3; ++axis) reach += Vec3::abs(matrix[axis].xyz() * extents[axis]);
    return {matrix.transformPoint(center), reach * 2};
}

bool Bounds::intersects(const Bounds& other) const
{
    const Vec3 gap = Vec3::abs(other.center - center) - (extents + other.extents);
    return gap.x <= 0 && gap.y <= 0 && gap.z <= 0;
}

bool Bounds::intersectRay(Ray ray, float& distance) const
{
    distance = 0;
    float enter = 0;
    float leave = Math::infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float toLow = min()[axis] - ray.origin[axis];
        const float toHigh = max()[axis] - ray.origin[axis];
        const float speed = ray.direction[axis];
        // A ray parallel to these two faces would divide by 0; it misses unless it starts between
        // them.
        if (speed == 0) {
            if (toLow > 0 || toHigh < 0) return false;
            continue;
        }
        enter = Math::max(enter, Math::min(toLow / speed, toHigh / speed));
        leave = Math::min(leave, Math::max(toLow / speed, toHigh / speed));
    }
    // The ray must be inside all three pairs of faces at once. A box behind it has a negative
    // `leave`, below the starting `enter` of 0.
    if (enter > leave) return false;

    distance = enter;
    return true;
}

}
