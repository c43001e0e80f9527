#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class remoteEventSystem;

/// Fires a list of events, each after a delay of its own.
class eventInfoSystem : public Component {
public:
    struct eventInfo {
        float delayToActivate = 0;  ///< Seconds of game time.
        Event<> eventToUse;
        bool useRemoteEvent = false;
        std::string remoteEventName;  ///< Sent to `mainRemoteEventSystem`.
        bool eventTriggered = false;
    };

    // Settings
    bool eventInfoEnabled = true;
    bool useDelayEnabled = true;
    List<Shared<eventInfo>> eventInfoList;
    Ref<remoteEventSystem> mainRemoteEventSystem;
    bool useAccumulativeDelay = false;  ///< Each delay counts from the event before, not from the start.

    // State
    bool eventInProcess = false;

    /// Starts the list from its beginning.
    void activateActionEventInfoList();
    void stopCheckActionEventInfoList();
    void setEventInfoEnabledState(bool state) { eventInfoEnabled = state; }

    // Design time
    void addNewEvent() { eventInfoList.add(makeShared<eventInfo>()); }

private:
    void fire(const eventInfo& entry) const;
    int fireDueEvents(float startTime);
    Routine fireWithDelays();

    RoutineHandle eventRoutine;
};

}
