#pragma once
#include "core/events/eventParameters.h"

namespace Torvane {

/// A general-purpose trigger: when something enters or leaves its volume, or when told to, it works through a list
/// of calls by name, events and remote events.
class eventTriggerSystem : public Component {
public:
    enum class triggerType { enter, exit, both };

    struct eventInfo {
        std::string name;  ///< Only a label.
        Ref<SceneObject> objectToCall;
        List<std::string> functionNameList;

        // The wait before this entry, in seconds of game time
        float secondsDelay = 0;  ///< Seconds before the event fires.
        bool useRandomDelay = false;
        Vec2 randomDelayRange;

        bool sendGameObject = false;  ///< The functions get `objectToSend`.
        Ref<SceneObject> objectToSend;

        // Passing on what set the trigger off, to a function or else through the event
        bool sendObjectDetected = false;
        std::string sendObjectDetectedFunction;
        bool sendObjectDetectedByEvent = false;
        eventParameters::eventToCallWithGameObject eventToSendObjectDetected;

        // In place of `functionNameList`: an event, or else calls that also reach the object's children
        bool useEventFunction = false;
        Event<> eventFunction;
        bool useBroadcastMessage = false;
        List<std::string> broadcastMessageStringList;

        bool useRemoteEvent = false;
        List<std::string> remoteEventNameList;  ///< Sent to what set the trigger off.
    };

    // What happens. A trigger of the type `both` has a list for each direction.
    List<Shared<eventInfo>> eventList;
    List<Shared<eventInfo>> enterEventList;
    List<Shared<eventInfo>> exitEventList;
    bool useSameFunctionInList = false;  ///< Each entry calls `sameFunctionList` and does nothing else.
    List<std::string> sameFunctionList;
    bool useSameObjectToCall = false;
    bool callThisObject = false;  ///< In place of `sameObjectToCall`.
    Ref<SceneObject> sameObjectToCall;
    bool setParentToNull = false;  ///< Leave the parent when set off.

    // What sets it off. Each test that an object passes counts.
    bool triggeredByButton = false;  ///< Only `activateEvent` does.
    bool useObjectToTrigger = false;
    Ref<SceneObject> objectNeededToTrigger;
    bool useTagToTrigger = false;
    Tag tagNeededToTrigger;
    bool useTagList = false;
    List<Tag> tagList;
    bool justCallOnTrigger = false;  ///< Any object does.
    bool callFunctionEveryTimeTriggered = false;
    triggerType triggerEventType = triggerType::enter;
    bool useLayerMask = false;
    LayerMask layerMask;
    bool triggerEventAtStart = false;

    // The wait before each entry, in seconds of game time
    bool dontUseDelay = false;
    bool useSameDelay = false;  ///< These settings hold in place of the entries' own.
    float generalDelay = 0;
    bool useRandomDelay = false;
    Vec2 randomDelayRange;

    // State
    bool eventTriggered = false;
    bool coroutineActive = false;
    bool isEnter = false;
    bool isExit = false;
    Ref<SceneObject> objectDetected;
    Ref<SceneObject> currentObjectToCall;

    // Setting it off
    void activateEvent();
    void activateEventIfObjectActiveSelf();
    void checkTriggerEventTypeByFunction();
    void checkTriggerEventEnterType(Ref<SceneObject> other) { checkTriggerEventType(other, triggerType::enter); }
    void checkTriggerEventExitType(Ref<SceneObject> other) { checkTriggerEventType(other, triggerType::exit); }

    /// As if the object's collider had entered.
    void setObjectOnTriggerEnterExternally(Ref<SceneObject> other);

    // Stopping and rearming
    void stopEventCoroutine();
    void stopAllEventsAndDisableTriggerSystem();
    void resetEventTriggered() { eventTriggered = false; }
    void setEventAsTriggered() { eventTriggered = true; }

    Ref<SceneObject> getLastObjectDetected() const { return objectDetected; }
    Ref<SceneObject> getObjectToCall(Ref<SceneObject> defaultObject) const;

    // Building the list
    void setSimpleFunctionByTag(std::string functionName, Ref<SceneObject> objectToCall, std::string tagToTrigger);
    void addNewEvent() { eventList.add(makeShared<eventInfo>()); }

    /// The new entry follows the one at the index.
    void InsertEventAtIndex(int index);

protected:
    void onStart() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    bool isUsedUp() const { return eventTriggered && !callFunctionEveryTimeTriggered; }
    void checkContact(Ref<Collider> other, triggerType contact);
    void checkTriggerEventType(Ref<SceneObject> other, triggerType contact);
    bool hasTriggeringTag(Ref<SceneObject> other) const;
    void activateFor(Ref<SceneObject> other);

    const List<Shared<eventInfo>>& chosenList() const;
    float delayBefore(const eventInfo& entry) const;
    Routine runWithDelays();
    void runEntry(const eventInfo& entry);
    void passOnObjectDetected(const eventInfo& entry);
    void callFunctions(const List<std::string>& functionNames, const eventInfo& entry);
    bool checkObjectToCall() const;

    RoutineHandle eventRoutine;
};

}
