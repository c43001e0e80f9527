#pragma once
#include "platform/gameplay.h"

// The records of the travel stations file. Members are stored in the order declared here.

namespace Torvane {

/// One station found: its scene and its arrival number.
struct persistanceTravelStationInfo {
    int sceneNumberToLoad = 0;
    int levelManagerIDToLoad = 0;
};

struct persistancePlayerTravelStationInfo {
    int playerID = 0;
    List<Shared<persistanceTravelStationInfo>> travelStationList;
};

struct persistanceTravelStationListBySaveSlotInfo {
    int saveNumber = 0;
    List<Shared<persistancePlayerTravelStationInfo>> playerTravelStationList;
};

}
