#pragma once
#include "platform/animation/AnimatorStateInfo.h"
#include "platform/core.h"

namespace Torvane {

class Animator;

/// Reacts to an animator entering and leaving a state. A controller file lists it under the state's `behaviours`,
/// with its public fields. One instance serves every animator that runs the controller.
class StateBehaviour : public Object {
public:
    const std::string& name() const override;

    /// As the transition into the state begins.
    virtual void onStateEnter(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) {}
    /// As the transition out of it ends.
    virtual void onStateExit(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) {}
};

}
