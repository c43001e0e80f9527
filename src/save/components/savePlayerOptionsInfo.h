#pragma once
#include "save/components/saveGameInfo.h"
#include "save/records/persistanceOptionsInfo.h"

namespace Torvane {

class playerOptionsEditorSystem;

/// Saves the values of the player's options, and can write them as plain text too.
class savePlayerOptionsInfo : public saveGameInfo {
public:
    Ref<playerOptionsEditorSystem> mainPlayerOptionsEditorSystem;

    // State
    List<Shared<persistanceOptionsInfo>> persistanceInfoList;  ///< What the last load found.

    bool saveGame(int saveNumber, int playerID, std::string path, bool showDebugInfo) override;
    void loadGame(int saveNumber, int playerID, std::string path, bool showDebugInfo) override;
    void initializeValuesOnComponent() override;
    void deleteGameInfo(int saveNumber, std::string path) override;

    bool saveGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo);
    void loadGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo);

    /// This player's entry, built from the live component.
    Shared<persistancePlayerOptionsInfo> getPersistanceList(int playerID, bool showDebugInfo);

    /// Applies what the last load found.
    void loadInfoOnMainComponent();
    void getMainManager();

private:
    int findSlot(const List<Shared<persistancePlayerOptionsListBySaveSlotInfo>>& slots, int saveNumber) const;
    int findPlayer(const List<Shared<persistancePlayerOptionsInfo>>& players, int playerID) const;
    void showLoadedOptions() const;
};

}
