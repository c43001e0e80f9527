#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class gravitySystem;
class headBob;
class otherPowers;
class parentAssignedSystem;
class playerCamera;
class playerController;
class playerInputManager;
class playerWeaponsManager;
class usingDevicesSystem;

/// Catches the top edge of a wall while the character is in the air, hangs from it, and climbs up onto the ledge,
/// drops off it or jumps away from it. On a press it also catches any wall in front in the air, and on the ground it
/// can walk the character backwards off a platform's edge into a hang.
///
/// It is no movement mode: it watches the controller from its own frame update and physics step, and while the
/// character hangs it takes the body away from it (script off, kinematic body, trigger collider, no gravity).
///
/// The topics have files of their own: settings and the two callbacks here, catching a ledge in `detection.cpp`,
/// hanging, climbing, dropping and jumping in `hanging.cpp`, the wall caught by a press in `surfaces.cpp`, and the
/// walk off an edge into a hang in `groundHang.cpp`.
class climbLedgeSystem : public Component {
public:
    // ---- Settings ----

    bool climbLedgeActive = false;  ///< The whole component works only while on.
    bool keepWeaponsOnLedgeDetected = false;  ///< Put the guns away when a ledge or wall is caught.
    bool drawWeaponsAfterClimbLedgeIfPreviouslyCarried = false;

    // The animator
    int climbLedgeActionID = 1;  ///< "Action ID" while the climb plays.
    std::string holdOnLedgeActionName = "Hold On Ledge";  ///< The state faded to as the hang starts.
    std::string actionActiveAnimatorName = "Action Active";
    std::string actionIDAnimatorName = "Action ID";
    float matchStartValue = 0;  ///< Normalized times of the climb's state between which the hand is matched.
    float matchEndValue = 0;  ///< Normalized time of the climb's state at which the matching ends.
    Vec3 matchMaskValue;  ///< Weights of the hand's position on the character's axes.
    float matchMaskRotationValue = 0;
    int baseLayerIndex = 0;  ///< The layer whose state's time gates the matching.

    // The rays
    float climbLedgeRayForwardDistance = 1;  ///< Metres of the forward ledge rays.
    float climbLedgeRayDownDistance = 1;  ///< Metres of the downward ledge rays and of the searches.
    LayerMask layerMaskToCheck;  ///< What every ray of the component can hit.
    bool onlyGrabLedgeIfMovingForward = false;  ///< A fall catches a ledge only while no movement is held.

    // The hang
    float minWaitToClimbAfterHoldOnLedge = 0.6f;  ///< Seconds after the catch before climb or drop input is read.
    float adjustToHoldOnLedgePositionSpeed = 3;  ///< m/s onto the hold point.
    float adjustToHoldOnLedgeRotationSpeed = 10;  ///< Share of the turn to the wall made in a second.
    Vec3 holdOnLedgeOffset;  ///< Metres: x along the hold point's right, y along the character's up, z its forward.

    // The climb
    Vec3 climbLedgeTargetPositionOffsetThirdPerson;  ///< Metres from the top's point: right, up and forward.
    Vec3 climdLedgeTargetPositionOffsetFirstPerson;  ///< The same in first person.
    float handOffset = 0.2f;  ///< Metres ahead of the climb point that the right hand is matched to.
    float timeToClimbLedgeThirdPerson = 2;  ///< Seconds.
    float timeToClimbLedgeFirstPerson = 1;  ///< Seconds, in first person.
    float climbLedgeSpeedFirstPerson = 1;  ///< m/s of the scripted climb.
    bool climbIfSurfaceFoundBelowPlayer = false;  ///< Ground right under the feet while hanging starts the climb.
    float raycastRadiusToCheckSurfaceBelowPlayer = 0;  ///< Metres: radius and length of that probe.
    bool autoClimbInThirdPerson = false;  ///< Climb once the wait after the catch is over, without input.
    bool autoClimbInFirstPerson = false;

