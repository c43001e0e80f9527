#include "core/events/eventInfoSystem.h"

#include "core/events/remoteEventSystem.h"

namespace Torvane {

void eventInfoSystem::activateActionEventInfoList()
{
    if (!eventInfoEnabled) return;

    if (useDelayEnabled) {
        stopCheckActionEventInfoList();
        restart(eventRoutine, fireWithDelays());
    } else {
        for (const auto& entry : eventInfoList) fire(*entry);
    }
}

void eventInfoSystem::stopCheckActionEventInfoList()
{
    stopRoutine(eventRoutine);
    eventInProcess = false;
}

Routine eventInfoSystem::fireWithDelays()
{
    eventInProcess = true;
    for (const auto& entry : eventInfoList) entry->eventTriggered = false;

    if (useAccumulativeDelay) {
        for (const auto& entry : eventInfoList) {
            co_await Wait::seconds(entry->delayToActivate);
            fire(*entry);
        }
    } else {
        // Ends only when the last of them fires, so that an empty list goes on waiting until it is stopped.
        const float startTime = Time::now();
        int firedCount = 0;
        for (;;) {
            const int firedNow = fireDueEvents(startTime);
            firedCount += firedNow;
            if (firedNow > 0 && firedCount >= eventInfoList.size()) break;
            co_await Wait::nextFrame();
        }
    }
    eventInProcess = false;
}

/// Fires every event whose delay is over and that has not fired yet. Tells how many did.
int eventInfoSystem::fireDueEvents(float startTime)
{
    int firedNow = 0;
    for (const auto& entry : eventInfoList) {
        if (!entry->eventTriggered && Time::now() > startTime + entry->delayToActivate) {
            // Marked first: a listener may start the list again.
            entry->eventTriggered = true;
            fire(*entry);
            ++firedNow;
        }
    }
    return firedNow;
}

void eventInfoSystem::fire(const eventInfo& entry) const
{
    entry.eventToUse();
    if (mainRemoteEventSystem && entry.useRemoteEvent) mainRemoteEventSystem->callRemoteEvent(entry.remoteEventName);
}

}
