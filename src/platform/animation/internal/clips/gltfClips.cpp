/*
 * Turns the animations of a glTF model into clips, one for each, in the model's order. `makeClip`
 * looks for a root bone in the model's rest pose and stores that bone's position and rotation keys
 * as the `Root` track, in the model's axes; other channels keep the name of their node. Nothing is
 * kept between calls. An exception on the way leaves `readGltfClips` as an `AssetError` that names
 * the file.
 */
#include "platform/animation/internal/clips/clipFiles.h"
#include "platform/rendering/ModelData.h"

namespace Torvane::Animation {

namespace {

// Blend shapes give an empty result, and `makeClip` leaves such channels out.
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
            // The source keeps its numbers in one flat list: with four to a key, key 2 starts at
            // number 8. `at` throws when the list is too short for its times.
            track.values[key][i] = source.values.at(key * source.valuesPerKey + i);
        }
    }
    return track;
}

/// Below this height, in metres over the model's origin, a bone lies on the ground.
constexpr float groundHeight = 0.1f;

// Multiplies the rest transforms from the node up to the top of the tree, each parent on the left.
// A negative node gives the identity, which `rootTrackOf` relies on for a root bone without a
// parent.
Mat4 restPlacement(const ModelData& model, int node)
{
    Mat4 placement = Mat4::identity;
    for (int at = node; at >= 0; at = model.nodes[at].parent) {
        const ModelNode& above = model.nodes[at];
        placement = Mat4::trs(above.position, above.rotation, above.scale) * placement;
    }
    return placement;
}

/// A rig's root bone, as game rigs have for root motion: the top bone of its skin, on the ground, with the rest of the
/// skeleton standing on it. Its keys in a clip are the character's root motion, as those of the humanoid's `Root`.
std::optional<int> rootBoneOf(const ModelData& model)
{
    // A model with a node of this name already has its root keys under it, and a second set would
    // compete with them.
    for (const ModelNode& node : model.nodes)
        if (node.name == rootNodeName) return std::nullopt;
    for (const ModelNode& skin : model.nodes) {
        if (skin.bones.empty()) continue;
        const auto isBone = [&](int node) { return std::ranges::find(skin.bones, node) != skin.bones.end(); };
        std::vector<int> tops;
        for (int bone : skin.bones)
            if (!isBone(model.nodes[bone].parent)) tops.push_back(bone);
        // With several top bones, no single one carries the whole skeleton.
        if (tops.size() != 1) continue;
        const auto height = [&](int node) { return restPlacement(model, node).position().y; };
        const bool standsOnIt = std::ranges::any_of(skin.bones, [&](int bone) { return height(bone) > groundHeight; });
        // A skin whose top bone is a pelvis at 0.9 metres fails here, and that bone's keys stay an
        // ordinary track. The second test turns down a skin that lies wholly near the ground.
        if (Math::abs(height(tops[0])) < groundHeight && standsOnIt) return tops[0];
    }
    return std::nullopt;
}

/// The root bone's keys as the humanoid's `Root` would have them: in the model's axes, unturned at rest.
Track rootTrackOf(const ModelChannel& source, Channel::Property property, const ModelData& model, int rootBone)
{
    Track track = makeTrack(source, {.object = std::string(rootNodeName), .property = property});
    // The bones above are taken at rest for the whole clip, so keys of their own do not enter into
    // the root track.
    const Mat4 above = restPlacement(model, model.nodes[rootBone].parent);
    const Quat turn = above.rotation();
    const Quat restInverse = model.nodes[rootBone].rotation.inverse();
    // Positions take on the scale of the parents too: under a scale of 0.01, a key at 100 becomes
    // 1. For rotations, the rest is taken off first, so a key equal to it gives no turn. Then the
    // axes are changed: under a parent turned -90 degrees about x, a turn about the parent's z
    // axis becomes one about the model's y axis.
    for (Vec4& value : track.values) {
        if (property == Channel::Property::position) value = Vec4(above.transformPoint(value.xyz()));
        if (property == Channel::Property::rotation)
            value = packed((turn * asRotation(value) * restInverse * turn.inverse()).normalized());
    }
    return track;
}

ClipData makeClip(const ModelAnimation& animation, const ModelData& model)
{
    ClipData clip;
    clip.length = animation.length;
    clip.wrap = animation.loop ? ClipWrap::loop : ClipWrap::once;
    const std::optional<int> rootBone = rootBoneOf(model);
    for (const ModelChannel& channel : animation.channels) {
        const std::optional<Channel::Property> property = propertyOf(channel);
        if (!property || channel.times.empty()) continue;
        // Without a root bone the optional is empty and equals no node. The root bone's scale is
        // no part of root motion and stays on the bone itself.
        const bool rootMotion = channel.node == rootBone && *property != Channel::Property::scale;
        if (rootMotion)
            clip.add(rootTrackOf(channel, *property, model, *rootBone));
        else
            clip.add(makeTrack(channel, {.object = model.nodes.at(channel.node).name, .property = *property}));
    }
    // Comes after the tracks, because adding them may have lengthened the clip and the phase is a
    // share of the final length. An event at 0.6 seconds of 2 gets phase 0.3.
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
