#pragma once
#include "platform/math/Vec2.h"

namespace Torvane {

/// A point or direction in space: x right, y up, z forward.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    static const Vec3 zero;
    static const Vec3 one;
    static const Vec3 up;
    static const Vec3 down;
    static const Vec3 right;
    static const Vec3 left;
    static const Vec3 forward;
    static const Vec3 back;

    constexpr Vec3() = default;
    constexpr Vec3(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr explicit Vec3(Vec2 xy, float z = 0) : x(xy.x), y(xy.y), z(z) {}

    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec2 xz() const { return {x, z}; }
    constexpr Vec3 withX(float value) const { return {value, y, z}; }
    constexpr Vec3 withY(float value) const { return {x, value, z}; }
    constexpr Vec3 withZ(float value) const { return {x, y, value}; }

    constexpr float lengthSquared() const { return x * x + y * y + z * z; }
    float length() const { return Math::sqrt(lengthSquared()); }
    /// The same direction with length 1, or zero for a vector too short to have a direction.
    Vec3 normalized() const
    {
        const float size = length();
        return size > 1e-5f ? *this / size : Vec3();
    }
    void normalize() { *this = normalized(); }
    /// Some unit vector at right angles to this one.
    Vec3 anyPerpendicular() const;
    bool isFinite() const { return Math::isFinite(x) && Math::isFinite(y) && Math::isFinite(z); }
    bool hasNaN() const { return Math::isNaN(x) || Math::isNaN(y) || Math::isNaN(z); }

    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator*(Vec3 v, float factor) { return {v.x * factor, v.y * factor, v.z * factor}; }
    friend constexpr Vec3 operator*(float factor, Vec3 v) { return v * factor; }
    friend constexpr Vec3 operator/(Vec3 v, float divisor) { return {v.x / divisor, v.y / divisor, v.z / divisor}; }
    constexpr Vec3& operator+=(Vec3 other) { return *this = *this + other; }
    constexpr Vec3& operator-=(Vec3 other) { return *this = *this - other; }
    constexpr Vec3& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vec3& operator/=(float divisor) { return *this = *this / divisor; }
    /// Equal within a distance of 1e-5.
    friend constexpr bool operator==(Vec3 a, Vec3 b) { return (a - b).lengthSquared() < 1e-10f; }
    constexpr bool equalsExactly(Vec3 other) const { return x == other.x && y == other.y && z == other.z; }

    // Axis by axis

    static constexpr Vec3 scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    /// Undoes `scale`. An axis whose divisor is 0 gives 0.
    static constexpr Vec3 unscale(Vec3 v, Vec3 by)
    {
        return {by.x == 0 ? 0 : v.x / by.x, by.y == 0 ? 0 : v.y / by.y, by.z == 0 ? 0 : v.z / by.z};
    }
    static constexpr Vec3 min(Vec3 a, Vec3 b)
    {
        return {Math::min(a.x, b.x), Math::min(a.y, b.y), Math::min(a.z, b.z)};
    }
    static constexpr Vec3 max(Vec3 a, Vec3 b)
    {
        return {Math::max(a.x, b.x), Math::max(a.y, b.y), Math::max(a.z, b.z)};
    }
    static constexpr Vec3 abs(Vec3 v) { return {Math::abs(v.x), Math::abs(v.y), Math::abs(v.z)}; }

    // Geometry

    static constexpr float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    /// `cross(up, forward)` is `right`.
    static constexpr Vec3 cross(Vec3 a, Vec3 b)
    {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
    static constexpr float distanceSquared(Vec3 a, Vec3 b) { return (a - b).lengthSquared(); }
    /// Degrees, 0..180; 0 when either vector is zero.
    static float angle(Vec3 from, Vec3 to);
    /// `angle`, made negative when the turn is anticlockwise seen from the tip of `axis`. The vectors are not
    /// flattened on the axis first.
    static float signedAngle(Vec3 from, Vec3 to, Vec3 axis);
    /// The part of `v` along `direction`, which may have any length.
    static Vec3 project(Vec3 v, Vec3 direction);
    /// `v` without its part along `normal`, which may have any length.
    static Vec3 projectOnPlane(Vec3 v, Vec3 normal) { return v - project(v, normal); }
    /// Bounces `direction` off a surface with the unit `normal`.
    static constexpr Vec3 reflect(Vec3 direction, Vec3 normal)
    {
        return direction - normal * (2 * dot(direction, normal));
    }
    static Vec3 clampLength(Vec3 v, float maxLength);
    /// Gives both length 1, and turns `tangent` to stand at right angles to `normal`.
    static void orthoNormalize(Vec3& normal, Vec3& tangent);
    static Vec3 closestPointOnSegment(Vec3 point, Vec3 start, Vec3 end);

    // Blending. `t` is clamped to 0..1 unless the name says otherwise.

    static constexpr Vec3 lerpUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    static constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) { return t >= 1 ? b : lerpUnclamped(a, b, Math::clamp01(t)); }
    /// Turns the direction at a steady rate while blending the length.
    static Vec3 slerp(Vec3 a, Vec3 b, float t) { return t >= 1 ? b : slerpUnclamped(a, b, Math::clamp01(t)); }
    static Vec3 slerpUnclamped(Vec3 a, Vec3 b, float t);
    /// Steps by at most `maxDistance` and lands exactly on the target.
    static Vec3 moveTowards(Vec3 current, Vec3 target, float maxDistance);
    /// Turns by at most `maxRadians` (not degrees) and changes length by at most `maxLengthChange`.
    static Vec3 rotateTowards(Vec3 current, Vec3 target, float maxRadians, float maxLengthChange);
    /// See Math::smoothDamp.
    static Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                           float maxSpeed = Math::infinity);
};

inline constexpr Vec3 Vec3::zero{0, 0, 0};
inline constexpr Vec3 Vec3::one{1, 1, 1};
inline constexpr Vec3 Vec3::up{0, 1, 0};
inline constexpr Vec3 Vec3::down{0, -1, 0};
inline constexpr Vec3 Vec3::right{1, 0, 0};
inline constexpr Vec3 Vec3::left{-1, 0, 0};
inline constexpr Vec3 Vec3::forward{0, 0, 1};
inline constexpr Vec3 Vec3::back{0, 0, -1};

}
