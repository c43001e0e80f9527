#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class gravitySystem;
class objectToAttractWithGrapplingHook;
class playerCamera;
class playerController;
class remoteEventSystem;

/// The character's grappling hook. The throw input casts along the camera's aim (or at the hook target in view); the
/// tip sticks to what it hits, and each physics step until the hook is let go the character is pulled to the tip
/// (pull mode), swings on a spring below it (swing mode), or, when the surface belongs to an attractable object, the
/// object is pulled in instead. While hanging on the hook, the character's gravity and ground check are paused and
/// its movement mode is paused or ended.
///
/// `throwing.cpp` holds the inputs, the throw, the attach, the release and the pause of the character;
/// `forces.cpp` what each physics step does while attached.
class grapplingHookSystem : public Component {
public:
    /// A movement mode that the hook pauses and resumes instead of ending.
    struct otherExternalControllerInfo {
        std::string Name;  ///< The mode's `behaviorName`.
        bool useEventsOnExternalController = false;
        Event<> eventToPauseExternalController;
        Event<> eventToResumeExternalController;
    };

    // Settings
    bool grapplingHookEnabled = true;
    float maxRaycastDistance = 100;  ///< Metres of the aim ray and of the sweep's rays.
    LayerMask layerToCheckSurfaces;
    float minDistanceToAttract = 0.5f;  ///< Metres from the tip at which a pull ends.
    bool applySpeedOnHookStop = false;  ///< Pushes the character on with its last hook velocity when let go.
    float extraSpeedOnHookStopMultiplier = 1;  ///< On that push, after the clamp.
    bool rotatePlayerTowardTargetDirection = false;
    /// Each second the character turns this times half the angle left to the pull's direction.
    float rotatePlayerSpeed = 0;
    float minAngleDifferenceToRotatePlayer = 0;  ///< Degrees.
    float extraForceOnHookStopMultiplier = 4;  ///< On that push, before the clamp.
    float maxForceToApplyOnHookStop = 40;  ///< m/s.

    // Swinging
    bool useSwingForcesActive = false;  ///< Swing instead of being pulled.
    /// Gravity on the swing body, in `swingForceMode`'s units: m/s² with an acceleration.
    float gravityForceDown = 9.8f;
    /// Times the step's seconds, the pull up the rope in `hookPullForceMode`'s units, from the ground.
    float hookPullForceOnGround = 300;
    /// The same from the air; also the metres that letting out adds to the rope in each step.
    float hookPullForceOnAir = 300;
    ForceMode hookPullForceMode = ForceMode::force;
    /// Steering of the swing for each unit of input, in `swingForceMode`'s units.
    float airControlPrecisionRegularSpeed = 3;
    float airControlPrecisionIncreasedSpeed = 7;  ///< The same while Sprint is held.
    float durationAutoPullOnThrowHookOnGround = 0.5f;  ///< Seconds of pulling in after a throw from the ground.
    float durationAutoPullOnThrowHookOnAir = 0.5f;  ///< Seconds of pulling in after a throw from the air.
    bool useMaxSwingLength = false;
    float maxSwingLength = 0;  ///< Metres; a longer rope is pulled in.
    float raycastDistanceToCheckBelowPlayer = 5;  ///< Metres; ground this close below pulls the rope in.
    bool jumpOnSwingEnabled = true;
    Vec3 jumpOnSwingForceAmount;  ///< y along the character's up, z along its forward.
    bool checkIfTooCloseToGroundToStopSwing = false;
    float minDistanceToStopSwingOnGroundDetected = 0;
    bool onlyCheckIfCloseToGroundWhenAutomaticPullNotActive = false;
    ForceMode swingForceMode = ForceMode::impulse;
    float maxSwingSpeedClamp = 40;  ///< m/s of the swing body; 0 for none.
    bool manualPullEnabled = true;
    bool manualExtendEnabled = true;
    bool chainNextSwingIfInputHold = false;
    float minTimeToKeepSwingBeforeNext = 1;  ///< Seconds past the low point before a chained swing lets go.
    float minWaitTimeToThrowNextSwing = 0.5f;
    bool stopSwingHoldChainIfNotSurfaceLocated = true;
    bool getClosestSurfaceIfNotFoundOnMainRaycast = false;
    Vec2 swingClosestSurfaceAngleSearchRange{-40, 40};  ///< Degrees left (x) and right (y) of the aim.
    float probabilityToUseJumpOnSwingEnd = 30;  ///< Percent.

