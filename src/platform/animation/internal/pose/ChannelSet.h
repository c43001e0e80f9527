#pragma once
#include "platform/animation/internal/clips/ClipData.h"

#include <deque>

namespace Torvane::Animation {

/// A clip, with the place of each of its tracks in a `ChannelSet`.
struct MappedClip {
    struct MappedTrack {
        const Track* track = nullptr;
        size_t channel = 0;
    };

    std::shared_ptr<const ClipData> data;
    std::vector<MappedTrack> tracks;
};

/// Numbers all the channels that a group of clips moves, so that a pose is a plain array.
class ChannelSet {
public:
    enum class RootTracks { pose, leaveOut };

    size_t add(const Channel& channel);
    /// The result lives as long as the set.
    const MappedClip& add(const std::shared_ptr<const ClipData>& clip, RootTracks rootTracks);

    const std::vector<Channel>& channels() const { return channels_; }

private:
    std::vector<Channel> channels_;
    std::deque<MappedClip> clips_;
};

}
