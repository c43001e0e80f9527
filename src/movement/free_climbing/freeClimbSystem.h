#pragma once
#include "movement/externalControllerBehavior.h"

namespace Torvane {

class climbDetectionCollisionSystem;
class headTrack;
class playerCamera;
class playerController;
class playerWeaponsManager;

/// Free climbing: the character grabs a wall, a rock face or the side of a moving object in front of it, moves over it
/// in every direction, goes round its corners, slides down it, jumps off it and climbs over its top.
///
/// It works in two layers. In the climb check (`checkIfDetectClimbActive`) the mode is the controller's current one
/// and waits for a grab, while the character still walks, jumps and falls by the controller's rules. While climbing
/// (`climbActive`) each physics step moves and turns the character over the surface. The surface is found by rays from
/// the body, or by the physical probe `climbDetectionCollisionSystem` that rolls over it.
///
/// | File | Holds |
/// |---|---|
/// | `climbing.cpp` | starting and ending the climb, jumping off, pushes, the turns upright, the view's changes |
/// | `grab.cpp` | the climb check, the test of the surface ahead, the grab and slide inputs, the check ahead in the air
/// | | `surface.cpp` | the climbing step: input, placement, facing, corners, sliding, turbo, the ends of the climb | |
/// `top.cpp` | the top of the wall: the climb-up action, or walking out onto a gentle slope |
class freeClimbSystem : public externalControllerBehavior {
public:
    // ---- Availability and grabbing ----
    bool climbEnabled = true;  ///< While off the climb never starts.
    bool climbCheckCanBeUsed = true;  ///< While off the climb check can be switched neither on nor off.
    float minDistanceToSurfaceToGrabSurfaceOnGround = 0.8f;  ///< Metres: the farthest surface grabbed from the ground.
    float minDistanceToSurfaceToGrabSurfaceOnAir = 1;  ///< Metres, in the air; also the check ahead's ray.
    bool activateClimbStateDirectlyOnPressInput = false;  ///< The grab switches the climb check on with the climb.
    bool canActivateClimbOnPlayerOnGround = true;
    bool ignoreActivateClimbStateOnNextSurfaceDetectedActive = false;  ///< Refuse to arm the check ahead.

    // ---- Detection, probe and rays ----
    float surfaceOffset = 0.05f;  ///< Metres kept between the character and the surface.
    bool useRaycastDetectionToClimb = true;  ///< Rays from the body; otherwise the probe.
    Ref<climbDetectionCollisionSystem> mainClimbDetectionCollisionSystem;  ///< Needed only without rays.
    Vec3 climbDetectionCollisionPositionOffset;  ///< Of the character from the probe, along its right, up, forward.
    bool updateRigidbodyPositionSmoothlyOnDetectionCollision = true;  ///< Follow the probe smoothly.
    float minDelayToAdjustDetectionCollision = 1;  ///< Seconds before the first placement on the probe may end.
    float resetPlayerRotationSpeed = 5;  ///< Speeds up the turns upright after the climb.
    bool rotateCameraToPlayerRotationOnClimbActiveEnabled = true;  ///< The view turns with the climber, and back.
    bool useCameraOffsetOnClimbActiveEnabled = false;
    Vec3 cameraOffsetOnClimbActive;  ///< Metres the camera moves by while climbing.
    float cameraOffsetOnClimbActiveLerpSpeed = 0;
    float offsetToCheckIfStopClimbStateOnRaycast = 1;  ///< Metres up: the ray that notices a lost surface.
    float minTimeToStopClimbIfNotSurfaceFound = 0.3f;  ///< Seconds without a surface before letting go.
    float maxRaycastDistanceToStopClimb = 0.75f;  ///< Metres: that ray's length.
    LayerMask raycastLayermask;  ///< What can be climbed, for every ray of the mode.
    float raycastDistance = 0.6f;  ///< Metres: the main surface ray.
    float raycastDistanceToCheckToActivateClimbOnGround = 0.9f;
    float raycastDistanceToCheckToActivateClimbOnAir = 0.9f;
    float verticalRaycastOffset = 1;  ///< Metres up: the main surface ray and the check ahead.
    bool useClimbZoneDetectionRaycast = false;  ///< Look at the part of the surface about to be climbed onto.
    float upOffsetToDetectSurfaceOnMovementInput = 0.5f;  ///< Metres that ray moves for upward input.
    float downOffsetToDetectSurfaceOnMovementInput = 0.2f;
    float rightOffsetToDetectSurfaceOnMovementInput = 0.2f;
    float leftOffsetToDetectSurfaceOnMovementInput = 0.2f;

