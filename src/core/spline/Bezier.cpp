/*
 * Evaluates points as weighted sums of the control points, and derivatives as weighted sums of the
 * differences between neighbouring ones.
 */
#include "core/spline/Bezier.h"

namespace Torvane {

Vec3 Bezier::GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, float t)
{
    t = Math::clamp01(t);
    const float u = 1 - t;
    return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

Vec3 Bezier::GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t)
{
    t = Math::clamp01(t);
    const float u = 1 - t;
    // At `t` 0.5 the weights are 1/8, 3/8, 3/8 and 1/8.
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

Vec3 Bezier::GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, float t)
{
    return 2 * (1 - t) * (p1 - p0) + 2 * t * (p2 - p1);
}

Vec3 Bezier::GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t)
{
    t = Math::clamp01(t);
    const float u = 1 - t;
    return 3 * u * u * (p1 - p0) + 6 * u * t * (p2 - p1) + 3 * t * t * (p3 - p2);
}

}
