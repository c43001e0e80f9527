/*
 * Value arithmetic on four floats, where the arithmetic and `dot` treat w like the other
 * components. The compound operators are written through the binary ones, and both length and
 * equality come down to `dot`, so a change there reaches them too.
 */
#pragma once
#include "platform/math/Vec3.h"

namespace Torvane {

/// Four numbers: a homogeneous point, a matrix column or a shader value.
struct Vec4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    static const Vec4 zero;
    static const Vec4 one;

    constexpr Vec4() = default;
    constexpr Vec4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    // Leaving `w` at 0 gives a direction; pass 1 for a point that a matrix's translation should
    // move.
    constexpr explicit Vec4(Vec3 xyz, float w = 0) : x(xyz.x), y(xyz.y), z(xyz.z), w(w) {}

    // Any axis other than 0, 1 or 2 gives `w`; there is no range check.
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : axis == 2 ? z : w; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : axis == 2 ? z : w; }
    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 xyz() const { return {x, y, z}; }

    constexpr float lengthSquared() const { return dot(*this, *this); }
    float length() const { return Math::sqrt(lengthSquared()); }
    bool isFinite() const { return xyz().isFinite() && Math::isFinite(w); }

    constexpr Vec4 operator-() const { return {-x, -y, -z, -w}; }
    friend constexpr Vec4 operator+(Vec4 a, Vec4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
    friend constexpr Vec4 operator-(Vec4 a, Vec4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
    friend constexpr Vec4 operator*(Vec4 v, float factor)
    {
        return {v.x * factor, v.y * factor, v.z * factor, v.w * factor};
    }
    friend constexpr Vec4 operator*(float factor, Vec4 v) { return v * factor; }
    friend constexpr Vec4 operator/(Vec4 v, float divisor) { return Vec4(v.xyz() / divisor, v.w / divisor); }
    constexpr Vec4& operator+=(Vec4 other) { return *this = *this + other; }
    constexpr Vec4& operator-=(Vec4 other) { return *this = *this - other; }
    constexpr Vec4& operator*=(float factor) { return *this = *this * factor; }
    /// Equal within a distance of 1e-5.
    friend constexpr bool operator==(Vec4 a, Vec4 b) { return (a - b).lengthSquared() < 1e-10f; }

    static constexpr float dot(Vec4 a, Vec4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // From 1 upwards `b` is returned as it is, because `a + (b - a)` can be off by rounding. Below
    // 0 the result stays at `a`.
    static constexpr Vec4 lerp(Vec4 a, Vec4 b, float t) { return t >= 1 ? b : a + (b - a) * Math::clamp01(t); }
};

// Defined out here because a constexpr member needs a complete type, which Vec4 is not yet inside
// its own braces.
inline constexpr Vec4 Vec4::zero{0, 0, 0, 0};
inline constexpr Vec4 Vec4::one{1, 1, 1, 1};

}
