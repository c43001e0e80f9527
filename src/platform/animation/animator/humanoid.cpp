#include "platform/animation/Humanoid.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/internal/controller/ControllerGraph.h"
#include "platform/animation/internal/humanoid/InverseKinematics.h"
#include "platform/animation/internal/pose/ChannelBindings.h"
#include "platform/assets/loading.h"
#include "platform/rendering/SkinnedMeshRenderer.h"
#include "platform/rendering/modelFiles.h"
#include "platform/scene/internal/Runtime.h"

namespace Torvane {

using namespace Animation;

namespace {

/// Whether the animator plays the humanoid's clips: an avatar maps its bones, or its controller's clips move the
/// humanoid's hips, as every clip of a body does (a creature's may name a bone as the humanoid does, such as a head).
bool playsHumanoidClips(const Animator& animator)
{
    if (animator.avatar()) return true;
    if (!animator.controller()) return false;
    const ControllerGraph& graph = *animator.controller()->graph();
    for (size_t index = 0; index < graph.clipChannelCount; ++index)
        if (humanBoneNamed(graph.channels.channels()[index].object) == HumanBone::hips) return true;
    return false;
}

/// The file of the skinned model that the animator moves, or empty when none does.
std::string animatedModelFile(const Animator& animator)
{
    for (const Ref<Transform> node : animator.transform()->children())
        if (std::string file = skinnedModelFileOf(*node); !file.empty()) return file;
    return {};
}

/// Each animator that plays the humanoid's clips on a model from a file, as `--check-assets` and every build see it:
/// a model whose bones cannot carry the clips, or that has no skinned mesh for them to bend, is a fault that names its
/// file.
void checkHumanoidModels(SceneObject& top)
{
    for (const Ref<Animator>& animator : top.getComponentsInChildren<Animator>(Inactive::include)) {
        if (!playsHumanoidClips(*animator)) continue;
        const std::string file = animatedModelFile(*animator);
        if (file.empty()) continue;
        if (const std::string fault = humanoidFault(*animator); !fault.empty())
            Log::fault("{} cannot be a character: {}", file, fault);
        else if (!animator->getComponentInChildren<SkinnedMeshRenderer>(Inactive::include))
            Log::fault("{} cannot be a character: it has no skinned mesh", file);
    }
}

[[maybe_unused]] const auto humanoidModelCheck = Assets::checkBuilt = checkHumanoidModels;

}

bool Animator::isHuman() const
{
    return rig().isHuman();
}

Ref<Transform> Animator::boneTransform(HumanBone bone) const
{
    return rig().bone(bone);
}

Quat boneAxes(const Animator& animator, HumanBone bone)
{
    const HumanRig rig(Skeleton(animator.transform(), animator.avatar()));
    return rig.isRetargeted() ? rig.boneAxes(bone) : Quat::identity;
}

std::string humanoidFault(const Animator& animator)
{
    return HumanRig(Skeleton(animator.transform(), animator.avatar())).fault();
}

// The bone's pose is worked out only for a goal that was not set.

Vec3 Animator::ikPosition(LimbGoal goal) const
{
    const std::optional<Vec3>& position = ikRequests()[goal].position;
    return position ? *position : rig().goalPose(goal).position;
}

Quat Animator::ikRotation(LimbGoal goal) const
{
    const std::optional<Quat>& rotation = ikRequests()[goal].rotation;
    return rotation ? *rotation : rig().goalPose(goal).rotation;
}

float Animator::ikPositionWeight(LimbGoal goal) const
{
    return ikRequests()[goal].positionWeight;
}

float Animator::ikRotationWeight(LimbGoal goal) const
{
    return ikRequests()[goal].rotationWeight;
}

void Animator::setIKPosition(LimbGoal goal, Vec3 position)
{
    ikRequests()[goal].position = position;
}

void Animator::setIKRotation(LimbGoal goal, Quat rotation)
{
    ikRequests()[goal].rotation = rotation;
}

void Animator::setIKPositionWeight(LimbGoal goal, float weight)
{
    ikRequests()[goal].positionWeight = Math::clamp01(weight);
}

void Animator::setIKRotationWeight(LimbGoal goal, float weight)
{
    ikRequests()[goal].rotationWeight = Math::clamp01(weight);
}

void Animator::setIKHintPosition(LimbHint hint, Vec3 position)
{
    ikRequests()[hint].hint = position;
}

void Animator::setIKHintPositionWeight(LimbHint hint, float weight)
{
    ikRequests()[hint].hintWeight = Math::clamp01(weight);
}

void Animator::setLookAtPosition(Vec3 position)
{
    ikRequests().look.position = position;
}

void Animator::setLookAtWeight(float weight, float bodyWeight, float headWeight, float eyesWeight, float clampWeight)
{
    LookRequest& look = ikRequests().look;
    look.weight = Math::clamp01(weight);
    look.bodyWeight = Math::clamp01(bodyWeight);
    look.headWeight = Math::clamp01(headWeight);
    look.eyesWeight = Math::clamp01(eyesWeight);
    look.clampWeight = Math::clamp01(clampWeight);
}

const HumanRig& Animator::rig() const
{
    // While a template is baked, its bones may be replaced between one call and the next; many calls in a row find
    // the same ones, though.
    const uint64_t shape = Torvane::runtime().hierarchy.shapeVersion();
    if (!rig_ || (!isPlaying() && (rigShapeVersion_ != shape || rigAvatar_ != avatar_))) {
        if (!restValues_) restValues_ = std::make_shared<RestValues>();
        rig_ = std::make_shared<HumanRig>(findSkeleton(), *restValues_);
        rigShapeVersion_ = shape;
        rigAvatar_ = avatar_;
    }
    return *rig_;
}

IKRequests& Animator::ikRequests() const
{
    if (!ikRequests_) ikRequests_ = std::make_shared<IKRequests>();
    return *ikRequests_;
}

void Animator::runInverseKinematics()
{
    if (!isHuman()) return;

    // The object and its transform without their handles, as the pass runs only while the animator is alive.
    owner_->send(inverseKinematicsReceivers_, Callback::onInverseKinematics, Disabled::skip,
                 &Component::onInverseKinematics);
    if (!ikRequests_ || !isAlive()) return;

    solveInverseKinematics(rig(), std::exchange(*ikRequests_, {}), ownTransform().up());
}

}