    // ---- Surface filters ----
    bool useSurfacesToIgnoreTags = false;
    List<Tag> surfacesToIgnoreTagsList;  ///< Surfaces that are never grabbed.
    bool useSurfacesToCheckTagsOnClimbByInput = false;
    List<Tag> surfacesToCheckTagsOnClimbByInputList;  ///< The only surfaces that a direct press grabs.
    bool checkForClimbSurfaceZoneSystemOnClimbInput = false;  ///< A zone that allows it overrides that list.
    bool avoidMovementTowardSurfacesToIgnore = false;
    bool stopClimbIfSurfaceToIgnoreDetected = false;  ///< Let go instead.
    bool avoidMovementTowardNoClimbZones = false;  ///< Only surfaces with a climb zone can be climbed onto.
    bool ignoreRigidbodies = false;

    // ---- Body checks ----
    bool checkSurfaceForLowerBodyEnabled = true;  ///< Look for the surface in front of the legs and the chest.
    bool useHangStateOnNoSurfaceOnLowerBody = true;  ///< Hang (air id 0) when the legs find nothing.
    float lowerBodyRaycastOffset = 0.5f;  ///< Metres up.
    float upperBodyRaycastOffset = 1.5f;
    bool checkSurfaceAbovePlayerEnabled = true;
    float abovePlayerRaycastOffset = 0.5f;
    bool checkSurfaceBelowPlayerEnabled = true;
    /// Metres along the character's up, negative below, from which the ray for a ledge below starts.
    float belowPlayerRaycastOffset = -0.2f;
    bool checkSidesEnabled = true;  ///< Follow outside corners.
    float raycastDistanceToCheckSides = 0.8f;
    bool checkCloseSidesEnabled = true;  ///< Follow inside corners.
    float raycastDistanceToCheckCloseSides = 0.7f;

    // ---- Sliding, curves, angle limits and damage ----
    bool slideDownEnabled = true;
    float slideDownSpeedThirdPerson = 10;  ///< m/s.
    float SlideDownSpeedFirstPerson = 10;  ///< m/s, in first person.
    bool useMovementCurve = true;
    AnimationCurve mainMovementCurve;  ///< Maps the placement speed to the one used.
    bool useVelocityCurve = true;
    AnimationCurve mainVelocityCurve;  ///< Maps the climbing velocity to the one used.
    bool stopClimbAtMinAngleOnSurface = true;
    float minAngleToStopClimb = -50;  ///< Degrees of lean.
    bool stopClimbAtMaxAngleOnSurface = true;
    float maxAngleToStopClimb = 50;
    float minTimeAngleLimitReachedToStopClimb = 1;  ///< Seconds beyond a limit before letting go.
    bool disableClimbStateOnDamageReceivedEnabled = false;

    // ---- Speeds ----
    float climbMovementSpeedThirdPerson = 5;  ///< Share of the way onto the surface taken each second.
    float climbMovementSpeedFirstPerson = 5;  ///< The same in first person.
    float climbVelocityThirdPerson = 5;  ///< m/s over the surface.
    float climbVelocityFirstPerson = 5;  ///< m/s over the surface, in first person.
    float climbRotationSpeedThirdPerson = 200;  ///< Share of the turn to the surface taken each second.
    float climbRotationSpeedFirstPerson = 100;  ///< The same in first person.
    float climbTurboSpeed = 2;  ///< Factor on both while running.

    // ---- Jump and pushes ----
    Vec3 impulseOnJump;  ///< m/s: y along the character's up, z along its forward; x is not used.
    float maxVelocityChangeSlide = 0;  ///< m/s: the largest change of a push; 0 leaves it unlimited.
    float jumpRotationSpeedThirdPerson = 1;  ///< Divides the half second that the turn after a jump takes.
    float jumpRotationSpeedFirstPerson = 0.5f;

    // ---- Weapons ----
    bool keepWeapons = false;  ///< In third person, put the gun away and keep its input off while climbing.
    bool drawWeaponsIfCarriedPreviously = false;  ///< Keep `carryingWeaponsPreviously` after the climb.

