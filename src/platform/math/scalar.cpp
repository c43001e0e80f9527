/*
 * Rounding, wrapping, angle blending, stepping, damping and gradient noise for plain numbers. The
 * angle functions take their short way round from `deltaAngle`, which wraps through `repeat`, so a
 * change to either reaches them all. Damping runs the Vec3 version along x. No state is kept here:
 * the damping velocity belongs to the caller.
 */
#include "platform/math/scalar.h"

#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

#include <cstdint>

namespace Torvane::Math {

namespace {

/// The noise's slope at a lattice point: a unit vector in one of sixteen directions, none along an axis.
Vec2 latticeGradient(std::uint32_t column, std::uint32_t row)
{
    std::uint32_t hash = column * 0x9E3779B1u ^ (row + 0x7F4A7C15u) * 0x85EBCA77u;
    hash = (hash ^ hash >> 15) * 0xC2B2AE3Du;
    // The top four bits pick a step k of 0 to 15, and the half step keeps it off the axes: k = 0
    // gives 11.25 degrees, k = 1 gives 33.75.
    const float direction = (static_cast<float>(hash >> 28) + 0.5f) * pi / 8;
    return {cos(direction), sin(direction)};
}

/// Eases with no jump in slope or curvature at either end.
float quinticEase(float t)
{
    return t * t * t * (t * (t * 6 - 15) + 10);
}

}

float round(float value, int decimals)
{
    // Negative decimals round to tens and hundreds: 1234 at -2 goes through 12.34 and 12 to 1200.
    const double scale = std::pow(10.0, decimals);
    return static_cast<float>(std::nearbyint(value * scale) / scale);
}

int toInt(float value)
{
    if (isNaN(value)) return 0;
    // Clamped as a double because `maxInt` as a float rounds up to 2147483648, which would
    // overflow the cast. NaN passes through `clamp` unchanged, hence the test before it.
    return static_cast<int>(clamp(static_cast<double>(value), std::numeric_limits<int>::min(), maxInt));
}

float repeat(float value, float length)
{
    if (length == 0) return 0;
    // -30 in 360 gives floor -1 and so 330. Rounding can make a tiny negative value come out as
    // `length` itself.
    return clamp(value - floor(value / length) * length, 0, length);
}

float pingPong(float value, float length)
{
    // With length 3, a value of 5 wraps to 5 in 0..6, lies 2 from the peak and gives 1.
    return length - abs(repeat(value, length * 2) - length);
}

float deltaAngle(float from, float to)
{
    const float delta = repeat(to - from, 360);
    // From 10 to 350 the wrapped difference is 340, so the turn is -20. Exactly half a turn stays
    // at +180.
    return delta > 180 ? delta - 360 : delta;
}

float lerpAngle(float a, float b, float t)
{
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return a + deltaAngle(a, b) * clamp01(t);
}

float smoothStep(float a, float b, float t)
{
    t = clamp01(t);
    return lerp(a, b, t * t * (3 - 2 * t));
}

float moveTowards(float current, float target, float maxDelta)
{
    if (abs(target - current) <= maxDelta) return target;
    return current + sign(target - current) * maxDelta;
}

float moveTowardsAngle(float current, float target, float maxDelta)
{
    const float delta = deltaAngle(current, target);
    // Returns the target as given, so the last step from 359 to 1 yields 1 and not 361.
    if (abs(delta) <= maxDelta) return target;
    return current + sign(delta) * maxDelta;
}

float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed)
{
    Vec3 velocityAlongX(velocity, 0, 0);
    const Vec3 next =
        Vec3::smoothDamp({current, 0, 0}, {target, 0, 0}, velocityAlongX, smoothTime, deltaTime, maxSpeed);
    velocity = velocityAlongX.x;
    return next.x;
}

float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed)
{
    // The target is first moved to within half a turn of `current`, so the spring never goes the
    // long way round.
    return smoothDamp(current, current + deltaAngle(current, target), velocity, smoothTime, deltaTime, maxSpeed);
}

float noise(float x, float y)
{
    // Unsigned, so that negative cells hash well and stepping to the next column or row wraps
    // instead of overflowing.
    const auto column = static_cast<std::uint32_t>(floorToInt(x));
    const auto row = static_cast<std::uint32_t>(floorToInt(y));
    const Vec2 inCell(x - floor(x), y - floor(y));
    const auto corner = [&](int right, int up) {
        // Each corner contributes its slope times the offset from it, so the noise is exactly 0.5
        // at lattice points.
        return Vec2::dot(latticeGradient(column + right, row + up), inCell - Vec2(right, up));
    };

    const float across = quinticEase(inCell.x);
    const float bottom = lerp(corner(0, 0), corner(1, 0), across);
    const float top = lerp(corner(0, 1), corner(1, 1), across);

    // Unit gradients give at most 1/sqrt(2) either way.
    constexpr float toHalfRange = 0.70710678f;
    return clamp01(0.5f + lerp(bottom, top, quinticEase(inCell.y)) * toHalfRange);
}

}
