#pragma once
#include "character/controller/AINavMeshMoveInfo.h"
#include "core/events/eventParameters.h"
#include "platform/gameplay.h"

namespace Torvane {

class cameraControllerManager;
class characterStateIconSystem;
class customCharacterControllerBase;
class externalControllerBehavior;
class externalControllerBehaviorManager;
class footStepManager;
class gravityObjectManager;
class headBob;
class healthManagement;
class IKSystem;
class playerActionSystem;
class playerCamera;
class playerInputManager;
class playerWeaponsManager;

/// Moves a humanoid character, the player's or an AI's, as a rigid body with an upright capsule.
///
/// Each physics step turns the movement axes into a move vector, turns the body, checks the ground, drives the
/// animator, jumps, falls or lands, and gives the active movement mode its turn. On the ground the speed itself comes
/// from the animation's root motion or from a speed table. "Up" is always the character's own up, so all of it works
/// on walls and ceilings. The controller is also where the character's other components leave word of what it is doing
/// (aiming, driving, dead): read those flags freely, but change them through their operations.
///
/// Each topic below lists its settings, its state and its operations. Fields named `original...` hold a setting as the
/// designer gave it, for the `setOriginal...` operations; those named `last...Time` or `lastTime...` hold game time.
/// Operations named `input...` are meant for input bindings, and do nothing while the player has no control.
class playerController : public Component {
public:
    enum class lockedPlayerMovementMode {
        world3d,
        world2_5d,  ///< On a plane seen from the side.
    };

    enum class footStepState { None, Air_Landing, Running, Run_Crouching, Crouching, Walking, Jumping };

    enum class headbobState {
        None,
        Jump_Start,
        Jump_End,
        Air,
        Run_Crouching,
        Running,
        Crouching,
        Walking,
        Dynamic_Idle,
        Static_Idle,
    };

    // ---- What every frame's update reads, first: a crowd's men each read it anew every frame ----

    bool regularMovementOnBulletTime = false;  ///< Keep the usual pace during slow motion.
    float currentDeltaTime = 0;
    float currentUpdateDeltaTime = 0;
    bool usedByAI = false;
    bool canMove = true;
    bool inputCanBeUsed = false;  ///< `canUseInput` as of this frame.
    bool playerNavMeshEnabled = false;  ///< The player's character, steered by navigation.
    bool playerUsingInput = false;
    bool lookAlwaysInCameraDirection = false;
    bool lookInCameraDirectionIfLookingAtTarget = false;
    bool lookInCameraDirectionOnCrouchState = false;  ///< Also while crouching with weapons out.
    bool lookInCameraDirectionOnFreeFire = true;
    bool disableLookAlwaysInCameraDirectionIfIncreaseWalkSpeedActive = false;  ///< Sprinting suspends the strafe.
    bool strafeModeActive = false;
    bool previousStrafeModeActive = false;
    bool lookInCameraDirectionActive = false;
    bool lookInCameraDirectionOnFreeFireActive = false;
    bool ignoreLookInCameraDirectionOnFreeFireActive = false;
    bool disableStrafeModeExternallyIfIncreaseWalkSpeedActive = false;
    bool currentStrafeModeExternallyActive = false;
    bool originalLookAlwaysInCameraDirection = false;
    float walkSpeed = 1;  ///< 0 to 1: the length of the move at full stick. 0.5 walks, 1 runs.
    bool useEventsOnWalk = false;
    bool useEventsOnRun = false;  ///< These two are about a `walkSpeed` above 0.5, not about the sprint.
    bool sprintEnabled = true;
    bool running = false;
    bool playeCurrentlyUsingInput = false;  ///< As the walk and run events last told it.
    bool crouching = false;
    bool playerOnGround = false;
    bool enabledDoubleJump = false;
    bool doubleJump = false;  ///< A jump is asked for, in the next step in the air.
    bool jump = false;  ///< From take-off until the ground is found again.
    float lastJumpTime = 0;
    float lastDoubleJumpTime = 0;
    bool holdJumpSlowDownFallEnabled = true;
    float gravityForcePausedTime = 1;
    bool gravityForcePaused = false;
    bool unPauseGravityForceActive = false;
    float lastTimeGravityForcePaused = 0;
    float waitTimeToSlowDown = 0;  ///< Game time from which the fall may be slowed.
    bool useRootMotionActive = true;  ///< Otherwise the `noRoot...` speeds apply.
    bool deactivateRootMotionOnStrafeActiveOnLockedView = false;
    bool fullBodyAwarenessActive = false;
    bool lockedCameraActive = false;
    bool useRelativeMovementToLockedCamera = false;
    bool playerIsAiming = false;
    bool playerUsingWeapons = false;
    bool closeCombatAttackInProcess = false;
    bool gravityPowerActive = false;  ///< The gravity component is moving the body.
    bool driving = false;
    bool jetPackEquiped = false;
    bool flyModeActive = false;
    bool swimModeActive = false;
    bool aimingInFirstPerson = false;
    bool aimingInThirdPerson = false;
    bool usingFreeFireMode = false;  ///< Firing without the aiming camera.
    bool checkToKeepWeaponAfterAimingWeaponFromShooting = false;
    bool ignoreStrafeStateOnAirEnabled = true;
    Vec2 rawAxisValues;
    Ref<cameraControllerManager> playerCameraManager;
    // And what the animation pass's root motion reads
    bool usingAnimator = true;
    bool useFirstPersonPhysicsInThirdPersonActive = false;
    bool actionActive = false;
    bool actionCanHappenOnAir = false;
    bool allowDownVelocityDuringAction = false;
    bool addExtraCharacterVelocityActive = false;
    bool useCustomMoveSpeedMultiplier = false;
    float moveSpeedMultiplier = 1;  ///< Scales the root motion.
    float customMoveSpeedMultiplier = 0;
    float currentVelocityChangeMagnitude = 0;  ///< The body's speed.
    Vec3 characterVelocity;  ///< What the last animation pass gave the body.
    Vec3 currentExtraCharacterVelocity;

    // ---- Links ----

    // Required
    Ref<Rigidbody> mainRigidbody;
    Ref<CapsuleCollider> capsule;
    Ref<Collider> mainCollider;
    Ref<Animator> animator;
    Ref<playerInputManager> playerInput;
    Ref<SceneObject> playerCameraGameObject;
    Ref<Transform> mainCameraTransform;  ///< The camera that renders.
    Ref<footStepManager> stepManager;
    Ref<healthManagement> healthManager;
    Ref<IKSystem> IKSystemManager;
    Ref<gravityObjectManager> gravityManager;

    // Found when left empty
    Ref<Transform> playerTransform;
    Ref<Transform> playerCameraTransform;  ///< The part of the camera rig that carries its heading.
    Ref<Transform> head;

    // Optional
    Ref<headBob> headBobManager;
    Ref<playerWeaponsManager> weaponsManager;
    Ref<playerActionSystem> mainPlayerActionSystem;
    Ref<characterStateIconSystem> characterStateIconManager;
    Ref<externalControllerBehaviorManager> mainExternalControllerBehaviorManager;

    // Which optional links there were at creation
    bool headBobManagerLocated = false;
    bool weaponsManagerLocated = false;
    bool playerActionSystemLocated = false;

    Ref<Rigidbody> getRigidbody() const { return mainRigidbody; }
    Ref<Animator> getCharacterAnimator() const { return animator; }
    Ref<playerInputManager> getPlayerInput() const { return playerInput; }
    Ref<SceneObject> getPlayerCameraGameObject() const { return playerCameraGameObject; }
    /// Missing when the rig is not a `playerCamera`.
    Ref<playerCamera> getPlayerCameraManager() const;
    virtual void setNewMainCameraTransform(Ref<Transform> newTransform) { mainCameraTransform = newTransform; }
    virtual void setNewPlayerCameraTransform(Ref<Transform> newTransform) { playerCameraTransform = newTransform; }

    // ---- Identity, life and time ----

    int playerID = 0;
    bool showDebugPrint = false;

    bool isDead = false;
    float lastTimeResurrect = 0;
    bool canRagdollMove = true;  ///< False while the ragdoll holds the body.
    bool ragdollCurrentlyActive = false;
    float currentFixedUpdateDeltaTime = 0;

    int getPlayerID() const { return playerID; }
    void setPlayerID(int newID) { playerID = newID; }
    void setPlayerDeadState(bool state);
    bool isPlayerDead() const { return isDead; }
    bool checkIfPlayerDeadFromHealthComponent() const;
    float getLastTimeResurrect() const { return lastTimeResurrect; }
    void setCanRagdollMoveState(bool state) { canRagdollMove = state; }
    bool canPlayerRagdollMove() const { return canRagdollMove; }
    void setRagdollCurrentlyActiveState(bool state);
    bool isRagdollCurrentlyActive() const { return ragdollCurrentlyActive; }
    /// Removes the wrapper object, the camera rig and the character.
    void destroyCharacterAtOnce();

    /// The frame's or step's length, stretched during slow motion with `regularMovementOnBulletTime`.
    float getCurrentDeltaTime();
    /// The factor that undoes slow motion.
    float getCurrentScaleTime() const;

    // ---- Who is in control (control.cpp) ----

    Ref<SceneObject> AIElements;  ///< The parts that only an AI needs.

    bool canMoveAI = true;
    bool moveIputPaused = false;
    bool playerActionsInputEnabled = true;
    bool characterControlOverrideActive = false;  ///< An AI character that the player has taken over.
    bool AIStrafeModeActive = false;
    bool AIEnableInputMovementOnStrafe = false;
    bool visibleToAI = true;
    bool stealthModeActive = false;

    bool canUseInput() const;
    void setCanMoveState(bool state);
    bool canPlayerMove() const { return canMove; }
    void setCanMoveAIState(bool state);
    /// Freezes (false) or frees the character at once, and forgets its input.
    void changeScriptState(bool state);
    /// Freezes (false) or frees the character, which slows to a halt.
    void smoothChangeScriptState(bool state);
    void enableOrDisablePlayerControllerScript(bool state);
    void smoothResetPlayerControllerInput();
    void resetPlayerControllerInput();
    /// Forgets jumps and slowed falls, asked for or under way.
    void resetOtherInputFields();
    void setMoveInputPausedState(bool state) { moveIputPaused = state; }
    void setPlayerActionsInputEnabledState(bool state) { playerActionsInputEnabled = state; }
    void enablePlayerActionsInput() { playerActionsInputEnabled = true; }
    void disablePlayerActionsInput() { playerActionsInputEnabled = false; }

    /// Navigation's request for the next physics steps. A move longer than 1 is shortened, in the record too.
    void Move(AINavMeshMoveInfo& inputInfo);
    void changeControlInputType(bool state);
    void setUsedByAIState(bool state);
    bool isCharacterUsedByAI() const { return usedByAI; }
    void startOverride() { overrideCharacterControlState(true); }
    void stopOverride() { overrideCharacterControlState(false); }
    void overrideCharacterControlState(bool state);
    bool isCharacterControlOverrideActive() const { return characterControlOverrideActive; }
    void setPlayerNavMeshEnabledState(bool state);
    bool isPlayerNavMeshEnabled() const { return playerNavMeshEnabled; }
    void setAIElementsEnabledState(bool state);

    void setVisibleToAIState(bool state) { visibleToAI = state; }
    bool isCharacterInVisibleState() const { return visibleToAI; }
    void setStealthModeActiveState(bool state) { stealthModeActive = state; }
    bool isCharacterInStealthMode() const { return stealthModeActive; }
    bool isCharacterVisibleToAI() const { return visibleToAI && !stealthModeActive; }
    void setCharacterStateIcon(const std::string& stateName);
    void disableCharacterStateIcon();

    // ---- Movement input (moveInput.cpp) ----

    bool canMoveWhileAimFirstPerson = true;
    bool canMoveWhileAimThirdPerson = true;
    bool canMoveWhileFreeFireOnThirdPerson = true;
    bool canMoveWhileAimLockedCamera = true;
    bool useObstacleDetectionToAvoidMovement = false;  ///< Stand still instead of walking against a wall.
    float obstacleDetectionToAvoidMovementRaycastDistance = 0.5f;
    float obstacleDetectionRaycastDistanceRightAndLeft = 0.1f;
    float obstacleDetectionRaycastHeightOffset = 0;  ///< From the middle of the capsule.
    LayerMask obstacleDetectionToAvoidMovementLayermask;

    Vec2 axisValues;
    float horizontalInput = 0;
    float verticalInput = 0;
    Vec3 moveInput;  ///< In the world, scaled by `walkSpeed`.
    Vec3 currentMoveInput;  ///< `moveInput`, at most 1 long, and zero before an obstacle.
    Vec3 navMeshMoveInput;
    Vec3 lockedCameraMoveInput;
    bool isMoving = false;
    bool movementInputIgnoredOnAimActive = false;
    bool obstacleToAvoidMovementFound = false;
    bool obstacleDetectedAtRight = false;  ///< Of the last obstacle check, by the ray on the character's right.
    bool obstacleDetectedAtLeft = false;
    Vec3 checkObstacleRaycastPosition;  ///< Between the two rays, at half the character's height.
    Vec3 checkObstacleRaycastDirection;
    Vec3 currentForwardDirection;
    Vec3 currentRightDirection;
    bool useForwardDirectionForCameraDirection = false;
    bool useRightDirectionForCameraDirection = false;
    bool ignoreCameraDirectionOnMovement = false;
    Vec3 lastForwardDirection;
    Vec3 lastRigthDirection;
    bool overrideMainCameraTransformActive = false;
    Ref<Transform> overrideMainCameraTransform;
    bool originalCanMoveWhileAimLockedCamera = false;

