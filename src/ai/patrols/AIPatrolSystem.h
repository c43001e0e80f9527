#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Walks a character along a route of waypoints.
class AIPatrolSystem : public Component {
public:
    bool paused = false;

    // TODO(ai): head for the closest waypoint
    void setClosestWayPoint() {}
    // TODO(ai): note that the character returns to its route
    void setReturningToPatrolState(bool state) {}
};

}
