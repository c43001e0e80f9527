#include "platform/animation/internal/clips/clipFiles.h"
#include "platform/rendering/ModelData.h"

namespace Torvane::Animation {

namespace {

std::optional<Channel::Property> propertyOf(const ModelChannel& channel)
{
    switch (channel.property) {
    case ModelChannel::Property::position: return Channel::Property::position;
    case ModelChannel::Property::rotation: return Channel::Property::rotation;
    case ModelChannel::Property::scale: return Channel::Property::scale;
    case ModelChannel::Property::blendShapes: break;
    }
    return {};
}

Track makeTrack(const ModelChannel& source, Channel channel)
{
    Track track{.channel = std::move(channel), .easing = source.stepped ? Easing::step : Easing::linear};
    track.times = source.times;
    track.values.resize(source.times.size());
    for (size_t key = 0; key < track.values.size(); ++key) {
        for (int i = 0; i < source.valuesPerKey; ++i) {
            track.values[key][i] = source.values.at(key * source.valuesPerKey + i);
        }
    }
    return track;
}

ClipData makeClip(const ModelAnimation& animation, const ModelData& model)
{
    ClipData clip;
    clip.length = animation.length;
    clip.wrap = animation.loop ? ClipWrap::loop : ClipWrap::once;
    for (const ModelChannel& channel : animation.channels) {
        const std::optional<Channel::Property> property = propertyOf(channel);
        if (!property || channel.times.empty()) continue;
        clip.add(makeTrack(channel, {.object = model.nodes.at(channel.node).name, .property = *property}));
    }
    for (const ModelEvent& event : animation.events) {
        const float phase = clip.length > 0 ? Math::clamp01(event.time / clip.length) : 0;
        clip.events.push_back({phase, event.call, event.argument});
    }
    return clip;
}

}

ClipFile readGltfClips(const std::string& path, const std::string& bytes, const std::string& folder)
{
    try {
        const ModelData model =
            ModelData::readGltf({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, folder);
        ClipFile file;
        for (const ModelAnimation& animation : model.animations) file.add(animation.name, makeClip(animation, model));
        return file;
    } catch (const std::exception& cause) {
        throw AssetError(fmt::format("{}: {}", path, cause.what()));
    }
}

}
