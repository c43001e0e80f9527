/*
 * Makes, reads and blends rotations held as quaternions. The makers come down to `angleAxis` or to
 * a matrix of axes, and inputs without a usable direction end in the identity instead of NaN. A
 * quaternion and its negative are the same rotation, so the blends and `angle` drop or match signs
 * to take the short way. `rotateTowards` builds on `angle` and `slerpUnclamped`, which hands close
 * pairs to `lerpUnclamped`.
 */
#include "platform/math/Quat.h"

#include <glm/gtc/quaternion.hpp>

namespace Torvane {

namespace {

// The sum is generally not of length 1, so callers must normalise it.
Quat weightedSum(Quat a, float weightA, Quat b, float weightB)
{
    return {a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB, a.z * weightA + b.z * weightB,
            a.w * weightA + b.w * weightB};
}

/// Gives degrees in [0, 360). Rounding noise about zero reads as 0, so that a level object never flickers to 359.99.
float toStableDegrees(double radians)
{
    constexpr double noise = 1e-4;
    const double degrees = glm::degrees(radians);
    if (Math::abs(degrees) < noise) return 0;
    return static_cast<float>(degrees < 0 ? degrees + 360 : degrees);
}

glm::vec3 toGlm(Vec3 v)
{
    return {v.x, v.y, v.z};
}

}

Quat Quat::euler(float x, float y, float z)
{
    return angleAxis(y, Vec3::up) * angleAxis(x, Vec3::right) * angleAxis(z, Vec3::forward);
}

Quat Quat::angleAxis(float degrees, Vec3 axis)
{
    const float axisLength = axis.length();
    if (axisLength < 1e-12f) return identity;

    const double half = glm::radians(static_cast<double>(degrees)) / 2;
    // Dividing by the length here is what lets the axis have any length: 90 degrees about (0, 5,
    // 0) gives (0, 0.707, 0, 0.707).
    const Vec3 imaginary = axis * static_cast<float>(std::sin(half) / axisLength);
    return {imaginary.x, imaginary.y, imaginary.z, static_cast<float>(std::cos(half))};
}

Quat Quat::lookRotation(Vec3 forward, Vec3 up)
{
    const Vec3 zAxis = forward.normalized();
    if (zAxis == Vec3::zero) return identity;

    const Vec3 xAxis = Vec3::cross(up.normalized(), zAxis).normalized();
    // When `up` is zero or parallel to `forward` there is no sideways axis, so the roll is left to
    // the shortest turn.
    if (xAxis == Vec3::zero) return fromTo(Vec3::forward, zAxis);

    const glm::quat q = glm::quat_cast(glm::mat3(toGlm(xAxis), toGlm(Vec3::cross(zAxis, xAxis)), toGlm(zAxis)));
    return Quat(q.x, q.y, q.z, q.w).normalized();
}

Quat Quat::fromTo(Vec3 from, Vec3 to)
{
    from.normalize();
    to.normalize();
    if (from == Vec3::zero || to == Vec3::zero) return identity;

    const Vec3 axis = Vec3::cross(from, to);
    const float cosine = Vec3::dot(from, to);
    // The cross product vanishes for equal and for opposite directions alike; the cosine tells
    // them apart. Opposite ones need a half turn about any perpendicular axis.
    if (cosine < 0 && axis == Vec3::zero) return angleAxis(180, from.anyPerpendicular());

    // Between nearly opposite directions the cross product is mostly rounding error, so it is squared up again.
    return angleAxis(Math::atan2(axis.length(), cosine) * Math::radToDeg, Vec3::projectOnPlane(axis, from));
}

Vec3 Quat::eulerAngles() const
{
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(w, x, y, z)));
    const double cosPitch = std::hypot(m[2].x, m[2].z);
    const float pitch = toStableDegrees(std::atan2(-m[2].y, cosPitch));

    // Looking straight up or down, yaw and roll turn about the same axis: the yaw takes it all.
    if (cosPitch < 1e-4) return {pitch, toStableDegrees(std::atan2(-m[0].z, m[0].x)), 0};

    return {pitch, toStableDegrees(std::atan2(m[2].x, m[2].z)), toStableDegrees(std::atan2(m[0].y, m[1].y))};
}

void Quat::toAngleAxis(float& degrees, Vec3& axis) const
{
    const Vec3 imaginary(x, y, z);
    const float sine = imaginary.length();
    // A negative w gives more than 180 degrees: sine 0.707 with w -0.707 reads as 270.
    degrees = 2 * Math::atan2(sine, w) * Math::radToDeg;
    axis = sine > 1e-12f ? imaginary / sine : Vec3::right;
}

Quat Quat::normalized() const
{
    const float size = Math::sqrt(dot(*this, *this));
    if (size < 1e-12f) return identity;
    return {x / size, y / size, z / size, w / size};
}

float Quat::angle(Quat a, Quat b)
{
    // This equality is approximate, so `rotateTowards` snaps to its target once within that
    // tolerance.
    if (a == b) return 0;

    const Quat turn = a.inverse() * b;
    // Without the absolute value, a turn stored with w -0.707 would read as 270 degrees instead of
    // 90.
    return 2 * Math::atan2(Vec3(turn.x, turn.y, turn.z).length(), Math::abs(turn.w)) * Math::radToDeg;
}

Quat Quat::lerpUnclamped(Quat a, Quat b, float t)
{
    return weightedSum(a, 1 - t, b, t * Math::sign(dot(a, b))).normalized();
}

Quat Quat::slerpUnclamped(Quat a, Quat b, float t)
{
    const float cosine = dot(a, b);
    // As the arc nears 0 both sine weights do too, and normalising their sum would lose the
    // direction or give the identity.
    if (Math::abs(cosine) > 0.9995f) return lerpUnclamped(a, b, t);

    const float arc = Math::acos(Math::abs(cosine));
    // The usual division by the sine of the arc is left out, since normalising does the same.
    return weightedSum(a, Math::sin(arc * (1 - t)), b, Math::sin(arc * t) * Math::sign(cosine)).normalized();
}

Quat Quat::rotateTowards(Quat current, Quat target, float maxDegrees)
{
    const float remaining = angle(current, target);
    // The test for 0 keeps the division below valid even when `maxDegrees` is negative.
    if (remaining == 0 || remaining <= maxDegrees) return target;
    return slerpUnclamped(current, target, maxDegrees / remaining);
}

}
