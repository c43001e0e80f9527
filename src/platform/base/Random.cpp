/*
 * Draws every number from one 64-bit state that `seed` sets and `next` advances, so a result
 * depends on how many draws came before it.
 */
#include "platform/base/Random.h"

namespace Torvane::Random {
namespace {

uint64_t state = 0;

/// SplitMix64. The standard distributions differ from library to library, which would break repeatable runs.
uint64_t next()
{
    uint64_t mixed = state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
    return mixed ^ mixed >> 31;
}

float signedValue()
{
    return range(-1.0f, 1.0f);
}

}

void seed(uint64_t value)
{
    state = value;
}

float value()
{
    constexpr int bits = 24;
    // A float holds 24 bits exactly, so both ends can come up: the largest draw is 16777215 /
    // 16777215 = 1.
    return static_cast<float>(next() >> (64 - bits)) / ((1 << bits) - 1);
}

int range(int bottom, int top)
{
    if (top <= bottom) return bottom;
    // In 64 bits, as the span of two ints can reach 4294967295.
    const uint64_t span = int64_t{top} - bottom;
    return static_cast<int>(bottom + static_cast<int64_t>(next() % span));
}

float range(float bottom, float top)
{
    return bottom + (top - bottom) * value();
}

Vec2 insideUnitCircle()
{
    while (true) {
        // Braces evaluate left to right, which fixes the draw each coordinate gets.
        const Vec2 point{signedValue(), signedValue()};
        // Corners of the square are drawn again, not scaled in, which would crowd the rim.
        if (point.lengthSquared() <= 1) return point;
    }
}

Vec3 insideUnitSphere()
{
    while (true) {
        const Vec3 point{signedValue(), signedValue(), signedValue()};
        if (point.lengthSquared() <= 1) return point;
    }
}

Vec3 onUnitSphere()
{
    while (true) {
        const Vec3 point = insideUnitSphere();
        // Too short a vector has no dependable direction.
        if (point.lengthSquared() > 1e-4f) return point.normalized();
    }
}

Quat rotation()
{
    const Quat facing = Quat::fromTo(Vec3::forward, onUnitSphere());
    return facing * Quat::euler(0, 0, range(0.0f, 360.0f));
}

}
