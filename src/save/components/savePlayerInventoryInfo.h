#pragma once
#include "inventory/items/inventoryInfo.h"
#include "save/components/saveGameInfo.h"
#include "save/records/persistanceInventoryInfo.h"

namespace Torvane {

class inventoryManagerInfo;

/// Saves the character's inventory: its items, slots, unlocked blueprints and timed crafts.
class savePlayerInventoryInfo : public saveGameInfo {
public:
    Ref<inventoryManagerInfo> mainInventoryManager;

    // State
    List<Shared<inventoryListElement>> persistanceInfoList;  ///< What the last load found.

    bool saveGame(int saveNumber, int playerID, std::string path, bool showDebugInfo) override;
    void loadGame(int saveNumber, int playerID, std::string path, bool showDebugInfo) override;
    void saveGameFromEditor(int saveNumber, int playerID, std::string path, bool showDebugInfo) override;
    void initializeValuesOnComponent() override;
    void deleteGameInfo(int saveNumber, std::string path) override;

    bool saveGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo);
    void loadGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo);

    /// This player's entry, built from the live component.
    Shared<persistanceInventoryListByPlayerInfo> getPersistanceList(int playerID, bool showDebugInfo);

    /// Applies what the last load found.
    void loadInfoOnMainComponent();
    void getMainManager();
    void initializeValues();

    /// A saved item as the inventory's starting list takes it.
    static Shared<inventoryListElement> toListElement(const persistanceInventoryObjectInfo& saved);

private:
    Ref<SceneObject> character() const;
    void logLoadedItems(int saveNumber) const;
    bool playerEntryFound = false;  ///< By the last load, even an empty one.
    bool debugOnLoad = false;
};

}
