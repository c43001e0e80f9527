#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Leads from an object to its element that is saved with the scene.
class elementOnSceneHelper : public Component {
public:
    // TODO(save): register the element as made during play
    void setNewInstantiatedElementOnSceneManagerIngameWithInfo() {}
    // TODO(save): restore the stats that were saved for that element
    void setStatsSearchingByInfo(int elementScene, int elementID) {}
};

}
