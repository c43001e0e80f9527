#pragma once
#include "inventory/items/behaviours/objectOnInventory.h"

namespace Torvane {

/// Raises the character's stats on use, when its conditions hold.
class generalItemOnInventory : public objectOnInventory {
public:
    /// One stat to raise.
    struct statInfo {
        std::string Name;
        float amountToAdd = 0;  ///< Added once per use, whatever the number of units.
        bool useRemoteEvent = false;
        List<std::string> remoteEventList;
    };

    List<Shared<statInfo>> statInfoList;
    bool showDebugPrint = false;

    void activateUseObjectActionOnInventory(Ref<SceneObject> currentPlayer, int amountToUse) override;
    bool setObjectEquippedStateOnInventory(Ref<SceneObject> currentPlayer, bool state) override;
};

}
