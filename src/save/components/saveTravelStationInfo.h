#pragma once
#include "save/components/saveGameInfo.h"
#include "save/records/persistanceTravelStationInfo.h"

namespace Torvane {

class travelStationUISystem;

/// Saves the travel stations that the player has found.
class saveTravelStationInfo : public saveGameInfo {
public:
    Ref<travelStationUISystem> mainTravelStationUISystem;

    // State
    List<Shared<persistanceTravelStationInfo>> persistanceInfoList;  ///< What the last load found.

    bool saveGame(int saveNumber, int playerID, std::string path, bool showDebugInfo) override;
    void loadGame(int saveNumber, int playerID, std::string path, bool showDebugInfo) override;
    void initializeValuesOnComponent() override;
    void deleteGameInfo(int saveNumber, std::string path) override;

    bool saveGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo);
    void loadGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo);

    /// This player's entry, built from the live component.
    Shared<persistancePlayerTravelStationInfo> getPersistanceList(int playerID, bool showDebugInfo);

    /// Applies what the last load found.
    void loadInfoOnMainComponent();
};

}
