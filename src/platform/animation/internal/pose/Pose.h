#pragma once
#include "platform/animation/internal/pose/ChannelSet.h"

namespace Torvane::Animation {

/// A value for each channel of a `ChannelSet`.
using Pose = std::vector<Vec4>;

/// Sums weighted samples of clips. Where the weights of a channel add up to less than 1, what lies under it shows.
class PoseMixer {
public:
    PoseMixer() = default;
    explicit PoseMixer(const ChannelSet& channels) { fit(channels); }

    /// Takes the channels of another set, keeping its room.
    void fit(const ChannelSet& channels);
    void clear();
    void add(const MappedClip& clip, float phase, float weight);

    bool moves(size_t channel) const { return sums_[channel].weight > 0; }
    /// The weighted mean of a channel that `moves`.
    Vec4 mean(size_t channel) const { return sums_[channel].value * (1 / sums_[channel].weight); }
    /// Blends the channels that `mask` allows into `pose`.
    void layOver(Pose& pose, float weight, const std::vector<bool>& mask) const;

private:
    struct Sum {
        Vec4 value;
        float weight = 0;
        bool rotation = false;
    };

    std::vector<Sum> sums_;
};

/// Sums weighted root moves, as `PoseMixer` does poses.
class RootMotionMixer {
public:
    void add(const RigidPose& move, float weight);
    RigidPose laidOver(const RigidPose& under, float weight) const;

private:
    Vec3 position_;
    Vec4 rotation_;
    float weight_ = 0;
};

}
