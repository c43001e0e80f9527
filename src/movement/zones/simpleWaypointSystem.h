#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// An ordered list of points, such as the stations along a balance beam.
class simpleWaypointSystem : public Component {
public:
    List<Ref<Transform>> wayPoints;
    bool showGizmo = false;
    Color gizmoLabelColor = Color::black;
    float gizmoRadius = 0;

    const List<Ref<Transform>>& getWayPoints() const { return wayPoints; }
};

}
