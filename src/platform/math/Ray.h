#pragma once
#include "platform/math/Vec3.h"

namespace Torvane {

/// A half-line.
struct Ray {
    Vec3 origin;
    Vec3 direction;  ///< Of length 1, when set by the constructor.

    constexpr Ray() = default;
    Ray(Vec3 origin, Vec3 direction) : origin(origin), direction(direction.normalized()) {}

    constexpr Vec3 pointAt(float distance) const { return origin + direction * distance; }
};

}