    // Zones
    bool checkForLedgeZonesActive = true;  ///< Ledge zones may change the rays.
    bool checkLedgeZoneDetectedByRaycast = false;  ///< Read a `ledgeZoneSystem` on the wall that a ray hits.

    // Jumping away
    bool canJumpWhenHoldLedge = false;
    float jumpForceWhenHoldLedge = 10;  ///< Along the character's up, in `jumpForceMode`'s unit.
    ForceMode jumpForceMode = ForceMode::force;

    // A wall caught by a press in the air
    bool canGrabAnySurfaceOnAir = false;
    bool useGrabSurfaceAmountLimit = false;
    int grabSurfaceAmountLimit = 0;  ///< Presses in one time in the air.

    // Events
    bool useEvents = false;
    Event<> eventOnLedgeGrabbed;
    Event<> eventOnLedgeLose;
    Event<> eventOnLedgeClimbed;  ///< On every release: after a climb, a drop or a jump.
    Event<> eventOnStartLedgeClimb;
    Event<> eventOnLedgeJump;

    // Drawing in an editor
    bool showGizmo = false;
    Color gizmoColor = Color::white;
    float gizmoRadius = 0.1f;

    // ---- Dropping from an edge into a hang (groundHang.cpp) ----

    bool checkForHangFromLedgeOnGround = false;
    float checkForHangFromLedgeOnGroundRaycastDistance = 0;  ///< Metres of the edge search's forward and wall rays.
    bool onlyHangFromLedgeIfPlayerIsNotMoving = false;  ///< Search while moving, and hang after a tap towards it.
    float timeToCancelHangFromLedgeIfNotFound = 3;  ///< Seconds that a hang may take to catch the ledge.
    bool canCancelHangFromLedge = false;  ///< Real stick input ends a hang after half a second.
    bool hasToLookAtLedgePositionOnFirstPerson = false;  ///< In first person the tap counts only near the centre.
    bool useMaxDistanceToCameraCenter = false;
    float maxDistanceToCameraCenter = 0;  ///< In the canvas's units from its centre.
    bool useHangFromLedgeIcon = false;  ///< Show `hangFromLedgeIcon` at the hang point.
    bool useFixedDeviceIconPosition = false;  ///< The icon stays where it was laid out.

    // ---- References ----

    Ref<playerController> playerControllerManager;
    Ref<playerInputManager> playerInput;
    Ref<playerWeaponsManager> weaponsManager;
    Ref<otherPowers> powersManager;
    Ref<headBob> headBobManager;
    Ref<gravitySystem> gravityManager;
    Ref<Camera> mainCamera;
    Ref<playerCamera> mainPlayerCamera;
    Ref<Rigidbody> mainRigidbody;
    Ref<Animator> animator;
    Ref<Collider> MainCollider;
    Ref<usingDevicesSystem> usingDevicesManager;
    Ref<Transform> playerTransform;
    Ref<Transform> climbLedgeRayPosition;  ///< The forward rays start here, along its forward axis.
    Ref<Transform> climbLedgeRayDownPosition;  ///< The downward ray starts here, along minus its up axis.
    Ref<Transform> holdLedgeZone;  ///< The hold point; left in the world before the first frame.
    Ref<Transform> climbLedgZone;  ///< Where the body ends on top; left in the world too.
    Ref<Transform> hangFromLedgeOnGroundRaycastPosition;  ///< The edge search: forward, and down its up axis.
    Ref<SceneObject> hangFromLedgeIcon;
    Ref<RectTransform> hangFromLedgeIconRectTransform;

    // ---- State ----

