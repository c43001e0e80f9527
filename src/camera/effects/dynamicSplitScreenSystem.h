#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Shows two players in one view, and splits it when they part.
class dynamicSplitScreenSystem : public Component {
public:
    // TODO(camera): start or stop following the players
    void setDynamicSplitScreenActiveState(bool state) {}
    // TODO(camera): take the two players, and start or stop following them
    void setDynamicSplitScreenActiveState(bool state, Ref<SceneObject> firstPlayer, Ref<SceneObject> secondPlayer) {}
};

}
