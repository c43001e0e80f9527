#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Single Bezier curves: three points make a quadratic one and four a cubic one. `t` runs from 0 to 1.
namespace Bezier {

Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, float t);
Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);
Vec3 GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, float t);
Vec3 GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);

}

}
