#include "platform/animation/HumanBone.h"

#include <iterator>

namespace Torvane {

const char* humanBoneName(HumanBone bone)
{
    static constexpr const char* names[] = {
        "Hips",          "LeftUpperLeg", "RightUpperLeg", "LeftLowerLeg", "RightLowerLeg", "LeftFoot",
        "RightFoot",     "Spine",        "Chest",         "Neck",         "Head",          "LeftShoulder",
        "RightShoulder", "LeftUpperArm", "RightUpperArm", "LeftLowerArm", "RightLowerArm", "LeftHand",
        "RightHand",     "LeftToes",     "RightToes",     "LeftEye",      "RightEye",
    };
    static_assert(std::size(names) == humanBoneCount);
    return names[static_cast<int>(bone)];
}

}