    // Where the axes come from: the input component, unless a subclass says otherwise.
    virtual void setMainAxisValues();
    virtual void setMainRawAxisValues();
    virtual void setCustomAxisValues(Vec2 newValue) {}
    virtual void setAIMainAxisValues();
    virtual void setMainAIRawAxisValues();
    virtual void updateOverrideInputValues(Vec2 inputValues, bool state);

    Vec2 getAxisValues() const { return axisValues; }
    Vec2 getRawAxisValues() const { return rawAxisValues; }
    float getHorizontalInput() const { return horizontalInput; }
    float getVerticalInput() const { return verticalInput; }
    Vec3 getMoveInputDirection() const { return currentMoveInput; }
    Vec3 getCurrentForwardDirection() const { return currentForwardDirection; }
    Vec3 getCurrentRightDirection() const { return currentRightDirection; }
    bool isPlayerUsingInput() const { return isPlayerUsingHorizontalInput() || isPlayerUsingVerticalInput(); }
    bool isPlayerUsingHorizontalInput() const { return rawAxisValues.x != 0; }
    bool isPlayerUsingVerticalInput() const { return rawAxisValues.y != 0; }
    /// Whether either smoothed axis is beyond the tolerance.
    bool isPlayerMoving(float movingTolerance) const;
    bool isPlayerMovingHorizontal(float tolerance) const { return Math::abs(horizontalInput) > tolerance; }
    bool isPlayerMovingVertical(float tolerance) const { return Math::abs(verticalInput) > tolerance; }
    bool isObstacleToAvoidMovementFound() const { return obstacleToAvoidMovementFound; }

    /// While on, movement keeps to the directions that the camera had at this call.
    void setIgnoreCameraDirectionOnMovementState(bool state);
    /// While on, movement follows this transform's directions instead of the camera's.
    void overrideMainCameraTransformDirection(Ref<Transform> newTransform, bool state);
    void setUseForwardDirectionForCameraDirectionState(bool state) { useForwardDirectionForCameraDirection = state; }
    void setUseRightDirectionForCameraDirectionState(bool state) { useRightDirectionForCameraDirection = state; }
    void setCanMoveWhileAimLockedCameraValue(bool state) { canMoveWhileAimLockedCamera = state; }
    void setOriginalCanMoveWhileAimLockedCameraValue();

    // ---- Turning (turning.cpp) ----

    float stationaryTurnSpeed = 180;  ///< Times 1.5, in degrees a second for each radian left to turn.
    float movingTurnSpeed = 200;  ///< The same at full forward speed.
    float aimTurnSpeed = 10;  ///< Towards the camera, within `thresholdAngleDifference` of it.
    float autoTurnSpeed = 2;  ///< Towards the camera from further off, helped by the turning animation.
    float thresholdAngleDifference = 5;
    bool useTurnSpeedOnAim = true;
    bool ignorePlayerExtraRotationOnAirEnabled = false;
    bool useMoveInpuptMagnitedeToForwardAmount = false;  ///< Keep the pace through a turn.
    bool checkQuickMovementTurn180DegreesOnRun = false;
    float minDelayToActivateQuickMovementTurn180OnRun = 2;
    float quickTurnMovementDurationWalking = 1;
    float quickTurnMovementDurationRunning = 0.8f;  ///< While `running`, which is the sprint.
    float quickTurnMovementDurationSprinting = 2.1f;  ///< At full `walkSpeed` without `running`.
    float quickTurnMovementRotationSpeed = 2;

    float turnAmount = 0;  ///< Radians from the heading to the move.
    float forwardAmount = 0;  ///< 0.5 walks, 1 runs, 2 sprints.
    float turnAmountClampValue = 1;
    bool overrideTurnAmountActive = false;
    float overrideTurnAmount = 0;
    bool addExtraRotationPaused = false;
    // Whether the last turn toward the move could turn the body in the 3D world, or seen from the side.
    bool canRotateOn3dWorld = false;
    bool canRotateOn2_5dWorld = false;
    bool characterRotatingToSurface = false;
    bool rotatingPlayerIn2_5dToRight = false;
    bool rotatingPlayerIn2_5dToRLeft = false;
    bool checkingQuickMovementDirectionActive = false;
    bool pausePlayerTransformExtraRotationActive = false;  ///< A quick turn is under way.
    bool activateExtraRotationInQuickTurnMovement = false;
    float quickTurnMovementDuration = 0;
    float lastTimeMovementInputPressed = 0;
    float lastTimeQuickTurnActive = 0;
    float originalStationaryTurnSpeed = 0;

    void setAutoTurnSpeed(float value) { autoTurnSpeed = value; }
    void setAimTurnSpeed(float value) { aimTurnSpeed = value; }
    void setNewStationaryTurnSpeedValue(float value) { stationaryTurnSpeed = value; }
    void setOriginalStationaryTurnSpeed() { stationaryTurnSpeed = originalStationaryTurnSpeed; }
    void setTurnAmountClampValue(float value) { turnAmountClampValue = value; }
    /// While on, the animator gets this turn instead of the move's.
    void setOverrideTurnAmount(float value, bool state);
    void setAddExtraRotationPausedState(bool state) { addExtraRotationPaused = state; }
    void setCharacterRotatingToSurfaceState(bool state) { characterRotatingToSurface = state; }
    bool isPlayerRotatingToSurface() const { return characterRotatingToSurface; }
    /// Turns on the spot, as an action, until within `minRotationAngle` degrees of the transform's forward. The amounts
    /// bound the animator's turn.
    void rotateCharacterTowardDirection(Ref<Transform> direction, float minRotationAngle, float minRotationAmount,
                                        float maxRotationAmount);
    void stopRotateCharacterTowardDirectionCoroutine();

    // ---- Strafing: facing where the camera looks (strafing.cpp) ----

    bool lookOnlyIfMoving = false;
    bool rotateDirectlyTowardCameraOnStrafe = false;  ///< Without the turning animation.

    bool strafeModeActivatedExternally = false;
    bool lookInCameraDirection = false;  ///< An AI's wish.
    bool ignoreLookInCameraDirection = false;
    bool ignoreCameraDirectionOnStrafeMovement = false;
    bool ignoreStrafeModeInputCheckActive = false;
    bool rotateInCameraDirectionOnAirOnExternalActionActive = false;
    bool pausePlayerRotateToCameraDirectionOnFirstPersonActive = false;
    bool lookCameraDirectionInFBAIsCurrentlyActive = false;  ///< The camera rig is to turn the body.
    bool headTrackCanBeUsed = true;
    bool originalLookOnlyIfMoving = false;

    bool isStrafeModeActive() const { return strafeModeActive; }
    bool isLookingInCameraDirection() const;
    bool hasToLookInCameraDirection() const;
    bool hasToLookInCameraDirectionOnFreeFire() const;
    bool isLookCameraDirectionInFBAIsCurrentlyActive() const { return lookCameraDirectionInFBAIsCurrentlyActive; }
    /// Works `strafeModeActive` out now, instead of in the next frame.
    void updateStrafeModeActiveState();
    void activateStrafeMode();
    /// Back to the designer's choice; full-body awareness always strafes.
    void deactivateStrafeMode();
    /// A strafe that was switched on here outlasts full-body awareness.
    void activateOrDeactivateStrafeMode(bool state);
    void activateOrDeactivateStrafeModeDuringActionSystem(bool state);
    void setStrafeModeFromEditor(bool state) { lookAlwaysInCameraDirection = state; }
    void setLookAlwaysInCameraDirectionState(bool state) { lookAlwaysInCameraDirection = state; }
    bool isLookAlwaysInCameraDirectionActive() const { return lookAlwaysInCameraDirection; }
    void setOriginalLookAlwaysInCameraDirectionState();
    void setLookOnlyIfMovingState(bool state) { lookOnlyIfMoving = state; }
    void setOriginalLookOnlyIfMovingState();
    void setLookInCameraDirectionState(bool state) { lookInCameraDirection = state; }
    void setLookInCameraDirectionIfLookingAtTargetState(bool state) { lookInCameraDirectionIfLookingAtTarget = state; }
    void setIgnoreLookInCameraDirectionValue(bool state) { ignoreLookInCameraDirection = state; }
    void setIgnoreLookInCameraDirectionOnFreeFireActiveState(bool state);
    void setIgnoreCameraDirectionOnStrafeMovementState(bool state) { ignoreCameraDirectionOnStrafeMovement = state; }
    void setIgnoreStrafeModeInputCheckActiveState(bool state) { ignoreStrafeModeInputCheckActive = state; }
    void setDisableStrafeModeExternallyIfIncreaseWalkSpeedActiveState(bool state);
    void setRotateInCameraDirectionOnAirOnExternalActionActiveState(bool state);
    void setPausePlayerRotateToCameraDirectionOnFirstPersonActiveState(bool state);
    void setHeadTrackCanBeUsedState(bool state) { headTrackCanBeUsed = state; }
    bool canHeadTrackBeUsed() const { return headTrackCanBeUsed; }

    // ---- Walking and sprinting (running.cpp). Here "run" and `running` mean the sprint. ----

    std::string walkRunTip = "Set 'Sprint Enabled' field to false and change 'Walk Speed' to 0.5 to start the game "
                             "walking and toggle to run. Or set 'Increase Walk Speed Value' to 0.5 to vice versa.";
    bool increaseWalkSpeedEnabled = false;
    float increaseWalkSpeedValue = 1;
    bool holdButtonToKeepIncreasedWalkSpeed = false;  ///< Otherwise each press toggles it.
    Event<> eventOnWalkStart;
    Event<> eventOnWalkEnd;
    Event<> eventOnRunStart;
    Event<> eventOnRunEnd;

    bool canRunThirdPersonActive = true;
    bool runOnCrouchEnabled = true;
    bool changeCameraFovOnSprint = true;
    bool shakeCameraOnSprintThirdPerson = true;
    std::string sprintThirdPersonCameraShakeName = "Sprint Shake";
    bool useSecondarySprintValues = true;  ///< The next four stand in for the usual values during a sprint.
    float sprintVelocity = 1;  ///< Multiplies both the movement and the animation.
    float sprintJumpPower = 15;  ///< Upward speed at take-off during a sprint, m/s.
    float sprintAirSpeed = 20;  ///< m/s at full stick in the air during a sprint.
    float sprintAirControl = 4;  ///< The sprint's `airControl`: the share of the difference each second.
    bool useEventOnSprint = false;
    Event<> eventOnStartSprint;
    Event<> eventOnStopSprint;

    bool sprintCanBeUsed = true;
    bool runInputPaused = false;
    float runButtonPressedTimer = 0;  ///< Seconds for which the button has been held.
    float lastTimeRun = 0;  ///< That timer when the sprint began.
    float lastTimeMovingOnRun = 0;
    bool increaseWalkSpeedActive = false;
    bool toggleWalkRunState = false;
    float previousWalkSpeedValue = 1;
    float originalWalkSpeedValue = 0;
    bool originalSprintEnabledValue = false;
    bool originalIncreaseWalkSpeedEnabledValue = false;

    void inputToggleWalkAndRun();
    void inputSetIncreaseMovementSpeedState(bool pressed);
    void setIncreaseMovementSpeedState(bool state);
    void setWalkSpeedValue(float value) { walkSpeed = Math::clamp01(value); }
    void setOriginalWalkSpeed() { setWalkSpeedValue(originalWalkSpeedValue); }
    void setAnimatorGeneralMovementSpeed(float value, bool setOriginal);
    void setWalkByDefaultState(bool state);
    void setIncreaseWalkSpeedValue(float value);
    void setIncreaseWalkSpeedEnabled(bool state);
    void setOriginalIncreaseWalkSpeedEnabledValue();
    void setWalkBydefaultFromEditor();
    void setRunAndWalkToggleBydefaultFromEditor();

    /// For every frame in which the button is held. A tap then latches the sprint, and a hold ends it on release.
    void inputStartToRun();
    void inputStopToRun();
    void checkIfCanRun();
    void checkIfStopRun();
    bool playerCanRunNow() const;
    void activateRun();
    void stopRun();
    void stopSprint() { stopRun(); }
    /// `stopRun`, and forgets how long the button was held.
    void forceStopRun();
    void setRunnningState(bool state);
    bool isPlayerRunning() const { return running; }
    bool isSprintEnabled() const { return sprintEnabled && sprintCanBeUsed; }
    void setSprintEnabledState(bool state) { sprintEnabled = state; }
    void setOriginalSprintEnabledValue();
    void setSprintCanBeUsedState(bool state) { sprintCanBeUsed = state; }
    void setAnimatorCanRunState(bool state, bool setOriginal) { canRunThirdPersonActive = setOriginal || state; }
    void setRunInputPausedState(bool state) { runInputPaused = state; }
    float getRunButtonPressedTimer() const { return runButtonPressedTimer; }
    void changeSprintFovThirdPerson(bool state);

