#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Point-and-click control of the player.
class playerNavMeshSystem : public Component {
public:
    bool playerNavMeshEnabled = false;
    bool followingTarget = false;
    bool usingPlayerNavmeshExternally = false;
    bool showCursorPaused = false;
    bool useDynamicObstacleDetection = false;
    Vec3 currentMovementDirection;

    // TODO(ai): switch point-and-click control
    void setPlayerNavMeshEnabledState(bool state) {}
    // TODO(ai): walk to the ground below the point
    void checkRaycastPositionWithVector3(Vec3 position) {}
    // TODO(ai): walk at that speed
    void enableCustomNavMeshSpeed(float speed) {}
    // TODO(ai): walk at the usual speed
    void disableCustomNavMeshSpeed() {}
    // TODO(ai): stop that far from the target
    void enableCustomMinDistance(float distance) {}
    // TODO(ai): stop at the usual distance
    void disableCustomMinDistance() {}
    // TODO(ai): restore the scene's setting
    void setOriginalUseDynamicObstacleDetection() {}
};

}
