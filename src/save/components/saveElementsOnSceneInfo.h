#pragma once
#include "save/components/saveGameInfo.h"
#include "save/records/persistanceElementOnSceneInfo.h"

namespace Torvane {

class elementsOnSceneSystem;
class elementOnScene;

/// Saves the level's elements on scene: whether each still exists, where it stands and its stats.
class saveElementsOnSceneInfo : public saveGameInfo {
public:
    Ref<elementsOnSceneSystem> mainElementsOnSceneSystem;

    // State
    List<Shared<persistanceElementOnSceneInfo>> persistanceInfoList;  ///< What the last load found.
    Shared<persistancePlayerElementOnSceneInfo>
        temporalPersistancePlayerElementOnSceneInfo;  ///< The last load, all scenes.
    bool showCurrentDebugInfo = false;  ///< The debug flag of the last load.

    bool saveGame(int saveNumber, int playerID, std::string path, bool showDebugInfo) override;
    void loadGame(int saveNumber, int playerID, std::string path, bool showDebugInfo) override;
    void initializeValuesOnComponent() override;
    void deleteGameInfo(int saveNumber, std::string path) override;

    bool saveGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo);
    void loadGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo);

    /// This player's entry, built from the live component.
    Shared<persistancePlayerElementOnSceneInfo> getPersistanceList(int playerID, bool showDebugInfo);

    /// Applies what the last load found.
    void loadInfoOnMainComponent();
    void getMainManager();
    /// Gives an element the stats saved under other numbers, as for a vehicle made again after a load.
    void setStatsSearchingByInfo(int currentElementScene, int currentElementID,
                                 Ref<elementOnScene> currentElementOnScene);
};

}
