#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class remotePlayerNavmeshOverride;

/// Anywhere in a scene: takes over the player's point-and-click navigation and sends the character to a transform or
/// along waypoints, then hands control back.
class remotePlayerNavmeshOverrideSystem : public Component {
public:
    bool activateNavmesh = false;
    Ref<Transform> navmeshTargetTransform;
    bool useWaypointList = false;
    List<Ref<Transform>> waypointList;
    Ref<remotePlayerNavmeshOverride> mainRemotePlayerNavmeshOverride;  ///< Found in the scene when unset.

    void setRemoteNavmeshState() { setRemoteNavmeshStateExternally(activateNavmesh); }
    void setRemoteNavmeshStateExternally(bool state);
    void activateRemoteNavmesh();
    void disableRemoteNavmesh();

private:
    bool findOverride();
};

}
