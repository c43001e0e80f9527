#pragma once
#include "save/components/saveGameInfo.h"
#include "save/records/persistanceWeaponInfo.h"

namespace Torvane {

class meleeWeaponsGrabbedManager;

/// Saves which melee weapons the character carries, and which one is current.
class saveMeleeWeaponsInfo : public saveGameInfo {
public:
    Ref<meleeWeaponsGrabbedManager> mainMeleeWeaponsGrabbedManager;

    // State
    List<Shared<persistanceMeleeInfo>> persistanceInfoList;  ///< What the last load found.
    bool valuesInitializedOnLoad = false;  ///< A load was applied, so the roster is not initialised again.

    bool saveGame(int saveNumber, int playerID, std::string path, bool showDebugInfo) override;
    void loadGame(int saveNumber, int playerID, std::string path, bool showDebugInfo) override;
    void initializeValuesOnComponent() override;
    void deleteGameInfo(int saveNumber, std::string path) override;

    bool saveGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo);
    void loadGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo);

    /// This player's entry, built from the live component.
    Shared<persistanceMeleeWeaponInfo> getPersistanceList(int playerID, bool showDebugInfo);

    /// Applies what the last load found.
    void loadInfoOnMainComponent();
    void getMainManager();
    void initializeValues();

private:
    bool debugOnLoad = false;
};

}
