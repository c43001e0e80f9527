/*
 * Both overloads of addSubObjectiveCompleteRemotely end in sendMissionInfo, which hands the step
 * to the objectiveManager it looks up in the scene at that call.
 */
#include "missions/stations/setMissionSubObjectiveStateRemotelySystem.h"

#include "missions/stations/objectiveManager.h"

namespace Torvane {

void setMissionSubObjectiveStateRemotelySystem::addSubObjectiveCompleteRemotely(std::string customSubObjectiveName)
{
    sendMissionInfo(std::move(customSubObjectiveName));
}

void setMissionSubObjectiveStateRemotelySystem::addSubObjectiveCompleteRemotely()
{
    sendMissionInfo(subObjectiveName);
}

// Without a manager in the scene the report is dropped silently and is not kept for later.
void setMissionSubObjectiveStateRemotelySystem::sendMissionInfo(std::string newSubObjectiveName)
{
    if (!setMissionInfoEnabled) return;
    const auto manager = findInScene<objectiveManager>();
    if (!manager) return;
    // In counter mode the step's name is ignored, even one the caller passed in.
    if (useObjectiveCounterInsteadOfList)
        manager->increaseObjectiveCounterRemotely(missionScene, missionID);
    else
        manager->addSubObjectiveCompleteRemotely(std::move(newSubObjectiveName), missionScene, missionID);
}

void setMissionSubObjectiveStateRemotelySystem::setMissionInfoEnabledStateFromEditor(bool state)
{
    // Refused during play, where setMissionInfoEnabledState is the call to use.
    if (isPlaying()) return;
    setMissionInfoEnabledState(state);
    updateComponent();
}

void setMissionSubObjectiveStateRemotelySystem::updateComponent()
{
    // Only marks the component as changed for an editor; a bake writes the values themselves.
}

}
