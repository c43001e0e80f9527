/*
 * Tells whether a stretch of playback passes a point of a clip, and where in the clip playback
 * stands.
 */
#include "platform/animation/internal/clips/Timeline.h"

namespace Torvane::Animation {

bool CycleSpan::passes(double phase, bool loops) const
{
    if (to >= from) {
        // The last time the phase came round: up to 2.3, phase 0.5 gives 1.5. The stretch excludes
        // `from` and includes `to`, so that stretches that follow on do not count a point twice.
        const double latest = loops ? phase + std::floor(to - phase) : phase;
        return latest <= to && (latest > from || (includesStart && latest == from && phase < 1));
    }
    const double latest = loops ? phase + std::ceil(to - phase) : phase;
    return latest >= to && (latest < from || (includesStart && latest == from && phase > 0));
}

float phaseOf(double cycles, bool loops)
{
    return static_cast<float>(loops ? cycles - std::floor(cycles) : std::clamp(cycles, 0.0, 1.0));
}

}