    // ---- Crouching and crouch slides (crouching.cpp) ----

    float capsuleHeightOnCrouch = 1;  ///< Metres: the capsule's height while crouched.
    bool canCrouchWhenUsingWeaponsOnThirdPerson = true;
    bool useAutoCrouch = false;  ///< Duck where the way is free at the first ray and blocked at the second.
    LayerMask layerToCrouch;
    float raycastDistanceToAutoCrouch = 0;  ///< Metres ahead that both rays look.
    Ref<Transform> autoCrouchRayPosition;
    Vec3 secondRaycastOffset;  ///< Metres from `autoCrouchRayPosition`, in world axes, to the start of the second ray.

    bool crouchSlidingEnabled = false;  ///< Crouching during a sprint slides.
    float noAnimatorCrouchSlidingSpeed = 0;  ///< m/s, times `noAnimatorSpeed`, at which a crouch slide starts.
    float noAnimatorCrouchSlidingDuration = 0;  ///< Seconds a crouch slide lasts.
    float noAnimatorCrouchSlidingLerpDelay = 0;  ///< Seconds before the slide begins to slow to a crouched run.
    /// A second, the share of the way from the slide's speed to the crouched run's.
    float noAnimatorCrouchSlidingLerpSpeed = 0;
    bool getUpAfterCrouchSlidingEnd = false;
    bool keepCrouchSlidingOnInclinatedSurface = false;
    float minInclinitaonSurfaceAngleToCrouchcSliding = 0;
    bool crouchSlidingOnAirEnabled = false;
    float noAnimatorCrouchSlidingOnAirSpeed = 0;
    bool useNoAnimatorCrouchSlidingDurationOnAir = false;
    float noAnimatorCrouchSlidingDurationOnAir = 0;
    Event<> eventOnCrouchSlidingStart;
    Event<> eventOnCrouchSlidingEnd;
    bool useCrouchSlidingOnThirdPersonEnabled = false;  ///< That slide is wholly up to these events' listeners.
    Event<> eventOnCrouchSlidingThirdPersonStart;
    Event<> eventOnCrouchSlidingThirdPersonEnd;

    bool crouchingOnAir = false;
    bool crouchInputPaused = false;
    bool disableCrouchState = false;  ///< Stand up on landing.
    bool stopCrouchFromAutoJumpActive = false;
    bool crouchSlidingActive = false;
    bool crouchSlidingOnAirActive = false;
    bool slidindOnThirdPersonActive = false;
    float lastTimeCrouchSlidingActive = 0;
    float currentNoAnimatorSlidingCrouchSpeed = 0;

    void inputCrouch();
    /// Crouches, or stands up if there is room.
    void crouch();
    void setCrouchState(bool state);
    bool isCrouching() const { return crouching; }
    /// Crouches where there is no room to stand.
    void checkIfActivateCrouchState();
    bool playerCanGetUpFromCrouch() const;
    mutable Ray crouchRay;  ///< The last stand-up test's, for the gizmos.
    bool checkWeaponsStateToCrouch() const;
    bool isCanCrouchWhenUsingWeaponsOnThirdPerson() const { return canCrouchWhenUsingWeaponsOnThirdPerson; }
    /// Lowers or raises the camera, the point that enemies aim at, and the capsule.
    void setCrouchComponentsState(bool state);
    void setCrouchInputPausedState(bool state) { crouchInputPaused = state; }
    void stopCrouchSliding();
    void setCrouchSlidingEnabledState(bool state) { crouchSlidingEnabled = state; }
    void setSlidindOnThirdPersonActiveState(bool state) { slidindOnThirdPersonActive = state; }

    // ---- The ground (ground.cpp), slopes and stairs (adherence.cpp) ----

    LayerMask layer;  ///< What counts as ground.
    float rayDistance = 0;  ///< From one unit above the feet, so it must be more than 1.
    bool useSphereRaycastForGroundDetection = false;  ///< Also stay grounded on edges and over small drops.
    bool useCaspsuleCastForGroundDetection = false;  ///< Only changes where `distanceToGround` is measured from.
    float sphereCastRadius = 0.4f;
    float maxDistanceSphereCast = 0.5f;
    float sphereCastOffset = 0;  ///< How far below the feet the sphere starts.
    float maxExtraRaycastDistanceToGroundDetection = 0.4f;
    bool useMaxWalkSurfaceAngle = false;
    /// Degrees of slope beyond which the ground is too steep to stand on, with `useMaxWalkSurfaceAngle`.
    float maxWalkSurfaceAngle = 0;
    bool useMaxDistanceToCheckSurfaceAngle = false;  ///< A surface that is too steep still holds when this near.
    float maxDistanceToCheckSurfaceAngle = 0;
    Ref<PhysicMaterial> zeroFrictionMaterial;  ///< On the capsule while moving or in the air.
    Ref<PhysicMaterial> highFrictionMaterial;  ///< While standing.

    // Adherence is the speed, in metres a second, at which the body is pulled onto the ground.
    float regularGroundAdherence = 5;
    float slopesGroundAdherenceUp = 2;
    float slopesGroundAdherenceDown = 4;
    float stairsGroundAdherence = 8;  ///< On stairs, scaled by the walk's length plus 0.3, at most 1.
    float noAnimatorSlopesGroundAdherenceUp = 1;
    float noAnimatorSlopesGroundAdherenceDown = 8;
    float noAnimatorStairsGroundAdherence = 2;
    float maxRayDistanceRange = 0.5f;  ///< These three are how far ahead the ground is probed.
    float maxSlopeRayDistance = 0.5f;
    float maxStairsRayDistance = 0.5f;
    bool useMaxSlopeInclination = true;
    /// These two are the range of slopes, in degrees from level, that the body follows.
    float maxSlopeInclination = 80;
    float minSlopeInclination = -80;
    float stairsMinValue = 0.2f;  ///< These two are the lowest and highest step, in metres, that is climbed.
    float stairsMaxValue = 0.25f;
    bool checkStairsWithInclination = false;  ///< Also climb steps whose treads are tilted.
    /// These two are the range of tread tilts, in degrees, that still count as a step.
    float minStairInclination = -10;
    float maxStairInclination = 10;
    bool checkForStairAdherenceSystem = false;  ///< Let a `stairAdherenceSystem` on the stairs give other limits.

    bool previouslyOnGround = false;
    bool onGroundChecked = false;  ///< The landing has been handled, and the next leaving of the ground has not.
    Ref<Transform> currentSurfaceBelowPlayer;
    float distanceToGround = 0;
    float hitAngle = 0;  ///< Degrees of the surface underfoot or, when the stairs probe found one, just ahead.
    float mainHitAngle = 0;
    Vec3 mainHitPoint;
    Vec3 currentPlayerPosition;  ///< At the start of the last ground check.
    Vec3 currentPlayerUp;
    float lastTimeGround = 0;  ///< Of the last landing.
    float lastTimeAir = 0;
    bool checkOnGroungPaused = false;  ///< No check is made.
    bool checkOnGroundStatePaused = false;  ///< The check is made, but never grounds the character.
    bool highFrictionMaterialActive = false;
    bool physicMaterialAssigmentPaused = false;
    bool adhereToGround = false;
    Vec3 hitPoint;  ///< Where the body is pulled to.
    float currentGroundAdherence = 0;
    bool slopeFound = false;
    bool movingOnSlopeUp = false;
    bool movingOnSlopeDown = false;
    bool stairsFound = false;
    bool stairStepDetected = false;  ///< From finding a step until standing level with it.
    bool stairInclinationDetected = false;
    bool stairAdherenceSystemDetected = false;
    Ref<SceneObject> currentTargetDetected;  ///< The last object searched for a `stairAdherenceSystem`.
    float currentStairAdherenceSystemMinValue = 0;
    float currentStairAdherenceSystemMaxValue = 0;
    float currentStairAdherenceSystemAdherenceValue = 0;

    // The last ground check's working values
    bool groundDetected = false;
    bool canSetGroundState = false;  ///< The ground found may count as ground: weightless, only a surface facing up.
    float downSpeedValue = 0;  ///< The upward speed, m/s, from which the check is skipped.
    Vec3 rayPos;  ///< `currentPlayerPosition` + `currentPlayerUp`, where the rays down start.
    RaycastHit hit;  ///< The ground underfoot, then what the probe a little ahead found.
    RaycastHit temporalHit;
    RaycastHit sphereRaycastHit;
    Ray sphereRaycastRay;
    RaycastHit adherenceHit;  ///< The slope, the stairs or the step, or what a body resting on a slope touches.
    Vec3 currentAdherenceInput;
    Vec3 rayPosition;  ///< The start of the last probe ahead, and its length.
    float raycastDistance = 0;
    bool checkForSlopes = false;  ///< Cleared when a slope is outside the inclinations followed.
    float hitPointVerticalPosition = 0;  ///< The slope's point, in the character's frame, and the ground's.
    float mainHitPointVerticalPosition = 0;
    Vec3 stairsMoveInput;  ///< The move divided by `walkSpeed`: a stride at any pace.
    float upDistance = 0;  ///< The height of the last step measured.
    float currentStairMinValue = 0;
    float currentStairMaxValue = 0;
    float currentStairAdherenceValue = 0;
    Ref<SceneObject> currentDetectedSurface;  ///< What the stairs probe found a stride ahead.

    bool isPlayerOnGround() const { return playerOnGround; }
    void setPlayerOnGroundState(bool state) { playerOnGround = state; }
    /// Unlike `setPlayerOnGroundState`, respects a paused ground state.
    void setOnGroundState(bool state);
    /// One ray, now; it changes nothing.
    bool checkIfPlayerOnGroundWithRaycast() const;
    Ref<Transform> getCurrentSurfaceBelowPlayer() const { return currentSurfaceBelowPlayer; }
    float getCurrentSurfaceHitAngle() const { return hitAngle; }
    void setCheckOnGroungPausedState(bool state) { checkOnGroungPaused = state; }
    void setcheckOnGroundStatePausedState(bool state) { checkOnGroundStatePaused = state; }
    void setStairsValues(float minValue, float maxValue, float adherence);
    void setHighFrictionMaterial();
    void setZeroFrictionMaterial();
    void setPhysicMaterialAssigmentPausedState(bool state) { physicMaterialAssigmentPaused = state; }

    // ---- Jumping (jumping.cpp) ----

    bool enabledRegularJump = false;
    float jumpPower = 12;  ///< Upward speed at take-off, m/s.
    float readyToJumpTime = 0.25f;  ///< Seconds on the ground before the next jump.
    bool ignoreAnimatorGroundStateOnJumpCheck = false;  ///< Do not wait for the animator's "Grounded" state.
    int maxNumberJumpsInAir = 0;  ///< Jumps after leaving the ground, with `enabledDoubleJump`.
    float readyToDoubleJumpTime = 0.2f;  ///< Least seconds after one jump before a jump in the air.
    bool useNewDoubleJumpPower = false;
    /// Upward m/s that a jump in the air adds, with `useNewDoubleJumpPower`; otherwise `jumpPower`.
    float doubleJumpPower = 10;
    bool removeVerticalSpeedOnDoubleJump = false;
    bool addJumpForceWhileButtonPressed = false;  ///< Holding the button jumps higher.
    bool useJumpForceOnAirJumpEnabled = false;
    float jumpForceAmontWhileButtonPressed = 0;  ///< An acceleration.
    float minWaitToAddJumpForceAfterButtonPressed = 0;
    float addJumpForceDuration = 0;
    bool stopCrouchOnJumpEnabled = false;
    bool getUpIfJumpOnCrouchInThirdPerson = false;
    bool getUpIfJumpOnCrouchInFirstPerson = false;
    bool useEventOnJump = false;
    Event<> eventOnJump;

    bool canJumpActive = true;
    bool jumpInputPaused = false;
    bool jumpInput = false;  ///< A jump is asked for, in the next step on the ground.
    bool jumpActivatedByInput = false;
    int jumpsAmount = 0;  ///< Jumps in the air since the last landing.
    bool jumpButtonHoldActive = false;
    float lastTimeJumpButtonHoldActive = 0;
    float halfJumpPower = 0;  ///< Rising faster than this, the character does not look for the ground.
    float originalJumpPower = 0;

    void inputJump();
    void inputReleaseJumpButton();
    void activateJump() { setJumpActive(false); }
    void releaseJumpButton();
    /// Asks for a jump, of the active movement mode if it takes jumps. `activateJumpOnAir` forces one in the air.
    void setJumpActive(bool activateJumpOnAir);
    void removeJumpInputState() { jumpInput = false; }
    void enableOrDisableJump(bool state) { enabledRegularJump = state; }
    void enableOrDisableDoubleJump(bool state) { enabledDoubleJump = state; }
    void setcanJumpActiveState(bool state) { canJumpActive = state; }
    void setJumpInputPausedState(bool state) { jumpInputPaused = state; }
    void setMaxNumberJumpsInAir(float value) { maxNumberJumpsInAir = Math::toInt(value); }
    void setJumpsAmountValue(int value) { jumpsAmount = value; }
    void setJumpPower(float value);
    void setOriginalJumpPower() { setJumpPower(originalJumpPower); }
    float getLastJumpTime() const { return lastJumpTime; }
    float getLastDoubleJumpTime() const { return lastDoubleJumpTime; }
    /// Jumps, with this push on top.
    void useJumpPlatform(Vec3 force, ForceMode mode);
    /// While on, the character's own jump has this power.
    void useJumpPlatformWithKeyButton(bool state, float newJumpPower);