    // Pulling objects
    bool attractObjectsEnabled = true;
    float regularAttractionForce = 0;  ///< m/s.
    float increasedAttractionForce = 0;  ///< m/s while Sprint is held.
    float minDistanceToStopAttractObject = 0;  ///< Metres from the character at which a pulled object stops.
    bool addUpForceForAttraction = false;
    float upForceForAttraction = 0;  ///< m/s upward added for the first `addUpForceForAttractionDuration`.
    float addUpForceForAttractionDuration = 0;  ///< Seconds.

    // Being pulled
    float regularMovementSpeed = 6;  ///< m/s.
    float increasedMovementSpeed = 0;  ///< m/s of the pull while Sprint is held.
    float inputMovementMultiplier = 3;  ///< m/s added for each unit of movement input, sideways and along the rope.
    float airControlAmount = 20;  ///< A second, the share of the way that the character's velocity follows the pull.
    bool useVerticalMovementOnHook = false;
    bool ignoreBackWardsMovementOnHook = false;
    bool addVerticalFallingSpeed = false;
    float verticalFallingSpeed = 0;
    bool checkIfObjectStuck = true;
    float timeToStopHookIfStuck = 2;  ///< Seconds between the checks.
    float minDistanceToCheckStuck = 1;  ///< Metres of progress each check asks for.

    // Other modes, camera and animator
    bool checkExternalControllerStatesToIgnore = false;
    List<Shared<otherExternalControllerInfo>> otherExternalControllerInfoList;
    int customActionCategoryID = -1;
    int regularActionCategoryID = -1;
    bool changeCameraStateOnThirdPerson = false;
    std::string cameraStateNameOnGrapplingHookActivate;
    std::string cameraStateNameOnGrapplingHookDeactivate;
    bool keepCameraStateActiveWhileOnAir = false;
    bool changeFovOnHookActive = false;
    float changeFovSpeed = 0;
    float regulaFov = 0;
    float increaseSpeedFov = 0;
    bool useCameraShake = false;
    std::string regularCameraShakeName;
    std::string increaseCamaraShakeName;
    bool setAnimatorState = false;
    std::string hookStartActionName;
    std::string hookEndActionName;
    int hookStartActionID = 0;  ///< "Action ID" as the hook is thrown.
    int hookEndActionID = 0;  ///< "Action ID" as the pull ends.
    std::string actionActiveAnimatorName = "Action Active";
    std::string actionIDAnimatorName = "Action ID";
    float minDistancePercentageToUseHookEndAction = 0.1f;
    bool useSwingJumpOnAir = false;
    int swingJumpOnAirID = 39475;
    int swingMovingPassCenterID = 92783;
    int swingMovingForwardID = 92782;
    bool useAnimationToThrowHook = false;
    bool useAnimationToThrowHookOnlyOnGround = false;
    std::string throwHookAnimationName;
    float throwHookAnimationDuration = 0;  ///< Seconds before the attach.
    bool checkIfSurfaceDetectedBeforeAnimation = false;
    bool showDebugPrint = false;

    // Events
    bool useEventsOnGrapplingHook = false;
    Event<> eventOnGrapplingHookActivate;
    Event<> eventOnGrapplingHookDeactivate;
    Event<Vec3> eventWithDirectionOnHookActive;
    bool useEventsOnChangeCameraView = false;
    Event<> eventOnSetFirstPersonView;
    Event<> eventOnSetThirdPersonView;
    Event<Ref<Transform>> eventToSendNewGrapplingHookTipTransform;

    // Parts
    Ref<Transform> grapplingHookTipTransform;
    Ref<Transform> playerControllerTransform;
    Ref<playerController> mainPlayerController;
    Ref<gravitySystem> mainGravitySystem;
    Ref<Transform> mainCameraTransform;
    Ref<Rigidbody> mainRigidbody;
    Ref<playerCamera> mainPlayerCamera;
    Ref<remoteEventSystem> mainRemoteEventSystem;
    Ref<Animator> mainAnimator;
    Ref<Rigidbody> mainSwingRigidbody;
    Ref<Collider> mainSwingCollider;
    Ref<SpringJoint> swingJoint;

