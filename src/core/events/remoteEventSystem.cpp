/*
 * Finds an entry by name and fires the event in it that fits the kind of call. Plain calls and the
 * start list go through `callRemoteEvent`, calls with a value through `callWithValue`. Both take
 * their entry from `findEventToCall`, and switch it off afterwards if it is meant for one use.
 */
#include "core/events/remoteEventSystem.h"

namespace Torvane {

void remoteEventSystem::onStart()
{
    if (activateRemoteEventsOnStart) startRoutine(callStartList());
}

Routine remoteEventSystem::callStartList()
{
    co_await Wait::endOfFrame();
    callRemoteEvents(remoteEventsOnStartList);
}

Shared<remoteEventSystem::eventInfo> remoteEventSystem::findEnabledEvent(const List<Shared<eventInfo>>& table,
                                                                         std::string_view eventName)
{
    // Leaves the counted size and `currentEventInfo` alone, so a component with a table of its own
    // can use it too.
    return table.find([&](const auto& entry) { return entry->eventEnabled && entry->Name == eventName; });
}

Shared<remoteEventSystem::eventInfo> remoteEventSystem::findEventToCall(std::string_view eventName)
{
    // Zero stands for not counted yet, so an empty table is counted again at the next call. Once 3
    // entries are counted, a fourth added later is not looked at.
    if (eventInfoListCount == 0) eventInfoListCount = eventInfoList.size();

    // The smaller number keeps the index valid if the table has shrunk: with 5 counted and 3 left,
    // the loop stops after 3.
    for (int index = 0; index < Math::min(eventInfoListCount, eventInfoList.size()); ++index) {
        // Written at every step, so a failed search leaves the last entry looked at here, not
        // null.
        currentEventInfo = eventInfoList[index];
        if (currentEventInfo->eventEnabled && currentEventInfo->Name == eventName) return currentEventInfo;
    }
    return nullptr;
}

void remoteEventSystem::callRemoteEvent(std::string_view eventName)
{
    if (!remoteEventsEnabled) return;
    const auto entry = findEventToCall(eventName);
    if (!entry) return;

    if (showDebugPrint) Log::info(entry->Name);
    if (entry->useRegularEvent) entry->eventToActive();
    if (entry->disableEventAfterActivation) entry->eventEnabled = false;
}

void remoteEventSystem::callRemoteEvents(const List<std::string>& eventNames)
{
    for (const std::string& eventName : eventNames) callRemoteEvent(eventName);
}

// The two member pointers pick a switch and its event inside the entry, so one body serves all
// four kinds of value. The compiler matches the event to the value's type, but the caller must
// pass the switch that belongs to that event.
template <class Value>
void remoteEventSystem::callWithValue(std::string_view eventName, bool eventInfo::*isUsed,
                                      Event<Value> eventInfo::*event, Value value)
{
    if (!remoteEventsEnabled) return;
    const auto entry = findEventToCall(eventName);
    if (!entry) return;

    if ((*entry).*isUsed) ((*entry).*event)(value);
    if (entry->disableEventAfterActivation) entry->eventEnabled = false;
    if (showDebugPrint) Log::info(entry->Name);
}

void remoteEventSystem::callRemoteEventWithAmount(std::string_view eventName, float amount)
{
    callWithValue(eventName, &eventInfo::useAmountOnEvent, &eventInfo::eventToActiveAmount, amount);
}

void remoteEventSystem::callRemoteEventWithBool(std::string_view eventName, bool state)
{
    callWithValue(eventName, &eventInfo::useBoolOnEvent, &eventInfo::eventToActiveBool, state);
}

void remoteEventSystem::callRemoteEventWithGameObject(std::string_view eventName, Ref<SceneObject> objectToSend)
{
    callWithValue(eventName, &eventInfo::useGameObjectOnEvent, &eventInfo::eventToActiveGameObject, objectToSend);
}

void remoteEventSystem::callRemoteEventWithTransform(std::string_view eventName, Ref<Transform> transformToSend)
{
    callWithValue(eventName, &eventInfo::useTransformOnEvent, &eventInfo::eventToActiveTransform, transformToSend);
}

void remoteEventSystem::setEnabledOrDisabledEventState(bool state, std::string_view eventName)
{
    // Disabled entries must be found here, or none could be switched on again. With two entries of
    // one name and the first disabled, calls reach the second while this still changes the first.
    if (const auto entry = eventInfoList.findByName(eventName)) entry->eventEnabled = state;
}

}