    // ---- In the air: gravity, steering and the dash (air.cpp) ----

    float gravityForce = -9.8f;  ///< Acceleration along the character's up.
    float gravityMultiplier = 2;  ///< The part beyond 1 is divided by the body's mass.
    bool useMaxFallSpeed = false;
    float maxFallSpeed = 0;  ///< Fastest fall, m/s along the character's down, with `useMaxFallSpeed`.
    float slowDownGravityMultiplier = 0;
    float airSpeed = 6;  ///< Horizontal speed at full stick.
    float airControl = 2;  ///< How quickly that speed is reached: the share of the difference each second.
    bool keepLastMovementInputOnJump = false;  ///< A jump keeps the direction of its take-off.
    float keepLastMovementInputOnJumpDuration = 0;
    bool allowRegularAirInputControlOnAirAfterJumpDuration = false;
    bool allowAirControlOnKeepLastMovementInputOnJump = false;

    bool airDashEnabled = false;
    float airDashForce = 20;  ///< Speed gained.
    float airDashColdDown = 0.5f;
    bool resetGravityForceOnDash = false;  ///< Stop dead first.
    bool pauseGravityForce = false;
    bool useDashLimit = false;
    int dashLimit = 0;
    bool changeCameraFovOnDash = false;
    float cameraFovOnDash = 0;
    float cameraFovOnDashSpeed = 0;
    bool useEventsOnAirDash = false;
    Event<> eventOnAirDashThirdPerson;
    Event<> eventOnAirDashFirstPerson;

    Vec3 currentNormal{0, 1, 0};  ///< Against gravity.
    float currentGravityMultiplier = 0;  ///< What `gravityMultiplier` returns to after a slowed fall.
    bool pauseAllPlayerDownForces = false;  ///< No gravity, and no ground check.
    bool pauseCameraShakeFromGravityActive = false;
    bool slowingFall = false;
    bool slowingFallInput = false;
    bool slowFallExternallyActive = false;
    bool useMaxFallSpeedExternallyActive = false;
    float customMaxFallSpeedExternally = 0;
    bool ignoreInputOnAirControlActive = false;
    Vec3 extraGravityForce;  ///< The last force added beyond gravity itself.
    Vec3 airMove;  ///< The velocity that steering in the air last aimed at.
    Vec3 lastMoveInputOnJump;
    bool ignoreLastMoveInputOnJump = false;
    float lastTimeDash = 0;
    int currentNumberOfDash = 0;
    float originalGravityForce = 0;
    float originalGravityMultiplier = 0;
    float originalAirSpeed = 0;
    float originalAirControl = 0;

    void setCurrentNormalCharacter(Vec3 normal) { currentNormal = normal; }
    /// The gravity component's.
    Vec3 getCurrentNormal() const;
    Ref<Transform> getGravityCenter() const;
    void setGravityForceValue(bool setOriginal, float value);
    void setOriginalGravityForceValue() { gravityForce = originalGravityForce; }
    float getGravityForce() const { return gravityForce; }
    void setGravityMultiplierValue(bool setOriginal, float value);
    /// Only until the controller is frozen, its input is reset or a slowed fall ends.
    void setGravityMultiplierValueFromExternalFunction(float value) { gravityMultiplier = value; }
    float getGravityMultiplier() const { return gravityMultiplier; }
    void setGravityForcePuase(bool state) { gravityForcePaused = state; }
    bool isGravityForcePaused() const { return gravityForcePaused; }
    void setPauseAllPlayerDownForces(bool state) { pauseAllPlayerDownForces = state; }
    bool isPauseAllPlayerDownForcesActive() const { return pauseAllPlayerDownForces; }
    void setPauseCameraShakeFromGravityActiveState(bool state) { pauseCameraShakeFromGravityActive = state; }
    bool isPauseCameraShakeFromGravityActive() const { return pauseCameraShakeFromGravityActive; }

    void inputStartSlowDownFall();
    void inputStopSlowDownFall();
    void setHoldJumpSlowDownFallEnabledState(bool state) { holdJumpSlowDownFallEnabled = state; }
    void setSlowFallExternallyActiveState(bool state) { slowFallExternallyActive = state; }
    bool isSlowFallExternallyActive() const { return slowFallExternallyActive; }
    void setUseMaxFallSpeedExternallyActiveState(bool state) { useMaxFallSpeedExternallyActive = state; }
    /// 0 leaves the limit to `maxFallSpeed`.
    void setCustomMaxFallSpeedExternally(float value) { customMaxFallSpeedExternally = value; }

    void setAirSpeedValue(float value) { airSpeed = value; }
    void setOriginalAirSpeed() { airSpeed = originalAirSpeed; }
    void setAirControlValue(float value) { airControl = value; }
    void setOriginalAirControl() { airControl = originalAirControl; }
    void setIgnoreInputOnAirControlActiveState(bool state) { ignoreInputOnAirControlActive = state; }
    void inputAirDash();
    void doAirDash();
    void setAirDashEnabledState(bool state) { airDashEnabled = state; }

    // ---- Falls and landings (landing.cpp) ----

    bool useEventOnLand = false;
    Event<> eventOnLand;
    bool useEventOnLandFromJumpInput = false;
    Event<> eventOnLandFromJumpInput;

    bool fallDamageEnabled = false;
    bool applyFallDamageEnabled = true;  ///< Without it, a hard fall only fires its event.
    float minPlayerVelocityToApplyDamageThirdPerson = 15;  ///< m/s above which a landing hurts, in third person.
    float minPlayerVelocityToApplyDamageFirstPerson = 10;  ///< The same in first person.
    float maxTimeInAirBeforeGettingDamage = 4;  ///< Seconds in the air after which a landing that fast hurts.
    float fallingDamageMultiplier = 0.2f;  ///< Damage is this times the speed times the seconds in the air.
    bool ignoreShieldOnFallDamage = false;
    int damageTypeIDOnFallDamage = -1;
    bool callEventOnFallDamage = false;
    bool callEventOnlyIfPlayerAlive = false;
    float minTimeOnAirToUseEvent = 0;
    Event<> eventOnFallDamage;

    bool activateRagdollOnFallState = false;
    float minWaitTimeToActivateRagdollOnFall = 0;  ///< Seconds of falling before the ragdoll takes over.
    float minSpeedToActivateRagdollOnFall = 0;  ///< m/s downward above which a fall turns into a ragdoll.
    float pushRagdollMultiplierOnFall = 0;  ///< Times the body's velocity, the push that the ragdoll is given.
    eventParameters::eventToCallWithVector3 eventToActivateRagdollOnFall;  ///< In every step until the landing.

    bool useLandMark = false;  ///< Mark the spot below a falling character.
    Ref<SceneObject> landMark;
    Ref<Transform> landMark1;  ///< Two parts of the mark that spin against each other.
    Ref<Transform> landMark2;
    float minDistanceShowLandMark = 0;
    float maxLandDistance = 0;
    bool useGravityDirectionLandMark = false;  ///< In zero gravity, mark the surface ahead instead.
    Ref<Transform> forwardSurfaceRayPosition;
    float maxDistanceToAdjust = 0;
    // The mark's last cast and placing
    Vec3 landMarkRayPosition;
    Vec3 landMarkRayDirection;
    float currentMaxLandDistance = 0;
    Vec3 landMarkForwardDirection;
    Quat landMarkTargetRotation;

    float lastTimeFalling = 0;  ///< Of leaving the ground.
    float lastFrameAirVelocity = 0;
    float currentFallSpeed = 0;
    bool checkFallState = false;  ///< The last fall check found a fall fast enough to count.
    float currentLastTimeFalling = 0;  ///< `lastTimeFalling` as the fall damage took it.
    bool checkFallStatePaused = false;
    bool fallDamageCheckPaused = false;
    bool fallDamageCheckOnHealthPaused = false;

    void setLastTimeFalling() { lastTimeFalling = Time::now(); }
    float getLastTimeFalling() const { return lastTimeFalling; }
    void setCheckFallStatePausedState(bool state) { checkFallStatePaused = state; }
    void setFallDamageCheckPausedState(bool state) { fallDamageCheckPaused = state; }
    void setFallDamageCheckOnHealthPausedState(bool state) { fallDamageCheckOnHealthPaused = state; }
    void setUseLandMarkState(bool state) { useLandMark = state; }

    // ---- Velocity and pushes (playerController.cpp) ----

    // `currentVelocityChangeMagnitude` and the extra velocity lie at the front, with what the root motion reads.

    Vec3 currentVelocity;  ///< Read from the body early in the physics step, and written back at its end.
    bool pauseMainRigidbodyVelocityUpdate = false;  ///< For a movement mode that sets the body's velocity itself.
    Vec3 velocityChange;
    Vec3 playerTransformUp;  ///< These three are as at the start of the physics step.
    Vec3 playerTransformForward;
    Vec3 playerTransformRight;
    bool externalForceActive = false;
    Vec3 externalForceValue;
    bool externalForceOnAirActive = false;
    Vec3 externalForceOnAirValue;
    float externalForceOnAirControlValue = 0;

    float getVerticalSpeed() const;
    void setPlayerVelocityToZero();
    void setRigidbodyVelocityToZero();
    void setCurrentVelocityValue(Vec3 value) { currentVelocity = value; }
    void setVelocityChangeValue(Vec3 value) { velocityChange = value; }
    void setPauseMainRigidbodyVelocityUpdateState(bool state) { pauseMainRigidbodyVelocityUpdate = state; }
    /// Adds to the velocity once, at the end of the next physics step.
    void externalForce(Vec3 velocity);
    /// Adds to the velocity as an impulse.
    void addExternalForce(Vec3 velocity);
    /// For one step in the air, steers towards this velocity instead of the stick's; `control` is like `airControl`.
    void setExternalForceOnAir(Vec3 velocity, float control);
    void disableExternalForceOnAirActive() { externalForceOnAirActive = false; }
    /// Added to the walk until it is set to zero again, as on a conveyor.
    void setExtraCharacterVelocity(Vec3 velocity);

    // ---- Speed on the ground, with the animator (rootMotion.cpp) ----

    // `moveSpeedMultiplier`, the custom one and `characterVelocity` lie at the front, with what the root motion reads.

    float animSpeedMultiplier = 1;  ///< The animator's speed while moving on the ground.
    bool overrideAnimationSpeedActive = false;  ///< That speed at all times.
    float noRootWalkMovementSpeed = 0;  ///< m/s at a walk, without root motion.
    float noRootRunMovementSpeed = 0;  ///< Also the rate at which all these speeds are reached.
    float noRootSprintMovementSpeed = 0;  ///< m/s at a sprint.
    float noRootCrouchMovementSpeed = 0;  ///< m/s crouched.
    float noRootCrouchRunMovementSpeed = 4;  ///< m/s running crouched.
    float noRootWalkStrafeMovementSpeed = 0;  ///< m/s walking while strafing.
    float noRootRunStrafeMovementSpeed = 0;  ///< m/s running while strafing.
    bool disableRootMotionTemporalyOnLandThirdPerson = false;
    float waitToDisableRootMotionTemporalyOnLandThirdPerson = 0;
    float durationDisableRootMotionTemporalyOnLandThirdPerson = 0;

    bool currentApplyRootMotionValue = false;
    bool rootMotionCurrentlyActive = false;
    bool applyRootMotionAlwaysActive = false;
    bool applyAnimatorVelocityWithoutMoving = false;
    bool checkingDisableRootMotionTemporaly = false;
    bool rootMotionDisabledTemporaly = false;
    float lastTimeRootMotionDisabledTemporaly = 0;
    float currentNoRootMovementSpeed = 0;
    float lerpNoRootMovementSpeed = 0;
    float currentAnimatorSpeed = -2;
    bool animatorSpeedUpdatePaused = false;
    bool animSpeedMultiplierChangedDuringXTimeActive = false;
    float changeAnimSpeedMultiplierDuration = 0;
    bool originalSetUseRootMotionActiveState = false;
    float originalMoveSpeedMultiplier = 0;
    float originalAnimationSpeed = 0;
    float originalNoRootWalkMovementSpeed = 0;
    float originalNoRootRunMovementSpeed = 0;
    float originalNoRootSprintMovementSpeed = 0;
    float originalNoRootCrouchMovementSpeed = 0;
    float originalNoRootCrouchRunMovementSpeed = 0;
    float originalNoRootWalkStrafeMovementSpeed = 0;
    float originalNoRootRunStrafeMovementSpeed = 0;

    void setUseRootMotionActiveState(bool state) { useRootMotionActive = state; }
    void setOriginalUseRootMotionActiveState() { useRootMotionActive = originalSetUseRootMotionActiveState; }
    void setApplyRootMotionState(bool state);
    void setApplyRootMotionAlwaysActiveState(bool state) { applyRootMotionAlwaysActive = state; }
    void setApplyAnimatorVelocityWithoutMovingState(bool state) { applyAnimatorVelocityWithoutMoving = state; }
    void setDeactivateRootMotionOnStrafeActiveOnLockedViewState(bool state);
    void setNoRootMotionValues(float walk, float run, float sprint, float crouchWalk, float crouchRun, float walkStrafe,
                               float runStrafe);
    void setOriginalNoRootMotionValues();
    void setPlayerControllerMovementValues(float newMoveSpeedMultiplier, float newAnimSpeedMultiplier,
                                           float newJumpPower, float newAirSpeed, float newAirControl);
    void resetPlayerControllerMovementValues();
    void setMoveSpeedMultiplierValue(float value) { moveSpeedMultiplier = value; }

