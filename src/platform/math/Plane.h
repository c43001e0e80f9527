#pragma once
#include "platform/math/Ray.h"

namespace Torvane {

/// The points where `dot(normal, point) + distance` is 0. The normal points to the positive side.
struct Plane {
    Vec3 normal;
    float distance = 0;

    constexpr Plane() = default;
    Plane(Vec3 facing, float distance) : normal(facing.normalized()), distance(distance) {}
    Plane(Vec3 facing, Vec3 point) : normal(facing.normalized()), distance(-Vec3::dot(normal, point)) {}
    /// Through three points, which run clockwise seen from the positive side.
    Plane(Vec3 a, Vec3 b, Vec3 c) : Plane(Vec3::cross((b - a).normalized(), (c - a).normalized()), a) {}

    /// Negative behind the plane.
    constexpr float distanceTo(Vec3 point) const { return Vec3::dot(normal, point) + distance; }
    constexpr bool isOnPositiveSide(Vec3 point) const { return distanceTo(point) > 0; }
    constexpr Vec3 closestPoint(Vec3 point) const { return point - normal * distanceTo(point); }
    Plane flipped() const { return {-normal, -distance}; }

    /// Whether the ray meets the plane. `enter` is how far along: negative when the plane lies behind the ray, 0 when
    /// they are parallel.
    constexpr bool raycast(Ray ray, float& enter) const
    {
        const float approach = Vec3::dot(ray.direction, normal);
        enter = Math::abs(approach) < 1e-7f ? 0 : -distanceTo(ray.origin) / approach;
        return enter > 0;
    }
};

}
