#pragma once
#include "character/controller/AINavMeshMoveInfo.h"
#include "platform/gameplay.h"

namespace Torvane {

class LineRenderer;
class NavAgent;
class playerCamera;
class playerController;
class remoteEventSystem;

/// The legs of a computer-controlled character. The brain gives it a target and a mode; each frame it decides whether
/// to move, keeps a path on the navigation mesh through the character's agent, jumps across off-mesh links, and hands
/// one move record to the character controller, which moves the body in its next physics step. The agent only plans.
class AINavMesh : public Component {
public:
    // Speed and stop distances
    float walkSpeed = 1;  ///< Scales the final move vector.
    float targetChangeTolerance = 1;
    float patrolSpeed = 0;  ///< Speed factor while patrolling; written by the patrol.
    float maxDistanceToRecalculatePath = 1;  ///< A goal that moved less waits for the rates below.
    bool smoothSpeedWhenCloseToTarget = true;
    float updateNavMeshPositionRate = 0.5f;  ///< Seconds between destination updates.
    float calculatePathRate = 0.5f;  ///< Seconds between path recalculations.
    bool getClosestPositionIfTargetCantBeReached = true;
    bool ignoreLookAtTargetDirection = false;
    /// Times the stop distance while the target cannot be seen, but not below the clamp.
    float minDistanceToTargetNotVisibleMultiplier = 0.5f;
    float minDistanceToTargetNotVisibleClamp = 1.5f;
    bool useMinDistanceOffsetItTargetReached = false;
    float currentDistanceToTargetOffset = 0;  ///< Once arrived, how much further the target must go to be followed.
    float minDistanceToFriend = 0;  ///< Metres from a friendly target at which the walk stops.
    float minDistanceToEnemy = 0;  ///< Metres from an enemy target at which the walk stops.
    float minDistanceToObjects = 0;  ///< Metres from an object target at which the walk stops.
    float minDistanceToMoveBack = 0;  ///< A target nearer than this is backed away from.

    // Jumps across off-mesh links
    bool checkOffMeshLinkJumpsEnabled = true;
    bool checkDistanceOnOffMeshLink = false;
    float minDistanceOnOffMeshLink = 0;
    bool checkHorizontalDistanceOnOffMeshLink = false;
    float minHorizontalDistanceOnOffMeshLink = 0;
    bool checkVerticalDistanceOnOffMeshLink = false;
    float minVerticalDistanceOnOffMeshLink = 0;
    bool adjustJumpPowerToDistance = true;
    float regularJumpPower = 6;  ///< Take-off speed, m/s, for a link of no length: the controller's jump power.
    float maxJumpPower = 15;  ///< The fastest take-off, m/s, however long the link.
    float jumpMultiplierPercentage = 0.5f;  ///< Jump power gained per metre of link.

    float minDistanceToRunFromTarget = 10;  ///< How far ahead a fleeing character aims.

    // A target set in the first running frame
    bool setInitialTarget = false;
    Ref<Transform> initialTargetTransform;
    bool setMainPlayerAsTarget = false;

    // Partner
    std::string addAIToFriendListManagerEventName = "Add AI To Friend List Manager";
    std::string removeAIToFriendListManagerEventName = "Remove AI From Friend List Manager";
    bool checkToLeaveSpaceToPartner = false;
    float minDistanceWithPartner = 0;  ///< Metres from the partner under which the character steps aside.
    float maxDistanceToReturnWithPartner = 0;  ///< Metres from the partner past which it stops stepping aside.
    bool addAIAsPlayerPartner = true;
    float maxDistanceToPartnerWhenGuidingHim = 10;
    float targetToGuideOutOfRangeLerpSpeed = 10;  ///< Per second.
    float distanceOffsetToSetGuideBackToRange = 1;
    bool returnToTargetToGuideWhenOutOfRange = false;
    float maxDistanceToReturnToTargetToGuide = 0;

