#pragma once
#include "core/events/eventParameters.h"

namespace Torvane {

/// A table of named hooks, through which others trigger behaviour on this object without knowing its components.
/// The first enabled entry of exactly the name answers; a name without one is ignored.
class remoteEventSystem : public Component {
public:
    /// Each kind of call fires only its own event, and only when that event's switch is on.
    struct eventInfo {
        std::string Name;
        bool eventEnabled = true;
        bool disableEventAfterActivation = false;  ///< Any call uses the entry up, even one that fires nothing.
        bool useRegularEvent = true;
        Event<> eventToActive;
        bool useAmountOnEvent = false;
        eventParameters::eventToCallWithAmount eventToActiveAmount;
        bool useBoolOnEvent = false;
        eventParameters::eventToCallWithBool eventToActiveBool;
        bool useGameObjectOnEvent = false;
        eventParameters::eventToCallWithGameObject eventToActiveGameObject;
        bool useTransformOnEvent = false;
        eventParameters::eventToCallWithTransform eventToActiveTransform;
    };

    // Settings
    bool remoteEventsEnabled = true;
    bool activateRemoteEventsOnStart = false;
    List<std::string> remoteEventsOnStartList;  ///< Called at the end of the first frame.
    List<Shared<eventInfo>> eventInfoList;
    bool showDebugPrint = false;

    // State
    Shared<eventInfo> currentEventInfo;  ///< The entry last looked at.
    /// The entries that calls look through, counted at the first call that finds any; the table is not meant to grow
    /// while the game runs.
    int eventInfoListCount = 0;

    // Calling
    void callRemoteEvent(std::string_view eventName);
    void callRemoveEvent(std::string_view eventName) { callRemoteEvent(eventName); }
    void callRemoteEvents(const List<std::string>& eventNames);
    void callRemoteEventWithAmount(std::string_view eventName, float amount);
    void callRemoteEventWithBool(std::string_view eventName, bool state);
    void callRemoteEventWithGameObject(std::string_view eventName, Ref<SceneObject> objectToSend);
    void callRemoteEventWithTransform(std::string_view eventName, Ref<Transform> transformToSend);

    // Switching the first entry of a name, whether it is enabled or not
    void setEnabledOrDisabledEventState(bool state, std::string_view eventName);
    void setEnabledEventState(std::string_view eventName) { setEnabledOrDisabledEventState(true, eventName); }
    void setDisabledEventState(std::string_view eventName) { setEnabledOrDisabledEventState(false, eventName); }
    void setEnabledEventStateFromEditor(std::string_view eventName) { setEnabledEventState(eventName); }
    void setDisabledEventStateFromEditor(std::string_view eventName) { setDisabledEventState(eventName); }

    /// The entry of a table that answers to the name, if any.
    static Shared<eventInfo> findEnabledEvent(const List<Shared<eventInfo>>& table, std::string_view eventName);

protected:
    void onStart() override;

private:
    Shared<eventInfo> findEventToCall(std::string_view eventName);
    template <class Value>
    void callWithValue(std::string_view eventName, bool eventInfo::*isUsed, Event<Value> eventInfo::*event,
                       Value value);
    Routine callStartList();
};

}
