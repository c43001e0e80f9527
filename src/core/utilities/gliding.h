#pragma once
#include "platform/gameplay.h"

// Moving a transform to a pose over several frames. A speed of 0 or less, or no distance, arrives in one frame.

namespace Torvane {

/// Counts the frames of a move against the time that it should take.
class GlideClock {
public:
    GlideClock(float distance, float speed) : duration(speed > 0 ? distance / speed : 0) {}

    /// Adds this frame, and gives the progress: 1 at the planned duration, and more after it.
    float advance()
    {
        elapsed += Time::delta();
        return duration > 0 ? elapsed / duration : Math::infinity;
    }

    bool isLateBy(float seconds) const { return elapsed > duration + seconds; }

private:
    float duration;
    float elapsed = 0;
};

/// A glide that closes a growing share of the remaining gap in each frame, so that it eases out.
struct EasedGlide {
    Vec3 position;
    Quat rotation;
    Ref<Transform> mark;  ///< If set, the goal is its pose in each frame instead.
    Space space = Space::self;  ///< Local poses, or the world's.
    bool spherical = false;  ///< Blend by `slerp` instead of `lerp`.
    float distance = 0;  ///< With the speed, the planned duration.
    float speed = 0;
    float overtime = 1;  ///< Seconds after the planned duration at which it gives up.
};

Routine glideEased(Ref<Transform> moved, EasedGlide glide);

/// Blends evenly from the present local pose, at `speed` whole ways a second. Without a position, it only turns.
Routine glideEvenly(Ref<Transform> moved, std::optional<Vec3> localPosition, Quat localRotation, float speed);

}
