#pragma once
#include "save/components/saveGameInfo.h"
#include "save/records/persistanceOptionsInfo.h"

namespace Torvane {

class characterCustomizationBlendshapesHelper;

/// Saves the character's customization: its blend shapes and the accessories it wears.
class savePlayerBlendshapesInfo : public saveGameInfo {
public:
    Ref<characterCustomizationBlendshapesHelper> mainCharacterCustomizationBlendshapesHelper;

    // State
    List<Shared<persistanceBlendshapesInfo>> persistanceInfoList;  ///< What the last load found.
    List<std::string> accessoriesList;  ///< Loaded accessories; each load appends.

    bool saveGame(int saveNumber, int playerID, std::string path, bool showDebugInfo) override;
    void loadGame(int saveNumber, int playerID, std::string path, bool showDebugInfo) override;
    void initializeValuesOnComponent() override;
    void deleteGameInfo(int saveNumber, std::string path) override;

    bool saveGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo);
    void loadGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo);

    /// This player's entry, built from the live component.
    Shared<persistancePlayerBlendshapesInfo> getPersistanceList(int playerID, bool showDebugInfo);

    /// Applies what the last load found.
    void loadInfoOnMainComponent();
    void getMainManager();

private:
    int findSlot(const List<Shared<persistanceBlendshapesListBySaveSlotInfo>>& slots, int saveNumber,
                 bool loading) const;
    int findPlayer(const List<Shared<persistancePlayerBlendshapesInfo>>& players, int playerID, int saveNumber,
                   bool loading) const;
};

}
