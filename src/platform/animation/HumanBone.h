#pragma once

namespace Torvane {

/// The bones of a humanoid. Unless an `Avatar` says otherwise, each is the object of that name, capitalised.
enum class HumanBone {
    hips,
    leftUpperLeg,
    rightUpperLeg,
    leftLowerLeg,
    rightLowerLeg,
    leftFoot,
    rightFoot,
    spine,
    chest,
    neck,
    head,
    leftShoulder,
    rightShoulder,
    leftUpperArm,
    rightUpperArm,
    leftLowerArm,
    rightLowerArm,
    leftHand,
    rightHand,
    leftToes,
    rightToes,
    leftEye,
    rightEye,
};

inline constexpr int humanBoneCount = static_cast<int>(HumanBone::rightEye) + 1;

/// The ends of the limbs, which inverse kinematics can place. A goal's rotation has its forward axis along the toes
/// or fingers, and its up axis out of the instep or the back of the hand.
enum class LimbGoal { leftFoot, rightFoot, leftHand, rightHand };

/// The middle joints of the limbs, which inverse kinematics can turn towards a point.
enum class LimbHint { leftKnee, rightKnee, leftElbow, rightElbow };

/// The part of a character that target matching places.
enum class AvatarTarget { root, body, leftFoot, rightFoot, leftHand, rightHand };

const char* humanBoneName(HumanBone bone);

}
