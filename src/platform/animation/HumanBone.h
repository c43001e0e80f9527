#pragma once

namespace Torvane {

/// The bones of a humanoid. Unless an `Avatar` says otherwise, each is the object of the same name.
enum class HumanBone {
    Hips,
    LeftUpperLeg,
    RightUpperLeg,
    LeftLowerLeg,
    RightLowerLeg,
    LeftFoot,
    RightFoot,
    Spine,
    Chest,
    Neck,
    Head,
    LeftShoulder,
    RightShoulder,
    LeftUpperArm,
    RightUpperArm,
    LeftLowerArm,
    RightLowerArm,
    LeftHand,
    RightHand,
    LeftToes,
    RightToes,
    LeftEye,
    RightEye,
};

inline constexpr int humanBoneCount = static_cast<int>(HumanBone::RightEye) + 1;

/// The ends of the limbs, which inverse kinematics can place. A goal's rotation has its forward axis along the toes
/// or fingers, and its up axis out of the instep or the back of the hand.
enum class LimbGoal { LeftFoot, RightFoot, LeftHand, RightHand };

/// The middle joints of the limbs, which inverse kinematics can turn towards a point.
enum class LimbHint { LeftKnee, RightKnee, LeftElbow, RightElbow };

/// The part of a character that target matching places.
enum class AvatarTarget { Root, Body, LeftFoot, RightFoot, LeftHand, RightHand };

const char* humanBoneName(HumanBone bone);

}
