#include "platform/animation/internal/humanoid/HumanRig.h"

#include "platform/animation/Humanoid.h"
#include "platform/animation/internal/pose/ChannelBindings.h"
#include "platform/base/Strings.h"
#include "platform/rendering/modelFiles.h"

namespace Torvane::Animation {

namespace {

/// A rest pose off the humanoid's by less than this, in degrees, is the humanoid's: rounding in the files.
constexpr float sameAxesAngle = 0.5f;
/// A bone shorter than this, in metres, gives no direction.
constexpr float shortestBone = 1e-3f;
/// Hips lower than this over the character's origin leave nothing to scale the clips by.
constexpr float lowestHips = 0.1f;

/// Whose axes are the character's: the object that the model's file was put under, so that an armature turned or
/// scaled, or a root bone, between it and the hips is measured too. A skeleton made otherwise is measured from the
/// animated object, when the hips are below it.
Ref<Transform> characterFrame(const Transform& hips, const Skeleton& skeleton)
{
    if (const Ref<Transform> top = skinnedModelTopOf(hips); top && top->parent()) return top->parent();
    if (skeleton.animated() && hips.isChildOf(skeleton.animated())) return skeleton.animated();
    return hips.parent();
}

}

HumanRig::Rest HumanRig::Rest::then(const Rest& local) const
{
    return {position + rotation * Vec3::scale(scale, local.position), (rotation * local.rotation).normalized(),
            Vec3::scale(scale, local.scale)};
}

Vec3 HumanRig::Rest::inverseTransformPoint(Vec3 point) const
{
    return Vec3::unscale(rotation.inverse() * (point - position), scale);
}

bool HumanRig::Rest::isIdentity() const
{
    return position.length() < shortestBone && Quat::angle(rotation, Quat::identity) <= sameAxesAngle &&
           Vec3::distance(scale, Vec3::one) < 1e-3f;
}

const Limb& limbOf(LimbGoal goal)
{
    using enum HumanBone;
    static const Limb limbs[limbCount] = {
        {leftUpperLeg, leftLowerLeg, leftFoot, Vec3::forward, Quat::identity, true},
        {rightUpperLeg, rightLowerLeg, rightFoot, Vec3::forward, Quat::identity, true},
        {leftUpperArm, leftLowerArm, leftHand, Vec3::back, Quat::euler(0, -90, 0), false},
        {rightUpperArm, rightLowerArm, rightHand, Vec3::back, Quat::euler(0, 90, 0), false},
    };
    return limbs[static_cast<size_t>(goal)];
}

Vec3 humanRestPosition(HumanBone bone)
{
    // The right side; the left mirrors it in x.
    static const Vec3 positions[humanBoneCount] = {
        {0, 0.98f, 0},  // hips
        {0.095f, 0.93f, 0},  // left upper leg
        {0.095f, 0.93f, 0},  // right upper leg
        {0.095f, 0.51f, 0},  // left lower leg
        {0.095f, 0.51f, 0},  // right lower leg
        {0.095f, 0.09f, 0},  // left foot
        {0.095f, 0.09f, 0},  // right foot
        {0, 1.08f, 0},  // spine
        {0, 1.25f, 0},  // chest
        {0, 1.51f, -0.01f},  // neck
        {0, 1.60f, 0},  // head
        {0.04f, 1.44f, 0},  // left shoulder
        {0.04f, 1.44f, 0},  // right shoulder
        {0.19f, 1.44f, 0},  // left upper arm
        {0.19f, 1.44f, 0},  // right upper arm
        {0.475f, 1.44f, 0},  // left lower arm
        {0.475f, 1.44f, 0},  // right lower arm
        {0.735f, 1.44f, 0},  // left hand
        {0.735f, 1.44f, 0},  // right hand
        {0.095f, 0.02f, 0.13f},  // left toes
        {0.095f, 0.02f, 0.13f},  // right toes
        {0.034f, 1.688f, 0.07f},  // left eye
        {0.034f, 1.688f, 0.07f},  // right eye
    };
    const Vec3 right = positions[static_cast<size_t>(bone)];
    const bool left = std::string_view(humanBoneName(bone)).starts_with("Left");
    return left ? Vec3(-right.x, right.y, right.z) : right;
}

HumanRig::HumanRig(const Skeleton& skeleton, RestValues& restValues)
{
    find(skeleton);
    if (!isHuman()) return;
    measure(
        [&](const Transform& transform) {
            const Ref<Component> target(const_cast<Transform*>(&transform));
            return Rest{restValues.recall({target, Channel::Property::position}).xyz(),
                        asRotation(restValues.recall({target, Channel::Property::rotation})),
                        restValues.recall({target, Channel::Property::scale}).xyz()};
        },
        characterFrame(*bone(HumanBone::hips), skeleton));
}

HumanRig::HumanRig(const Skeleton& skeleton)
{
    find(skeleton);
    if (!isHuman()) return;
    measure(
        [](const Transform& transform) {
            return Rest{transform.localPosition(), transform.localRotation(), transform.localScale()};
        },
        characterFrame(*bone(HumanBone::hips), skeleton));
}

void HumanRig::find(const Skeleton& skeleton)
{
    List<std::string> missing;
    for (int i = 0; i < humanBoneCount; ++i) {
        const auto bone = static_cast<HumanBone>(i);
        bones_[i] = skeleton.find(humanBoneName(bone));
        if (bones_[i] || !isRequired(bone)) continue;
        const std::string_view looked = skeleton.objectName(humanBoneName(bone));
        missing.add(fmt::format("{} ('{}'{})", humanBoneName(bone), looked,
                                Strings::suggestion(std::string(looked), skeleton.names())));
    }
    if (!missing.empty()) fault_ = fmt::format("it has no bone for {}", Strings::join(missing, ", "));
}

void HumanRig::measure(const RestReader& localRest, Ref<Transform> frame)
{
    if (!frame) return;

    // The rest pose of each bone, in the character's axes.
    std::unordered_map<const Transform*, Rest> rests;
    const auto restOf = [&](const auto& self, const Transform& transform) -> std::optional<Rest> {
        if (&transform == frame.get()) return Rest{};
        if (const auto known = rests.find(&transform); known != rests.end()) return known->second;
        if (!transform.parent()) return std::nullopt;
        const std::optional<Rest> parent = self(self, *transform.parent());
        if (!parent) return std::nullopt;
        return rests[&transform] = parent->then(localRest(transform));
    };
    const auto mappedAbove = [&](const Transform& transform) -> std::optional<HumanBone> {
        for (Ref<Transform> above = transform.parent(); above && above != frame; above = above->parent())
            for (int i = 0; i < humanBoneCount; ++i)
                if (bones_[i] == above) return static_cast<HumanBone>(i);
        return std::nullopt;
    };
    const auto directionOf = [&](HumanBone from) -> std::optional<HumanBone> {
        std::optional<HumanBone> next = directionBone(from);
        while (next && !bone(*next)) next = directionBone(*next);
        return next;
    };

    // Each bone rides with the bone of the humanoid above it, then swings to point where the humanoid's points. The
    // bones come in the order of `HumanBone`, in which a parent is always before its children.
    std::array<Rest, humanBoneCount> posed;
    List<std::string> unplaced;
    for (int i = 0; i < humanBoneCount; ++i) {
        const auto human = static_cast<HumanBone>(i);
        if (!bones_[i]) continue;
        const std::optional<Rest> rest = restOf(restOf, *bones_[i]);
        if (!rest) {
            unplaced.add(fmt::format("{} is not below the model", humanBoneName(human)));
            continue;
        }

        // How the bones between it and the one above it stand: their rest pose, carried along.
        const std::optional<HumanBone> above = human == HumanBone::hips ? std::nullopt : mappedAbove(*bones_[i]);
        const Rest aboveRest = above ? *restOf(restOf, *bone(*above)) : Rest{};
        const Rest abovePosed = above ? posed[static_cast<size_t>(*above)] : Rest{};
        const Quat carry = abovePosed.rotation * aboveRest.rotation.inverse();
        const Rest parentRest = *restOf(restOf, *bones_[i]->parent());
        const Ref<Transform> aboveBone = above ? bone(*above) : frame;
        for (Ref<Transform> between = bones_[i]->parent(); between && between != aboveBone; between = between->parent())
            if (std::ranges::find(bonesBetween_, between) == bonesBetween_.end()) bonesBetween_.push_back(between);
        parentAxesInverse_[i] = (carry * parentRest.rotation).normalized().inverse();

        Rest& placed = posed[i];
        placed.position = abovePosed.position + carry * (rest->position - aboveRest.position);
        placed.rotation = carry * rest->rotation;
        if (const std::optional<HumanBone> next = directionOf(human)) {
            const Vec3 along = carry * (restOf(restOf, *bone(*next))->position - rest->position);
            if (along.length() < shortestBone) {
                unplaced.add(fmt::format("{} stands where {} does", humanBoneName(*next), humanBoneName(human)));
                continue;
            }
            const Vec3 wanted = humanRestPosition(*next) - humanRestPosition(human);
            placed.rotation = Quat::fromTo(along, wanted) * placed.rotation;
        }
        placed.rotation = placed.rotation.normalized();
        boneAxes_[i] = placed.rotation;
        retargeted_ = retargeted_ || Quat::angle(placed.rotation, Quat::identity) > sameAxesAngle;
    }

    // Measured as the hips stand over the model's origin, along its up, whatever lies between.
    hipsParent_ = restOf(restOf, *bone(HumanBone::hips)->parent()).value_or(Rest{});
    const float hipsHeight = restOf(restOf, *bone(HumanBone::hips)).value_or(Rest{}).position.y;
    if (hipsHeight < lowestHips)
        unplaced.add(fmt::format("its hips are {:.2f} m over its origin", hipsHeight));
    else
        scale_ = hipsHeight / humanHipsHeight;
    retargeted_ = retargeted_ || Math::abs(scale_ - 1) > 0.01f || !hipsParent_.isIdentity();

    if (!unplaced.empty() && fault_.empty()) fault_ = Strings::join(unplaced, "; ");
}

RigidPose HumanRig::goalPose(LimbGoal goal) const
{
    const Limb& limb = limbOf(goal);
    const Ref<Transform> end = bone(limb.end);
    if (!end) return {};
    return {end->position(), humanRotation(limb.end) * limb.goalFromBone};
}

Quat HumanRig::humanRotation(HumanBone human) const
{
    const Ref<Transform> found = bone(human);
    if (!found) return {};
    return retargeted_ ? found->rotation() * boneAxes(human).inverse() : found->rotation();
}

void HumanRig::setHumanRotation(HumanBone human, Quat rotation) const
{
    if (const Ref<Transform> found = bone(human))
        found->setRotation(retargeted_ ? (rotation * boneAxes(human)).normalized() : rotation);
}

Quat HumanRig::boneLocalRotation(HumanBone human, Quat humanLocal) const
{
    const auto i = static_cast<size_t>(human);
    return retargeted_ ? parentAxesInverse_[i] * humanLocal * boneAxes_[i] : humanLocal;
}

Quat HumanRig::humanLocalRotation(HumanBone human, Quat boneLocal) const
{
    const auto i = static_cast<size_t>(human);
    return retargeted_ ? parentAxesInverse_[i].inverse() * boneLocal * boneAxes_[i].inverse() : boneLocal;
}

}
