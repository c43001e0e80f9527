#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// The hiding positions of a scene, for the hide order.
class AIHidePositionsManager : public Component {
public:
    List<Ref<Transform>> hidePositionList;
    bool showGizmo = false;
    float gizmoRadius = 0.3f;

    /// Design time: a new position at the manager, or one unit ahead of the last one.
    void addNewWayPoint();
};

}
