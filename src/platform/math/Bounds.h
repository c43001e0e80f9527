#pragma once
#include "platform/math/Mat4.h"
#include "platform/math/Ray.h"

namespace Torvane {

/// A box along the axes.
struct Bounds {
    Vec3 center;
    Vec3 extents;  ///< Half the size.

    constexpr Bounds() = default;
    /// Takes the whole size, not the extents.
    constexpr Bounds(Vec3 center, Vec3 size) : center(center), extents(size / 2) {}
    static constexpr Bounds fromMinMax(Vec3 min, Vec3 max) { return {(min + max) / 2, max - min}; }

    constexpr Vec3 size() const { return extents * 2; }
    constexpr Vec3 min() const { return center - extents; }
    constexpr Vec3 max() const { return center + extents; }
    /// One of the eight corners: bits 0, 1 and 2 of `index` choose the high side of x, y and z.
    Vec3 corner(int index) const;

    /// Grows to hold the point.
    void encapsulate(Vec3 point);
    void encapsulate(const Bounds& other);
    /// Adds `amount` to the size on each axis.
    constexpr void expand(float amount) { extents += Vec3::one * (amount / 2); }
    /// The smallest box along the axes that holds this one once transformed.
    Bounds transformed(const Mat4& matrix) const;

    /// The surface counts as inside.
    bool contains(Vec3 point) const { return intersects({point, Vec3::zero}); }
    bool intersects(const Bounds& other) const;
    /// `distance` is where the ray enters: 0 when it starts inside.
    bool intersectRay(Ray ray, float& distance) const;
    /// The point itself when it is inside.
    constexpr Vec3 closestPoint(Vec3 point) const { return Vec3::max(min(), Vec3::min(max(), point)); }
    constexpr float distanceSquared(Vec3 point) const { return Vec3::distanceSquared(point, closestPoint(point)); }

    constexpr bool operator==(const Bounds& other) const = default;
};

}