    void updateAnimatorSpeed();
    void setAnimSpeedMultiplierValue(float value) { animSpeedMultiplier = value; }
    float getAnimSpeedMultiplier() const { return animSpeedMultiplier; }
    void setReducedVelocity(float value) { animSpeedMultiplier = value; }
    void setNormalVelocity() { animSpeedMultiplier = originalAnimationSpeed; }
    void setOverrideAnimationSpeedActiveState(bool state) { overrideAnimationSpeedActive = state; }
    /// While paused, the animator runs at the speed given to `updateCurrentAnimatorSpeed`.
    void setAnimatorSpeedUpdatePausedState(bool state) { animatorSpeedUpdatePaused = state; }
    void updateCurrentAnimatorSpeed(float value) { currentAnimatorSpeed = value; }
    /// Whatever `setReducedVelocity` is given next holds for this many seconds.
    void setNewAnimSpeedMultiplierDuringXTime(float duration);
    bool isAnimSpeedMultiplierChangedDuringXTimeActive() const { return animSpeedMultiplierChangedDuringXTimeActive; }
    /// Ends that time, and leaves the multiplier as it is.
    void stopSetNewAnimSpeedMultiplierDuringXTimeCoroutine();
    /// Ends that time, and restores the multiplier.
    void setRegularAnimSpeedMultiplier();

    // ---- Speed without the animator, as in first person (noAnimator.cpp) ----

    // `useFirstPersonPhysicsInThirdPersonActive` lies at the front, with what the root motion reads.

    float noAnimatorSpeed = 0;  ///< Multiplies the ten speeds on the ground.
    float noAnimatorWalkMovementSpeed = 0;  ///< m/s at a walk, times `noAnimatorSpeed`.
    float noAnimatorRunMovementSpeed = 0;  ///< m/s at a run.
    float noAnimatorCrouchMovementSpeed = 0;  ///< m/s crouched.
    float noAnimatorRunCrouchMovementSpeed = 0;  ///< m/s running crouched.
    float noAnimatorStrafeMovementSpeed = 0;  ///< Diagonally.
    float noAnimatorWalkBackwardMovementSpeed = 0;  ///< m/s walking backwards.
    float noAnimatorRunBackwardMovementSpeed = 0;  ///< m/s running backwards.
    float noAnimatorCrouchBackwardMovementSpeed = 0;  ///< m/s crouched, backwards.
    float noAnimatorRunCrouchBackwardMovementSpeed = 0;  ///< m/s running crouched, backwards.
    float noAnimatorStrafeBackwardMovementSpeed = 0;  ///< m/s diagonally backwards.
    float noAnimatorAirSpeed = 11;  ///< m/s at full stick in the air.
    float noAnimatorMovementSpeedMultiplier = 1;
    float maxVelocityChange = 0;  ///< In one physics step.
    bool noAnimatorCanRun = false;
    bool noAnimatorCanRunBackwards = false;

    float noAnimatorCurrentMovementSpeed = 0;
    float originalNoAnimWalkMovementSpeed = 0;
    float originalNoAnimRunMovementSpeed = 0;
    float originalNoAnimCrouchMovementSpeed = 0;
    float originalNoAnimStrafeMovementSpeed = 0;
    float originalNoAnimWalkBackwardMovementSpeed = 0;
    float originalNoAnimRunBackwardMovementSpeed = 0;
    float originalNoAnimCrouchBackwardMovementSpeed = 0;
    float originalNoAnimStrafeBackwardMovementSpeed = 0;
    float originalNoAnimatorAirSpeed = 0;
    float originalNoAnimatorMovementSpeedMultiplier = 0;
    bool originalNoAnimCanRun = false;

    void setUseFirstPersonPhysicsInThirdPersonActiveState(bool state);
    void setNoAnimatorSpeedValue(float value) { noAnimatorSpeed = value; }
    void setNoAnimatorMovementSpeedMultiplierValue(float value) { noAnimatorMovementSpeedMultiplier = value; }
    void setOriginalNoAnimatorMovementSpeedMultiplierValue();
    void setNoAnimatorCanRunState(bool state, bool setOriginal);

    // Each sets a speed to the designer's value, times the factor unless `setOriginal`. The last sets all eight.
    void setNoAnimatorWalkMovementSpeed(float factor, bool setOriginal);
    void setNoAnimatorRunMovementSpeed(float factor, bool setOriginal);
    void setNoAnimatorCrouchMovementSpeed(float factor, bool setOriginal);
    void setNoAnimatorStrafeMovementSpeed(float factor, bool setOriginal);
    void setNoAnimatorWalkBackwardMovementSpeed(float factor, bool setOriginal);
    void setNoAnimatorRunBackwardMovementSpeed(float factor, bool setOriginal);
    void setNoAnimatorCrouchBackwardMovementSpeed(float factor, bool setOriginal);
    void setNoAnimatorStrafeBackwardMovementSpeed(float factor, bool setOriginal);
    void setNoAnimatorGeneralMovementSpeed(float factor, bool setOriginal);

    // ---- The animator (animator.cpp, and animatorValues.cpp for what others ask of it) ----

    // `usingAnimator` lies at the front, with what the root motion reads.

    int baseLayerIndex = 0;  ///< The layer of the locomotion states.
    float runCycleLegOffset = 0.2f;  ///< Shifts the gait's cycle so that "JumpLeg" names the leading leg.
    float defaultStrafeWalkSpeed = 1;  ///< These two are values of "Movement Speed".
    float defaultStrafeRunSpeed = 2;
    float minTimeToSetIdleOnStrafe = 0.5f;
    bool updateUseStrafeLandingEnabled = false;
    int regularAirboneID = -1;  ///< The usual "Air ID".
    int regularAirID = 0;  ///< The one while aiming or weightless.

    // Despite their names these are damping times, in seconds.
    float animatorForwardInputLerpSpeed = 0.1f;
    float animatorTurnInputLerpSpeed = 0.1f;
    float inputHorizontalLerpSpeed = 0.03f;
    float inputVerticalLerpSpeed = 0.03f;
    float inputStrafeHorizontalLerpSpeed = 0.3f;
    float inputStrafeVerticalLerpSpeed = 0.3f;
    float inputTankControlsHorizontalLerpSpeed = 0.3f;
    float inputTankControlsVerticalLerpSpeed = 0.3f;
    float inputTankControlsHorizontalStrafeLerpSpeed = 0.06f;
    float inputTankControlsVerticalStrafeLerpSpeed = 0.06f;
    float strafeLerpSpeed = 0.1f;
    float playerStatusIDLerpSpeed = 0.1f;
    float updateSetFloatAnimatorSpeed = 0.1f;  ///< Of the other IDs; also the length of a cross-fade.

    // The parameters' names, read once at creation
    std::string forwardAnimatorName = "Forward";
    std::string turnAnimatorName = "Turn";
    std::string horizontalAnimatorName = "Horizontal";
    std::string verticalAnimatorName = "Vertical";
    std::string horizontalStrafeAnimatorName = "Horizontal Strafe";
    std::string verticalStrafeAnimatorName = "Vertical Strafe";
    std::string onGroundAnimatorName = "OnGround";
    std::string crouchAnimatorName = "Crouch";
    std::string movingAnimatorName = "Moving";
    std::string jumpAnimatorName = "Jump";
    std::string jumpLegAnimatorName = "JumpLeg";
    std::string strafeModeActiveAnimatorName = "Strafe Mode Active";
    std::string movementInputActiveAnimatorName = "Movement Input Active";
    std::string movementRelativeToCameraAnimatorName = "Movement Relative To Camera";
    std::string movementIDAnimatorName = "Movement ID";
    std::string playerModeIDAnimatorName = "Player Mode ID";
    std::string movementSpeedAnimatorName = "Movement Speed";
    std::string lastTimeInputPressedAnimatorName = "Last Time Input Pressed";
    std::string carryingWeaponAnimatorName = "Carrying Weapon";
    std::string aimingModeActiveAnimatorName = "Aiming Mode Active";
    std::string playerStatusIDAnimatorName = "Player Status ID";
    std::string idleIDAnimatorName = "Idle ID";
    std::string strafeIDAnimatorName = "Strafe ID";
    std::string crouchIDAnimatorName = "Crouch ID";
    std::string airIDAnimatorName = "Air ID";
    std::string airSpeedAnimatorName = "Air Speed";
    std::string quickTurnRightDirectionName = "Quick Turn Right Direction";
    std::string quickTurnLeftDirectionName = "Quick Turn Left Direction";
    std::string quickTurnDirectionIDSpeedName = "Quick Turn Direction ID";
    std::string shieldActiveAnimatorName = "Shield Active";
    std::string inputAmountName = "Input Amount";
    std::string useStrafeLandingName = "Use Strafe Landing";
    std::string weaponIDAnimatorName = "Weapon ID";
    std::string rightArmdIDAnimatorName = "Right Arm ID";
    std::string leftArmIDAnimatorName = "Left Arm ID";

    std::string animatorDeathLayerName = "Death";
    std::string animatorDialogueLayerName = "Dialogue";
    std::string animatorArmsLayerName = "Arms";
    std::string animatorRightHandLayerName = "Right Hand";
    std::string animatorLeftHandLayerName = "Left Hand";
    std::string animatorRightArmLayerName = "Right Arm";
    std::string animatorLeftArmLayerName = "Left Arm";

    // These choose among the animator's sets of clips.
    int playerStatusID = 0;
    int currentIdleID = 0;
    int currentStrafeID = 0;
    int currentCrouchID = 0;
    /// The set of air clips: -1 the usual fall; jetpack, paraglider and the other modes set their own.
    int currentAirID = 0;
    int currentAirSpeed = 1;
    int currentShieldActive = 0;
    int currentUseStrafeLanding = 0;
    int currentWeaponID = 0;
    bool usingNewWeaponID = false;

    bool regularAirboneIDActivePreviously = false;
    bool tankModeActive = false;
    bool scrollModeActive = false;
    float currentMovementSpeed = 0;
    float currentJumpAnimatorValue = 0;
    float currentJumpLeg = 0;
    float lastTimeInput = 0;
    float lastTimePlayerUserInput = 0;  ///< While strafing; 0 once the character has come to rest.
    // What the animator was given in the last physics step
    float currentHorizontalValue =
        0;  ///< "Horizontal" and, unless an obstacle or an AI's walk clears it, its strafe twin.
    float currentVerticalValue = 0;
    float currentHorizontalInputLerpSpeed = 0;  ///< The damping times in use, in seconds.
    float currentVerticalInputLerpSpeed = 0;
    float currentInputStrafeHorizontalLerpSpeed = 0;
    float currentInputStrafeVerticalLerpSpeed = 0;
    bool lastTimeInputPressed = false;
    bool onGroundAnimatorState = false;
    bool movingAnimator = false;
    bool movementInputActive = false;
    bool movementRelativeToCameraAnimatorState = false;
    bool carryingWeaponAnimatorState = false;
    bool aimingModeActiveAnimatorState = false;
    float currentMovementID = 0;
    float currentPlayerModeID = 0;
    float currentWalkSpeedOnLockedCamera = 0;  ///< 1 while aiming, else `walkSpeed`.
    Vec3 lockedMove;  ///< `lockedCameraMoveInput` in the character's own frame.
    bool jumpLegExternallyActiveState = false;
    bool turnAndForwardAnimatorValuesPaused = false;
    bool pauseResetAnimatorStateFOrGroundAnimator = false;
    bool overrideOnGroundAnimatorValueActive = false;
    bool playerOnGroundAnimatorStateOnOverrideOnGround = true;
    bool playerOnGroundAnimatorStateOnOverrideOnGroundWithTime = true;
    float overrideOnGroundDuration = 0;
    float lastTimeOverrideOnGroundAnimator = 0;

    void setPlayerStatusIDValue(int value) { playerStatusID = value; }
    void resetPlayerStatusID() { playerStatusID = 0; }
    int getPlayerStatusID() const { return playerStatusID; }
    void setCurrentIdleIDValue(int value) { currentIdleID = value; }
    int getCurrentIdleID() const { return currentIdleID; }
    void setCurrentStrafeIDValue(int value) { currentStrafeID = value; }
    int getCurrentStrafeIDValue() const { return currentStrafeID; }
    void setCurrentCrouchIDValue(int value) { currentCrouchID = value; }
    int getCurrentCrouchIDValue() const { return currentCrouchID; }
    void setCurrentAirIDValue(int value) { currentAirID = value; }
    void setOriginalAirIDValue() { currentAirID = regularAirboneID; }
    int getCurrentAirID() const { return currentAirID; }
    /// Swaps the usual "Air ID" for `regularAirID`, or back.
    void checkOtherStatesOnAirID(bool state);
    void setCurrentAirSpeedValue(int value) { currentAirSpeed = value; }
    void setCurrentShieldActiveValue(int value) { currentShieldActive = value; }
    void setCurrentWeaponID(int value) { currentWeaponID = value; }
    void setUsingNewWeaponID(bool state) { usingNewWeaponID = state; }

