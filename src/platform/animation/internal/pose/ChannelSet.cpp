/*
 * Gives each distinct channel one index, its place in `channels_`, and maps clips' tracks to those
 * indices, so clips that move the same channel share it.
 */
#include "platform/animation/internal/pose/ChannelSet.h"

namespace Torvane::Animation {

size_t ChannelSet::add(const Channel& channel)
{
    const size_t index = std::find(channels_.begin(), channels_.end(), channel) - channels_.begin();
    if (index == channels_.size()) channels_.push_back(channel);
    return index;
}

const MappedClip& ChannelSet::add(const std::shared_ptr<const ClipData>& clip, RootTracks rootTracks)
{
    for (const MappedClip& known : clips_) {
        if (known.data == clip) return known;
    }

    // A deque's `emplace_back` leaves references to earlier elements valid, so mappings already
    // handed out survive.
    MappedClip& mapped = clips_.emplace_back();
    mapped.data = clip;
    for (const Track& track : clip->tracks) {
        if (rootTracks == RootTracks::leaveOut && track.channel.object == rootNodeName) continue;
        mapped.tracks.push_back({&track, add(track.channel)});
    }
    return mapped;
}

}
