/*
 * Turns one glTF animation into a ModelAnimation: channels of keys for animated node properties,
 * then the loop flag and events from the clip's extras. readGltfAnimation sets a channel's node
 * and property before readKeys fills in its times and values, because the property decides how
 * many numbers a key has and how it is mirrored. Malformed keys and events go to
 * GltfFile::require, while a channel with no known property or no target node is passed over.
 */
#include "platform/rendering/internal/gltf/GltfFile.h"

#include <algorithm>

namespace Torvane {

namespace {

using Property = ModelChannel::Property;

std::optional<Property> propertyNamed(const std::string& path)
{
    if (path == "translation") return Property::position;
    if (path == "rotation") return Property::rotation;
    if (path == "scale") return Property::scale;
    if (path == "weights") return Property::blendShapes;
    return std::nullopt;
}

// Mirrors a key in place across the plane x = 0. A position flips x; a rotation, stored as x, y,
// z, w, keeps x and w and flips y and z. Scales and blend weights stay as they are.
void mirrorKey(Property property, float* key)
{
    if (property == Property::position) key[0] = -key[0];
    if (property == Property::rotation) {
        key[1] = -key[1];
        key[2] = -key[2];
    }
}

void readKeys(const GltfFile& file, const tinygltf::AnimationSampler& sampler, ModelChannel& channel)
{
    channel.stepped = sampler.interpolation == "STEP";
    channel.times = file.floats(sampler.input, 1);
    // Later steps rely on this: the slot count below is a divisor, so it must not be zero, and
    // readGltfAnimation takes times.back() as the channel's end.
    GltfFile::require(!channel.times.empty() && std::is_sorted(channel.times.begin(), channel.times.end()),
                      "a clip's keys are missing or out of order");

    const bool blendsShapes = channel.property == Property::blendShapes;
    const int components = blendsShapes ? 1 : channel.property == Property::rotation ? 4 : 3;
    const std::vector<float> values = file.floats(sampler.output, components);

    // A spline stores each value between its two tangents.
    const size_t slotsPerKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
    const size_t slots = channel.times.size() * slotsPerKey;
    // The number of blend shapes comes from the data: 2 linear keys with 6 values give 3 a key.
    // With 7 values the division still gives 3, and the next check fails because 2 * 3 is not 7.
    channel.valuesPerKey = blendsShapes ? int(values.size() / slots) : components;
    GltfFile::require(values.size() == slots * channel.valuesPerKey, "a clip's times and values differ in number");

    // Starts at 3 / 2 = 1 for a spline, which steps over the first tangent, and at 1 / 2 = 0
    // otherwise. Only the values are kept, not the tangents.
    for (size_t slot = slotsPerKey / 2; slot < slots; slot += slotsPerKey) {
        const auto key = values.begin() + slot * channel.valuesPerKey;
        channel.values.insert(channel.values.end(), key, key + channel.valuesPerKey);
        mirrorKey(channel.property, channel.values.data() + channel.values.size() - channel.valuesPerKey);
    }
}

ModelEvent readEvent(const tinygltf::Value& source)
{
    GltfFile::require(source.Has("time") && source.Has("call"), "a clip's event lacks its time or call");

    ModelEvent event;
    event.time = float(source.Get("time").GetNumberAsDouble());
    event.call = source.Get("call").Get<std::string>();

    // A missing argument comes back as a null value, which matches none of the tests below, so the
    // event keeps its default argument.
    const tinygltf::Value& argument = source.Get("argument");
    if (argument.IsBool()) event.argument = argument.Get<bool>();
    if (argument.IsInt()) event.argument = argument.Get<int>();
    if (argument.IsReal()) event.argument = float(argument.Get<double>());
    if (argument.IsString()) event.argument = argument.Get<std::string>();
    return event;
}

void readExtras(const tinygltf::Value& extras, ModelAnimation& animation)
{
    // Exporters write a flag as a boolean or as a number.
    if (extras.Has("loop")) {
        const tinygltf::Value& loop = extras.Get("loop");
        animation.loop = loop.IsBool() ? loop.Get<bool>() : loop.IsNumber() && loop.GetNumberAsDouble() != 0;
    }
    if (!extras.Has("events")) return;

    const tinygltf::Value& events = extras.Get("events");
    for (size_t index = 0; index < events.ArrayLen(); ++index)
        animation.events.push_back(readEvent(events.Get(int(index))));
}

}

ModelAnimation readGltfAnimation(const GltfFile& file, const tinygltf::Animation& source,
                                 const std::vector<int>& nodeOrder)
{
    ModelAnimation animation;
    animation.name = source.name;
    for (const tinygltf::AnimationChannel& sourceChannel : source.channels) {
        const std::optional<Property> property = propertyNamed(sourceChannel.target_path);
        if (!property || sourceChannel.target_node < 0) continue;

        ModelChannel& channel = animation.channels.emplace_back();
        channel.node = GltfFile::at(nodeOrder, sourceChannel.target_node);
        channel.property = *property;
        readKeys(file, GltfFile::at(source.samplers, sourceChannel.sampler), channel);
        animation.length = std::max(animation.length, channel.times.back());
    }
    readExtras(source.extras, animation);
    return animation;
}

}
