#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Reports progress on a mission by its identity, through the scene's mission manager, from an object that has no
/// reference to the mission.
class setMissionSubObjectiveStateRemotelySystem : public Component {
public:
    bool setMissionInfoEnabled = true;
    int missionID = 0;  ///< The mission's number, with `missionScene`.
    int missionScene = -1;  ///< -1 for a mission of any scene.
    std::string subObjectiveName;  ///< The step sent by default.
    bool useObjectiveCounterInsteadOfList = false;  ///< Count one instead of naming a step.

    void addSubObjectiveCompleteRemotely(std::string customSubObjectiveName);
    void addSubObjectiveCompleteRemotely();
    void sendMissionInfo(std::string newSubObjectiveName);
    void setMissionID(int newValue) { missionID = newValue; }
    void setSubObjectiveName(std::string newValue) { subObjectiveName = std::move(newValue); }
    void setMissionInfoEnabledState(bool state) { setMissionInfoEnabled = state; }

    // Design time
    void setMissionInfoEnabledStateFromEditor(bool state);
    void updateComponent();
};

}
