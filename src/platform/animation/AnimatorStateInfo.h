#pragma once
#include "platform/animation/AnimatorId.h"

namespace Torvane {

/// What an animator layer is playing, at the moment of asking.
struct AnimatorStateInfo {
    int nameHash = 0;
    int fullPathHash = 0;  ///< Of "Layer.State".
    int tagHash = 0;
    float normalizedTime = 0;  ///< Cycles since the state began. It goes on past 1 whether or not the state loops.
    float length = 0;  ///< Seconds a cycle, at the present blend.
    bool loop = false;

    /// Takes "State" or "Layer.State".
    bool isName(AnimatorId state) const { return state.hash == nameHash || state.hash == fullPathHash; }
    bool isTag(AnimatorId tag) const { return tag.hash == tagHash; }
};

}
