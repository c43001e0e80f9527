#pragma once
#include "platform/animation/internal/clips/Timeline.h"
#include "platform/animation/internal/controller/Parameters.h"
#include "platform/animation/internal/pose/ChannelSet.h"

namespace Torvane::Animation {

/// What a state plays: nothing, one clip, or a tree that blends other motions by one or two parameters.
struct Motion {
    enum class Kind { empty, clip, blend1D, blend2D };

    Kind kind = Kind::empty;
    float speed = 1;  ///< Negative plays from the end to the start.
    Vec2 position;  ///< Its place in the tree above it.

    const MappedClip* clip = nullptr;
    bool loops = false;

    int parameterX = 0;
    int parameterY = 0;
    std::vector<Motion> children;  ///< In a 1D tree, ordered by position.
};

/// A clip's share of a motion. All clips of a motion are at the same normalized time, which keeps feet in step.
struct WeightedClip {
    const MappedClip* clip = nullptr;
    float weight = 0;
    float speed = 1;
    bool loops = false;

    /// The clip's own cycle count at a state's normalized time.
    double cycleAt(double stateTime) const { return speed < 0 ? 1 - stateTime : stateTime; }
    CycleSpan cyclesIn(const CycleSpan& stateSpan) const;
};

/// The parameters that the trees of `motion` blend by, which alone change its clips' shares.
ParameterSet blendParametersOf(const Motion& motion);

/// Replaces `clips` with those that have a share of `motion` at these parameter values.
void weighClips(const Motion& motion, const ParameterValues& parameters, std::vector<WeightedClip>& clips);

/// Seconds that one cycle of the blend takes; 1 when there is nothing in it.
float blendedDuration(const std::vector<WeightedClip>& clips);

}