    bool climbingLedge = false;  ///< Hanging from a ledge.
    bool grabbingSurface = false;  ///< Hanging from a wall caught by the press.
    bool activateClimbAction = false;  ///< A climb or a drop has started.
    bool canStartToClimbLedge = false;  ///< The climb runs, and its end is timed.
    bool climbLedgeActionActivated = false;
    bool loseLedgeActionActivated = false;
    bool canUseClimbLedge = false;
    bool canClimbCurrentLedgeZone = true;  ///< Off, a ledge can only be dropped from or jumped off.
    bool canCheckForHangFromLedgeOnGround = true;
    bool stopGrabLedge = false;  ///< The wall last hit forbids grabbing.
    bool ledgeZoneFound = false;
    bool avoidPlayerGrabLedge = false;
    bool climbLedgeActionPaused = false;
    bool otherClimbActionActive = false;
    bool grabToSurfaceInputPaused = false;
    bool canGrabAnySurfaceOnAirActive = true;
    bool groundChecked = false;
    int currentGrabSurfaceAmount = 0;
    bool playerOnGround = false;
    bool firstPersonActive = false;
    bool pauseAllPlayerDownForces = false;
    bool wallRunningActive = false;
    bool swimModeActive = false;
    bool freeClimbActive = false;
    Vec3 surfaceFoundNormal;
    Vec3 currentRayPosition;
    Vec3 currentRayDirection;
    Vec3 playerTargetRotation;  ///< Degrees that the body is turned to while it hangs.
    float lastTimeHoldOnEdge = 0;
    float lastTimClimbLedge = 0;
    float lastTimeLedgeChecked = 0;
    bool surfaceBelowPlayerDetected = false;
    float directionAngle = 0;
    bool carryingWeaponsPreviously = false;
    Vec3 checkDownRaycastOffset;
    float originalClimbLedgeRayForwardDistance = 0;
    float originalClimbLedgeRayDownDistance = 0;
    Ref<Transform> previousParent;
    Ref<parentAssignedSystem> currentParentAssignedSystem;
    Ref<SceneObject> currentSurfaceFound;
    Ref<SceneObject> previousSurfaceFound;
    int actionActiveAnimatorID = 0;
    int actionIDAnimatorID = 0;
    bool activatingManualMatchTargetPosition = false;
    RaycastHit hit;

    // The walk off an edge
    bool surfaceToHangOnGroundFound = false;
    bool movingTowardSurfaceToHang = false;
    bool previouslyMovingTowardSurfaceToHang = false;
    bool onAirWhileSearchingLedgeToHang = false;
    Vec3 surfaceToHangNormal;
    float lastTimeLedgeToHangFound = 0;
    float lastTimeMovingTowardSurfaceToHang = 0;
    bool movementInputPressed = false;
    bool movementInputReleased = false;
    float lastTimeVerticalInputPressed = 0;
    Vec3 lastMovementDirection;
    bool stopHangFromLedgeAction = false;
    Ref<SceneObject> currentSurfaceFoundBelow;
    Ref<SceneObject> previousSurfaceFoundBelow;
    bool targetOnScreen = false;
    Vec3 screenPoint;
    Vec2 iconPosition2d;
    Vec3 currentIconPosition;
    float screenWidth = 0;
    float screenHeight = 0;
    bool usingScreenSpaceCamera = false;
    Vec2 mainCanvasSizeDelta;
    Vec2 halfMainCanvasSizeDelta;
    Vec3 originalDeviceIconPosition;
    bool ledgeZoneCloseEnoughToScreenCenter = false;
    float currentDistanceToTarget = 0;
    bool rotationToLedgeOnFirstPersonActive = false;
    bool playerRotatedToLedgeOnFirstPerson = false;
    bool originalOnlyHangFromLedgeIfPlayerIsNotMovingValue = false;

    // ---- Operations, reached by input actions and designer-wired events ----

    /// Jumps away from a ledge or wall that the character hangs from.
    void inputJumpOnHoldLedge();
    /// Catches a wall in front in the air, or lets go of the one held.
    void inputGrabSurface();
    bool canGrabToSurface() const;
    void loseAnyGrabbedSurface();

