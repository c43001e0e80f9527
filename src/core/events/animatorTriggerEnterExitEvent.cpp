/*
 * Calls the enter or exit method by name with its own text parameter, provided `eventEnabled` and
 * the flag for that moment are both set.
 */
#include "core/events/animatorTriggerEnterExitEvent.h"

namespace Torvane {

void animatorTriggerEnterExitEvent::onStateEnter(Ref<Animator> animator, const AnimatorStateInfo&, int)
{
    if (eventEnabled && eventEnterEnabled) animator->callByName(enterEventMessage, enterEventMessageParameter);
}

void animatorTriggerEnterExitEvent::onStateExit(Ref<Animator> animator, const AnimatorStateInfo&, int)
{
    if (eventEnabled && eventExitEnabled) animator->callByName(exitEventMessage, exitEventMessageParameter);
}

}
