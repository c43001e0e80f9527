/*
 * Reads clips written by hand in YAML, one for each entry of the file. `readClip` goes through the
 * tracks first and the events after; for a track, `readChannel` settles what is moved, and that
 * decides how its keys are read and eased. Mistakes are reported on the node where they stand. The
 * checks here also keep the promises that sampling relies on, such as ascending times and at least
 * one key.
 */
#include "platform/animation/internal/clips/clipFiles.h"
#include "platform/animation/internal/yamlReading.h"

namespace Torvane::Animation {

namespace {

Easing readEasing(const YamlNode& mapping, Easing fallback)
{
    const YamlNode* node = mapping.find("ease");
    return node ? readWord<Easing>(*node, "easing", {"linear", "smooth", "step"}) : fallback;
}

/// Follows "Component.field" or "Component.field.member".
AnimatedField findField(const YamlNode& node, std::string_view fieldPath)
{
    const List<std::string> names = Strings::split(fieldPath, '.');
    AnimatedField result{.component = &findSubclass(node, "component", names.first(), classOf<Component>())};
    const ClassInfo* owner = result.component;
    // Offsets add up on the way down: a field at 16 with a member at 4 gives 20, and the type is
    // the member's. The path must have at least one name after the component, or no type would be
    // set; `readChannel` calls this only for names with a dot.
    for (int i = 1; i < names.size(); ++i) {
        if (!owner) node.fail(fmt::format("'{}' has no members", names[i - 1]));
        const Field* field = owner->findField(names[i]);
        if (!field) node.failUnknown("field", names[i], owner->fieldNames());

        result.offset += field->offset;
        result.type = field->type;
        owner = field->type->kind == TypeKind::Record ? field->type->classInfo() : nullptr;
    }
    if (!AnimatedField::canAnimate(*result.type)) node.fail("only flags, numbers, vectors and colours can be animated");
    return result;
}

/// Reads a track's key: "Object:property", or only the property for the animated object itself.
Channel readChannel(const YamlNode& track)
{
    const std::string& key = track.key();
    // The last colon counts, so an object's own name may contain colons: "a:b:scale" is the scale
    // of "a:b".
    const size_t colon = key.rfind(':');
    const std::string property = colon == std::string::npos ? key : key.substr(colon + 1);

    Channel channel{.object = colon == std::string::npos ? "" : key.substr(0, colon)};
    if (Strings::contains(property, ".")) {
        channel.property = Channel::Property::field;
        channel.field = findField(track, property);
    } else {
        // The index is cast to the enum below, so these words must stay in the order of
        // `Channel::Property`.
        const int index = indexOfName(track, "property", property, {"position", "rotation", "scale", "active"});
        channel.property = static_cast<Channel::Property>(index);
    }
    return channel;
}

Vec4 readKeyValue(const YamlNode& node, const Channel& channel)
{
    // This covers rotations too, which are written as three angles; `readTrack` marks the track
    // accordingly.
    if (channel.movesTransform()) return Vec4(Assets::read<Vec3>(node));
    if (channel.property == Channel::Property::active) return {node.toBool() ? 1.0f : 0.0f, 0, 0, 0};

    // The key is read into a temporary value of the field's own type and then packed, so it is
    // written the same way as that type elsewhere in assets.
    const SharedBase value = channel.field.type->make();
    Assets::readValue(node, *channel.field.type, value.address());
    return channel.field.read(value.address());
}

// A flag or an enum has no value half way between two keys. Whole numbers are not held in steps:
// they blend, and are rounded when written.
bool changesInSteps(const Channel& channel)
{
    const Type* type = channel.field.type;
    return channel.property == Channel::Property::active ||
           (type && (type->kind == TypeKind::Bool || type->kind == TypeKind::Enum));
}

Track readTrack(const YamlNode& node, Easing clipEasing)
{
    Track track{.channel = readChannel(node)};
    // The track's own easing goes before the clip's, but neither applies to a channel that changes
    // in steps.
    track.easing = changesInSteps(track.channel) ? Easing::step : readEasing(node, clipEasing);
    track.eulerAngles = track.channel.property == Channel::Property::rotation;
    for (const YamlNode& key : node.entries()) {
        if (key.key() == "ease") continue;

        const std::optional<float> time = Strings::toFloat(key.key());
        if (!time || !Math::isFinite(*time) || *time < 0) key.fail(fmt::format("'{}' is not a time", key.key()));
        // Equal times are refused as well, since `Track::interpolate` divides by the time between
        // two keys.
        if (!track.times.empty() && *time <= track.times.back()) key.fail("keys must be in order of time");
        track.times.push_back(*time);
        track.values.push_back(readKeyValue(key, track.channel));
    }
    // `ClipData::add` takes the last time and the first value without looking whether there are
    // any.
    if (track.times.empty()) node.fail("a track needs at least one key");
    return track;
}

ClipData readClip(const YamlNode& node)
{
    node.allowOnly({"length", "wrap", "ease", "tracks", "events"});

    ClipData clip;
    // A negative length counts as 0. This is only the least length: with 1 written here and a last
    // key at 1.5 seconds, the clip becomes 1.5 seconds long.
    clip.length = std::max(readFloat(node, "length", 0), 0.0f);
    if (const YamlNode* wrap = node.find("wrap")) clip.wrap = Assets::read<ClipWrap>(*wrap);
    const Easing easing = readEasing(node, Easing::linear);
    for (const YamlNode& track : entriesOf(node, "tracks")) clip.add(readTrack(track, easing));
    // Events are given the clip's length, so they are read once the tracks have settled it.
    for (const YamlNode& event : itemsOf(node, "events")) clip.events.push_back(readEvent(event, clip.length));
    return clip;
}

}

ClipFile readKeyframeClips(const YamlNode& file)
{
    ClipFile result;
    // The order of the file is kept, because a path without a name means the first clip.
    for (const YamlNode& clip : file.entries()) result.add(clip.key(), readClip(clip));
    return result;
}

}