    // State
    bool grapplingHookActive = false;
    bool grapplingHookUpdateActive = false;
    bool attractingObjectActive = false;
    bool attractPlayerActive = false;
    bool checkingToRemoveHookActive = false;
    bool manualPullActive = false;
    bool manualExtendActive = false;
    bool automaticPullActive = false;
    bool increaseSpeedActive = false;
    Ref<Transform> currentGrapplingHookTarget;
    Vec3 currentRaycastPosition;
    Vec3 currentRaycastDirection;
    RaycastHit hit;
    RaycastHit swingRacyastCheck;
    bool swingRaycastDetected = false;
    Vec3 currentForceToApply;
    Vec3 movementDirection;
    Vec3 pullForceToApply;
    Vec3 pullForceToApplyNormalize;
    Vec3 lastVelocityAdded;
    Vec3 swingGravityForces;
    float currentDistance = 0;
    float initialDistanceToTarget = 0;
    float currentMovementSpeed = 0;
    float angleToTargetDirection = 0;
    float angleWithCenter = 0;
    float currentMinDistanceToStopAttractObject = 0;
    bool closeToReachTargetChecked = false;
    bool swingPassCenterChecked = false;
    float lastTimeSwingPassCenterChecked = -1;
    float lastTimeHookActive = 0;
    bool lastTimeHookActivatedPlayerOnGround = false;
    float lastTimeAutomaticPullActive = 0;
    float lastTimeObjectMoving = 0;
    float lastDistanceToObject = 0;
    bool firstPersonActive = false;
    bool previoslyFirstPersonActive = false;
    bool checkinGrapplingHookCameraStateAfterDeactivate = false;
    bool ignoreApplySpeedOnHookStopOnPlayer = false;
    bool resetPlayerSpeedOnHookStop = false;
    bool ignoreApplySpeedOnHookStopTemporally = false;
    Ref<objectToAttractWithGrapplingHook> currentobjectToAttractWithGrapplingHook;
    Ref<SceneObject> currentObjectToAttract;
    Ref<Rigidbody> currentRigidbodyToAttract;
    bool useCustomForceAttractionValues = false;
    float customMinDistanceToStopAttractObject = 0;
    bool customAddUpForceForAttraction = false;
    float customUpForceForAttraction = 0;
    float customAddUpForceForAttractionDuration = 0;
    bool useHookTargetPostionOffset = false;
    Vec3 hookTargetPositionOffset;
    bool attractionHookRemovedByDistance = false;
    bool swingHoldInputActive = false;
    float lastTimeSwingHoldStopped = -1;
    bool throwAnimationInProcess = false;
    int actionActiveAnimatorID = 0;
    int actionIDAnimatorID = 0;

    // Inputs
    void inputThrowGrapplingHook();
    void inputRemoveGrapplingHook();
    void inputThrowGrapplingHookIfTargetLocated();
    void inputIncreaseOrDecreaseMovementSpeed(bool state);
    void inputSetManualPullActiveState(bool state);
    void inputSetManualExtendActiveState(bool state);
    void inputToggleManualPullActiveState();
    void inputUseJumpOnSwing();
    void inputSetSwingHoldInputActive(bool state);

    // Other operations
    void setGrapplingHookTarget(Ref<Transform> newTarget);
    void setGrapplingHookEnabledState(bool state);
    void removeGrapplingHook();
    void setAttractObjectsEnabled(bool state);
    void setUseSwingForcesActiveState(bool state);
    void setIgnoreApplySpeedOnHookStopTemporallyState(bool state);
    void checkExternalControllerBehaviorToPause(std::string behaviorName);
    bool isGrapplingHookActive() const { return grapplingHookActive; }

    // Throw, attach and release
    void calculateRaycastValues();
    void checkThrowGrapplingHook();
    void checkRemoveGrapplingHook();
    void removeHook();
    void pauseOrResumePlayerState(bool state);

    // Each physics step while attached
    void updateGrapplingHookState();
    void applyHookForces();
    void applyAttractionForces();
    void updateSwingForces(Vec3 playerPosition, Vec3 targetPosition);
    void addJoint(Vec3 jointPosition);
    void removeJoint();
    bool checkGetClosestSurfaceIfNotFoundOnMainRaycast(float tiltAngle);
    void checkIfObjectIsMoving();

protected:
    void onStart() override;

private:
    enum class SwingSurface { none, refused, accepted };

    SwingSurface checkSwingSurface();
    bool findSwingSurface();
    bool takeHookedObject();
    void releaseHookedObject();
    void stopUpdateRoutine();
    void turnTowardTarget();
    void jumpOffRope();
    void letGoOfChainedSwing();
    void switchSwingHoldInputOff();
    /// Empty when the mode of that name is not listed.
    Shared<otherExternalControllerInfo> findOtherExternalControllerInfo(const std::string& behaviorName) const;
    void pauseOtherExternalMode();
    bool setHookCamera(bool state);
    Vec3 hookPoint() const;
    Vec3 characterHookOrigin() const;
    void restoreTip();

    Routine updateGrapplingHookCoroutine();
    Routine throwHookAnimationCoroutine();
    Routine swingHoldCoroutine();

    RoutineHandle updateRoutine;
    RoutineHandle throwAnimationRoutine;
    RoutineHandle swingHoldRoutine;
};

}
