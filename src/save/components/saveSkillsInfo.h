#pragma once
#include "save/components/saveGameInfo.h"
#include "save/records/persistanceElementOnSceneInfo.h"

namespace Torvane {

class playerSkillsSystem;

/// Saves the character's skills.
class saveSkillsInfo : public saveGameInfo {
public:
    Ref<playerSkillsSystem> mainPlayerSkillsSystem;

    // State
    List<Shared<persistanceCategorySkillInfo>> persistanceInfoList;  ///< What the last load found.
    bool valuesInitializedOnLoad = false;  ///< A load was applied, so the skills are not initialised again.

    bool saveGame(int saveNumber, int playerID, std::string path, bool showDebugInfo) override;
    void loadGame(int saveNumber, int playerID, std::string path, bool showDebugInfo) override;
    void initializeValuesOnComponent() override;
    void deleteGameInfo(int saveNumber, std::string path) override;

    bool saveGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo);
    void loadGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo);

    /// This player's entry, built from the live component.
    Shared<persistancePlayerCategorySkillInfo> getPersistanceList(int playerID, bool showDebugInfo);

    /// Applies what the last load found.
    void loadInfoOnMainComponent();
    void getMainManager();
    void initializeValues();
};

}
