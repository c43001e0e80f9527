#pragma once
#include "ui/menus/sceneLoadSystem.h"

namespace Torvane {

/// Names the widgets of one entry of a `sceneLoadSystem`'s list.
class sceneSlot : public Component {
public:
    sceneLoadSystem::sceneSlotInfo sceneSlotInfo;
};

}
