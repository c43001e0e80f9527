#pragma once
#include "save/components/saveGameInfo.h"
#include "save/records/persistanceWeaponInfo.h"

namespace Torvane {

class playerWeaponsManager;

/// Saves the character's firearms: which it has, which is drawn, their ammunition and attachments.
class savePlayerWeaponsInfo : public saveGameInfo {
public:
    Ref<playerWeaponsManager> mainPlayerWeaponsManager;

    // State
    List<Shared<persistanceWeaponInfo>> persistanceInfoList;  ///< What the last load found.

    bool saveGame(int saveNumber, int playerID, std::string path, bool showDebugInfo) override;
    void loadGame(int saveNumber, int playerID, std::string path, bool showDebugInfo) override;
    void initializeValuesOnComponent() override;
    void deleteGameInfo(int saveNumber, std::string path) override;

    bool saveGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo);
    void loadGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo);

    /// This player's entry, built from the live component.
    Shared<persistanceWeaponListByPlayerInfo> getPersistanceList(int playerID, bool showDebugInfo);

    /// Applies what the last load found.
    void loadInfoOnMainComponent();
    void getMainManager();
};

}
