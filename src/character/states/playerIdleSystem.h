#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerController;

/// Plays a cycle of idle animations while a character stands still. Movement input suspends the cycle, which starts
/// again from its first entry when the input stops.
class playerIdleSystem : public Component {
public:
    struct idleInfo {
        std::string Name;
        float duration = 0;  ///< Seconds of game time.
        Event<> eventToSetIdle;
        bool currentState = false;  ///< It is playing.
    };

    // Settings
    bool idleEnabledAtStart = true;
    List<Shared<idleInfo>> idleInfoList;
    bool playRandomIdle = false;  ///< Never the same one twice running, unless it is the only one.
    Event<> eventOnStartIdle;  ///< These two are also fired between entries.
    Event<> eventOnStopIdle;
    Ref<playerController> mainPlayerController;

    // State
    bool idleActive = false;  ///< The cycle is wanted, though input may have suspended it.
    bool idleStoppedAutomatically = false;
    int currentIdleInfoIndex = 0;
    Shared<idleInfo> currentIdleInfo;

    void activateIdle() { playIdle(); }
    void deactivateIdle() { stopIdle(); }
    /// Starts the entry at `currentIdleInfoIndex`.
    void playIdle();
    void stopIdle();
    /// An index past the end means the first entry.
    void setIdleIndex(int index);

protected:
    void onStart() override;

private:
    int nextIdleIndex() const;
    Routine playCurrentEntry();
    Routine watchInput();

    RoutineHandle idleRoutine;
};

}