    // ---- Animator ----
    int actionID = 5654231;  ///< "Action ID" at the start of a climb.
    std::string freeClimbAnimatorName = "Free Climb";  ///< Played when the view comes back to third person.
    bool checkIfClimbHangOnAirForAction = true;
    int freeClimbHangFromAirActionID = 5654232;
    bool checkIfClimbHangOnGroundForAction = true;
    int freeClimbHangFromGroundActionID = 5654233;
    float minDelayToUseMovementInputOnClimbStart = 0.5f;  ///< Seconds in which the input is ignored.
    std::string externalControlleBehaviorActiveAnimatorName = "External Behavior Active";
    std::string actionIDAnimatorName = "Action ID";
    std::string horizontalAnimatorName = "Horizontal Action";  ///< Sideways input, -1 to 1.
    std::string verticalAnimatorName = "Vertical Action";  ///< Up and down input, -1 to 1.
    float inputLerpSpeed = 3;  ///< Damping time of those two.

    // ---- Camera ----
    bool setNewCameraStateOnThirdPerson = false;
    std::string newCameraStateOnThirdPerson;

    // ---- Over the top ----
    Ref<Transform> climbSurfaceActionSystemTransform;  ///< Carries the climb-up `actionSystem`.
    float maxAngleDifferenceOnSurfaceToClimb = 20;  ///< Degrees off flat for the top, off upright for the wall.
    float checkTopSurfaceRaycastOffset = 1.3f;  ///< Metres up: the ray that looks for more wall above the head.
    float climbSurfaceTopSpeed = 2;  ///< m/s of the climb-up in first person.
    Event<Ref<SceneObject>> eventToActivateClimbSurfaceActionSystem;  ///< Given the character; starts the climb-up.

    bool showDebugPrint = false;
    bool showGizmo = false;

    // ---- Events ----
    bool useEventsOnFirstPerson = false;
    Event<> eventOnStartFirstPerson;
    Event<> eventOnEndFirstPerson;
    bool useEventsOnThirdPerson = false;
    Event<> eventOnStartThirdPerson;
    Event<> eventOnEndThirdPerson;
    Event<> eventOnCheckForClimbStateActive;
    Event<> eventOnStopCheckForClimbStateActive;
    Event<> eventOnClimbStateActive;
    Event<> eventOnStopClimbStateActive;
    Event<> eventBeforeCheckingForClimbStateActive;
    bool useEventOnTurbo = false;
    Event<> eventOnStartTurbo;
    Event<> eventOnEndTurbo;
    Event<> eventOnRegularClimbSpeed;

    // ---- References ----
    Ref<playerController> mainPlayerController;
    Ref<Transform> playerTransform;
    Ref<Rigidbody> mainRigidbody;
    Ref<Transform> playerCameraTransform;  ///< The camera rig's root.
    Ref<playerCamera> mainPlayerCamera;
    Ref<playerWeaponsManager> mainPlayerWeaponsManager;
    Ref<Animator> mainAnimator;
    Ref<headTrack> mainHeadTrack;  ///< May be missing.