    // The IDs blend to a new value. These write it at once, unless a custom body is active.
    void updatePlayerStatusIDOnAnimator();
    void updateIdleIDOnAnimator();
    void updateStrafeIDOnAnimator();
    void updateAirIDOnAnimator();
    void updateAirIDAnimatorID() { updateAirIDOnAnimator(); }
    void updateWeaponID();

    /// Holds "OnGround" at the value given below, for the duration unless that is switched off below.
    void overrideOnGroundAnimatorValue(float duration);
    void disableOverrideOnGroundAnimatorValue() { overrideOnGroundAnimatorValueActive = false; }
    void setPlayerOnGroundAnimatorStateOnOverrideOnGround(bool state);
    void setPlayerOnGroundAnimatorStateOnOverrideOnGroundWithTime(bool state);
    void setPreviousValueOnGroundAnimatorStateValue(bool state) { previousValueOnGroundAnimatorState = state; }
    void setOnGroundAnimatorIDValue(bool state);
    /// Even while a custom body is active.
    void setOnGroundAnimatorIDValueWithoutCheck(bool state);
    void setJumpAnimatorIDValue(float value);
    void setRightArmdIDAnimatorIDValue(int value);
    void setLeftArmIDAnimatorIDValue(int value);
    void setJumpLegExternallyActiveState(bool state) { jumpLegExternallyActiveState = state; }
    void setTurnAndForwardAnimatorValuesPausedState(bool state) { turnAndForwardAnimatorValuesPaused = state; }

    void setAnimatorState(bool state);
    /// Moves without the animator in first person, and with it otherwise.
    void checkAnimatorIsEnabled(bool firstPerson);
    /// Rebinds the animator, which goes back to its default states.
    void resetAnimator();
    /// Stands the character up and shows it at rest on the ground.
    void resetAnimatorState();
    void setPauseResetAnimatorStateFOrGroundAnimatorState(bool state);
    void playerCrossFadeInFixedTime(const std::string& stateName);
    void setAnimatorLayerWeight(const std::string& layerName, float weight);
    void enableAnimatorLayerWeight(const std::string& layerName) { setAnimatorLayerWeight(layerName, 1); }
    void disableAnimatorLayerWeight(const std::string& layerName) { setAnimatorLayerWeight(layerName, 0); }
    void setAnimatorUnscaledTimeState(bool state);
    Ref<Transform> getCharacterHumanBone(HumanBone bone) const;
    /// The hand bone or, in a rig without one, the weapons hub's stand-in.
    Ref<Transform> getRightHandTransform() const;
    Ref<Transform> getLeftHandTransform() const;
    void enableOrDisableIKSystemManagerState(bool state);
    void setIKBodyPausedState(bool state);

    // ---- Head bob and footsteps (feedback.cpp) ----

    bool updateHeadbobState = false;
    bool updateFootStepStateActive = true;

    headbobState currentHeadbobState = headbobState::None;
    footStepState currentFootStepState = footStepState::None;
    bool headBobPaused = false;  ///< Holds back the idle sway of first person.
    bool setHeadbodStatesPaused = false;  ///< The sprint's shake has the head bob.
    float lastTimeMoved = 0;

    void setCurrentHeadBobState();
    void resetHeadBodState() { currentHeadbobState = headbobState::None; }
    void setHeadBobPausedState(bool state) { headBobPaused = state; }
    void setLastTimeMoved() { lastTimeMoved = Time::now(); }
    void setCurrentFootStepsState();
    /// True silences the footsteps, and false brings them back.
    void setFootStepManagerState(bool state);

    // ---- Views and cameras (views.cpp) ----

    // Full-body awareness (FBA) is first person from inside the animated body.
    bool fullBodyAwarenessActiveAtStart = false;
    bool useRootMotionOnFullBodyAwareness = false;  ///< Otherwise these stand in for the `noRoot...` speeds.
    float FBAWalkMovementSpeed = 4;  ///< m/s at a walk, in full-body awareness.
    float FBARunMovementSpeed = 8;  ///< m/s at a run; also the rate at which these speeds are reached.
    float FBASprintMovementSpeed = 12;  ///< m/s at a sprint.
    float FBACrouchMovementSpeed = 3;  ///< m/s crouched.
    float FBACrouchRunMovementSpeed = 6;  ///< m/s running crouched.
    float FBAWalkStrafeMovementSpeed = 5;  ///< m/s walking while strafing.
    float FBARunStrafeMovementSpeed = 9;  ///< m/s running while strafing.
    bool useFBACustomMoveSpeedMultiplier = false;
    float FBACustomMoveSpeedMultiplier = 0;
    bool ignoreFBACustomMoveSpeedMultiplierOnActionActive = true;  ///< When set, it does apply during actions.

    // Under a locked camera
    lockedPlayerMovementMode lockedPlayerMovement = lockedPlayerMovementMode::world3d;
    bool useTankControls = false;  ///< Sideways input turns the character.
    /// With `useTankControls` under a locked camera, the radians left to turn that full sideways input stands for.
    float tankModeRotationSpeed = 0;
    bool moveInXAxisOn2_5d = false;  ///< Otherwise along z.
    bool crouchVerticalInput2_5dEnabled = false;  ///< Down crouches and up stands.

    bool firstPersonActive = false;
    Ref<Transform> currentLockedCameraTransform;
    bool tankModeCurrentlyEnabled = false;
    bool playerCanMoveOnAimInTankMode = false;
    bool checkCameraDirectionFromLockedToFree = false;  ///< Moving by the last locked camera until the stick is let go.
    bool inputNotPressed = false;

    void setFirstPersonViewActiveState(bool state);
    bool isPlayerOnFirstPerson() const { return firstPersonActive; }
    void setFullBodyAwarenessActiveState(bool state);
    void setFullBodyAwarenessActiveStateAtStart(bool state) { fullBodyAwarenessActiveAtStart = state; }
    /// Only the flag.
    void setFullBodyAwarenessActiveStateExternally(bool state) { fullBodyAwarenessActive = state; }
    bool isFullBodyAwarenessActive() const { return fullBodyAwarenessActive; }
    void setLockedCameraState(bool state, bool tankControls, bool relativeMovement, bool canMoveOnAimInTankMode);
    bool isLockedCameraStateActive() const { return lockedCameraActive; }
    bool isTankModeActive() const { return useTankControls && lockedCameraActive; }
    void set3dOr2_5dWorldType(bool movingOn3dWorld);
    bool isPlayerMovingOn3dWorld() const { return lockedPlayerMovement == lockedPlayerMovementMode::world3d; }
    bool isPlayerMovingOn2_5dWorld() const { return lockedPlayerMovement == lockedPlayerMovementMode::world2_5d; }
    void setMoveInXAxisOn2_5dState(bool state) { moveInXAxisOn2_5d = state; }
    bool isMoveInXAxisOn2_5d() const { return moveInXAxisOn2_5d; }

    // Passed on to the camera rig
    void setPivotCameraTransformParentCurrentTransformToFollow();
    void setPivotCameraTransformOriginalParent();
    void resetPivotCameraTransformLocalRotation();
    void stopShakeCamera();
    void setUpdatePlayerCameraPositionOnLateUpdateActiveState(bool state);
    void setUpdatePlayerCameraPositionOnFixedUpdateActiveState(bool state);
    bool isPlayerLookingAtTarget() const;
    bool istargetToLookLocated() const;
    Ref<Transform> getCurrentTargetToLook() const;
    Vec3 getOriginalLockedCameraPivotPosition() const;

    // ---- Scripted actions, devices and menus (activities.cpp) ----

    // `actionActive`, `actionCanHappenOnAir` and `allowDownVelocityDuringAction` lie at the front, with what the root
    // motion reads.

    bool actionActiveWithMovement = false;
    bool enableChangeScriptStateAfterFinishActionState = false;  ///< Free the character when the action ends.
    bool disableChangeScriptStateAfterFinishActionState = false;  ///< Freeze it then.
    bool ignoreExternalActionsActiveState = false;
    float lastTimeActionActive = 0;  ///< Of the last action's end.
    bool usingDevice = false;
    bool usingSubMenu = false;
    bool playerMenuActive = false;
    bool gamePaused = false;
    int pauseCharacterPriority = 0;  ///< A pause request with a lower number is ignored.

    void activateCustomAction(std::string actionName);
    void stopCustomAction(std::string actionName);
    void stopAllActionsOnActionSystem();
    std::string getCurrentActionName() const;
    std::string getCurrentActionCategoryActive() const;
    void setCurrentCustomActionCategoryID(int categoryID);
    void setActionActiveState(bool state);
    bool isActionActive() const { return actionActive; }
    float getLastTimeActionActive() const { return lastTimeActionActive; }
    void setActionActiveWithMovementState(bool state) { actionActiveWithMovement = state; }
    void setActionCanHappenOnAirState(bool state) { actionCanHappenOnAir = state; }
    void setAllowDownVelocityDuringActionState(bool state) { allowDownVelocityDuringAction = state; }
    void setEnableChangeScriptStateAfterFinishActionState(bool state);
    void setDisableChangeScriptStateAfterFinishActionState(bool state);
    void setIgnoreExternalActionsActiveState(bool state) { ignoreExternalActionsActiveState = state; }
    bool isIgnoreExternalActionsActiveState() const { return ignoreExternalActionsActiveState; }

    bool playerIsBusy() const { return usingDevice || usingSubMenu || playerMenuActive; }
    void setUsingDeviceState(bool state);
    bool isUsingDevice() const { return usingDevice; }
    void setUsingSubMenuState(bool state) { usingSubMenu = state; }
    bool isUsingSubMenu() const { return usingSubMenu; }
    void setPlayerMenuActiveState(bool state);
    bool isPlayerMenuActive() const { return playerMenuActive; }
    void setGamePausedState(bool state);
    bool isGamePaused() const { return gamePaused; }
    void setPauseCharacterPriorityValue(int value) { pauseCharacterPriority = value; }
    int getPauseCharacterPriorityValue() const { return pauseCharacterPriority; }

    // ---- Aiming, weapons, powers and combat (activities.cpp) ----

    float lastTimeCheckToKeepWeapon = 0;
    float lastTimeFiring = 0;
    bool playerUsingMeleeWeapons = false;
    bool playerMeleeWeaponThrown = false;
    bool usingCloseCombatActive = false;
    bool usingPowers = false;
    bool aimingPowers = false;
    bool usingAbilityActive = false;
    bool choosingGravityDirection = false;

    /// In whichever view the camera rig is.
    void enableOrDisableAiminig(bool state);
    void enableOrDisableAimingInFirstPerson(bool state);
    void enableOrDisableAimingInThirdPerson(bool state);
    bool isPlayerAiming() const { return aimingInFirstPerson || aimingInThirdPerson; }
    bool isPlayerAimingInFirstPerson() const { return aimingInFirstPerson; }
    bool isPlayerAimingInThirdPerson() const { return aimingInThirdPerson; }
    void setUsingFreeFireModeState(bool state) { usingFreeFireMode = state; }
    bool isUsingFreeFireMode() const { return usingFreeFireMode; }
    void setCheckToKeepWeaponAfterAimingWeaponFromShootingState(bool state);
    bool isCheckToKeepWeaponAfterAimingWeaponFromShooting() const;
    void setLastTimeFiring() { lastTimeFiring = Time::now(); }
    float getLastTimeFiring() const { return lastTimeFiring; }
    void setPlayerUsingWeaponsState(bool state) { playerUsingWeapons = state; }
    bool isPlayerUsingWeapons() const { return weaponsManagerLocated && playerUsingWeapons; }
    bool checkPlayerIsNotCarringWeapons() const;
    /// Whether weapons and powers allow a change of player mode now.
    bool checkWeaponsState() const;
    void setPlayerUsingMeleeWeaponsState(bool state) { playerUsingMeleeWeapons = state; }
    bool isPlayerUsingMeleeWeapons() const { return playerUsingMeleeWeapons; }
    void setPlayerMeleeWeaponThrownState(bool state) { playerMeleeWeaponThrown = state; }
    bool isPlayerMeleeWeaponThrown() const { return playerMeleeWeaponThrown; }
    void setUsingCloseCombatActiveState(bool state) { usingCloseCombatActive = state; }
    bool isUsingCloseCombatActive() const { return usingCloseCombatActive; }
    void setCloseCombatAttackInProcessState(bool state) { closeCombatAttackInProcess = state; }
    bool iscloseCombatAttackInProcess() const { return closeCombatAttackInProcess; }
    void setUsingPowersState(bool state) { usingPowers = state; }
    bool isPlayerUsingPowers() const { return usingPowers; }
    void setAimingPowersState(bool state) { aimingPowers = state; }
    void setUsingAbilityActiveState(bool state) { usingAbilityActive = state; }
    bool isUsingAbilityActive() const { return usingAbilityActive; }
    void setGravityPowerActiveState(bool state) { gravityPowerActive = state; }
    bool isGravityPowerActive() const { return gravityPowerActive; }
    void setChoosingGravityDirectionState(bool state) { choosingGravityDirection = state; }
    bool isChoosingGravityDirection() const { return choosingGravityDirection; }

