#include "platform/animation/Humanoid.h"
#include "platform/animation/Animator.h"
#include "platform/animation/internal/humanoid/InverseKinematics.h"
#include "platform/animation/internal/pose/ChannelBindings.h"
#include "platform/scene/internal/Runtime.h"

namespace Torvane {

using namespace Animation;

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

Vec3 Animator::ikPosition(LimbGoal goal) const
{
    return ikRequests()[goal].position.value_or(rig().goalPose(goal).position);
}

Quat Animator::ikRotation(LimbGoal goal) const
{
    return ikRequests()[goal].rotation.value_or(rig().goalPose(goal).rotation);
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

    object()->send(Callback::onInverseKinematics, Disabled::skip, &Component::onInverseKinematics);
    if (!ikRequests_ || !isAlive()) return;

    solveInverseKinematics(rig(), std::exchange(*ikRequests_, {}), transform()->up());
}

}
