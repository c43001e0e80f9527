#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Steers a computer-controlled character along paths to its target.
class AINavMesh : public Component {
public:
    bool useDynamicObstacleDetection = false;
    bool useCustomNavMeshSpeed = false;
    float customNavMeshSpeed = 0;
    bool useCustomMinDistance = false;
    float customMinDistance = 0;
    bool targetIsFriendly = false;
    bool targetIsObject = false;
    bool followingTarget = false;
    bool partnerLocated = false;
    Ref<Transform> partner;
    Vec3 currentMovementDirection;

    // TODO(ai): stop or resume the agent
    void pauseAI(bool state) {}
    // TODO(ai): head for the target
    void setTarget(Ref<Transform> target) {}
    // TODO(ai): note what kind of target it is
    void setTargetType(bool isFriendly, bool isObject) {}

    void removeTarget() { setTarget(nullptr); }

    // TODO(ai): restore the scene's setting
    void setOriginalUseDynamicObstacleDetection() {}
};

}
