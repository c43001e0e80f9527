#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A player's map and compass.
class mapSystem : public Component {
public:
    Ref<SceneObject> player;  ///< What the map follows: the character, or the vehicle it drives from afar.

    // TODO(ui): take the buildings and floors from the map creator
    void searchBuildingList() {}

    // TODO(ui): store the setting and show or hide the compass
    void setCompassEnabledStateAndUpdateState(bool state) {}
};

}
