#pragma once
#include "platform/gameplay.h"

namespace Torvane::ledgeGlides {

/// Metres that a hold point rises above the wall's edge that a ray found.
inline constexpr float holdPointRise = 0.08f;

/// The share of a glide made in a frame. A glide with no length, or no speed to cover it, is over at once.
inline float share(float deltaTime, float duration)
{
    return duration > 0 ? deltaTime / duration : 1;
}

/// How long covering a distance takes at a speed; none when there is no speed to move at.
inline float duration(float distance, float speed)
{
    return speed > 0 ? distance / speed : 0;
}

/// Euler angles part of the way from one heading to another, each angle the short way round.
inline Vec3 lerpEulerAngles(Vec3 from, Vec3 to, float t)
{
    return {Math::lerpAngle(from.x, to.x, t), Math::lerpAngle(from.y, to.y, t), Math::lerpAngle(from.z, to.z, t)};
}

}
