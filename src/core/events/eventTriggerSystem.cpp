/*
 * Decides whether a contact or a direct call sets the trigger off, then runs a list of entries at
 * once or in a routine with waits. Contacts must pass the layer, direction and object tests, and
 * they record the object found. Direct activation skips those tests and works with whatever the
 * last contact left. Once set off, the trigger refuses further activations until it is rearmed,
 * unless it may repeat.
 */
#include "core/events/eventTriggerSystem.h"

#include "character/playerComponentsManager.h"
#include "core/events/remoteEventSystem.h"

namespace Torvane {

namespace {

// The object's own table wins; otherwise a player's is reached through its component registry.
// Null when there is neither.
Ref<remoteEventSystem> remoteEventsOf(Ref<SceneObject> object)
{
    if (const auto own = object->getComponent<remoteEventSystem>()) return own;
    const auto registry = object->getComponent<playerComponentsManager>();
    return registry ? registry->mainRemoteEventSystem : nullptr;
}

}

void eventTriggerSystem::onStart()
{
    if (triggerEventAtStart) activateEvent();
}

// Contacts

void eventTriggerSystem::onTriggerEnter(Ref<Collider> other)
{
    checkContact(other, triggerType::enter);
}

void eventTriggerSystem::onTriggerExit(Ref<Collider> other)
{
    checkContact(other, triggerType::exit);
}

void eventTriggerSystem::setObjectOnTriggerEnterExternally(Ref<SceneObject> other)
{
    if (other) checkContact(other->getComponent<Collider>(), triggerType::enter);
}

// The layer is tested only here, so checkTriggerEventEnterType and checkTriggerEventExitType,
// which join one step later, ignore the mask.
void eventTriggerSystem::checkContact(Ref<Collider> other, triggerType contact)
{
    if (!other || (useLayerMask && !layerMask.contains(other->object()->layer()))) return;
    checkTriggerEventType(other->object(), contact);
}

void eventTriggerSystem::checkTriggerEventType(Ref<SceneObject> other, triggerType contact)
{
    if (isUsedUp() || triggeredByButton) return;
    if (triggerEventType != triggerType::both && triggerEventType != contact) return;

    if (triggerEventType == triggerType::both) {
        isEnter = contact == triggerType::enter;
        isExit = !isEnter;
    } else if (triggerEventType == triggerType::exit) {
        isEnter = false;
    }

    // Each test that passes sets the trigger off by itself. A one-shot trigger refuses the second
    // activation; a repeating one without delays, matched by both object and tag, runs its list
    // twice.
    if (useObjectToTrigger && other && other == objectNeededToTrigger) activateFor(other);
    if (useTagToTrigger && other && hasTriggeringTag(other)) activateFor(other);
    if (justCallOnTrigger) activateFor(other);
}

bool eventTriggerSystem::hasTriggeringTag(Ref<SceneObject> other) const
{
    if (!useTagList) return other->hasTag(tagNeededToTrigger);
    return tagList.any([&](const Tag& wanted) { return other->hasTag(wanted); });
}

void eventTriggerSystem::activateFor(Ref<SceneObject> other)
{
    objectDetected = other;
    activateEvent();
}

// Activation

void eventTriggerSystem::checkTriggerEventTypeByFunction()
{
    if (!triggeredByButton) activateEvent();
}

void eventTriggerSystem::activateEventIfObjectActiveSelf()
{
    if (object()->activeInHierarchy()) activateEvent();
}

void eventTriggerSystem::activateEvent()
{
    if (isUsedUp()) return;

    // Marked before any entry runs, so that an entry that sets this trigger off again is refused
    // unless the trigger may repeat.
    eventTriggered = true;
    if (setParentToNull) transform()->setParent(nullptr);

    if (dontUseDelay) {
        for (const auto& entry : chosenList()) runEntry(*entry);
    } else {
        restart(eventRoutine, runWithDelays());
    }
}

void eventTriggerSystem::stopEventCoroutine()
{
    stopRoutine(eventRoutine);
    coroutineActive = false;
}

void eventTriggerSystem::stopAllEventsAndDisableTriggerSystem()
{
    stopEventCoroutine();
    // Both flags are needed, since a repeating trigger ignores eventTriggered. A later
    // resetEventTriggered allows one more run.
    callFunctionEveryTimeTriggered = false;
    eventTriggered = true;
}

// A trigger of the type both that is activated before any contact, as at the start, has neither
// direction flag set and falls back to eventList.
const List<Shared<eventTriggerSystem::eventInfo>>& eventTriggerSystem::chosenList() const
{
    if (triggerEventType == triggerType::both && isEnter) return enterEventList;
    if (triggerEventType != triggerType::enter && isExit) return exitEventList;
    return eventList;
}

float eventTriggerSystem::delayBefore(const eventInfo& entry) const
{
    if (useSameDelay) return useRandomDelay ? Random::range(randomDelayRange.x, randomDelayRange.y) : generalDelay;
    if (entry.useRandomDelay) return Random::range(entry.randomDelayRange.x, entry.randomDelayRange.y);
    return entry.secondsDelay;
}

Routine eventTriggerSystem::runWithDelays()
{
    coroutineActive = true;
    for (const auto& entry : chosenList()) {
        // Waits add up: entries with delays of 1 and 2 seconds run about 1 and 3 seconds after the
        // start. A random delay is drawn anew for each entry.
        co_await Wait::seconds(delayBefore(*entry));
        runEntry(*entry);
    }
    coroutineActive = false;
}

// One entry

Ref<SceneObject> eventTriggerSystem::getObjectToCall(Ref<SceneObject> defaultObject) const
{
    if (!useSameObjectToCall) return defaultObject;
    return callThisObject ? object() : sameObjectToCall;
}

void eventTriggerSystem::runEntry(const eventInfo& entry)
{
    currentObjectToCall = getObjectToCall(entry.objectToCall);

    // This path skips the detected object and the remote events, but sendGameObject still applies
    // within callFunctions.
    if (useSameFunctionInList) {
        callFunctions(sameFunctionList, entry);
        return;
    }

    passOnObjectDetected(entry);

    // An entry uses one way only: its event goes before the broadcast, and the broadcast before
    // the function names.
    if (entry.useEventFunction) {
        entry.eventFunction();
    } else if (entry.useBroadcastMessage) {
        for (const std::string& functionName : entry.broadcastMessageStringList)
            if (checkObjectToCall()) currentObjectToCall->callByNameWithChildren(functionName);
    } else {
        callFunctions(entry.functionNameList, entry);
    }
}

// Without a detected object, as when a direct activation comes before any contact, both parts are
// skipped without a warning.
void eventTriggerSystem::passOnObjectDetected(const eventInfo& entry)
{
    if (entry.sendObjectDetected && objectDetected) {
        if (entry.sendObjectDetectedByEvent)
            entry.eventToSendObjectDetected(objectDetected);
        else if (checkObjectToCall())
            currentObjectToCall->callByName(entry.sendObjectDetectedFunction, objectDetected);
    }

    if (entry.useRemoteEvent && objectDetected) {
        if (const auto table = remoteEventsOf(objectDetected)) table->callRemoteEvents(entry.remoteEventNameList);
    }
}

void eventTriggerSystem::callFunctions(const List<std::string>& functionNames, const eventInfo& entry)
{
    for (const std::string& functionName : functionNames) {
        if (!checkObjectToCall()) continue;

        if (entry.sendGameObject)
            currentObjectToCall->callByName(functionName, entry.objectToSend);
        else
            currentObjectToCall->callByName(functionName);
    }
}

bool eventTriggerSystem::checkObjectToCall() const
{
    if (currentObjectToCall) return true;

    Log::warning("WARNING: no object to call has been configure on the event trigger system {}"
                 ", check it is correctly assigned",
                 name());
    return false;
}

// Building the list

void eventTriggerSystem::setSimpleFunctionByTag(std::string functionName, Ref<SceneObject> objectToCall,
                                                std::string tagToTrigger)
{
    eventList.add(share(eventInfo{.objectToCall = objectToCall, .functionNameList = {std::move(functionName)}}));
    // The tag replaces the earlier one, so it governs the whole list and not just the new entry.
    tagNeededToTrigger = std::move(tagToTrigger);
    useTagToTrigger = true;
}

void eventTriggerSystem::InsertEventAtIndex(int index)
{
    // An index out of range lands at the nearer end: with three entries, 0 gives position 1, 9
    // gives 3 and -5 gives 0.
    eventList.insert(Math::clamp(index + 1, 0, eventList.size()), makeShared<eventInfo>());
}

}
