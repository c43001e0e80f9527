/*
 * Maps a `t` over the whole chain to one curve and a place on it, evaluates that curve in local
 * space and converts the result to world space. The nearest-point search builds on this: a coarse
 * pass over the path picks the best sample, and a second pass narrows an interval around it. The
 * second pass stays near that sample, so too few coarse samples can settle on the wrong bend.
 */
#include "core/spline/BezierSpline.h"

#include "core/spline/Bezier.h"

namespace Torvane {

namespace {

constexpr float finestStep = 0.001f;
constexpr float coarsestStep = 0.2f;

struct Sample {
    // The infinite distance lets the first real sample replace this placeholder.
    float t = -1;
    Vec3 point;
    float distanceSquared = Math::infinity;
};

}

BezierSpline::CurvePlace BezierSpline::locate(float t) const
{
    if (t >= 1) return {points.size() - 4, 1};

    const float curves = Math::clamp01(t) * static_cast<float>(CurveCount());
    // With 7 points there are 2 curves: `t` 0.75 becomes 1.5, so curve 1, first point 3, halfway
    // along. The minimum guards against a `t` just under 1 that rounds up to the curve count.
    const int curve = Math::min(Math::toInt(curves), CurveCount() - 1);
    return {curve * 3, curves - static_cast<float>(curve)};
}

Vec3 BezierSpline::GetPoint(float t) const
{
    // `locate` needs at least one whole curve, or its indices would fall outside the list.
    if (CurveCount() == 0) return transform()->position();

    const auto [first, along] = locate(t);
    return transform()->transformPoint(
        Bezier::GetPoint(points[first], points[first + 1], points[first + 2], points[first + 3], along));
}

Vec3 BezierSpline::GetVelocity(float t) const
{
    if (CurveCount() == 0) return Vec3::zero;

    const auto [first, along] = locate(t);
    // The rate is per unit of the curve's own `t`, not of the whole chain's.
    return transform()->transformVector(
        Bezier::GetFirstDerivative(points[first], points[first + 1], points[first + 2], points[first + 3], along));
}

int BezierSpline::getPointIndex(float t) const
{
    return Math::toInt(Math::clamp01(t) * static_cast<float>(CurveCount()));
}

Ref<Transform> BezierSpline::GetLookTransform(float t) const
{
    if (lookDirectionList.empty()) return nullptr;
    // The minimum covers the index one past the end at `t` 1, and lets the last entry serve any
    // curves beyond a short list.
    return lookDirectionList[Math::min(getPointIndex(t), lookDirectionList.size() - 1)];
}

Vec3 BezierSpline::GetLookDirection(float t) const
{
    const auto look = GetLookTransform(t);
    return look ? look->localEulerAngles() : Vec3::zero;
}

void BezierSpline::setInitialSplinePoint(Vec3 position)
{
    if (!points.empty()) points.first() = transform()->inverseTransformPoint(position);
}

void BezierSpline::setFinalSplinePoint(Vec3 position)
{
    if (!points.empty()) points.last() = transform()->inverseTransformPoint(position);
}

float BezierSpline::AccuracyToStepSize(float accuracy)
{
    // 100 gives steps of 0.01, while 2 would give 0.5 and is held to 0.2. Zero is caught before
    // the division.
    return accuracy <= 0 ? coarsestStep : Math::clamp(1 / accuracy, finestStep, coarsestStep);
}

Vec3 BezierSpline::FindNearestPointTo(Vec3 worldPos, float accuracy, int secondPassIterations,
                                      float secondPassExtents) const
{
    float normalizedT = 0;
    return FindNearestPointTo(worldPos, normalizedT, accuracy, secondPassIterations, secondPassExtents);
}

Vec3 BezierSpline::FindNearestPointTo(Vec3 worldPos, float& normalizedT, float accuracy, int secondPassIterations,
                                      float secondPassExtents) const
{
    const auto sampleAt = [&](float t) {
        const Vec3 point = GetPoint(t);
        return Sample{t, point, Vec3::distanceSquared(worldPos, point)};
    };

    Sample best;
    const float step = AccuracyToStepSize(accuracy);
    // Each sample is a whole number of steps: adding up the steps would drift and reach a last sample just short
    // of 1.
    for (int index = 0; static_cast<float>(index) * step < 1; ++index) {
        const Sample sample = sampleAt(static_cast<float>(index) * step);
        if (sample.distanceSquared < best.distanceSquared) best = sample;
    }

    float low = best.t - secondPassExtents;
    float high = best.t + secondPassExtents;
    for (int pass = 0; pass < secondPassIterations; ++pass) {
        const Sample left = sampleAt((low + best.t) / 2);
        const Sample right = sampleAt((high + best.t) / 2);

        // Each pass halves the interval. Around 0.5 with extents of 0.1, the probes are 0.45 and
        // 0.55: if 0.45 is closest, the interval becomes 0.4 to 0.5, and if neither beats the
        // middle, 0.45 to 0.55.
        if (left.distanceSquared < Math::min(best.distanceSquared, right.distanceSquared)) {
            high = best.t;
            best = left;
        } else if (right.distanceSquared < Math::min(best.distanceSquared, left.distanceSquared)) {
            low = best.t;
            best = right;
        } else {
            low = left.t;
            high = right.t;
        }
    }

    normalizedT = best.t;
    return best.point;
}

}