    // ---- State ----
    bool checkIfDetectClimbActive = false;  ///< The climb check is on: this mode is current.
    bool climbActive = false;
    bool isFirstPersonActive = false;
    bool carryingWeaponsPreviously = false;
    bool climbPaused = false;
    bool activateClimbStateOnNextSurfaceDetectedActive = false;  ///< The check ahead is armed.
    bool slidingDownActive = false;  ///< The slide input is held.
    bool activateAutoSlideDownOnSurface = false;  ///< The grabbed surface's zone makes the climber slide.
    bool slidingDownResult = false;  ///< Sliding moved the climber in this step.
    bool playerParentAssigned = false;
    bool adjustingPlayerToSurfaceCollisionDetection = false;  ///< Probe: the first placement runs.
    float surfaceAngle = 0;  ///< Degrees.
    bool surfaceFoundOnSide = false;  ///< An outside corner is followed.
    bool surfaceFoundOnCloseSide = false;  ///< An inside corner is followed.
    bool surfaceFoundOnRegularRaycast = false;
    bool upperBodySurfaceDetected = false;
    bool lowerBodySurfaceDetected = false;
    bool surfaceDetectedAbovePlayer = false;
    bool surfafeDetectedBelowPlayer = false;
    int climbContactCount = 0;  ///< Probe: its climb contacts in the last physics step.
    Vec3 contactNormal;
    Vec3 lastClimbNormal;
    float angleDifferenceWithSurface = 0;  ///< Probe: degrees between the facing and the surface.
    float currentVerticalMovement = 0;
    float currentHorizontalMovement = 0;
    bool moving = false;
    bool movementInputPressed = false;
    bool climbStateActivatedByInput = false;  ///< The climb check came on with a direct press.
    bool movementInputPausedActive = false;  ///< Right after the start.
    bool movementInputDisabledOnSurface = false;
    bool cancelMovementInputActive = false;  ///< Movement towards the surface ahead is refused.
    bool originalClimbEnabled = false;
    Vec3 playerTransformUp;
    Vec3 playerTransformForward;
    RaycastHit hit;
    Vec3 velocityChange;  ///< The last push.
    int externalControlleBehaviorActiveAnimatorID = 0;
    int actionIDAnimatorID = 0;
    int horizontalAnimatorID = 0;
    int verticalAnimatorID = 0;
    int freeClimbAnimatorID = 0;
    bool jumpInputUsed = false;  ///< The climb is ending through a jump.
    float currentClimbRotationSpeed = 0;
    float currentClimbMovementSpeed = 0;
    float currentClimbVelocity = 0;
    bool turboActive = false;
    float currentClimbTurboSpeed = 1;  ///< Or `climbTurboSpeed` at turbo.
    std::string previousCameraState;
    float lastTimeMinAngleOnSurfaceReached = 0;  ///< Game time a lean limit was first passed; 0 when not.
    float lastTimeMaxAngleOnSurfaceReached = 0;
    Vec3 lastSideDirection;  ///< The corner's point.
    Vec3 lastSideNormal;
    bool resetAnimatorIDValue = false;  ///< "Action ID" is still to go back to 0.
    float lastTimeClimbActive = 0;  ///< Game time of the last start or end.
    RaycastHit currentSurfaceHit;
    Ref<SceneObject> currentSurfaceDetected;
    Ref<SceneObject> previousSurfaceDetected;
    bool checkTagsToIgnoreOnManualClimbInputActive = false;
    int currentIDValue = -1;  ///< The idle id last sent for sliding.
    bool firstPersonChecked = false;
    bool thirdPersonChecked = false;
    float lastTimeActivateClimbStateOnNextSurfaceDetectedActive = 0;
    float lastTimeSurfaceNotFound = 0;  ///< Game time the surface was first lost; 0 when not.
    bool climbingOnTopInProcess = false;
    float lastTimeCollisionDetectionWithSurfaceNotFound = 0;
    Vec3 positionToAdjustPlayerToSurfaceCollision;  ///< Probe: the first placement's target; zero means none yet.
    Vec3 lastClimbNormalValue{-1, -1, -1};  ///< Probe: the facing kept while still; (-1, -1, -1) means none.
    std::string stopClimbToWalkOnSurfaceActionName = "Stop Climb To Walk On Surface";
    bool stopClimbToWalkOnSurfaceActive = false;
    bool surfaceDetectedOnMovementInputRaycast = false;
    float minWaitTimeSinceLastTimeActionActiveToClimb = 0.6f;  ///< Seconds after a scripted action before a grab.

    // ---- The mode's operations (climbing.cpp) ----
    void updateControllerBehavior() override;
    void setExternalForceActiveState(bool state) override { setClimbActiveState(state); }
    void setExternalForceEnabledState(bool state) override;
    void setJumpActiveForExternalForce() override { setJumpActive(impulseOnJump); }
    void setExtraImpulseForce(Vec3 forceAmount, bool /*useCameraDirection*/) override
    {
        setClimbImpulseForce(forceAmount, false);
    }
    void disableExternalControllerState() override { setCheckIfDetectClimbActiveState(false); }
    void checkIfResumeExternalControllerState() override;
    void setCurrentPlayerActionSystemCustomActionCategoryID() override;

