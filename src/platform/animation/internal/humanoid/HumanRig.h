#pragma once
#include "platform/animation/HumanBone.h"
#include "platform/animation/internal/pose/RigidPose.h"
#include "platform/animation/internal/pose/Skeleton.h"

namespace Torvane::Animation {

/// An arm or a leg.
struct Limb {
    HumanBone upper;
    HumanBone lower;
    HumanBone end;
    Vec3 naturalBend;  ///< Where the middle joint goes when the straight limb bends, in the upper bone's axes.
    Quat goalFromBone;  ///< Turns the end bone's axes into the goal's.
    bool leg = false;
};

inline constexpr int limbCount = 4;

const Limb& limbOf(LimbGoal goal);

/// The bones of one humanoid. In its rest pose, a T, every bone has the axes of the character.
class HumanRig {
public:
    explicit HumanRig(const Skeleton& skeleton);

    Ref<Transform> bone(HumanBone bone) const { return bones_[static_cast<size_t>(bone)]; }
    bool isHuman() const { return bone(HumanBone::hips) && bone(HumanBone::head); }
    bool has(const Limb& limb) const { return bone(limb.upper) && bone(limb.lower) && bone(limb.end); }

    /// Where a hand or foot is in the world, as a goal.
    RigidPose goalPose(LimbGoal goal) const;

private:
    std::array<Ref<Transform>, humanBoneCount> bones_;
};

}
