/*
 * Holds the Vec3 operations that need square roots, angles or several steps. Turning a direction
 * goes through `Arc`, which finds an axis and angle between unit vectors and turns the start with
 * a quaternion. Vectors too short to normalise come back as zero, and the functions test for that
 * before relying on a direction. `smoothDamp` is the one that carries state between calls, in the
 * caller's velocity.
 */
#include "platform/math/Vec3.h"

#include "platform/math/Quat.h"

namespace Torvane {

namespace {

/// The shortest turn from one unit vector to another.
struct Arc {
    Vec3 start;
    Vec3 axis;
    float radians = 0;

    Arc(Vec3 from, Vec3 to) : start(from)
    {
        // Between nearly opposite directions the cross product is mostly rounding error, so it is squared up again.
        const Vec3 normal = Vec3::projectOnPlane(Vec3::cross(from, to), from);
        // Equal or opposite directions fix no axis, so any perpendicular serves; the angle below
        // comes out near 0 or pi.
        axis = normal == Vec3::zero ? from.anyPerpendicular() : normal / normal.length();
        radians = Math::atan2(normal.length(), Vec3::dot(from, to));
    }

    Vec3 directionAt(float turnedRadians) const
    {
        return Quat::angleAxis(turnedRadians * Math::radToDeg, axis) * start;
    }
};

// Doubles keep the squares of very large or small floats from overflowing or vanishing.
double preciseDot(Vec3 a, Vec3 b)
{
    return double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z;
}

}

Vec3 Vec3::anyPerpendicular() const
{
    const Vec3 direction = normalized();
    // The reference must not be nearly parallel to the direction, or the projection would leave
    // almost nothing to normalise.
    const Vec3 reference = Math::abs(direction.y) < 0.99f ? up : right;
    return projectOnPlane(reference, direction).normalized();
}

float Vec3::angle(Vec3 from, Vec3 to)
{
    const double lengths = std::sqrt(preciseDot(from, from) * preciseDot(to, to));
    if (lengths < 1e-15) return 0;

    // Rounding the cosine to a float makes all but parallel vectors give exactly 0, which ground checks test for.
    const double cosine = Math::clamp(static_cast<float>(preciseDot(from, to) / lengths), -1, 1);
    return static_cast<float>(std::acos(cosine) * 180 / std::acos(-1.0));
}

float Vec3::signedAngle(Vec3 from, Vec3 to, Vec3 axis)
{
    // Clockwise is positive: from forward to right about up, the cross product points up, giving
    // 90.
    return angle(from, to) * Math::sign(dot(axis, cross(from, to)));
}

Vec3 Vec3::project(Vec3 v, Vec3 direction)
{
    const float squared = direction.lengthSquared();
    // Dividing by the squared length spares normalising: (3, 4, 0) along (2, 0, 0) gives 6 / 4 =
    // 1.5, hence (3, 0, 0).
    return squared < Math::epsilon ? zero : direction * (dot(v, direction) / squared);
}

Vec3 Vec3::clampLength(Vec3 v, float maxLength)
{
    return v.lengthSquared() > maxLength * maxLength ? v / v.length() * maxLength : v;
}

void Vec3::orthoNormalize(Vec3& normal, Vec3& tangent)
{
    normal.normalize();
    if (normal == zero) normal = right;

    // The normal has to be settled first, since the tangent is flattened against it. A parallel
    // tangent flattens to zero and is replaced.
    tangent = projectOnPlane(tangent, normal).normalized();
    if (tangent == zero) tangent = normal.anyPerpendicular();
}

Vec3 Vec3::closestPointOnSegment(Vec3 point, Vec3 start, Vec3 end)
{
    const Vec3 along = end - start;
    if (along == zero) return start;
    // For a segment from 0 to 10 on x, the point (4, 3, 0) gives 40 / 100 = 0.4. `lerp` clamps
    // points beyond either end to that end.
    return lerp(start, end, dot(point - start, along) / along.lengthSquared());
}

Vec3 Vec3::slerpUnclamped(Vec3 a, Vec3 b, float t)
{
    const Vec3 from = a.normalized();
    const Vec3 to = b.normalized();
    if (from == zero || to == zero || from == to) return lerpUnclamped(a, b, t);

    const Arc arc(from, to);
    // Direction and length blend apart: halfway from (2, 0, 0) to (0, 4, 0) lies at 45 degrees
    // with length 3.
    return arc.directionAt(arc.radians * t) * Math::lerpUnclamped(a.length(), b.length(), t);
}

Vec3 Vec3::moveTowards(Vec3 current, Vec3 target, float maxDistance)
{
    const Vec3 offset = target - current;
    const float gap = offset.length();
    if (gap == 0 || gap <= maxDistance) return target;
    return current + offset / gap * maxDistance;
}

Vec3 Vec3::rotateTowards(Vec3 current, Vec3 target, float maxRadians, float maxLengthChange)
{
    const Vec3 from = current.normalized();
    const Vec3 to = target.normalized();
    // Without two directions there is no turn to limit, so only `maxLengthChange` applies.
    if (from == zero || to == zero) return moveTowards(current, target, maxLengthChange);

    const Arc arc(from, to);
    const Vec3 direction = arc.radians <= maxRadians ? to : arc.directionAt(maxRadians);
    return direction * Math::moveTowards(current.length(), target.length(), maxLengthChange);
}

// Advances a critically damped spring by its exponential solution. From 0 to 10 at rest, with
// smoothTime 1 and deltaTime 0.5, the decay is 0.368, the step reaches 2.64 and the velocity
// becomes 7.36.
Vec3 Vec3::smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed)
{
    if (deltaTime <= 0) return current;

    smoothTime = Math::max(smoothTime, 1e-4f);
    const float frequency = 2 / smoothTime;
    const float decay = Math::exp(-frequency * deltaTime);

    // The speed limit works by pulling towards a nearer goal.
    const Vec3 offset = clampLength(current - target, maxSpeed * smoothTime);
    // This is the target itself unless the offset was clamped: 100 away with maxSpeed 10 and
    // smoothTime 1, the goal is just 10 away.
    const Vec3 goal = current - offset;
    const Vec3 drift = (velocity + offset * frequency) * deltaTime;
    const Vec3 next = goal + (offset + drift) * decay;

    // Measured against the real target, not the nearer goal. Once past it, the result lands on the
    // target and the velocity is cleared, so the next call does not swing on.
    const bool overshot = dot(target - current, next - target) > 0;
    velocity = overshot ? zero : (velocity - drift * frequency) * decay;
    return overshot ? target : next;
}

}
