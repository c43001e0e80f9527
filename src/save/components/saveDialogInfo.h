#pragma once
#include "save/components/saveGameInfo.h"
#include "save/records/persistanceDialogContentInfo.h"

namespace Torvane {

class dialogManager;

/// Saves which conversation each character of the level plays next. Records of other scenes in the slot are kept.
class saveDialogInfo : public saveGameInfo {
public:
    std::string mainDialogManagerName = "Dialog Manager";
    Ref<dialogManager> mainDialogManager;

    // State
    List<Shared<persistanceDialogContentInfo>> persistanceInfoList;  ///< What the last load found for this scene.
    Shared<persistancePlayerDialogContentInfo> temporalPersistancePlayerDialogContentInfo;  ///< The last load.
    bool showCurrentDebugInfo = false;

    bool saveGame(int saveNumber, int playerID, std::string path, bool showDebugInfo) override;
    void loadGame(int saveNumber, int playerID, std::string path, bool showDebugInfo) override;
    void initializeValuesOnComponent() override {}
    void deleteGameInfo(int saveNumber, std::string path) override;

    bool saveGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo);
    void loadGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo);

    /// This player's entry, built from the level's registered contents.
    Shared<persistancePlayerDialogContentInfo> getPersistanceList(int playerID, bool showDebugInfo);

    /// Applies what the last load found.
    void loadInfoOnMainComponent();
    void getMainManager();
};

}
