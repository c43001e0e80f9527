#pragma once
#include "movement/externalControllerBehavior.h"

namespace Torvane {

class simpleWaypointSystem;

/// Walking along a narrow beam, from waypoint to waypoint of its path. A beam's trigger hands over the path and
/// starts and ends the walk.
class walkOnBalanceSystem : public externalControllerBehavior {
public:
    // State
    bool movementSystemActive = false;
    bool jumpOnEndState = false;  ///< With `jumpOnEndStateEnabled`, the walk ends with a push.
    bool setPlayerAsChildActive = false;
    Ref<Transform> playerParentTransform;
    Ref<simpleWaypointSystem> currentSimpleWaypointSystem;
    List<Ref<Transform>> currentWayPoints;

    // TODO(movement): start the walk by sliding onto the path's nearest point, or end it
    void setMovementSystemActivestate(bool state) {}
    /// An empty one leaves the path as it was.
    void setCurrentWaypoint(Ref<simpleWaypointSystem> newSimpleWaypointSystem);
    void setSetPlayerAsChildStateState(bool state, Ref<Transform> newPlayerParentTransform)
    {
        setPlayerAsChildActive = state;
        playerParentTransform = newPlayerParentTransform;
    }
    void setJumpOnEndState(bool state) { jumpOnEndState = state; }
};

}
