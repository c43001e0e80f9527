#pragma once
#include "save/components/saveGameInfo.h"
#include "save/records/persistanceDialogContentInfo.h"

namespace Torvane {

class dialogManager;
class dialogSystem;
class dialogContentSystem;

/// Saves which conversation each character of the level plays next, and the line that the player's dialog panel or
/// one-line panel shows, which a load opens again. Records of other scenes in the slot are kept.
class saveDialogInfo : public saveGameInfo {
public:
    std::string mainDialogManagerName = "Dialog Manager";
    Ref<dialogManager> mainDialogManager;
    Ref<dialogSystem> mainDialogSystem;  ///< The player's runner, whose open line is saved.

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

private:
    /// Opens that conversation of the character on that line, once the loaded scene has started: on the dialog panel
    /// through his device, as the player's use does, or on the one-line panel as his trigger does. What he plays next
    /// stays as loaded.
    Routine reopenDialogOnLine(Ref<dialogContentSystem> content, int conversationIndex, int lineIndex);

    RoutineHandle reopenRoutine;
};

}
