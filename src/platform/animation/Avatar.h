#pragma once
#include "platform/animation/HumanBone.h"
#include "platform/core.h"

namespace Torvane {

/// Tells an `Animator` where its bones are, when it has several bodies below it or they have names of their own.
class Avatar : public Asset {
public:
    struct BoneName {
        HumanBone bone = HumanBone::hips;
        std::string object;
    };

    std::string skeleton;  ///< The object below the animator that holds the bones; empty for the animator's own.
    List<BoneName> bones;  ///< Only those not named after their `HumanBone`.
};

}
