/*
 * Sends the same message on entering a state, leaving it, or both, as the flags say. `send`
 * chooses the form: a remote event, a method with a parameter, or a method without one.
 */
#include "core/events/animatorTriggerEvent.h"

#include "core/events/remoteAnimatorEventTriggerSystem.h"

namespace Torvane {

void animatorTriggerEvent::onStateEnter(Ref<Animator> animator, const AnimatorStateInfo&, int)
{
    if (eventEnabled && eventOnEnterEnabled) send(animator);
}

void animatorTriggerEvent::onStateExit(Ref<Animator> animator, const AnimatorStateInfo&, int)
{
    if (eventEnabled && eventOnExitEnabled) send(animator);
}

void animatorTriggerEvent::send(Ref<Animator> animator) const
{
    if (useRemoteAnimatorTriggerEventSystem) {
        // If the animated object has no such component, nothing is sent; the named method is not
        // used instead.
        if (const auto table = animator->getComponent<remoteAnimatorEventTriggerSystem>())
            table->callRemoteEvent(RemoteAnimatorTriggerEventName);
    } else if (useMessageParameter) {
        animator->callByName(eventMessage, eventMessageParameter);
    } else {
        animator->callByName(eventMessage);
    }
}

}
