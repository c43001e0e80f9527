/*
 * Holds the fixed facts about the humanoid skeleton: each bone's name, whether it is required,
 * which bone it points towards and which one it hangs from. The functions are plain lookups
 * without state, and none of them knows which bones a given character really has. A change to the
 * `HumanBone` enum has to be carried through all of them.
 */
#include "platform/animation/HumanBone.h"

#include "platform/animation/Humanoid.h"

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
    // Checks the number of names, not their order. The table is indexed by the enum's value, so
    // two swapped entries would compile and give the wrong names.
    static_assert(std::size(names) == humanBoneCount);
    return names[static_cast<int>(bone)];
}

// The match is exact, including case: "LeftHand" gives `leftHand`, while "lefthand" gives nothing.
std::optional<HumanBone> humanBoneNamed(std::string_view name)
{
    for (int index = 0; index < humanBoneCount; ++index)
        if (name == humanBoneName(static_cast<HumanBone>(index))) return static_cast<HumanBone>(index);
    return std::nullopt;
}

bool isRequired(HumanBone bone)
{
    using enum HumanBone;
    switch (bone) {
    case chest:
    case neck:
    case leftShoulder:
    case rightShoulder:
    case leftToes:
    case rightToes:
    case leftEye:
    case rightEye: return false;
    // A bone added to the enum counts as required until it is listed above.
    default: return true;
    }
}

// The next bone along the chain, with the spine chosen for the hips rather than a leg. Head,
// hands, toes and eyes end their chains and give nothing. The answer can be an optional bone, as
// `spine` gives `chest`, so a caller must allow for its absence.
std::optional<HumanBone> directionBone(HumanBone bone)
{
    using enum HumanBone;
    switch (bone) {
    case hips: return spine;
    case spine: return chest;
    case chest: return neck;
    case neck: return head;
    case leftShoulder: return leftUpperArm;
    case rightShoulder: return rightUpperArm;
    case leftUpperArm: return leftLowerArm;
    case rightUpperArm: return rightLowerArm;
    case leftLowerArm: return leftHand;
    case rightLowerArm: return rightHand;
    case leftUpperLeg: return leftLowerLeg;
    case rightUpperLeg: return rightLowerLeg;
    case leftLowerLeg: return leftFoot;
    case rightLowerLeg: return rightFoot;
    case leftFoot: return leftToes;
    case rightFoot: return rightToes;
    default: return std::nullopt;
    }
}

// Parents may be optional bones too. From `leftUpperArm` the way up is `leftShoulder`, `chest`,
// `spine`, `hips`; where the first two are absent, calling again with each result still reaches
// `spine`.
std::optional<HumanBone> humanParent(HumanBone bone)
{
    using enum HumanBone;
    switch (bone) {
    case hips: return std::nullopt;
    case leftUpperLeg:
    case rightUpperLeg:
    case spine: return hips;
    case leftLowerLeg: return leftUpperLeg;
    case rightLowerLeg: return rightUpperLeg;
    case leftFoot: return leftLowerLeg;
    case rightFoot: return rightLowerLeg;
    case leftToes: return leftFoot;
    case rightToes: return rightFoot;
    case chest: return spine;
    case neck:
    case leftShoulder:
    case rightShoulder: return chest;
    case head: return neck;
    case leftEye:
    case rightEye: return head;
    case leftUpperArm: return leftShoulder;
    case rightUpperArm: return rightShoulder;
    case leftLowerArm: return leftUpperArm;
    case rightLowerArm: return rightUpperArm;
    case leftHand: return leftLowerArm;
    case rightHand: return rightLowerArm;
    }
    // Reached only by a value outside the enum, since every bone has a case above.
    return std::nullopt;
}

}
