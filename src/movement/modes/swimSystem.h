#pragma once
#include "movement/externalControllerBehavior.h"

namespace Torvane {

class headTrack;
class playerCamera;
class playerController;
class playerInputManager;
class waterSurfaceSystem;

/// Swimming. A body of water's swim trigger turns it on as the character enters and off as he leaves. In shallow
/// water he walks on the bottom and the controller keeps the body; deeper, he swims at the surface, held at a depth
/// under it, or dives along the camera's view. Up and down inputs rise and sink, a turbo speeds him up, and at the
/// surface the up input can jump, or climb out onto an edge in front of him. Oxygen, damage and the underwater look
/// hang on the events.
class swimSystem : public externalControllerBehavior {
public:
    // Settings
    bool swimSystemEnabled = true;
    LayerMask layerForGroundDetection;  ///< The bottom under the water, and the walls to climb out on.
    float groundDetectionRaycastDistance = 1;  ///< Metres down, on entering, that make him walk on the bottom.
    float groundDetectionRaycastDistanceOnWater = 0.1f;  ///< Metres down, while swimming, that find the bottom.
    float maxDistanceToWalkOnWater = 1;  ///< Metres under the surface past which walking turns into swimming.
    int swimID = 0;  ///< The animator's "Air ID" while swimming.
    int regularID = 1;  ///< The "Air ID" afterwards.
    int swimStateID = 0;  ///< "Idle ID" at the surface.
    int diveStateID = 1;  ///< "Idle ID" under water.
    int movingUpStateID = 1;  ///< "Idle ID" while rising under water.
    int movingDownStateID = 1;  ///< "Idle ID" while sinking.
    int regularIdleID = 0;  ///< "Idle ID" on the bottom and when out of the water.
    bool useForceMode = false;  ///< Push with `swimForceMode` rather than a plain force.
    ForceMode swimForceMode = ForceMode::force;
    bool moveUpAndDownEnabled = false;
    bool turboEnabled = false;
    float waterFriction = 0;  ///< Braking, a second, on the velocity without input.
    float maxSwimVelocity = 0;  ///< Largest push.
    float swimTurboSpeed = 0;  ///< Factor on the push during turbo.
    float swimForce = 0;  ///< Push per unit of input.
    float swimMoveUpSpeed = 0;  ///< Push along the character's up while rising.
    float swimMoveDownSpeed = 0;  ///< Push against the character's up while sinking, in `swimForceMode`'s units.
    float swimSpeedOnAimMultiplier = 0;  ///< Factor on the push while aiming in third person.
    float autoAdjustDistanceToSwimSurfaceSpeed = 2;  ///< Push that holds a surface swimmer at his depth.
    float autoAdjustDistanceToSwimSurface = 1.6f;  ///< Metres under the surface at which he is held.
    float firstPersonSpeedMultiplier = 1;
    float minDistanceForSwimSurface = 0.2f;  ///< Metres under the surface within which a diver has reached it.
    bool setInitialStateOnSurfaceOnEnterWater = true;
    bool useMaxSpeedToMoveToSurfaceOnSwimEnabled = false;  ///< Choose the entry by the speed of the fall into it.
    float maxSpeedToMoveToSurfaceOnSwimEnabled = 20;  ///< m/s: faster entries dive; slower ones rise by themselves.
    float minSpeedToSetSwimOnSurfaceState = 5;  ///< m/s: slower entries start at the surface.
    bool cancelReturnToSurfaceIfInputPressed = false;
    float delayToResetVelocityWhenReachingSurfaceFromMovingInput = 0.4f;  ///< Seconds until a riser stops.
    bool keepSwimStateActiveOnDeath = false;
    bool checkGroundDistanceOnSwimOnSurface = true;  ///< Near the bottom, the swim collider is off.
    float raycastDistanceToCheckOnSwimOnSurface = 1;
    bool canJumpWhenSwimmingOnSurface = false;  ///< The up input at the surface jumps or climbs out.
    float jumpForceOnSurface = 0;  ///< Impulse along the character's up.
    bool onlyClimbOnCloseSurfaces = false;  ///< Look for an edge to climb out on first.
    float maxAngleDifferenceOnSurfaceToClimb = 90;  ///< Degrees that the wall may lean.
    float maxClimbSurfaceHeight = 4;  ///< Metres from the probe to the edge.
    bool allowJumpOnSwimIfNoCloseSurfaceToClimbFound = false;
    Ref<Transform> climbSurfaceActionSystemTransform;  ///< The climb-out action, moved to the edge found.
    Event<Ref<SceneObject>> eventToActivateClimbSurfaceActionSystem;
    float swimVerticalSpeedMultiplier = 0;  ///< Weight of forward input at the surface...
    float swimHorizontalSpeedMultiplier = 0;  ///< ...and of sideways input.
    float diveVerticalSpeedMultiplier = 0;  ///< Weight of forward input under water...
    float diveHorizontalSpeedMultiplier = 0;  ///< ...and of sideways input.
    bool setNewCameraStateOnThirdPerson = false;
    std::string newCameraStateOnThirdPerson;
    bool returnToPreviuosViewOnSwimEnd = true;
    bool showDebugPrint = false;