    // Obstacle avoidance by rays, towards friendly and object targets
    bool useDynamicObstacleDetection = false;
    LayerMask dynamicObstacleLayer;
    float dynamicAvoidSpeed = 4;  ///< Blend rate towards the avoiding direction, per second of physics step.
    float dynamicRaycastDistanceForward = 3;
    float dynamicRaycastDistanceDiagonal = 0.5f;
    float dynamicRaycastDistanceSides = 1;
    float dynamicRaycastDistanceAround = 4;
    float minObstacleRotation = 45;  ///< Degrees, for an obstacle nearer than 3.
    float mediumObstacleRotation = 65;  ///< Nearer than 2.
    float maximumObstacleRotation = 85;  ///< Nearer than 1.

    Event<> eventToPauseAI;
    Event<> eventToResumeAI;
    Event<> eventOnPartnerFound;
    Event<> eventOnDeath;
    Event<> eventOnAlive;

    bool showDynamicObstacleDebugPrint = false;
    bool showDebugPrint = false;
    bool showMoveInputDebugPrint = false;
    bool showGizmo = false;
    bool showPathRenderer = false;

    bool pauseMovementToTarget = false;  ///< The final move vector is forced to zero.

    Ref<NavAgent> agent;
    Ref<playerController> playerControllerManager;
    Ref<playerCamera> playerCameraManager;
    Ref<Transform> rayCastPosition;  ///< Its forward axis is where the character looks.
    Ref<SceneObject> AIGameObject;  ///< The character moved; this object when unset.

    // State
    Ref<Transform> AITransform;
    Ref<Transform> currentTarget;
    bool targetIsFriendly = false;
    bool targetIsObject = false;
    bool attacking = false;
    bool following = false;
    bool waiting = false;
    bool hiding = false;
    bool navMeshPaused = false;
    bool patrolling = false;
    bool patrollingPaused = false;
    bool runFromTarget = false;
    bool followingTarget = false;
    bool moveToTargetActive = false;
    bool rangeToTargetReached = false;
    float currentDistanceToTarget = 0;
    float currentMinDistance = 0;
    bool useCustomMinDistance = false;
    float customMinDistance = 0;
    bool useCustomNavMeshSpeed = false;
    float customNavMeshSpeed = 0;
    bool useHalfMinDistance = false;
    float navSpeed = 1;
    Vec3 currentPosition;
    Vec3 targetCurrentPosition;
    Vec3 targetTransformUp;
    Vec3 currentTargetPosition;
    float positionOffset = 0.1f;  ///< The goal point is raised this far along the target's up axis.
    Vec3 targetOffset;
    NavPath currentNavMeshPath;
    NavPathStatus currentNavMeshPathStatus = NavPathStatus::invalid;
    List<Vec3> pathCorners;
    Vec3 lastTargetPosition;
    float lastTimeUpdateNavMeshPosition = 0;
    bool warpPositionAssigned = false;
    Vec3 lastPathTargetPosition;
    float lastTimeCalculatePath = 0;
    Vec3 currentDestinationPosition;
    bool usingSamplePosition = false;
    Vec3 samplePosition;
    NavHit hit;
    bool canReachCurrentTarget = false;
    Vec3 desiredVelocity;
    bool onGround = false;
    bool lookingPathAfterJump = false;
    float lastTimeJumpDetected = 0;
    Vec3 currentNavmeshOffLinkEndPos;
    bool checkingToResumeNavmesh = false;
    bool AIDead = false;
    Ref<Transform> partner;
    bool partnerLocated = false;
    bool followingPartner = false;
    Ref<remoteEventSystem> partnerRemoteEventSystem;
    bool leavingSpaceToPartner = false;
    Ref<Transform> temporalTargetPositionTransform;
    bool guidingPartnerActive = false;
    Ref<Transform> currentPositionTransformToGuide;
    bool returningToTargetToGuideActive = false;
    bool partnerToGuideOnRange = false;
    float currentDistanceToPartnerToGuide = 0;
    bool checkForPartnerToGuidDistance = false;
    Vec3 lastMoveDirection;
    bool moveNavMeshPaused = false;
    bool calculateMoveValueWithDirectionToTargetActive = false;
    AINavMeshMoveInfo AIMoveInput;
    float originalMinDistanceToFriend = 0;
    float originalMinDistanceToEnemy = 0;
    float originalAIWalkSpeed = 1;
    bool originalUseDynamicObstacleDetection = false;
    bool initialTargetChecked = false;
    Ref<LineRenderer> lineRenderer;
    bool lineRendererAdded = false;
    bool lineRendererActive = false;
    Color currentLineRendererColor = Color::white;

