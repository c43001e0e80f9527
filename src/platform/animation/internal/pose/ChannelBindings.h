#pragma once
#include "platform/animation/internal/humanoid/HumanRig.h"
#include "platform/animation/internal/pose/Pose.h"
#include "platform/animation/internal/pose/Skeleton.h"

namespace Torvane::Animation {

/// The part of a skeleton that a layer moves. Each name stands for that bone and all below it.
struct BoneMask {
    std::vector<std::string> included;  ///< Empty for everything.
    std::vector<std::string> excluded;

    bool includesRoot() const;
};

/// A channel, tied to the component that it moves.
struct Binding {
    Ref<Component> target;  ///< The transform, unless the channel is a field. Missing when the object is.
    Channel::Property property = Channel::Property::position;
    AnimatedField field;

    Vec4 read() const;
    void write(const Vec4& value) const;
    bool operator==(const Binding&) const = default;
};

/// The values that an animator found before it first moved anything. They outlast its controllers and skeletons.
class RestValues {
public:
    Vec4 recall(const Binding& binding);

private:
    std::vector<std::pair<Binding, Vec4>> known_;
};

/// How the values of a humanoid's bone reach a retargeted rig's bone (`HumanRig`).
struct Retarget {
    enum class Kind { none, rotation, hipsPosition };

    Kind kind = Kind::none;
    Quat before;  ///< The rig's local rotation is `before * value * after`.
    Quat after;
    float scale = 1;  ///< Of the hips' position, which is in the character's axes and goes into its parent's.
    HumanRig::Rest hipsParent;

    Vec4 toRig(const Vec4& value) const;
    Vec4 toHuman(const Vec4& value) const;
};

/// The channels of a set, tied to one skeleton. Those that lead nowhere are passed over.
class ChannelBindings {
public:
    ChannelBindings() = default;
    /// With a retargeted `rig`, the humanoid's bones take their rotations through its rest pose and the hips their
    /// position scaled to its height; the other positions and the scales of its bones are the rig's own.
    ChannelBindings(const ChannelSet& channels, const Skeleton& skeleton, const HumanRig* rig = nullptr);

    /// What `Binding::write` does, reading only the channel's target and property unless it is not a transform's.
    void write(size_t channel, const Vec4& value) const;
    /// Writes the channel's value in `pose`, with the turns that it carries for bones of the humanoid that the rig
    /// lacks.
    void write(size_t channel, const Pose& pose) const;
    /// Writes the first `count` channels of `pose` as `write` does one after another, the bones as one
    /// (`PoseWriter`): what a channel that is not a transform's sets may run callbacks, so the bones written before
    /// it are marked first.
    void writePose(const Pose& pose, size_t count) const;

    void recallRestPose(RestValues& restValues);
    const Pose& restPose() const { return *restPose_; }
    std::vector<bool> channelsWithin(const BoneMask& mask, const Skeleton& skeleton) const;

private:
    /// A turn of a bone of the humanoid that the rig lacks, which a bone that it has takes on, so that the bones
    /// below turn as the clip turns them: the chest's by the spine, whose only child it is, and otherwise by the
    /// bones below it, the neck's by the head, a shoulder's by its upper arm.
    struct CarriedTurn {
        size_t carrier;  ///< The channel of the bone that takes it on.
        size_t turn;  ///< The channel of the missing bone's rotation.
        bool above;  ///< The missing bone is above the carrier, and turns before it; otherwise after it.
        HumanBone missing;
    };

    void carryMissingTurns(const ChannelSet& channels, const HumanRig& rig);
    /// The channel's value in `pose`, with the turns that it carries.
    Vec4 valueIn(size_t channel, const Pose& pose) const;

    std::vector<Binding> bindings_;
    std::vector<CarriedTurn> carriedTurns_;
    std::vector<Retarget> retargets_;  ///< One for each channel; empty unless the rig is retargeted.
    Transform* transformAt(size_t channel) const;
    /// Finds the transforms' targets again if one has been lost since they were last found.
    void refreshTransforms() const;

    /// What each pass reads of the transforms' bindings, packed: a skeleton's targets take a few cache lines.
    std::vector<Ref<Component>> targets_;
    std::vector<Channel::Property> properties_;
    /// The targets as they were found at `lossVersion_`, so that a pass need not look each one up.
    mutable std::vector<Transform*> transforms_;
    mutable uint64_t lossVersion_ = std::numeric_limits<uint64_t>::max();
    /// The count of every watched transform's loss as the watcher's count was last read: while it stays the same,
    /// the watcher's, which lies in a table of them all, need not be read.
    mutable uint64_t anyLossSeen_ = std::numeric_limits<uint64_t>::max();
    /// Who watches the transforms found for the loss of any (`Hierarchy::lossWatcherOf`): the animated object, whose
    /// bones they are, so that the loss of another man's does not have them found again.
    uint32_t lossWatcher_ = std::numeric_limits<uint32_t>::max();
    /// Shared by every set of bindings that recalled the same values, to the bit: each pass starts from it, and a
    /// crowd made from one template then reads one copy, which stays in the cache, rather than one for each man.
    std::shared_ptr<const Pose> restPose_ = std::make_shared<const Pose>();
};

}