    // ---- Starting and ending (climbing.cpp) ----
    void setClimbActiveState(bool state);
    /// Ends the climb, and the climb check too when a direct press switched it on.
    void stopClimbAndDetectState();
    void setJumpActive(Vec3 newImpulseOnJumpAmount);
    void setClimbImpulseForce(Vec3 forceAmount, bool useCameraDirection);
    void stopClimbFromDamageReceived();
    void setClimbEnabledState(bool state);
    void setClimbEnabledState();
    void setOriginalClimbEnabledState();
    void setClimbCheckCanBeUsedState(bool state) { climbCheckCanBeUsed = state; }
    void setClimbPausedState(bool state);
    void setMovementInputDisabledOnSurfaceState(bool state) { movementInputDisabledOnSurface = state; }
    Vec3 getCurrentNormal() const;
    bool isPlayerMoving() const { return moving; }
    bool isTurboActive() const { return turboActive; }
    float getCurrentClimbTurboSpeed() const { return currentClimbTurboSpeed; }
    void updateClimbContactCount(int value) { climbContactCount = value; }
    void updateContactNormal(Vec3 value) { contactNormal = value; }
    void updateLastClimbNormal(Vec3 value) { lastClimbNormal = value; }

    // ---- The climb check and the grab (grab.cpp) ----
    void setCheckIfDetectClimbActiveState(bool state);
    void enableCheckIfDetectClimbActiveStateExternally();
    void disableCheckIfDetectClimbActiveStateExternally();
    /// Whether the surface ahead may be grabbed.
    bool checkIfCanActivateClimbState();
    void inputGrabSurface();
    /// Grabs, or lets go while climbing.
    void activateGrabSurface();
    bool canUseInput() const;
    void inputSetSlideDownState(bool state);
    void setActivateClimbStateOnNextSurfaceDetectedActiveState(bool state);

    // ---- The climbing step (surface.cpp) ----
    bool updateRaycastDetectionState(Vec3 currentRaycastPosition, Vec3 currentRaycastDirection,
                                     float currentFixedUpdateDeltaTime);
    bool updateCollisionDetectionState(Vec3 currentRaycastDirection, float currentFixedUpdateDeltaTime);
    void checkSurfaceAngleToStopClimb();
    void checkTopBottomAndFrontSurfaces();
    void checkCurrentSurfaceDetected();

    // ---- Over the top (top.cpp) ----
    void checkIfTopSurfaceReached();

    // ---- The turns ----
    void stopRotateCharacterOnJumpCoroutine();
    void stopResetPlayerRotationCoroutine();
    void stopResetCameraRotationCoroutine();
    void stopActivateClimbStateOnNextSurfaceDetectedCoroutine();

protected:
    void onStart() override;

private:
    void checkEventsOnStateChange(bool state);
    void checkEventsOnTurbo(bool state);
    void updateCheckCameraViewState();
    void rotateCharacterOnJump();
    void resetPlayerRotation();
    void resetCameraRotation();

    // The climbing step's parts
    void shapeInput(bool probePath);
    void sendSlidingIdle(int value);
    void updateTurbo();
    void feedAnimator(float deltaTime);
    void turnCameraWithClimber(float share);
    bool leansOverGravity() const;
    Vec3 offsetFromProbe() const;
    void walkOutOntoSurface();
    void climbUpOnto(Vec3 ledgeTarget, Vec3 wallNormal, Vec3 facing);
    void findCornerSurfaces(Vec3 currentRaycastPosition, Vec3 currentRaycastDirection, bool followingCorner);
    void turnToFacedSurface(Vec3 chest, bool cornerFollowed, float deltaTime);
    bool scanUpToEdge(Vec3 position, float tilt, RaycastHit& wallHit);

    // Starting and ending a climb
    void setClimbPoseAndWeapons(bool state, bool wasOnGround);
    void takeOrLeaveSurfaceParent(bool state);
    void endSlideDown();
    /// Whether a slope leans between 10 and 20 degrees from level: gentle enough to walk out onto.
    static bool isWalkOutSlope(float degrees) { return degrees > 10 && degrees < 20; }

    Vec2 rawMovementInput;  ///< The raw axes of this step, as the climb lets them through.

    Wait stepFor(const Transform& turned) const;
    Routine turnOnJump();
    Routine turnUpright(Ref<Transform> turned, float duration, float patience);
    Routine watchForSurfaceAhead();

    RoutineHandle rotateCharacterOnJumpCoroutine;
    RoutineHandle resetPlayerRotationCoroutine;
    RoutineHandle resetCameraRotationCoroutine;
    RoutineHandle activateClimbStateOnNextSurfaceDetectedCoroutine;
};

}
