/*
 * Prepares a clip's keys for sampling and works out how far the root moves between two points of
 * playback. `add` does its work once for each track and notes which ones move the root;
 * `rootMotion` samples those later through `rootAt`. They are noted as indices into `tracks`, so
 * that list may only grow at its end.
 */
#include "platform/animation/internal/clips/ClipData.h"

namespace Torvane::Animation {

namespace {

/// Bounds the work when a very short clip meets a very long frame.
constexpr double mostCyclesInOnePass = 1000;

}

void ClipEvent::send(SceneObject& receiver) const
{
    std::visit(
        [&]<class Argument>(const Argument& value) {
            if constexpr (std::is_same_v<Argument, std::monostate>) {
                receiver.callByName(method);
            } else {
                receiver.callByName(method, value);
            }
        },
        argument);
}

void ClipData::add(Track track)
{
    const Channel::Property property = track.channel.property;
    // A quaternion and its negative are the same rotation, but a blend between them would go the
    // long way round. Each key therefore takes the sign nearer the one before it.
    if (property == Channel::Property::rotation && !track.eulerAngles) {
        for (size_t i = 1; i < track.values.size(); ++i) {
            track.values[i] = alignedWith(track.values[i], track.values[i - 1]);
        }
    }
    if (track.channel.object == rootNodeName) {
        if (property == Channel::Property::position) rootPositionTrack_ = tracks.size();
        if (property == Channel::Property::rotation) rootRotationTrack_ = tracks.size();
    }
    // Must come before the keys are cut down below, since a still track keeps only its first time.
    length = std::max(length, track.times.back());

    // Most bones keep still in most clips, and a single key is the quickest to sample.
    const auto sameAsFirst = [&](const Vec4& value) { return value == track.values.front(); };
    if (std::all_of(track.values.begin(), track.values.end(), sameAsFirst)) {
        track.times.resize(1);
        track.values.resize(1);
    }
    tracks.push_back(std::move(track));
}

RigidPose ClipData::rootMotion(const CycleSpan& span, bool loops) const
{
    if (!rootPositionTrack_ && !rootRotationTrack_) return {};

    RigidPose motion;
    RigidPose from = rootAt(phaseOf(span.from, loops));
    // From 0.8 to 2.3 there are two wraps: the loop adds 0.8 to 1 and 0 to 1, and the last line
    // adds 0 to 0.3. Backwards from 1.2 to 0.9 it adds 0.2 to 0, then 1 to 0.9.
    const double wraps = loops ? std::floor(span.to) - std::floor(span.from) : 0;
    const float leavingEnd = wraps > 0 ? 1 : 0;
    for (int i = 0; i < std::min(std::abs(wraps), mostCyclesInOnePass); ++i) {
        motion = motion.then(from.moveTo(rootAt(leavingEnd)));
        from = rootAt(1 - leavingEnd);
    }
    return motion.then(from.moveTo(rootAt(phaseOf(span.to, loops))));
}

RigidPose ClipData::rootAt(float phase) const
{
    RigidPose pose;
    if (rootPositionTrack_) pose.position = tracks[*rootPositionTrack_].sample(phase * length).xyz();
    if (rootRotationTrack_) pose.rotation = asRotation(tracks[*rootRotationTrack_].sample(phase * length));
    return pose;
}

}