    // Steering state
    Vec3 currentUp;
    Vec3 currentForward;
    bool obstacleDetected = false;
    Vec3 avoidDirection;
    bool moveToRight = true;
    bool obstacleOnForward = false;
    bool obstacleOnRightForward = false;
    bool obstacleOnLeftForward = false;
    bool obstacleOnRight = false;
    bool obstacleOnLeft = false;
    int numberOfObstacleDirectionDetected = 0;
    float obstacleDistance = 3;
    Vec3 currentCheckObstalceDirection;
    RaycastHit rayhit;
    Vec3 newMoveDirection;
    Vec3 currentMoveDirection;
    Vec3 currentMovementDirection;  ///< The move vector of the last call, before the walk speed.

    // Overridable steps
    /// Turns the planned velocity into the move record and hands it over (steering.cpp).
    virtual void moveNavMesh(Vec3 moveInput, bool crouch, bool jump);
    virtual void updateAIControllerInputValues();
    virtual void updateAICameraInputValues();
    virtual void setPatrolTarget(Ref<Transform> newTarget);
    virtual void removeTarget();

    // Target and mode
    void setTarget(Ref<Transform> newTarget);
    void setTargetType(bool isFriendly, bool isObject);
    void attack(Ref<Transform> newTarget);
    void follow(Ref<Transform> newTarget);
    void wait(Ref<Transform> newTarget);
    void hide(Ref<Transform> newTarget);
    void setCharacterStates(bool attackValue, bool followValue, bool waitValue, bool hideValue);
    bool isCharacterAttacking() const { return attacking; }
    bool isCharacterFollowing() const { return following; }
    bool isCharacterWaiting() const { return waiting; }
    bool isCharacterHiding() const { return hiding; }
    bool isFollowingTarget() const { return followingTarget; }
    void setFollowingTargetState(bool state) { followingTarget = state; }
    void avoidTarget(Ref<Transform> targetToAvoid);
    void setAvoidTargetState(bool state) { runFromTarget = state; }
    Ref<Transform> getCurrentTarget() const { return currentTarget; }
    bool anyTargetToReach() const { return static_cast<bool>(currentTarget); }
    void setPatrolState(bool state) { patrolling = state; }
    void setPatrolPauseState(bool state) { patrollingPaused = state; }
    bool isPatrolPaused() const { return patrollingPaused; }
    void setPatrolSpeed(float value) { patrolSpeed = value; }

