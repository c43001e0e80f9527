/*
 * Fires the plain event of a hook found by name with the lookup of `remoteEventSystem`, or
 * switches a hook on or off.
 */
#include "core/events/remoteAnimatorEventTriggerSystem.h"

namespace Torvane {

void remoteAnimatorEventTriggerSystem::callRemoteEvent(std::string_view eventName)
{
    if (!remoteEventsEnabled) return;
    const auto entry = remoteEventSystem::findEnabledEvent(eventInfoList, eventName);
    if (!entry) return;
    currentEventInfo = entry;

    if (entry->useRegularEvent) entry->eventToActive();
    // Once used up, the entry is passed over, and a later enabled one of the same name answers.
    if (entry->disableEventAfterActivation) entry->eventEnabled = false;
    if (showDebugPrint) Log::info(entry->Name);
}

void remoteAnimatorEventTriggerSystem::setEnabledOrDisabledEventState(bool state, std::string_view eventName)
{
    if (const auto entry = eventInfoList.findByName(eventName)) entry->eventEnabled = state;
}

}
