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
        const float startTime = Time::now();
        while (!fireDueEvents(startTime)) co_await Wait::nextFrame();
    }
    eventInProcess = false;
}

/// Tells whether every event has now fired.
bool eventInfoSystem::fireDueEvents(float startTime)
{
    bool allFired = true;
    for (const auto& entry : eventInfoList) {
        if (!entry->eventTriggered && Time::now() > startTime + entry->delayToActivate) {
            // Marked first: a listener may start the list again.
            entry->eventTriggered = true;
            fire(*entry);
        }
        allFired = allFired && entry->eventTriggered;
    }
    return allFired;
}

void eventInfoSystem::fire(const eventInfo& entry) const
{
    entry.eventToUse();
    if (mainRemoteEventSystem && entry.useRemoteEvent) mainRemoteEventSystem->callRemoteEvent(entry.remoteEventName);
}

}
