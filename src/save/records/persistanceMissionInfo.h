#pragma once
#include "platform/gameplay.h"

// The records of the missions file. Members are stored in the order declared here.

namespace Torvane {

/// One slot of a player's mission log.
struct persistanceMissionInfo {
    int missionScene = 0;
    int missionID = 0;
    bool disableObjectivePanelOnMissionComplete = false;
    bool addObjectiveToPlayerLogSystem = false;
    bool missionComplete = false;
    bool missionInProcess = false;
    bool rewardObtained = false;
    bool missionAccepted = false;
    std::string objectiveName;
    std::string objectiveDescription;
    std::string objectiveFullDescription;
    std::string objectiveLocation;
    std::string objectiveRewards;
    List<bool> subObjectiveCompleteList;
};

struct persistancePlayerMissionInfo {
    int playerID = 0;
    List<Shared<persistanceMissionInfo>> missionsList;
};

struct persistancePlayerMissionsListBySaveSlotInfo {
    int saveNumber = 0;
    List<Shared<persistancePlayerMissionInfo>> playerMissionsList;
};

}
