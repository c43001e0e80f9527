#pragma once
#include "save/components/saveGameInfo.h"
#include "save/records/persistanceMissionInfo.h"

namespace Torvane {

class objectiveLogSystem;

/// Saves the player's mission log: every slot, with its state, texts and steps done.
class saveMissionsInfo : public saveGameInfo {
public:
    Ref<objectiveLogSystem> mainObjectiveLogSystem;

    // State
    List<Shared<persistanceMissionInfo>> persistanceInfoList;  ///< What the last load found.
    bool showCurrentDebugInfo = false;  ///< The debug flag of the last load.

    bool saveGame(int saveNumber, int playerID, std::string path, bool showDebugInfo) override;
    void loadGame(int saveNumber, int playerID, std::string path, bool showDebugInfo) override;
    void initializeValuesOnComponent() override;
    void deleteGameInfo(int saveNumber, std::string path) override;

    bool saveGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo);
    void loadGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo);

    /// This player's entry, built from the live log.
    Shared<persistancePlayerMissionInfo> getPersistanceList(int playerID, bool showDebugInfo);

    /// Applies what the last load found.
    void loadInfoOnMainComponent();
};

}
