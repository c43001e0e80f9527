/*
 * Reports colliders crossing the view trigger, first through the optional events, then to the
 * brain, which checks that object or cancels the check.
 */
#include "ai/navigation/AIViewTriggerSystem.h"

#include "ai/brain/findObjectivesSystem.h"

namespace Torvane {

void AIViewTriggerSystem::onTriggerEnter(Ref<Collider> other)
{
    if (!checkTriggerEnabled || !onTriggerEnter_) return;

    if (useEvents) {
        callEvent(onTriggerEnterEvent);
        if (useOnTriggerEnterEventWithObject) callEventWithObject(onTriggerEnterEventWithObject, other->object());
    }
    if (mainFindObjectivesSystem) mainFindObjectivesSystem->checkSuspect(other->object());
}

void AIViewTriggerSystem::onTriggerExit(Ref<Collider> other)
{
    // If checkTriggerEnabled is turned off while an object is inside, its exit is ignored too, and
    // the check begun on entry is not cancelled here.
    if (!checkTriggerEnabled || !onTriggerExit_) return;

    if (useEvents) {
        callEvent(onTriggerExitEvent);
        if (useOnTriggerExitEventWithObject) callEventWithObject(onTriggerExitEventWithObject, other->object());
    }
    if (mainFindObjectivesSystem) mainFindObjectivesSystem->cancelCheckSuspect(other->object());
}

}
