#pragma once
#include "movement/externalControllerBehavior.h"

namespace Torvane {

class headTrack;
class playerCamera;
class playerController;
class simpleWaypointSystem;

/// Walking along a narrow beam, from waypoint to waypoint of its path. A beam's trigger hands over the path and
/// starts and ends the walk: the character slides onto the path's nearest point, and then forward or back on the
/// stick walks him along it at a steady pace, faster with turbo and slower while aiming. He may fall off after
/// standing or walking too long, jump off, and at either end he steps off with a push.
class walkOnBalanceSystem : public externalControllerBehavior {
public:
    // Settings
    bool systemEnabled = true;
    float movementSpeed = 5;  ///< m/s.
    float turboSpeed = 4;  ///< m/s.
    float speedOnAimMultiplier = 0;  ///< Times the speed while aiming in third person.
    bool turboEnabled = false;
    float lookDirectionSpeed = 0;  ///< Turn rate along the path; 0: he keeps his heading.
    float resetPlayerRotationSpeed = 5;
    float adjustPlayerToMovementSpeed = 5;  ///< m/s onto the path.
    float delayToResumeMovementOnReverseDirection = 0.7f;  ///< Seconds.
    bool stopMovementIfLastPointReached = true;
    bool stopMovementIfFirstPointReached = true;
    bool jumpOnEndStateEnabled = true;
    Vec3 impulseOnJump;  ///< m/s: y up, z along his forward.
    Vec3 endOfSurfaceImpulse;  ///< m/s: y up, z along his forward.
    float maxVelocityChangeOnJump = 0;  ///< m/s that a push may change the velocity by; 0: any.
    int actionID = 8632946;  ///< The animator's "Action ID" while on the beam.
    std::string externalControlleBehaviorActiveAnimatorName = "External Behavior Active";
    std::string actionIDAnimatorName = "Action ID";
    std::string horizontalAnimatorName = "Horizontal Action";
    float inputLerpSpeed = 3;
    bool setNewCameraStateOnThirdPerson = false;
    std::string newCameraStateOnThirdPerson;
    bool fallAfterDelayIfNotMoving = false;
    float delayToFallIfNotMoving = 0;
    bool fallAfterDelayIfMoving = false;
    float delayToFallIfMoving = 0;
    bool useEventUseTurbo = false;
    Event<> eventOnStarTurbo;
    Event<> eventOnEndTurbo;
    Event<> eventOnStateEnabled;
    Event<> eventOnStateDisabled;
    Event<> eventBeforeActivatingState;
    Event<> eventBeforeDeactivatingState;
    bool showDebugPrint = false;
    bool movementPausedDebug = false;

    Ref<playerController> mainPlayerController;
    Ref<Animator> mainAnimator;
    Ref<playerCamera> mainPlayerCamera;
    Ref<Transform> playerTransform;
    Ref<Rigidbody> mainRigidbody;
    Ref<headTrack> mainHeadTrack;

    // State
    bool movementSystemActive = false;
    bool turboActive = false;
    bool canUseTurboPausedState = false;
    Ref<simpleWaypointSystem> currentSimpleWaypointSystem;
    List<Ref<Transform>> currentWayPoints;
    int currentWaypointIndex = 0;
    int nextTargetWaypointIndex = 0;
    bool movingOnForwardDirection = false;
    bool movingOnBackwardDirection = false;
    int movementDirectionMultiplier = 1;
    float verticalInput = 0;
    bool adjustingPlayerToMovement = false;
    bool jumpOnEndState = false;  ///< With `jumpOnEndStateEnabled`, the walk ends with a push.
    bool ignoreJumpActive = false;
    Vec3 lookDirection;
    Vec3 currentTargetDirection;
    float targetRotation = 0;
    float lastTimeReverseMovementDirectionInput = 0;
    float lastTimeMoving = 0;
    float lastTimeNotMoving = 0;
    float currentAimSpeedMultipler = 1;
    bool turnAndForwardAnimatorValuesPaused = false;
    bool isFirstPersonActive = false;
    std::string previousCameraState;
    bool setPlayerAsChildActive = false;
    Ref<Transform> playerParentTransform;
    Ref<Transform> previousParent;
    int externalControlleBehaviorActiveAnimatorID = 0;
    int actionIDAnimatorID = 0;
    int horizontalAnimatorID = 0;

    void updateControllerBehavior() override;
    void setExternalForceActiveState(bool state) override { setMovementSystemActivestate(state); }
    void setExternalForceEnabledState(bool state) override { setMovementEnabledState(state); }
    void setJumpActiveForExternalForce() override { setJumpActive(impulseOnJump); }
    void setExtraImpulseForce(Vec3 forceAmount, bool /*useCameraDirection*/) override
    {
        setImpulseForce(forceAmount, false);
    }
    void disableExternalControllerState() override { setMovementSystemActivestate(false); }
    void setCurrentPlayerActionSystemCustomActionCategoryID() override;

    /// Starts the walk by sliding onto the path's nearest point, or ends it.
    void setMovementSystemActivestate(bool state);
    /// An empty one leaves the path as it was.
    void setCurrentWaypoint(Ref<simpleWaypointSystem> newSimpleWaypointSystem);
    void setSetPlayerAsChildStateState(bool state, Ref<Transform> newPlayerParentTransform)
    {
        setPlayerAsChildActive = state;
        playerParentTransform = newPlayerParentTransform;
    }
    void setJumpOnEndState(bool state) { jumpOnEndState = state; }
    void setJumpActive(Vec3 newImpulseOnJumpAmount);
    void setImpulseForce(Vec3 forceAmount, bool useCameraDirection);
    /// Ends the walk, with the end push unless he fell.
    void stopMovement();
    void enableOrDisableTurbo(bool state);
    void inputChangeTurboState(bool state);
    void setCanUseTurboPausedState(bool state);
    void setMovementEnabledState(bool state);
    /// The nearest waypoint, the first of equally near ones; the zero vector for an empty path.
    Vec3 getClosestPosition(Vec3 position);
    /// The segment's point nearest to the point; a segment shorter than 1e-5 gives its start.
    static Vec3 getClosestPointToLine(Vec3 point, Vec3 lineStart, Vec3 lineEnd);
    void adjustPlayerToMovementOnStart(Vec3 targetPosition);
    void stopAdjustPlayerToMovementOnStartCoroutine();
    void resetPlayerRotation();
    void stopResetPlayerRotationCoroutine();

protected:
    void onStart() override;

private:
    /// Picks the direction from his heading at the nearest waypoint and slides him onto the path.
    void startOnPath();
    /// Pauses the controller's turn and forward animator values while aiming, or gives back the pause it made.
    void pauseTurnAndForwardAnimatorValues(bool state);
    Routine adjustPlayerToMovementOnStartCoroutine(Vec3 targetPosition);
    Routine resetPlayerRotationCoroutine();
    RoutineHandle adjustPlayerToMovementHandle;
    RoutineHandle resetPlayerRotationHandle;
};

}
