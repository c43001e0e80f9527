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

    bool onGround = false;
    Ref<Transform> currentTarget;
    Ref<Transform> getCurrentTarget() const { return currentTarget; }
    bool patrolling = false;
    bool patrollingPaused = false;
    bool moveNavMeshPaused = false;
    bool runFromTarget = false;
    float minDistanceToEnemy = 1;
    float minDistanceToRunFromTarget = 10;
    bool canReachCurrentTarget = true;
    float currentDistanceToTargetOffset = 0;
    bool rangeToTargetReached = false;
    bool calculateMoveValueWithDirectionToTargetActive = false;

    // TODO(ai): turn the character toward its target or back to its path
    void lookAtTaget(bool state) {}
    // TODO(ai): run from the target instead of toward it
    void avoidTarget(Ref<Transform> targetToAvoid) {}
    // TODO(ai): follow the partner
    void partnerFound(Ref<Transform> currentPartner) {}
    // TODO(ai): note the partner without heading for it
    void setPartnerFoundInfo(Ref<Transform> currentPartner) {}
    // TODO(ai): forget the partner
    void removePartner() {}
    // TODO(ai): widen the stop distances by the extra distance
    void setExtraMinDistanceState(bool state, float extraDistance) {}
    void setDistanceToEnemy(float newDistance) { minDistanceToEnemy = newDistance; }
    // TODO(ai): whether a target is set
    bool anyTargetToReach() const { return false; }
    // TODO(ai): use the reduced stop distance once
    void enableHalfMinDistance() {}
    // TODO(ai): strafe toward the target
    void setStrafeModeActiveState(bool state) {}
    // TODO(ai): keep or plan the path to the point; whether it can be reached
    bool updateCurrentNavMeshPath(Vec3 targetPosition) { return false; }
    // TODO(ai): length of the path left
    float getRemainingDistanceToTarget() const { return -1; }
    // TODO(ai): jump power of the character
    void setJumpPower(float newValue) {}
    // TODO(ai): jump power of the character back to its own
    void setOriginalJumpPower() {}
    // TODO(ai): jump toward the path
    void activateJumpExternally(float jumpDistance) {}
    void enableCustomNavMeshSpeed(float newValue) { useCustomNavMeshSpeed = true, customNavMeshSpeed = newValue; }
    void disableCustomNavMeshSpeed() { useCustomNavMeshSpeed = false; }
    // TODO(ai): whether the character is in its attacking mode
    bool isCharacterAttacking() const { return false; }
    // TODO(ai): whether the character is waiting
    bool isCharacterWaiting() const { return false; }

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