    Event<> eventOnStateEnabled;
    Event<> eventOnStateDisabled;
    bool useEventOnWalkingOnWater = false;
    Event<> eventOnWalkingOnWater;
    bool useEventsOnDiveStateChange = false;
    Event<> eventOnStartDive;
    Event<> eventOnEndDive;
    bool useEventOnChangeSwimToDive = false;
    Event<> eventOnChangeSwimToDive;
    bool useEventOnChangeDiveToSwim = false;
    Event<> eventOnChangeDiveToSwim;
    Event<> eventBeforeActivatingSwimSystem;
    Event<> eventBeforeDeactivatingSwimSystem;
    bool useEventOnCameraUnderwaterEffect = false;
    Event<> eventOnCameraUnderWaterStart;
    Event<> eventOnCameraUnderWaterEnd;
    bool useEventUseTurboOnSwim = false;
    Event<> eventOnStarTurboOnSwim;
    Event<> eventOnEndTurboOnSwim;

    Ref<playerController> mainPlayerController;
    Ref<Transform> playerTransform;
    Ref<Transform> mainCameraTransform;  ///< The camera, with its pitch.
    Ref<Transform> playerCameraTransform;  ///< The rig's base, turned only about the vertical.
    Ref<Rigidbody> mainRigidbody;
    Ref<playerInputManager> playerInput;
    Ref<headTrack> mainHeadTrack;
    Ref<Collider> mainPlayerCollider;
    Ref<Collider> swimCollider;  ///< On only while swimming.
    Ref<playerCamera> mainPlayerCamera;

    // State
    bool swimSystemActive = false;
    bool walkingOnWater = false;
    bool currentlyOnSurface = false;
    bool currentlyDiving = false;
    bool movingUp = false;
    bool movingDown = false;
    bool turboActive = false;
    bool overridingMovementToSurfaceActive = false;  ///< Rising to the surface by itself after the entry.
    bool checkIfCloseToSurface = false;
    bool checkingToActivateMovementToSurfaceAutomaticallyActive = false;
    bool setMovementToSurfaceOnEnterWaterActive = false;
    bool enteringOnWaterFromWalking = false;
    bool reachingSurfaceFromMovingInput = false;
    float lastTimeSurfaceReachedFromMovingInput = 0;
    float lastTimeSwimActive = 0;
    float lastTimeWalkingOnWaterActive = 0;  ///< 0: never.
    float currentDistanceToSurface = 0;  ///< Metres.
    Vec3 targetDirection;
    Vec3 totalForce;
    Vec3 extraForce;
    float currentHorizontalMovement = 0;
    float currentVerticalMovement = 0;
    bool playerIsMoving = false;
    float velocityMagnitude = 0;
    float currentAimSpeedMultipler = 1;
    int currentStatID = -1;  ///< The idle id last chosen.
    bool lookingInCameraDirection = false;
    bool checkingDivingDirection = false;
    bool turnAndForwardAnimatorValuesPaused = false;
    bool cameraBelowWater = false;
    bool swimForcesPaused = false;
    bool canUseTurboPausedState = false;
    std::string previousCameraState;
    bool firstPersonChecked = false;
    bool thirdPersonChecked = false;

    // The water he is in, set by its swim trigger
    Ref<Transform> currentSwimZoneTransform;  ///< At the surface.
    Ref<Collider> currentSwimTrigger;
    bool currentSwimTriggerLocated = false;
    Ref<waterSurfaceSystem> currentWaterSurfaceSystem;
    bool updateSurfaceTransformDynamically = false;

    // Starting and ending
    void setSwimSystemActivestate(bool state);
    void setSwimZoneTransform(Ref<Transform> zoneTransform) { currentSwimZoneTransform = zoneTransform; }
    void setSwimTrigger(Ref<Collider> trigger);
    void setCurrentWaterSurfaceSystem(Ref<waterSurfaceSystem> surface);
    void disableExternalControllerState() override;
    void setCurrentPlayerActionSystemCustomActionCategoryID() override;
    void checkPauseStateDuringExternalForceOrBehavior() override { swimForcesPaused = true; }
    void checkResumeStateAfterExternalForceOrBehavior() override;
    bool isSwimSystemActive() const { return swimSystemActive; }

    // Input
    void inputMoveUp(bool state);
    void inputMoveDown(bool state);
    void inputChangeTurboState(bool state);
    void enableOrDisableTurbo(bool state);
    void setCanUseTurboPausedState(bool state);
    void setEnableExternalForceOnSwimModeState(bool state);
    void enableOrDisableVerticalMovementUp(bool state);
    void enableOrDisableVerticalMovementDown(bool state);

    /// The swim, each physics step.
    void updateControllerBehavior() override;

    // Sub-states
    void enableOrDisableSwimState(bool state);
    void setDivingState(bool state);
    void updateCurrentStateIDValue();
    void checkIfLookingInCameraDirection();

private:
    void chooseEntryState();
    void updateDistanceToSurface();
    bool checkWalkingOnWater();
    void updateSwimActiveState();
    void checkIfGroundDetectedOnSwimActiveState();
    void checkCameraUnderWater();
    void leaveWaterAtSurface();
    bool findClimbOutEdge(Vec3& edgePoint, Vec3& edgeNormal) const;
    void jumpOutOfWater();
    void armVelocityReset();
    void pushBody(Vec3 force, ForceMode mode);
    float zoneDepth() const;
    float localVerticalSpeed() const;
    void updateThirdPersonDiveDirection();
    void overrideInputWhileSurfacing();
    void checkSurfaceReached();
    void followViewChange();
    int idleIDFromCameraPitch() const;
};

}
