#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class mapSystem;

/// The scene's map: its buildings, floors and tiles.
class mapCreator : public Component {
public:
    // TODO(ui): register the player's map
    void addNewPlayer(Ref<mapSystem> playerMap, Ref<SceneObject> character) {}
};

}