    // ---- Vehicles and platforms (activities.cpp) ----

    bool canGetOnVehicles = false;
    bool canDrive = false;

    bool drivingRemotely = false;
    bool overridingElement = false;  ///< Steering some other object from afar.
    Ref<SceneObject> currentVehicle;
    std::string currentVehicleName;
    Ref<Transform> currentVehicleCameraControllerTransform;
    Ref<SceneObject> currentTemporaVehicle;
    bool actionToGetOnVehicleActive = false;
    bool actionToGetOffFromVehicleActive = false;
    bool movingInsideVehicle = false;
    Vec3 externalForceInsideVehicle;  ///< How far the vehicle's interior has moved in this frame.
    bool movingOnPlatformActive = false;
    bool playerSetAsChildOfParent = false;
    Ref<Transform> currentTemporalPlayerParent;
    Ref<SceneObject> playerManagersParentGameObject;  ///< The wrapper round the character and its camera rig.
    bool originalCanCharacterGetOnVehiclesState = false;
    bool originalCanDrive = false;

    void setDrivingState(bool state, Ref<SceneObject> vehicle, std::string vehicleName,
                         Ref<Transform> vehicleCameraControllerTransform);
    bool isPlayerDriving() const { return driving; }
    Ref<SceneObject> getCurrentVehicle() const { return currentVehicle; }
    const std::string& getCurrentVehicleName() const { return currentVehicleName; }
    Ref<Transform> getCurrentVehicleCameraControllerTransform() const;
    void setTemporalVehicle(Ref<SceneObject> vehicle) { currentTemporaVehicle = vehicle; }
    Ref<SceneObject> getTemporalVehicle() const { return currentTemporaVehicle; }
    void setDrivingRemotelyState(bool state) { drivingRemotely = state; }
    bool isDrivingRemotely() const { return drivingRemotely; }
    void setOverridingElementState(bool state);
    bool isOverridingElement() const { return overridingElement; }
    void setCanCharacterGetOnVehiclesState(bool state) { canGetOnVehicles = state; }
    void setOriginalCanCharacterGetOnVehiclesState() { canGetOnVehicles = originalCanCharacterGetOnVehiclesState; }
    bool canCharacterGetOnVehicles() const { return canGetOnVehicles; }
    void setCanDriveState(bool state) { canDrive = state; }
    void setOriginalCanDriveState() { canDrive = originalCanDrive; }
    bool canCharacterDrive() const { return canDrive; }
    void setActionToGetOnVehicleActiveState(bool state) { actionToGetOnVehicleActive = state; }
    bool isActionToGetOnVehicleActive() const { return actionToGetOnVehicleActive; }
    void setActionToGetOffFromVehicleActiveState(bool state) { actionToGetOffFromVehicleActive = state; }
    bool isActionToGetOffFromVehicleActive() const { return actionToGetOffFromVehicleActive; }
    void ejectPlayerFromVehicle(float force);
    void setMovingInsideVehicleState(bool state) { movingInsideVehicle = state; }
    void setMovingInsideVehicleState(Vec3 movement) { externalForceInsideVehicle = movement; }
    bool isMovingInsideVehicle() const { return movingInsideVehicle; }

    Ref<SceneObject> getPlayerManagersParentGameObject() const;
    /// Has the character and its camera rig ride on something; none sets them down again.
    void setPlayerAndCameraParent(Ref<Transform> newParent);
    Ref<Transform> getCurrentTemporalPlayerParent() const { return currentTemporalPlayerParent; }
    void setPlayerSetAsChildOfParentState(bool state) { playerSetAsChildOfParent = state; }
    bool isPlayerSetAsChildOfParent() const { return playerSetAsChildOfParent; }
    void setMovingOnPlatformActiveState(bool state) { movingOnPlatformActive = state; }
    bool isMovingOnPlatformActive() const { return movingOnPlatformActive; }

    // ---- Movement modes and custom bodies (modes.cpp) ----

    bool canUseSphereMode = false;
    bool wallRunnigEnabled = false;
    Ref<externalControllerBehavior> wallRunningExternalControllerBehavior;

    Ref<externalControllerBehavior> currentExternalControllerBehavior;
    std::string currentExternalControllerBehaviorName;
    bool externalControllBehaviorActive = false;
    bool externalControlBehaviorForAirTypeActive = false;  ///< The mode moves the character through the air.
    bool useExternalControllerBehaviorPaused = false;
    Ref<customCharacterControllerBase> currentCustomCharacterControllerBase;
    bool customCharacterControllerActive = false;
    bool usingJetpack = false;
    bool enableExternalForceOnFlyMode = false;
    bool enableExternalForceOnSwimMode = false;
    bool freeClimbActive = false;
    bool wallRunningActive = false;
    bool ladderFound = false;
    bool sphereModeActive = false;

    /// The one mode that gets a turn in each physics step, after the ground check; none ends it.
    void setExternalControllerBehavior(Ref<externalControllerBehavior> mode);
    Ref<externalControllerBehavior> getCurrentExternalControllerBehavior() const;
    const std::string& getCurrentExternalControllerBehaviorName() const;
    bool isExternalControllBehaviorActive() const { return externalControllBehaviorActive; }
    void setUseExternalControllerBehaviorPausedState(bool state) { useExternalControllerBehaviorPaused = state; }
    bool isUseExternalControllerBehaviorPaused() const { return useExternalControllerBehaviorPaused; }
    void setExternalControlBehaviorForAirTypeActiveState(bool state);
    bool isExternalControlBehaviorForAirTypeActive() const { return externalControlBehaviorForAirTypeActive; }
    /// A custom body, such as an animal, takes the animator over.
    void setCustomCharacterControllerActiveState(bool state, Ref<customCharacterControllerBase> body);
    bool isCustomCharacterControllerActive() const { return customCharacterControllerActive; }

    void equipJetpack(bool state) { jetPackEquiped = state; }
    bool isJetpackEquiped() const { return jetPackEquiped; }
    void setUsingJetpackState(bool state) { usingJetpack = state; }
    bool isUsingJetpack() const { return usingJetpack; }
    void enableOrDisableFlyingMode(bool state);
    bool isFlyingActive() const { return flyModeActive; }
    /// The turbo is the flying mode's own affair.
    void enableOrDisableFlyModeTurbo(bool state) {}
    void setEnableExternalForceOnFlyModeState(bool state) { enableExternalForceOnFlyMode = state; }
    void enableOrDisableSwimMode(bool state);
    bool isSwimModeActive() const { return swimModeActive; }
    void setEnableExternalForceOnSwimModeState(bool state) { enableExternalForceOnSwimMode = state; }
    void setFreeClimbActiveState(bool state);
    bool isFreeClimbActive() const { return freeClimbActive; }
    void setLadderFoundState(bool state);
    bool isLadderFound() const { return ladderFound; }
    void enableOrDisableSphereMode(bool state);
    bool isSphereModeActive() const { return sphereModeActive; }
    void setWallRunningActiveValue(bool state) { wallRunningActive = state; }
    bool isWallRunningActive() const { return wallRunningActive; }

    // Passed on to the wall-running mode, with `wallRunnigEnabled`
    void setWallRunningActiveState(bool state);
    void setWallRunningEnabledState(bool state);
    void setWallRunningImpulseForce(Vec3 force, bool useCameraDirection);
    void updateWallRunningState();
    void checkIfActivateWallRunningState();

    // ---- Zero gravity (ZG) and free floating (FF) (weightless.cpp) ----

    float zeroGravityMovementSpeed = 0;  ///< m/s at full stick in zero gravity.
    float zeroGravityControlSpeed = 0;  ///< Like `airControl`.
    float zeroGravityModeVerticalSpeed = 2;  ///< Times the movement speed, the speed up and down.
    float zeroGravitySpeedMultiplier = 1.4f;  ///< While the speed is increased.
    bool canMoveVerticallyOnZeroGravity = false;
    bool canMoveVerticallyAndHorizontalZG = false;
    bool pushPlayerWhenZeroGravityModeIsEnabled = false;
    float pushZeroGravityEnabledAmount = 0;  ///< Newton-seconds of upward push as zero gravity begins.
    bool pauseCheckOnGroundStateZG = false;  ///< Once afloat, do not land.

    float freeFloatingMovementSpeed = 0;  ///< m/s at full stick while floating free.
    float freeFloatingControlSpeed = 0;  ///< Like `airControl`.
    float freeFloatingModeVerticalSpeed = 2;  ///< Times the movement speed, the speed up and down.
    float freeFloatingSpeedMultiplier = 1.4f;
    bool canMoveVerticallyOnFreeFloating = false;
    bool canMoveVerticallyAndHorizontalFF = false;
    float pushFreeFloatingModeEnabledAmount = 0;
    bool pauseCheckOnGroundStateFF = false;

    float zeroGravityLookCameraSpeed = 0;  ///< How quickly the floating body follows the camera, in both modes.
    bool useMaxAngleToCheckOnGroundStateZGFF = false;  ///< Land only on surfaces that nearly face the character's up.
    float maxAngleToChekOnGroundStateZGFF = 0;

    bool zeroGravityModeOn = false;
    bool freeFloatingModeOn = false;
    Vec3 secondaryMoveInput;  ///< The move input while weightless, rising and sinking included.
    Vec3 secondaryMove;  ///< The velocity that steering while weightless last aimed at.
    bool canMoveVertically = false;
    bool canMoveVerticallyAndHorizontal = false;
    bool movingVertically = false;  ///< Forward and back input rises and sinks.
    float currentVerticalSpeed = 0;
    bool movementSpeedIncreased = false;
    float currentZeroGravitySpeedMultiplier = 1;
    float currentFreeFloatingSpeedMultiplier = 1;
    bool checkOnGroundStatePausedFFOrZG = false;
    bool ignoreSetCheckOnGrundStatePausedFFOrZGStateActive = false;

    void setZeroGravityModeOnState(bool state);
    void setfreeFloatingModeOnState(bool state);
    bool isPlayerOnZeroGravityMode() const { return zeroGravityModeOn; }
    bool isPlayerOnFreeFloatingMode() const { return freeFloatingModeOn; }
    bool isPlayerOnFFOrZeroGravityModeOn() const { return zeroGravityModeOn || freeFloatingModeOn; }
    void setPushPlayerWhenZeroGravityModeIsEnabledState(bool state) { pushPlayerWhenZeroGravityModeIsEnabled = state; }
    void inputSetMoveVerticallyState(bool state);
    void inputSetChangeZeroGravityMovementSpeeState(bool state);
    void inputSetChangeFreeFloatingMovementSpeeState(bool state);
    void changeZeroGravityMovementVelocity(bool increased);
    void changeFreeFloatingMovementVelocity(bool increased);
    bool isMovementSpeedIncreased() const { return movementSpeedIncreased; }
    /// Pausing only takes hold in a mode whose `pauseCheckOnGroundState...` is set.
    void setCheckOnGrundStatePausedFFOrZGState(bool state);
    void setIgnoreSetCheckOnGrundStatePausedFFOrZGStateActive(bool state);
    bool isPauseCheckOnGroundStateZGActive() const { return pauseCheckOnGroundStateZG; }

    // ---- Meshes and colliders (body.cpp) ----

    Ref<SceneObject> characterMeshGameObject;
    List<Ref<SceneObject>> extraCharacterMeshGameObject;
    bool checkCharacterMeshIfGeneratedOnStart = false;  ///< The next object's skinned children are extra meshes too.
    Ref<SceneObject> objectToCheckCharacterIfGeneratedOnStart;
    bool usingExternalCharacterMeshList = false;  ///< Show and hide that list instead.
    List<Ref<SceneObject>> externalCharacterMeshList;
    bool usingGenericModelActive = false;  ///< The model is not a humanoid.
    bool useEventsOnEnableDisableCharacterMeshes = false;
    Event<> eventOnEnableCharacterMeshes;
    Event<> eventOnDisableCharacterMeshes;
    Event<> eventOnEnableCharacterMeshesOnEditor;  ///< These two are fired instead while baking.
    Event<> eventOnDisableCharacterMeshesOnEditor;
    eventParameters::eventToCallWithBool characterMeshesListToDisableOnEvent;

    float characterRadius = 0;  ///< What others allow for when they measure their distance to this character.
    bool setCustomCapsuleCenter = false;  ///< Otherwise the capsule stands on the character's origin.
    Vec3 customCapsuleCenter;
    Vec3 customCapsuleCenterOnCrouch;
    bool useExtraColliderList = false;
    List<Ref<Collider>> extraColliderList;

    bool checkCharacterMeshIfGeneratedOnStartInitialized = false;
    bool headScaleChanged = false;
    float currentHeight = 0;
    float originalHeight = 0;
    float originalRadius = 0;

