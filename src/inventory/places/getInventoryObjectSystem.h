#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Gives named inventory objects to a character when a designer's event asks; what does not fit is dropped nearby.
class getInventoryObjectSystem : public Component {
public:
    struct inventoryElementInfo {
        std::string Name;
        int inventoryObjectAmount = 0;
        bool useEventIfObjectStored = false;
        Event<> eventIfObjectStored;
    };

    std::string inventoryObjectName;
    int objectAmount = 0;
    bool giveInventoryObjectList = false;
    List<Shared<inventoryElementInfo>> inventoryElementInfoList;
    float maxRadiusToInstantiate = 0;
    float forceAmount = 0;
    float forceRadius = 0;
    ForceMode inventoryObjectForceMode = ForceMode::force;
    bool spawnAllInventoryObjects = false;
    bool disableGetObjectAfterObtained = false;
    bool objectObtained = false;
    bool useEventIfObjectStored = false;
    Event<> eventIfObjectStored;
    Ref<SceneObject> currentPlayer;
    Ref<Transform> positionToPlaceInventoryObject;  ///< Its own transform when empty.

    void getCurrentPlayer(Ref<SceneObject> player) { currentPlayer = player; }
    void removeCurrentPlayer(Ref<SceneObject> player);
    void giveObjectToPlayer();
};

}
