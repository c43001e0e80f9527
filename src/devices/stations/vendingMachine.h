#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Makes copies of object templates near a spawn point each time it is used.
class vendingMachine : public Component {
public:
    float radiusToSpawn = 0;  ///< Copies land at random in a disc of this radius.
    bool useSpawnLimitAmount = false;
    int spawnLimitAmount = 0;
    Ref<SceneObject> objectToSpawn;
    Ref<Transform> spawnPosition;
    bool spawnObjectList = false;
    List<Ref<SceneObject>> objectListToSpawn;
    bool showGizmo = false;

    // State
    int currentSpawnAmount = 0;

    void getObject();
    void spawnObject(Ref<SceneObject> objectTemplate);
};

}
