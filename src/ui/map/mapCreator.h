#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class mapSystem;

/// The scene's map: its buildings, floors and tiles.
class mapCreator : public Component {
public:
    struct mapObjectSettings {
        std::string typeName;
        bool visibleInAllBuildings = false;
        bool visibleInAllFloors = false;
        int ID = -1;
        int mapPartIndex = -1;
        int buildingIndex = 0;
    };

    // TODO(ui): register the player's map
    void addNewPlayer(Ref<mapSystem> playerMap, Ref<SceneObject> character) {}
    // TODO(ui): give the object an icon on every player's map
    void addMapObject(Ref<SceneObject> obj, const mapObjectSettings& settings) {}
    // TODO(ui): take the object's icon off every player's map
    void removeMapObject(Ref<SceneObject> obj, bool isPathElement) {}
};

}