    // Distances, speed and avoidance
    void setDistanceToEnemy(float newDistance);
    void setExtraMinDistanceState(bool state, float extraDistance);
    void enableCustomMinDistance(float newValue);
    void disableCustomMinDistance() { useCustomMinDistance = false; }
    void enableCustomNavMeshSpeed(float newValue);
    void disableCustomNavMeshSpeed() { useCustomNavMeshSpeed = false; }
    void resetCustomSpeedAndDistanceValues();
    void enableHalfMinDistance() { useHalfMinDistance = true; }
    void setUseMinDistanceOffsetItTargetReachedState(bool state) { useMinDistanceOffsetItTargetReached = state; }
    void setAIWalkSpeed(float newValue) { walkSpeed = newValue; }
    void setOriginalAIWalkSpeed(float newValue) { walkSpeed = originalAIWalkSpeed; }
    void setUseDynamicObstacleDetectionState(bool state) { useDynamicObstacleDetection = state; }
    void setOriginalUseDynamicObstacleDetection() { useDynamicObstacleDetection = originalUseDynamicObstacleDetection; }
    void setMinObstacleRotation(float newValue) { minObstacleRotation = newValue; }
    void setMediumObstacleRotation(float newValue) { mediumObstacleRotation = newValue; }
    void setMaximumObstacleRotation(float newValue) { maximumObstacleRotation = newValue; }
    void setPauseMoveNavMeshState(bool state) { moveNavMeshPaused = state; }
    void setNavmeshPausedState(bool state) { navMeshPaused = state; }
    void setCalculateMoveValueWithDirectionToTargetActiveState(bool state)
    {
        calculateMoveValueWithDirectionToTargetActive = state;
    }

    // Paths and queries
    bool updateCurrentNavMeshPath(Vec3 targetPosition);
    void setAgentDestination(Vec3 targetPosition);
    float getRemainingDistanceToTarget();
    bool getCanReachCurrentTargetValue() const { return canReachCurrentTarget; }
    Vec3 getDesiredVelocity() const { return desiredVelocity; }
    Vec3 getCurrentMovementDirection() const { return currentMovementDirection; }
    bool isAIOnGround() const { return onGround; }
    Vec3 getMovementDirection();
    void recalculatePath();

    // Jumps and ground
    void activateJumpExternally(float jumpDistance);
    void setJumpPower(float newValue);
    void setOriginalJumpPower();
    void setOnGroundState(bool state) { onGround = state; }
    void jumpStart() {}
    void jumpEnded();

    // Look and strafe
    void lookAtTaget(bool state);
    void setStrafeModeActiveState(bool state) { AIMoveInput.strafeModeActive = state; }
    void setResetVerticalCameraRotationActiveState(bool state);

    // Partner
    void partnerFound(Ref<Transform> currentPartner);
    void setPartnerFoundInfo(Ref<Transform> currentPartner);
    void removePartner();
    void removeFromPartnerList();
    Ref<Transform> getCurrentPartner() const { return partner; }
    void setGuidingPartnerActiveState(bool state);

    // Pause, override and death
    void pauseAI(bool state);
    void startOverride() { pauseAI(true); }
    void stopOverride() { pauseAI(false); }
    void overrideTurretControlState(bool state) { pauseAI(state); }
    void setAIStateToDead();
    void setAIStateToAlive();
    bool isAIDead() const { return AIDead; }

    // Design time
    void updateComponent() {}
    void setMinDistanceToEnemyFromEditor(float newDistance) { minDistanceToEnemy = newDistance; }

protected:
    void onStart() override;
    void onUpdate() override;

    /// The start-up step; a deriving navigation runs this first.
    virtual void startNavigation();

private:
    void stopFollowing();
    void chooseGoalAndSpeed();
    void keepPathToDestination();
    void followPathByStatus();
    void tryToReachClosestPosition();
    void checkOffMeshLink();
    void startJump(Vec3 landingPoint, float jumpLength, bool adjustPower);
    void leaveSpaceToPartner();
    bool tryPartnerSidePoint(Vec3 sidePoint);
    void addPathLine();
    void showPathLine(bool state);
    void updatePathLine();
    Vec3 placeAgentAtCharacter();

    // Steering (steering.cpp)
    Vec3 avoidObstacles(Vec3 requested);
    bool detectObstacle(Vec3 requested);
    void probeAroundObstacle(Vec3 requested);
    Vec3 guidePartner(Vec3 move);

    Routine resumeAfterPause();
    RoutineHandle resumeRoutine;
};

}