    /// Shows or hides the body.
    void setCharacterMeshGameObjectState(bool state);
    void setCharacterMeshGameObjectStateOnlyIfThirdPersonActive(bool state);
    void setCharacterMeshGameObject(Ref<SceneObject> mesh) { characterMeshGameObject = mesh; }
    void updateComponent() {}  // Marks the scene as changed for the editor only.
    Ref<SceneObject> getCharacterMeshGameObject() const { return characterMeshGameObject; }
    void setUsingExternalCharacterMeshListState(bool state) { usingExternalCharacterMeshList = state; }
    void setExternalCharacterMeshList(const List<Ref<SceneObject>>& meshes) { externalCharacterMeshList = meshes; }
    void setCharacterMeshesListToDisableOnEventState(bool state) { characterMeshesListToDisableOnEvent(state); }
    void setUsingGenericModelActiveState(bool state) { usingGenericModelActive = state; }
    bool isUsingGenericModelActive() const { return usingGenericModelActive; }
    /// True shrinks the head away, for a camera that sits in it.
    void changeHeadScale(bool state);
    bool isHeadScaleChanged() const { return headScaleChanged; }

    float getCharacterHeight() const { return originalHeight; }
    void setCharacterRadius(float radius) { characterRadius = radius; }
    float getCharacterRadius() const { return characterRadius; }
    void scaleCapsule(bool crouched);
    void setPlayerColliderCapsuleScale(float height);
    void setOriginalPlayerColliderCapsuleScale() { scaleCapsule(false); }
    void setOriginalPlayerColliderCapsuleScaleIfCrouchNotActive();
    void setPlayerColliderCapsuleCenter(Vec3 center);
    /// 0 is x, 1 is y and 2 is z.
    void setPlayerCapsuleColliderDirection(int axis);
    void setPlayerCapsuleColliderRadius(float radius);
    void setOriginalPlayerCapsuleColliderRadius() { setPlayerCapsuleColliderRadius(originalRadius); }

    Ref<Collider> getMainCollider() const { return mainCollider; }
    bool isMainColliderEnabled() const;
    /// It stays off while the ragdoll holds the body.
    void setMainColliderState(bool state);
    void setMainColliderTriggerState(bool state);
    /// Has the triggers that the character stands in notice it again.
    void reactivateColliderIfPossible();
    void addOrRemoveExtraColliders(Ref<Collider> collider, bool add);
    /// Empty without `useExtraColliderList`.
    const List<Ref<Collider>>& getExtraColliderList() const;
    void setIgnoreCollisionOnExternalCollider(Ref<Collider> collider, bool ignore);
    void setIgnoreCollisionOnExternalColliderOnlyWithExtraColliderList(Ref<Collider> collider, bool ignore);
    /// Moves the point that enemies aim at; 0 puts it back.
    void setPlaceToShootPositionOffset(float offset);
    void setPlaceToShootLocalPosition(Vec3 position);

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onPhysicsStep() override;
    void onRootMotion() override;
    void onLateUpdate() override;

private:
    static constexpr float walkingPace = 0.5f;  ///< The `walkSpeed` up to which the character walks.

    static bool hasPassed(float seconds, float since) { return Time::now() > since + seconds; }

    bool movesByAnimator() const { return usingAnimator && !useFirstPersonPhysicsInThirdPersonActive; }
    bool movesRelativeToLockedCamera() const
    {
        return lockedCameraActive && useRelativeMovementToLockedCamera && !usedByAI;
    }
    bool fullBodyAwarenessOverridesRootMotion() const
    {
        return fullBodyAwarenessActive && !useRootMotionOnFullBodyAwareness;
    }
    bool acceptsActionInput() const { return playerActionsInputEnabled && inputCanBeUsed && enabled(); }
    bool hasMoveInput() const { return currentMoveInput.lengthSquared() > 0; }
    bool isMovingDiagonally() const { return isPlayerMovingHorizontal(0.5f) && isPlayerMovingVertical(0.5f); }
    bool isSprinting() const { return running && isSprintEnabled(); }
    bool isFlyingOrSwimming() const
    {
        return flyModeActive || swimModeActive || externalControlBehaviorForAirTypeActive;
    }
    bool isAimingAlongCamera() const { return playerIsAiming && lookInCameraDirectionOnFreeFireActive; }
    bool isFiringFromTheHip() const { return usingFreeFireMode || checkToKeepWeaponAfterAimingWeaponFromShooting; }
    bool canStrafeHere() const { return playerOnGround || !ignoreStrafeStateOnAirEnabled; }
    bool canSlideInFirstPerson() const { return crouchSlidingEnabled && running && firstPersonActive; }
    bool hasWallRunningMode() const { return wallRunnigEnabled && wallRunningExternalControllerBehavior; }
    bool drivesHeadBob() const { return updateHeadbobState && headBobManagerLocated; }
    float activeAirSpeed() const { return movesByAnimator() ? airSpeed : noAnimatorAirSpeed; }
    Vec3 groundRayOrigin() const { return currentPlayerPosition + currentPlayerUp; }

    // playerController.cpp
    void captureOriginalValues();
    void stepOnGround();
    void stepInAir();
    bool controllerOwnsVelocity() const;
    void writeVelocityBack();

    // control.cpp
    bool isUnderPlayerControlOnFoot() const;
    Routine fadeInputOut();

    // moveInput.cpp
    void updateMoveInput();
    void readAxes();
    void takeMoveFromNavigation();
    void takeMoveFromAxes();
    void takeDirectionsFrom(Ref<Transform> source);
    void takeDirectionsFromView();
    void takeDirectionsFromLockedCamera();
    void takeDirectionsFromFreeCamera();
    bool canMoveWhileAiming() const;
    void keepLockedCameraDirections();
    void checkObstacleToAvoidMovement();

    // turning.cpp
    void getMoveInput();
    void addExtraRotation();
    bool canTurnTowardsMove();
    void steerFromTheSide();
    void turnToSide();
    void stopTurningToSide();
    void updatecheckQuickMovementTurn180DegreesOnRun(Vec3 localMove);
    void armQuickTurn();
    void disarmQuickTurn();
    void startQuickTurn(bool toTheRight);
    void continueQuickTurn();
    void endQuickTurn();
    void turnBodyTowards(Quat target, float speed);
    Routine turnOnTheSpot(Ref<Transform> direction, float tolerance, float leastTurn, float mostTurn);

    // strafing.cpp
    void updateStrafing();
    void suspendStrafingAtSpeed();
    void lookCameraDirection();
    bool wantsToFaceCamera() const;
    void turnTowardsCamera();
    void floatAlongCamera();
    void copyCameraRotation();

    // running.cpp
    void fireWalkAndRunEvents();
    bool canBreakIntoSprint() const;
    void stopRunningAtRest();
    void showSprintOnCamera();
    void endSprintShake();

    // crouching.cpp
    void toggleCrouchOnGround();
    void toggleCrouchInAir();
    void setWeaponHandsIK(bool state);
    void checkAutoCrouch();
    void getUpForJump();
    void stopCrouchForJump();
    void settleCrouchOnLanding();
    void startCrouchSliding();

    // ground.cpp
    void checkOnGround();
    void senseGround();
    bool findGroundNearby(RaycastHit& hit);
    bool findEdgeUnderBody(RaycastHit& hit);
    bool canLandOnSurface() const;
    bool isSurfaceTooSteep() const;
    bool castDown(Vec3 origin, float distance, RaycastHit& hit) const;
    float angleOfSurface(const RaycastHit& hit) const;
    float heightAboveFeet(Vec3 point) const;
    void chooseGroundFriction();

    // adherence.cpp
    void stickToGround();
    void adhereAtRegularSpeed();
    void followSlopesAndStairs();
    float probeDistance() const;
    bool probeAhead(Vec3 offset, RaycastHit& probeHit);
    Vec3 chooseSlopeDirection(Vec3& move) const;
    bool isSlopeInRange(float angle) const;
    void followSlope(Vec3 direction);
    bool isStairInclination(float angle) const;
    Ref<SceneObject> probeForStairs(Vec3 stride);
    void findStairAdherenceSystem(Ref<SceneObject> surface);
    void followStairs(Vec3 stride);
    bool isClimbableStep(float height) const;
    float stairClimbingSpeed() const;
    void holdStill();
    void holdStillOnSlope(bool hasInput);

    // jumping.cpp
    bool handJumpToMovementMode();
    bool canJumpInAir() const;
    void onGroundVelocity();
    bool hasFirmFooting() const;
    void takeOff();
    void applyHeldJumpForce();
    void jumpInAir();

    // air.cpp
    void onAirVelocity();
    bool isCarriedThroughAir() const;
    void steerInAir();
    bool isAboutToTouchDown() const;
    Vec3 chooseAirSteering();
    void forgetMoveInputOnJump();
    void followExternalForceOnAir();
    void steerVelocityTowards(Vec3 target, float control);
    bool gravityApplies() const;
    void applyGravity();
    void limitFallSpeed();
    void updateSlowFallWindow();
    bool canAirDash() const;
    void resumeGravityAfterDash();

    // landing.cpp
    void leaveGround();
    void land();
    void checkFallDamage();
    void applyFallDamage(float amount);
    void checkRagdollOnFall();
    void detachLandMark();
    void updateLandMark();
    bool findLandingSpot(RaycastHit& spot);

    // rootMotion.cpp
    void takeVelocityFromAnimation();
    Vec3 rootMotionVelocity() const;
    Vec3 speedTableVelocity();
    float speedFromTable() const;
    void updateRootMotionSwitch();
    void updateRootMotionPauseAfterLanding();
    Routine holdAnimSpeedMultiplier();
    void restoreAnimSpeedMultiplier();

    // noAnimator.cpp
    void moveWithoutAnimator();
    void pushTowardsVelocity(Vec3 target);
    void pushAlongGround();
    float noAnimatorForwardSpeed() const;
    float noAnimatorBackwardSpeed() const;
    void pushThroughAir();
    void continueCrouchSlide();
    bool isSlidingOnSlope() const;

    // animator.cpp
    void updateAnimator();
    void animateCustomBody();
    void writeDamped(int parameter, float value, float dampTime);
    void writeOnChange(int parameter, bool value, bool& previousValue);
    void writeForward();
    void writeTurn();
    void writeTurnAmount(float limit);
    void suppressTurnWhileStrafing();
    void writeOnGround();
    void writeMovementFlags();
    void writeModes();
    void writeAimingMode();
    void writeIDs();
    void writeStrafeLanding();
    Vec2 axesForAnimator();
    void writeAxes();
    void writeJump();
    void writeJumpLeg();

    // animatorValues.cpp
    void findAnimatorParameters();
    void writeID(int parameter, int value);
    void clearForwardAndTurn();
    void clearJumpParameters();
    void clearLocomotionParameters();

    // feedback.cpp
    void enterHeadBobState(headbobState state);
    void updateHeadBobOnGround();
    void updateHeadBobInAir();
    bool hasBeenIdleForLong() const;
    void enterFootStepState(footStepState state);

    // views.cpp
    void useFullBodyAwarenessSpeeds(bool state);
    void keepToLockedCameraPlane();
    bool isSideViewActive() const;

    // weightless.cpp
    void changeWeightlessState(bool state, const std::string& bodyStateName);
    void steerWeightless();
    void addVerticalMoveInput();

    // body.cpp
    void collectGeneratedMeshes();

    // The parameters' ids
    int forwardAnimatorID = 0;
    int turnAnimatorID = 0;
    int horizontalAnimatorID = 0;
    int verticalAnimatorID = 0;
    int horizontalStrafeAnimatorID = 0;
    int verticalStrafeAnimatorID = 0;
    int onGroundAnimatorID = 0;
    int crouchAnimatorID = 0;
    int movingAnimatorID = 0;
    int jumpAnimatorID = 0;
    int jumpLegAnimatorID = 0;
    int strafeModeActiveAnimatorID = 0;
    int movementInputActiveAnimatorID = 0;
    int movementRelativeToCameraAnimatorID = 0;
    int movementIDAnimatorID = 0;
    int playerModeIDAnimatorID = 0;
    int movementSpeedAnimatorID = 0;
    int lastTimeInputPressedAnimatorID = 0;
    int carryingWeaponAnimatorID = 0;
    int aimingModeActiveAnimatorID = 0;
    int playerStatusIDAnimatorID = 0;
    int idleIDAnimatorID = 0;
    int strafeIDAnimatorID = 0;
    int crouchIDAnimatorID = 0;
    int airIDAnimatorID = 0;
    int airSpeedAnimatorID = 0;
    int quickTurnRightDirectionID = 0;
    int quickTurnLeftDirectionID = 0;
    int quickTurnDirectionIDSpeedID = 0;
    int shieldActiveAnimatorID = 0;
    int inputAmountID = 0;
    int useStrafeLandingID = 0;
    int weaponIDAnimatorID = 0;
    int rightArmdIDAnimatorID = 0;
    int leftArmIDAnimatorID = 0;

    // What was last written to the parameters that are only written when they change
    bool previousValueOnGroundAnimatorState = false;
    bool previousValueCrouching = false;
    bool previousValueLastTimeInputPressed = false;
    bool previousValueMovingAnimator = false;
    bool previousValueMovementInputActive = false;
    bool previousValueMovementRelativeToCameraState = false;
    bool previousValueCarryingWeaponAnimatorState = false;
    bool previousValueAimingModeActiveAnimatorState = false;
    int lastCurrentUseStrafeLandingValue = -1;
    float previousAnimatorSpeed = -1;

    RoutineHandle resetInputRoutine;
    RoutineHandle animSpeedRoutine;
    RoutineHandle rotateRoutine;
};

}
