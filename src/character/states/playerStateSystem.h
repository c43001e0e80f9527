#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Keeps one named state active at a time, such as poisoned, hidden or enraged. The states' events do the work.
class playerStateSystem : public Component {
public:
    struct playerStateInfo {
        std::string Name;
        bool stateEnabled = true;
        bool stateActive = false;
        int statePriority = 0;  ///< A smaller number is more important.
        bool canBeInterruptedWhileActive = true;  ///< Otherwise only by a state that is at least as important.
        Event<> eventOnStateStart;
        Event<> eventOnStateEnd;
        bool useStateDuration = false;  ///< Otherwise it lasts until it is replaced.
        float stateDuration = 0;
        bool useTemporalStateDuration = false;  ///< For the next activation only.
        float temporalStateDuration = 0;

    private:
        friend playerStateSystem;
        RoutineHandle durationRoutine;
        bool hasDurationRoutine = false;  ///< One was started once; it stays so after it ends.
    };

    // Settings
    bool playerStatesEnabled = true;
    bool activateStateOnStart = false;
    std::string stateToActivateOnStart;
    List<Shared<playerStateInfo>> playerStateInfoList;

    // The state last activated, even after its end
    Shared<playerStateInfo> currentPlayerStateInfo;
    std::string currentStateName;

    /// Activating the active state starts it afresh.
    void setPlayerState(const std::string& stateName);
    bool checkIfStateCanChange(int index) const;
    /// Takes a name and seconds, as in "Poisoned_2.5".
    void setUseTemporalDurationOnState(const std::string& command);
    void setStateEnabledState(bool state, const std::string& stateName);
    void setStateEnabledState(const std::string& stateName) { setStateEnabledState(true, stateName); }
    void setStateDisabledState(const std::string& stateName) { setStateEnabledState(false, stateName); }
    void setStateEnabledStateFromEditor(const std::string& stateName);
    void setStateDisabledStateFromEditor(const std::string& stateName);
    /// Marks the component as changed for an editor.
    void updateComponent();

protected:
    void onCreate() override;

private:
    void cutShort(playerStateInfo& state);
    void startDuration(const Shared<playerStateInfo>& state, float seconds);
    Routine endAfter(Shared<playerStateInfo> state, float seconds);
};

}
