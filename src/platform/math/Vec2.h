/*
 * Supplies the two-component vector for plane geometry, passed by value throughout. Simple
 * arithmetic is constexpr and inline, while normalising, angles, clamping and stepping are defined
 * out of line on top of Vec3. Compound operators are written through the binary ones, so a change
 * to one of those carries over to its assigning form.
 */
#pragma once
#include "platform/math/scalar.h"

namespace Torvane {

/// A point or direction in a plane: x right, y up. Its functions behave as those of Vec3 do.
struct Vec2 {
    float x = 0;
    float y = 0;

    static const Vec2 zero;
    static const Vec2 one;
    static const Vec2 up;
    static const Vec2 down;
    static const Vec2 right;
    static const Vec2 left;

    constexpr Vec2() = default;
    constexpr Vec2(float x, float y) : x(x), y(y) {}

    // Any index other than 0 gives y; there is no range check.
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }

    // Enough for comparing lengths without a square root. Components beyond about 1.8e19 overflow
    // to infinity when squared.
    constexpr float lengthSquared() const { return x * x + y * y; }
    float length() const { return Math::sqrt(lengthSquared()); }
    Vec2 normalized() const;
    void normalize() { *this = normalized(); }
    bool isFinite() const { return Math::isFinite(x) && Math::isFinite(y); }
    constexpr Vec2 withX(float value) const { return {value, y}; }
    constexpr Vec2 withY(float value) const { return {x, value}; }
    /// Turned a quarter anticlockwise.
    constexpr Vec2 perpendicular() const { return {-y, x}; }

    constexpr Vec2 operator-() const { return {-x, -y}; }
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 v, float factor) { return {v.x * factor, v.y * factor}; }
    friend constexpr Vec2 operator*(float factor, Vec2 v) { return v * factor; }
    // There is no guard against 0: the components become infinite or NaN. `normalized` is the form
    // that copes with a zero vector.
    friend constexpr Vec2 operator/(Vec2 v, float divisor) { return {v.x / divisor, v.y / divisor}; }
    // Multiplies axis by axis and gives a vector; use `dot` for the scalar product.
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator/(Vec2 a, Vec2 b) { return {a.x / b.x, a.y / b.y}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vec2& operator/=(float divisor) { return *this = *this / divisor; }
    /// Equal within a distance of 1e-5.
    friend constexpr bool operator==(Vec2 a, Vec2 b) { return (a - b).lengthSquared() < 1e-10f; }

    static constexpr float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    // The z part of the 3D cross product, positive when `b` lies anticlockwise of `a`. Swapping
    // the arguments flips the sign.
    static constexpr float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
    static constexpr Vec2 scale(Vec2 a, Vec2 b) { return a * b; }
    // Each axis is chosen separately, so the result may be neither input: (1, 5) and (3, 2) give
    // (1, 2).
    static constexpr Vec2 min(Vec2 a, Vec2 b) { return {Math::min(a.x, b.x), Math::min(a.y, b.y)}; }
    static constexpr Vec2 max(Vec2 a, Vec2 b) { return {Math::max(a.x, b.x), Math::max(a.y, b.y)}; }
    static constexpr Vec2 abs(Vec2 v) { return {Math::abs(v.x), Math::abs(v.y)}; }
    static float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
    static float angle(Vec2 from, Vec2 to);
    /// Positive when `to` lies anticlockwise of `from`.
    static float signedAngle(Vec2 from, Vec2 to);
    static Vec2 clampLength(Vec2 v, float maxLength);
    static constexpr Vec2 reflect(Vec2 direction, Vec2 normal)
    {
        // Holds only for a `normal` of length 1: (1, -1) off (0, 1) gives (1, 1), but a normal of
        // (0, 2) would give (1, 7).
        return direction - normal * (2 * dot(direction, normal));
    }

    // A `t` outside 0..1 runs past the ends, and at 1 rounding can leave the result slightly off
    // `b`.
    static constexpr Vec2 lerpUnclamped(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
    static constexpr Vec2 lerp(Vec2 a, Vec2 b, float t) { return {Math::lerp(a.x, b.x, t), Math::lerp(a.y, b.y, t)}; }
    static Vec2 moveTowards(Vec2 current, Vec2 target, float maxDistance);
    // `velocity` is both read and written: keep it between calls, one per smoothed value. The
    // default `maxSpeed` sets no limit.
    static Vec2 smoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime,
                           float maxSpeed = Math::infinity);
};

// The constants are defined out here because Vec2 is still incomplete inside its own body.
inline constexpr Vec2 Vec2::zero{0, 0};
inline constexpr Vec2 Vec2::one{1, 1};
inline constexpr Vec2 Vec2::up{0, 1};
inline constexpr Vec2 Vec2::down{0, -1};
inline constexpr Vec2 Vec2::right{1, 0};
inline constexpr Vec2 Vec2::left{-1, 0};

}
