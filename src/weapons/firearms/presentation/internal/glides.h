#pragma once
#include "platform/gameplay.h"

namespace Torvane::glides {

/// A glide that waits for arrival ends this close to its pose.
constexpr float arrivalDegrees = 0.2f;
constexpr float arrivalDistance = 0.01f;

/// Seconds that a glide may overrun its planned duration before it is cut short.
constexpr float patience = 1;

inline bool reached(const Transform& transform, Vec3 position, Quat rotation)
{
    return Quat::angle(transform.localRotation(), rotation) < arrivalDegrees &&
           Vec3::distance(transform.localPosition(), position) < arrivalDistance;
}

/// A glide at a speed of zero or less would never arrive: it lands at once and ends there.
inline bool hasSpeed(float speed)
{
    return speed > 0;
}

/// Seconds to cover a distance; no time at all at a speed of zero or less, which would otherwise never arrive.
inline float durationFor(float distance, float speed)
{
    return speed > 0 ? distance / speed : 0;
}

/// The share of a glide of that duration that one frame covers; all of it for a glide of no duration.
inline float stepOf(float duration)
{
    return duration > 0 ? Time::delta() / duration : 1;
}

/// The growth of a rate-driven progress in one frame; a rate of zero or less finishes at once.
inline float rateStep(float rate, float delta)
{
    return rate > 0 ? delta * rate : 1;
}

}
