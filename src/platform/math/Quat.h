#pragma once
#include "platform/math/Vec3.h"

namespace Torvane {

/// A rotation. All angles are degrees, clockwise seen from the tip of the axis.
struct Quat {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static const Quat identity;

    constexpr Quat() = default;
    constexpr Quat(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    // Making rotations

    /// Rolls about z, then pitches about x, then yaws about y.
    static Quat euler(float x, float y, float z);
    static Quat euler(Vec3 angles) { return euler(angles.x, angles.y, angles.z); }
    /// The axis may have any length; a zero axis gives the identity.
    static Quat angleAxis(float degrees, Vec3 axis);
    /// Points z along `forward`, with y as near to `up` as it can be. A zero `forward` gives the identity.
    static Quat lookRotation(Vec3 forward, Vec3 up = Vec3::up);
    /// The shortest turn that takes one direction to the other; the identity when either is zero.
    static Quat fromTo(Vec3 from, Vec3 to);

    // Reading them

    /// The angles that `euler` takes, each in [0, 360). The pitch is within 90 degrees of level.
    Vec3 eulerAngles() const;
    /// The angle is in 0..360.
    void toAngleAxis(float& degrees, Vec3& axis) const;
    constexpr Vec3 right() const { return *this * Vec3::right; }
    constexpr Vec3 up() const { return *this * Vec3::up; }
    constexpr Vec3 forward() const { return *this * Vec3::forward; }
    constexpr Quat inverse() const { return {-x, -y, -z, w}; }
    /// All zeros give the identity.
    Quat normalized() const;
    void normalize() { *this = normalized(); }
    bool isFinite() const { return Vec3(x, y, z).isFinite() && Math::isFinite(w); }

    /// `a * b` turns by `b` first, then by `a`.
    friend constexpr Quat operator*(Quat a, Quat b)
    {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    friend constexpr Vec3 operator*(Quat q, Vec3 v)
    {
        const float crossX = 2 * (q.y * v.z - q.z * v.y);
        const float crossY = 2 * (q.z * v.x - q.x * v.z);
        const float crossZ = 2 * (q.x * v.y - q.y * v.x);
        return {v.x + q.w * crossX + q.y * crossZ - q.z * crossY, v.y + q.w * crossY + q.z * crossX - q.x * crossZ,
                v.z + q.w * crossZ + q.x * crossY - q.y * crossX};
    }
    constexpr Quat& operator*=(Quat other) { return *this = *this * other; }
    /// The same orientation, to within about a sixth of a degree.
    friend constexpr bool operator==(Quat a, Quat b) { return Math::abs(dot(a, b)) > 0.999999f; }
    constexpr bool equalsExactly(Quat other) const
    {
        return x == other.x && y == other.y && z == other.z && w == other.w;
    }

    static constexpr float dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    /// Degrees, 0..180; exactly 0 for rotations that compare equal.
    static float angle(Quat a, Quat b);

    // Blending, always the short way round. `t` is clamped to 0..1 unless the name says otherwise.

    /// A normalised straight blend: cheaper than `slerp`, but not at a steady rate.
    static Quat lerp(Quat a, Quat b, float t) { return lerpUnclamped(a, b, Math::clamp01(t)); }
    static Quat lerpUnclamped(Quat a, Quat b, float t);
    static Quat slerp(Quat a, Quat b, float t) { return slerpUnclamped(a, b, Math::clamp01(t)); }
    static Quat slerpUnclamped(Quat a, Quat b, float t);
    /// Turns by at most `maxDegrees` and lands exactly on the target.
    static Quat rotateTowards(Quat current, Quat target, float maxDegrees);
};

inline constexpr Quat Quat::identity{0, 0, 0, 1};

}
