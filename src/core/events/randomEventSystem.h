#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Fires one of its events, picked at random.
class randomEventSystem : public Component {
public:
    struct randomEventInfo {
        std::string Name;
        bool eventEnabled = true;  ///< A disabled entry can still be picked, and then nothing happens.
        bool disableEventAfterActivation = false;
        bool useProbabilityToActivateEvent = false;
        float probabilityToActivateEvent = 0;  ///< Fires when a draw of 0 to 99 is no higher than this.
        Event<> eventToActive;
    };

    bool randomEventsEnabled = true;
    bool useSameIndexValue = false;  ///< Always pick `sameIndexValueToUse`.
    int sameIndexValueToUse = 0;
    bool showDebugPrint = false;
    List<Shared<randomEventInfo>> randomEventInfoList;

    // State
    Shared<randomEventInfo> currentEventInfo;  ///< The one picked last.

    void callRandomEvent();
};

}
