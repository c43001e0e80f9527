#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerComponentsManager;
class travelStationUISystem;

/// A station that the player uses to travel to any other station found so far.
class travelStationSystem : public Component {
public:
    /// A station of the campaign, in menu order.
    struct travelStationInfo {
        std::string Name;
        int sceneNumberToLoad = 0;  ///< The destination's scene,
        int levelManagerIDToLoad = 0;  ///< and its arrival number there.
        bool zoneFound = false;
    };

    int sceneNumberToLoad = 0;  ///< This station's own scene,
    int levelManagerIDToLoad = 0;  ///< and its arrival number there.
    bool allStationsUnlocked = false;
    bool usingTravelStation = false;
    List<Shared<travelStationInfo>> travelStationInfoList;

    // State
    Ref<SceneObject> currentPlayer;
    Ref<playerComponentsManager> mainPlayerComponentsManager;
    Ref<travelStationUISystem> currentTravelStationUISystem;

    void setCurrentPlayer(Ref<SceneObject> player);
    void activateTravelStation();
    void setUsingTravelStationSystemState(bool state) { usingTravelStation = state; }
    List<Shared<travelStationInfo>>& getTravelStationInfoList() { return travelStationInfoList; }
};

}
