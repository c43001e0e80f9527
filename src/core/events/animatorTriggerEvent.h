#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Calls a method by name on the animated object, or one of its remote animator events, as a state is entered or left.
class animatorTriggerEvent : public StateBehaviour {
public:
    bool eventEnabled = true;
    bool eventOnEnterEnabled = true;
    bool eventOnExitEnabled = false;

    std::string eventMessage;  ///< The method's name.
    bool useMessageParameter = true;
    std::string eventMessageParameter;

    bool useRemoteAnimatorTriggerEventSystem = false;  ///< In place of the method.
    std::string RemoteAnimatorTriggerEventName;

protected:
    void onStateEnter(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;
    void onStateExit(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;

private:
    void send(Ref<Animator> animator) const;
};

}
