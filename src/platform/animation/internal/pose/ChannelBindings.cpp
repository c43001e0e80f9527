#include "platform/animation/internal/pose/ChannelBindings.h"

#include "platform/animation/Humanoid.h"
#include "platform/scene/internal/PoseWriter.h"
#include "platform/scene/internal/Runtime.h"

#include <cstring>
#include <mutex>

namespace Torvane::Animation {

namespace {

void* addressOf(const AnimatedField& field, Object& owner)
{
    return reinterpret_cast<std::byte*>(&owner) + field.offset;
}

bool isUnderAny(const Transform& transform, const std::vector<Ref<Transform>>& bones)
{
    return std::any_of(bones.begin(), bones.end(), [&](Ref<Transform> bone) { return transform.isChildOf(bone); });
}

std::vector<HumanBone> childrenOf(HumanBone parent)
{
    std::vector<HumanBone> children;
    for (int index = 0; index < humanBoneCount; ++index)
        if (humanParent(static_cast<HumanBone>(index)) == parent) children.push_back(static_cast<HumanBone>(index));
    return children;
}

/// The nearest bones at or below the humanoid's bone that the skeleton has.
void addNearestBelow(HumanBone bone, const Skeleton& skeleton, std::vector<Ref<Transform>>& found)
{
    if (const Ref<Transform> has = skeleton.find(humanBoneName(bone))) {
        found.push_back(has);
        return;
    }
    for (const HumanBone child : childrenOf(bone)) addNearestBelow(child, skeleton, found);
}

/// A name of the humanoid's bones that the rig lacks stands for the nearest bones below it that it has.
std::vector<Ref<Transform>> findAll(const std::vector<std::string>& names, const Skeleton& skeleton)
{
    std::vector<Ref<Transform>> found;
    for (const std::string& name : names) {
        if (const Ref<Transform> bone = skeleton.find(name))
            found.push_back(bone);
        else if (const std::optional<HumanBone> human = humanBoneNamed(name))
            addNearestBelow(*human, skeleton, found);
    }
    return found;
}

/// Whether a mask's names take in a bone of the humanoid that the rig lacks: they name it or a bone above it, or the
/// nearest bone above it that the rig has is below one that they name.
bool takesIn(const std::vector<std::string>& names, const std::vector<Ref<Transform>>& found, HumanBone missing,
             const Skeleton& skeleton)
{
    for (std::optional<HumanBone> above = missing; above; above = humanParent(*above)) {
        if (std::ranges::find(names, humanBoneName(*above)) != names.end()) return true;
        if (const Ref<Transform> bone = skeleton.find(humanBoneName(*above))) return isUnderAny(*bone, found);
    }
    return false;
}

void moveTransform(Transform& transform, Channel::Property property, const Vec4& value)
{
    switch (property) {
    case Channel::Property::position: transform.setLocalPosition(value.xyz()); break;
    case Channel::Property::rotation: transform.setLocalRotation(asRotation(value)); break;
    case Channel::Property::scale: transform.setLocalScale(value.xyz()); break;
    case Channel::Property::active:
    case Channel::Property::field: break;
    }
}

/// The rest poses in use, each once.
std::shared_ptr<const Pose> shared(Pose pose)
{
    static std::mutex guard;
    static std::vector<std::weak_ptr<const Pose>> known;
    const std::scoped_lock lock(guard);

    const auto sameBits = [&](const Pose& other) {
        return other.size() == pose.size() && std::memcmp(other.data(), pose.data(), pose.size() * sizeof(Vec4)) == 0;
    };
    std::erase_if(known, [](const std::weak_ptr<const Pose>& entry) { return entry.expired(); });
    for (const std::weak_ptr<const Pose>& entry : known) {
        std::shared_ptr<const Pose> found = entry.lock();
        if (found && sameBits(*found)) return found;
    }
    auto made = std::make_shared<const Pose>(std::move(pose));
    known.push_back(made);
    return made;
}

}

bool BoneMask::includesRoot() const
{
    return included.empty() || std::find(included.begin(), included.end(), rootNodeName) != included.end();
}

Vec4 Binding::read() const
{
    if (!target) return {};

    switch (property) {
    case Channel::Property::position: return Vec4(target->transform()->localPosition());
    case Channel::Property::rotation: return packed(target->transform()->localRotation());
    case Channel::Property::scale: return Vec4(target->transform()->localScale());
    case Channel::Property::active: return {target->object()->activeSelf() ? 1.0f : 0.0f, 0, 0, 0};
    case Channel::Property::field: return field.read(addressOf(field, *target));
    }
    return {};
}

void Binding::write(const Vec4& value) const
{
    Component* component = target.get();
    if (!component) return;

    switch (property) {
    case Channel::Property::position:
    case Channel::Property::rotation:
    case Channel::Property::scale: moveTransform(*static_cast<Transform*>(component), property, value); break;
    case Channel::Property::active: component->object()->setActive(value.x > 0.5f); break;
    case Channel::Property::field:
        if (read() == value) break;
        field.write(addressOf(field, *component), value);
        component->afterFieldWritten();
        break;
    }
}

Vec4 RestValues::recall(const Binding& binding)
{
    for (const auto& [knownBinding, value] : known_) {
        if (knownBinding == binding) return value;
    }
    return known_.emplace_back(binding, binding.read()).second;
}

Vec4 Retarget::toRig(const Vec4& value) const
{
    switch (kind) {
    case Kind::none: return value;
    case Kind::rotation: return packed((before * asRotation(value) * after).normalized());
    case Kind::hipsPosition: return Vec4(hipsParent.inverseTransformPoint(value.xyz() * scale));
    }
    return value;
}

Vec4 Retarget::toHuman(const Vec4& value) const
{
    switch (kind) {
    case Kind::none: return value;
    case Kind::rotation: return packed((before.inverse() * asRotation(value) * after.inverse()).normalized());
    case Kind::hipsPosition: return Vec4(hipsParent.then({.position = value.xyz()}).position * (1 / scale));
    }
    return value;
}

namespace {

/// How a channel reaches a bone of a retargeted humanoid: none for its other bones' positions and scales, which
/// keep the rig's own, so that its limbs keep their lengths.
std::optional<Retarget> retargetOf(const Channel& channel, const HumanRig& rig)
{
    const std::optional<HumanBone> human = humanBoneNamed(channel.object);
    if (!human || !rig.bone(*human)) return Retarget{};

    switch (channel.property) {
    case Channel::Property::rotation: {
        const Quat after = rig.boneAxes(*human);
        return Retarget{.kind = Retarget::Kind::rotation,
                        .before = rig.boneLocalRotation(*human, Quat::identity) * after.inverse(),
                        .after = after};
    }
    case Channel::Property::position:
        if (*human == HumanBone::hips)
            return Retarget{
                .kind = Retarget::Kind::hipsPosition, .scale = rig.scale(), .hipsParent = rig.hipsParentRest()};
        return std::nullopt;
    case Channel::Property::scale: return std::nullopt;
    case Channel::Property::active:
    case Channel::Property::field: return Retarget{};
    }
    return Retarget{};
}

}

ChannelBindings::ChannelBindings(const ChannelSet& channels, const Skeleton& skeleton, const HumanRig* rig)
    : lossWatcher_(Hierarchy::lossWatcherOf(skeleton.animated() ? skeleton.animated()->object() : nullptr))
{
    const bool retargets = rig && rig->isHuman() && rig->isRetargeted();
    bindings_.reserve(channels.channels().size());
    targets_.reserve(channels.channels().size());
    properties_.reserve(channels.channels().size());
    if (retargets) retargets_.reserve(channels.channels().size());
    for (const Channel& channel : channels.channels()) {
        Ref<Component> target = skeleton.find(channel.object);
        if (target && channel.field.component) target = target->getComponent(*channel.field.component);
        if (retargets) {
            const std::optional<Retarget> retarget = retargetOf(channel, *rig);
            if (!retarget) target = nullptr;
            retargets_.push_back(retarget.value_or(Retarget{}));
        }
        bindings_.push_back({target, channel.property, channel.field});
        targets_.push_back(target);
        properties_.push_back(channel.property);
    }
    if (rig && rig->isHuman()) carryMissingTurns(channels, *rig);
}

void ChannelBindings::carryMissingTurns(const ChannelSet& channels, const HumanRig& rig)
{
    std::array<std::optional<size_t>, humanBoneCount> rotations;
    for (size_t index = 0; index < channels.channels().size(); ++index) {
        const Channel& channel = channels.channels()[index];
        const std::optional<HumanBone> human = humanBoneNamed(channel.object);
        if (human && channel.property == Channel::Property::rotation) rotations[static_cast<size_t>(*human)] = index;
    }
    // Down to the nearest bones that the rig has; in the order of `HumanBone`, so that a carrier takes the turns of
    // the bones above it from the top down.
    const auto carryDown = [&](const auto& self, HumanBone below, size_t turn, HumanBone missing) -> void {
        if (!rig.bone(below)) {
            for (const HumanBone child : childrenOf(below)) self(self, child, turn, missing);
        } else if (const std::optional<size_t> carrier = rotations[static_cast<size_t>(below)]) {
            carriedTurns_.push_back({*carrier, turn, true, missing});
        }
    };

    for (int index = 0; index < humanBoneCount; ++index) {
        const auto missing = static_cast<HumanBone>(index);
        const std::optional<size_t> turn = rotations[index];
        if (rig.bone(missing) || !turn) continue;
        const std::optional<HumanBone> parent = humanParent(missing);
        const std::optional<size_t> parentTurn = parent ? rotations[static_cast<size_t>(*parent)] : std::nullopt;
        if (parent && rig.bone(*parent) && parentTurn && childrenOf(*parent).size() == 1) {
            carriedTurns_.push_back({*parentTurn, *turn, false, missing});
            continue;
        }
        for (const HumanBone child : childrenOf(missing)) carryDown(carryDown, child, *turn, missing);
    }
}

void ChannelBindings::write(size_t channel, const Vec4& value) const
{
    const Channel::Property property = properties_[channel];
    if (property == Channel::Property::active || property == Channel::Property::field) {
        bindings_[channel].write(value);
        return;
    }
    Transform* transform = transformAt(channel);
    if (!transform) return;
    moveTransform(*transform, property, retargets_.empty() ? value : retargets_[channel].toRig(value));
}

void ChannelBindings::write(size_t channel, const Pose& pose) const
{
    write(channel, valueIn(channel, pose));
}

Vec4 ChannelBindings::valueIn(size_t channel, const Pose& pose) const
{
    const auto carries = [&](const CarriedTurn& carried) { return carried.carrier == channel; };
    if (std::ranges::none_of(carriedTurns_, carries)) return pose[channel];

    Quat above = Quat::identity;
    Quat below = Quat::identity;
    for (const CarriedTurn& carried : carriedTurns_) {
        if (!carries(carried)) continue;
        Quat& side = carried.above ? above : below;
        side = side * asRotation(pose[carried.turn]);
    }
    return packed((above * asRotation(pose[channel]) * below).normalized());
}

void ChannelBindings::writePose(const Pose& pose, size_t count) const
{
    // How many channels ahead a bone's memory is asked for.
    constexpr size_t bonesAhead = 4;

    // Writing a bone's local pose runs nothing, so the bones' pointers found here hold until the next channel that is
    // not a transform's, whose write and the marks before it may run callbacks that destroy something.
    refreshTransforms();
    PoseWriter bones;
    for (size_t channel = 0; channel < count; ++channel) {
        const Channel::Property property = properties_[channel];
        if (property == Channel::Property::active || property == Channel::Property::field) {
            bones.finish();
            bindings_[channel].write(valueIn(channel, pose));
            refreshTransforms();
            continue;
        }
        Transform* transform = transforms_[channel];
        if (channel + bonesAhead < std::min(count, transforms_.size()))
            if (const Transform* ahead = transforms_[channel + bonesAhead]) PoseWriter::prefetch(*ahead);
        if (!transform) continue;
        const Vec4 value =
            retargets_.empty() ? valueIn(channel, pose) : retargets_[channel].toRig(valueIn(channel, pose));
        switch (property) {
        case Channel::Property::position: bones.setLocalPosition(*transform, value.xyz()); break;
        case Channel::Property::rotation: bones.setLocalRotation(*transform, asRotation(value)); break;
        case Channel::Property::scale: bones.setLocalScale(*transform, value.xyz()); break;
        case Channel::Property::active:
        case Channel::Property::field: break;
        }
    }
}

Transform* ChannelBindings::transformAt(size_t channel) const
{
    // Read again for each channel, as a transform that moves may have callbacks that destroy something.
    refreshTransforms();
    return transforms_[channel];
}

void ChannelBindings::refreshTransforms() const
{
    // A handle leads to another transform, or to none, only once the one that it led to is destroyed or replaced;
    // made, renamed or moved objects elsewhere leave the pointers found last time as they were, and so does the loss
    // of any transform but those found, which are watched. A handle that led nowhere leads nowhere for good.
    Hierarchy& hierarchy = runtime().hierarchy;
    const uint64_t anyLoss = hierarchy.anyWatchedTransformLoss();
    if (anyLoss == anyLossSeen_) return;
    anyLossSeen_ = anyLoss;
    const uint64_t losses = hierarchy.watchedTransformLossVersion(lossWatcher_);
    if (losses != lossVersion_) {
        transforms_.resize(targets_.size());
        for (size_t index = 0; index < targets_.size(); ++index) {
            const bool movesTransform =
                properties_[index] != Channel::Property::active && properties_[index] != Channel::Property::field;
            Transform* found = movesTransform ? static_cast<Transform*>(targets_[index].get()) : nullptr;
            // One found where the last was is the same transform, watched already: the handle leads nowhere once
            // that one is destroyed, and to one made while it still stood once it is replaced.
            if (found && found != transforms_[index]) hierarchy.watchForLoss(*found, lossWatcher_);
            transforms_[index] = found;
        }
        lossVersion_ = losses;
    }
}

void ChannelBindings::recallRestPose(RestValues& restValues)
{
    Pose pose;
    pose.reserve(bindings_.size());
    for (size_t channel = 0; channel < bindings_.size(); ++channel) {
        const Vec4 rest = restValues.recall(bindings_[channel]);
        pose.push_back(retargets_.empty() ? rest : retargets_[channel].toHuman(rest));
    }
    // The humanoid's bones are unturned at rest, those that the rig lacks too.
    for (const CarriedTurn& carried : carriedTurns_) pose[carried.turn] = packed(Quat::identity);
    restPose_ = shared(std::move(pose));
}

std::vector<bool> ChannelBindings::channelsWithin(const BoneMask& mask, const Skeleton& skeleton) const
{
    const std::vector<Ref<Transform>> included = findAll(mask.included, skeleton);
    const std::vector<Ref<Transform>> excluded = findAll(mask.excluded, skeleton);

    std::vector<bool> within;
    for (const Binding& binding : bindings_) {
        const Ref<Transform> moved = binding.target ? binding.target->transform() : nullptr;
        within.push_back(moved && (mask.included.empty() || isUnderAny(*moved, included)) &&
                         !isUnderAny(*moved, excluded));
    }
    for (const CarriedTurn& carried : carriedTurns_) {
        within[carried.turn] = (mask.included.empty() || takesIn(mask.included, included, carried.missing, skeleton)) &&
                               !takesIn(mask.excluded, excluded, carried.missing, skeleton);
    }
    return within;
}

}
