/*
 * Picks one entry by a random or a fixed index, then lets its switches and an optional chance
 * decide whether it fires.
 */
#include "core/events/randomEventSystem.h"

namespace Torvane {

void randomEventSystem::callRandomEvent()
{
    if (!randomEventsEnabled) return;

    const int index = useSameIndexValue ? sameIndexValueToUse : Random::range(0, randomEventInfoList.size());
    // Catches an empty list as well as a fixed index outside it.
    if (!randomEventInfoList.hasIndex(index)) return;

    const auto entry = currentEventInfo = randomEventInfoList[index];
    if (!entry->eventEnabled) return;

    if (showDebugPrint) Log::info(entry->Name);
    if (entry->useProbabilityToActivateEvent && Random::range(0, 100) > entry->probabilityToActivateEvent) return;

    entry->eventToActive();
    if (entry->disableEventAfterActivation) entry->eventEnabled = false;
}

}
