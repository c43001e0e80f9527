#pragma once
#include "platform/math/math.h"
#include "platform/standard.h"

/// The one random source of a world: the same seed and input give the same run.
namespace Torvane::Random {

void seed(uint64_t value);

/// From 0 to 1.
float value();

/// From `bottom` up to but not including `top`; an empty range gives `bottom`.
int range(int bottom, int top);
float range(float bottom, float top);

Vec2 insideUnitCircle();
Vec3 insideUnitSphere();
Vec3 onUnitSphere();
Quat rotation();

}
