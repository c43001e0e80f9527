#pragma once
#include "core/events/remoteEventSystem.h"

namespace Torvane {

/// A table of named hooks for animator states to call as they are entered and left; see `animatorTriggerEvent`.
class remoteAnimatorEventTriggerSystem : public Component {
public:
    bool remoteEventsEnabled = true;
    bool showDebugPrint = false;
    List<Shared<remoteEventSystem::eventInfo>> eventInfoList;  ///< Only their plain events are used.

    // State
    Shared<remoteEventSystem::eventInfo> currentEventInfo;  ///< The one called last.

    void callRemoteEvent(std::string_view eventName);

    void setEnabledOrDisabledEventState(bool state, std::string_view eventName);
    void setEnabledEventState(std::string_view eventName) { setEnabledOrDisabledEventState(true, eventName); }
    void setDisabledEventState(std::string_view eventName) { setEnabledOrDisabledEventState(false, eventName); }
};

}