    void setClimbLedgeActiveState(bool state) { climbLedgeActive = state; }
    void setAvoidPlayerGrabLedgeValue(bool state) { avoidPlayerGrabLedge = state; }
    void setCanClimbCurrentLedgeZoneState(bool state) { canClimbCurrentLedgeZone = state; }
    void setCanGrabAnySurfaceOnAirActiveState(bool state) { canGrabAnySurfaceOnAirActive = state; }
    void setCanGrabAnySurfaceOnAirState(bool state) { canGrabAnySurfaceOnAir = state; }
    void setCanCheckForHangFromLedgeOnGroundState(bool state) { canCheckForHangFromLedgeOnGround = state; }
    void setOnlyHangFromLedgeIfPlayerIsNotMovingValue(bool state) { onlyHangFromLedgeIfPlayerIsNotMoving = state; }
    /// Back to the designer's value.
    void setOnlyHangFromLedgeIfPlayerIsNotMovingOriginalValue()
    {
        onlyHangFromLedgeIfPlayerIsNotMoving = originalOnlyHangFromLedgeIfPlayerIsNotMovingValue;
    }
    void setClimbLedgeActionPausedState(bool state) { climbLedgeActionPaused = state; }
    void setOtherClimbActionActiveState(bool state) { otherClimbActionActive = state; }
    void setGrabToSurfaceInputPausedState(bool state) { grabToSurfaceInputPaused = state; }
    /// Pauses catching for that many seconds of game time.
    void setClimbLedgeActionPausedStateWithDuration(float pauseDuration);
    /// Stops that pause without touching its flags.
    void stopSetClimbLedgeActionPausedStateWithDurationCoroutine() { stopRoutine(pauseRoutine); }

    // Ledge zones
    void setLedgeZoneFoundState(bool state);
    void setNewRaycastDistance(float forwardDistance, float downDistance, Vec3 newCheckDownRaycastOffset);
    void setOriginalRaycastDistance();

    void stopAdjustHoldOnLedgeCoroutine() { stopRoutine(adjustRoutine); }
    void stopClimbLedgeOnFirstPersonMovementCoroutine() { stopRoutine(climbMovementRoutine); }
    void stopRotateTowardLedgeOnFirstPersonCoroutine() { stopRoutine(rotateRoutine); }

    // Design-time tools: nothing to do while the game runs.
    void setClimbLedgeActiveStateFromEditor(bool state) { climbLedgeActive = state; }
    void updateComponent() {}

protected:
    void onStart() override;
    void onUpdate() override;
    void onPhysicsStep() override;
    void onDisable() override;

private:
    // detection.cpp
    void checkAvailability();
    void detectLedgeOnAir();
    bool readLedgeZoneOnSurface(Ref<SceneObject> surface, Ref<SceneObject>& previous, bool& stopFlag);
    void activateGrabLedge();
    bool searchHoldPoint();
    void searchClimbPoint();
    void takeWeaponsAwayAndEndAim(bool carrying);

    // hanging.cpp
    void setPlayerPauseState();
    void resumePlayer();
    void matchHandToLedge();
    void readClimbOrDropInput();
    void startClimbLedgeAction();
    void startLoseLedgeAction();
    Routine adjustToHoldOnLedge();
    Routine climbLedgeOnFirstPersonMovement();
    Routine pauseClimbLedgeAction(float pauseDuration);
    bool cast(Vec3 origin, Vec3 direction, float distance);

    // groundHang.cpp
    void stopHangFromLedge();
    void startMovingTowardSurfaceToHang();
    void updateHangIcon();
    void checkHangFromLedgeOnGround();
    bool readTapTowardHangPoint();
    void searchEdgeToHang();
    void steerTowardSurfaceToHang();
    void rotateTowardLedgeOnFirstPerson();
    Routine rotateTowardLedgeOnFirstPersonRoutine();

    RoutineHandle adjustRoutine;
    RoutineHandle climbMovementRoutine;
    RoutineHandle pauseRoutine;
    RoutineHandle rotateRoutine;
};

}
