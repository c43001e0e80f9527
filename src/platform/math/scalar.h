#pragma once
#include <cmath>
#include <limits>
#include <type_traits>

/// Functions of plain numbers. Trigonometry is in radians; everything named "angle" is in degrees.
namespace Torvane::Math {

inline constexpr float pi = 3.14159265358979323846f;
inline constexpr float degToRad = pi / 180;  ///< Multiply degrees by this.
inline constexpr float radToDeg = 180 / pi;  ///< Multiply radians by this.
inline constexpr float infinity = std::numeric_limits<float>::infinity();
inline constexpr float negativeInfinity = -infinity;
inline constexpr float maxFloat = std::numeric_limits<float>::max();
inline constexpr int maxInt = std::numeric_limits<int>::max();
inline constexpr float epsilon = std::numeric_limits<float>::min();  ///< The smallest useful positive float.

template <class T>
concept Number = std::is_arithmetic_v<T>;

// Comparing. These take any mix of integers and floats: `clamp(speed, 0, 10)`.

template <Number T> constexpr T abs(T value)
{
    return value <= 0 ? T(0) - value : value;
}

template <Number A, Number B, Number... More> constexpr auto min(A a, B b, More... more)
{
    using Common = std::common_type_t<A, B>;
    const Common least = Common(a) < Common(b) ? Common(a) : Common(b);
    if constexpr (sizeof...(more) == 0)
        return least;
    else
        return min(least, more...);
}

template <Number A, Number B, Number... More> constexpr auto max(A a, B b, More... more)
{
    using Common = std::common_type_t<A, B>;
    const Common greatest = Common(a) > Common(b) ? Common(a) : Common(b);
    if constexpr (sizeof...(more) == 0)
        return greatest;
    else
        return max(greatest, more...);
}

/// Crossed bounds are tolerated: `low` is tested first.
template <Number T, Number Low, Number High> constexpr auto clamp(T value, Low low, High high)
{
    using Common = std::common_type_t<T, Low, High>;
    if (Common(value) < Common(low)) return Common(low);
    if (Common(value) > Common(high)) return Common(high);
    return Common(value);
}

constexpr float clamp01(float value)
{
    return clamp(value, 0, 1);
}

/// -1 for a negative value, otherwise 1: zero counts as positive.
constexpr float sign(float value)
{
    return value >= 0 ? 1.0f : -1.0f;
}

/// Equal to about six significant digits.
constexpr bool approximately(float a, float b)
{
    return abs(b - a) < max(1e-6f * max(abs(a), abs(b)), epsilon * 8);
}

inline bool isFinite(float value)
{
    return std::isfinite(value);
}
inline bool isNaN(float value)
{
    return std::isnan(value);
}
inline bool isInfinity(float value)
{
    return std::isinf(value);
}

// Powers and trigonometry

inline float sqrt(float value)
{
    return std::sqrt(value);
}
inline float pow(float base, float exponent)
{
    return std::pow(base, exponent);
}
inline float exp(float exponent)
{
    return std::exp(exponent);
}
inline float log(float value)
{
    return std::log(value);
}
inline float log(float value, float base)
{
    return std::log(value) / std::log(base);
}
inline float log10(float value)
{
    return std::log10(value);
}
inline float sin(float radians)
{
    return std::sin(radians);
}
inline float cos(float radians)
{
    return std::cos(radians);
}
inline float tan(float radians)
{
    return std::tan(radians);
}
inline float asin(float value)
{
    return std::asin(value);
}
inline float acos(float value)
{
    return std::acos(value);
}
inline float atan(float value)
{
    return std::atan(value);
}
inline float atan2(float y, float x)
{
    return std::atan2(y, x);
}
constexpr float square(float value)
{
    return value * value;
}

// Rounding

inline float floor(float value)
{
    return std::floor(value);
}
inline float ceil(float value)
{
    return std::ceil(value);
}
inline float truncate(float value)
{
    return std::trunc(value);
}
/// Halves go to the even neighbour: 0.5 gives 0, 1.5 and 2.5 give 2.
inline float round(float value)
{
    return std::nearbyint(value);
}
float round(float value, int decimals);
/// Drops the fraction. Unlike a cast it is safe for any input: NaN gives 0, and large values saturate.
int toInt(float value);
inline int floorToInt(float value)
{
    return toInt(floor(value));
}
inline int ceilToInt(float value)
{
    return toInt(ceil(value));
}
inline int roundToInt(float value)
{
    return toInt(round(value));
}

// Wrapping

/// The remainder of a division, with the sign of `value`.
inline float remainder(float value, float divisor)
{
    return std::fmod(value, divisor);
}
/// Wraps `value` into 0..length. A length of 0 gives 0.
float repeat(float value, float length);
/// Goes from 0 to `length` and back as `value` grows.
float pingPong(float value, float length);
/// The shortest turn from one angle to another, in (-180, 180].
float deltaAngle(float from, float to);

// Blending

constexpr float lerpUnclamped(float a, float b, float t)
{
    return a + (b - a) * t;
}
/// `t` is clamped to 0..1, and 1 gives exactly `b`.
constexpr float lerp(float a, float b, float t)
{
    return t >= 1 ? b : lerpUnclamped(a, b, clamp01(t));
}
/// Where `value` lies between `a` and `b`, clamped to 0..1; 0 when they are equal.
constexpr float inverseLerp(float a, float b, float value)
{
    return a == b ? 0 : clamp01((value - a) / (b - a));
}
/// Blends the short way round the circle.
float lerpAngle(float a, float b, float t);
/// Blends from `a` to `b`, easing in and out.
float smoothStep(float a, float b, float t);
/// Steps by at most `maxDelta` and lands exactly on the target. A negative step moves away.
float moveTowards(float current, float target, float maxDelta);
float moveTowardsAngle(float current, float target, float maxDelta);

/// One step of a critically damped spring that reaches the target in about `smoothTime` and never overshoots.
/// The caller keeps `velocity` between calls.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = infinity);
float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                      float maxSpeed = infinity);

/// Smooth gradient noise in 0..1, with features about one unit across.
float noise(float x, float y);

}
