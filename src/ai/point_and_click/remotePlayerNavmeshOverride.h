#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerNavMeshSystem;

/// On the player: lets designer-wired events drive its point-and-click navigation.
class remotePlayerNavmeshOverride : public Component {
public:
    Ref<playerNavMeshSystem> mainPlayerNavMeshSystem;
    bool playerNavMeshActive = false;

    void setPlayerNavMeshEnabledState(bool state);
    void enablePlayerNavMeshState() { setPlayerNavMeshEnabledState(true); }
    void disablePlayerNavMeshState() { setPlayerNavMeshEnabledState(false); }
    /// A tap straight down from this object.
    void setPlayerNavMeshTargetPosition();
    void setPlayerNavMeshTransformTargetPosition(Ref<Transform> newTransformPosition);
    void setPlayerNavMeshWaypointTargetPosition(List<Ref<Transform>> waypointList);
};

}
