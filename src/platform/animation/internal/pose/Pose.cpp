/*
 * Blends clips by adding up weighted samples for each channel, then lays the result over a pose;
 * root motion is summed separately. `fit` has to run before `add`, which indexes `sums_` by the
 * set's channel numbers.
 */
#include "platform/animation/internal/pose/Pose.h"

namespace Torvane::Animation {

void PoseMixer::fit(const ChannelSet& channels)
{
    sums_.clear();
    sums_.reserve(channels.channels().size());
    for (const Channel& channel : channels.channels()) {
        sums_.push_back({.rotation = channel.property == Channel::Property::rotation});
    }
}

void PoseMixer::clear()
{
    // Keeping the flag lets the mixer be refilled without another `fit`.
    for (Sum& sum : sums_) sum = {.rotation = sum.rotation};
}

void PoseMixer::add(const MappedClip& clip, float phase, float weight)
{
    if (weight <= 0) return;

    const float time = phase * clip.data->length;
    for (const auto& [track, channel] : clip.tracks) {
        Sum& sum = sums_[channel];
        const Vec4 value = track->sample(time);
        // A quaternion and its negative are the same turn, so unaligned samples could cancel out
        // in the sum.
        sum.value += (sum.rotation ? alignedWith(value, sum.value) : value) * weight;
        sum.weight += weight;
    }
}

void PoseMixer::layOver(Pose& pose, float weight, const std::vector<bool>& mask) const
{
    for (size_t channel = 0; channel < sums_.size(); ++channel) {
        if (!moves(channel) || !mask[channel]) continue;

        const Sum& sum = sums_[channel];
        const Vec4 value = sum.rotation ? alignedWith(mean(channel), pose[channel]) : mean(channel);
        // Weights that sum to 0.5, laid over at 0.5, give a share of 0.25; sums above 1 count as
        // 1.
        const float share = std::min(sum.weight, 1.0f) * weight;
        pose[channel] = pose[channel] * (1 - share) + value * share;
    }
}

void RootMotionMixer::add(const RigidPose& move, float weight)
{
    position_ += move.position * weight;
    rotation_ += alignedWith(packed(move.rotation), packed(Quat())) * weight;
    weight_ += weight;
}

RigidPose RootMotionMixer::laidOver(const RigidPose& under, float weight) const
{
    // The sums are already weighted, so they are not divided: with `weight_` 0.6 and `weight` 0.5,
    // `under` keeps 0.7.
    const float underShare = 1 - weight_ * weight;
    return {
        under.position * underShare + position_ * weight,
        asRotation(packed(under.rotation) * underShare + rotation_ * weight),
    };
}

}
