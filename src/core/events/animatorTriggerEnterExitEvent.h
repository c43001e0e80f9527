#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Calls one method by name on the animated object as a state is entered, and another as it is left.
class animatorTriggerEnterExitEvent : public StateBehaviour {
public:
    bool eventEnabled = true;
    bool eventEnterEnabled = true;
    bool eventExitEnabled = true;
    std::string enterEventMessage;
    std::string enterEventMessageParameter;
    std::string exitEventMessage;
    std::string exitEventMessageParameter;

protected:
    void onStateEnter(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;
    void onStateExit(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;
};

}
