#include "platform/animation/internal/humanoid/HumanRig.h"

namespace Torvane::Animation {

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

HumanRig::HumanRig(const Skeleton& skeleton)
{
    for (int i = 0; i < humanBoneCount; ++i) bones_[i] = skeleton.find(humanBoneName(static_cast<HumanBone>(i)));
}

RigidPose HumanRig::goalPose(LimbGoal goal) const
{
    const Limb& limb = limbOf(goal);
    const Ref<Transform> end = bone(limb.end);
    if (!end) return {};
    return {end->position(), end->rotation() * limb.goalFromBone};
}

}
