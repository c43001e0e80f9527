#pragma once
#include "camera/rig/cameraControllerManager.h"
#include "camera/rig/cameraStateInfo.h"
#include "camera/zones/lockedCameraSystem.h"

namespace Torvane {

class cameraCaptureSystem;
class characterStateIconSystem;
class grabObjects;
class gravitySystem;
class headBob;
class otherPowers;
class outlineObjectSystem;
class playerController;
class playerInputManager;
class playerNavMeshSystem;
class playerWeaponsManager;
class scannerSystem;
class setTransparentSurfaces;

/// The camera rig of one character; docs/camera.md has the whole picture.
///
/// The *free* camera is a chain of transforms: the root follows the character and carries the yaw, the pivot carries
/// the pitch, and the camera hangs from it at the offset of a named state. A *locked* camera is one that the level
/// describes; the rendering camera then hangs from a second chain. Angles are degrees, and a positive pitch looks down.
/// "FBA" is full-body awareness: first person from inside the visible, animated body.
class playerCamera : public cameraControllerManager {
public:
    using cameraAxis = lockedCameraSystem::cameraAxis;

    enum class typeOfCamera { free, locked };
    enum class sideToAim { Right = 1, Left = -1 };

    struct cameraSettings {
        LayerMask layer;  ///< What the camera collides with and leans against.
        bool useAcelerometer = false;  ///< Tilting a phone turns the camera while aiming.
        bool zoomEnabled = false;
        bool moveAwayCameraEnabled = false;
        bool enableMoveAwayInAir = true;  ///< Allows `changeCameraFov`.
        bool enableShakeCamera = true;
        bool showCameraGizmo = true;
        float gizmoRadius = 0;
        Color gizmoLabelColor;
        Color linesColor;
        bool shakingCameraActive = false;
        bool accelerateShaking = false;
    };

    struct cameraStateEventInfo {
        std::string Name;  ///< Of the camera state.
        Event<> eventOnCameraStart;
        Event<> eventOnCameraEnd;
    };

    /// A continuous wander of the view, such as an unsteady aim.
    struct cameraNoiseState {
        std::string Name;
        /// Strength of the wander, sideways and up: half of it times `noiseSpeed` is its most look input a second.
        Vec2 noiseAmount;
        Vec2 noiseSpeed;  ///< Multiplies `noiseAmount`, sideways and up.
        Vec2 currentNoise;
        float roughness = 0;  ///< How quickly it changes direction.
    };

    /// A band of camera distances that the mouse wheel passes through. "Above" is earlier in the list.
    struct cameraMouseWheelStates {
        std::string Name;  ///< Of the band's camera state.
        Vec2 cameraDistanceRange;
        bool changeCameraIfDistanceChanged = false;  ///< Leave for a neighbour at `minCameraDistanceToChange`.
        float minCameraDistanceToChange = 0;
        bool changeToAboveCameraState = false;  ///< That neighbour is the previous band, not the next.
        bool changeCameraFromAboveStateWithName = false;
        bool changeCameraFromBelowStateWithName = false;
        bool isFirstPerson = false;  ///< Refused while the view may not change.
        bool isCurrentCameraState = false;
        Event<> eventFromAboveCameraState;
        Event<> eventFromBelowCameraState;
    };

    struct customReticleInfo {
        std::string Name;
        Ref<SceneObject> customReticleObject;
        bool isCurrentReticle = false;
    };

    struct lockedCameraPrefabsTypes {
        std::string Name;
        Ref<SceneObject> lockedCameraPrefab;
    };

    /// A box in the world that the character pushes along, so that small moves leave a locked camera still.
    struct FocusArea {
        Vec3 centre;
        Vec3 velocity;  ///< The last shift.
        float left = 0;
        float right = 0;
        float top = 0;
        float bottom = 0;
        float front = 0;
        float backward = 0;

        static FocusArea around(const Bounds& target, const cameraAxis& camera);
        /// Shifts by as much as the target sticks out.
        void update(const Bounds& target);
        void findCentre();
    };

    // ---- What every frame reads of a character's rig, first: a crowd's men each read it anew every frame ----

    bool usedByAI = false;
    typeOfCamera cameraType = typeOfCamera::free;  ///< Still locked during the glide back.
    Ref<Transform> playerCameraTransform;  ///< The root; this component's own transform when empty.
    Ref<Transform> pivotCameraTransform;
    Ref<playerController> playerControllerManager;
    Ref<playerInputManager> playerInput;
    bool regularMovementOnBulletTime = false;  ///< Keeps its real speed in slow motion.
    bool useUnscaledTimeOnBulletTime = false;
    bool cameraCanBeUsed = false;
    float currentDeltaTime = 0;
    float currentScaleTime = 0;
    float currentUpdateDeltaTime = 0;
    float currentFixedUpdateDeltaTime = 0;
    float currentLateUpdateDeltaTime = 0;
    bool driving = false;
    bool onGround = false;
    bool zeroGravityModeOn = false;
    bool playerNavMeshEnabled = false;  ///< Steered by point and click.
    bool playerAiming = false;  ///< In either view.
    float smoothBetweenState = 0;  ///< Fraction of the way covered in each physics step; 0 switches at once.
    Shared<cameraStateInfo> currentState = makeShared<cameraStateInfo>();  ///< In force; glides to `lerpState`.
    Shared<cameraStateInfo> lerpState;  ///< A copy of the state chosen last.
    bool horizontalCameraLimitActiveOnGround = true;  ///< The state's pitch limits hold; otherwise 85 either way.
    bool horizontalCameraLimitActiveOnAir = true;  ///< Otherwise the pitch is free in the air.
    bool cameraCanRotate = true;
    bool cameraRotationInputEnabled = true;
    float currentVerticalRotationSpeed = 0;
    float currentHorizontalRotationSpeed = 0;
    Vec2 axisValues;  ///< The look axes, as read.
    float horizontalInput = 0;  ///< These two are what turns the rig, whatever its source.
    float verticalInput = 0;
    float stickYawInput = 0;  ///< The part of `horizontalInput` that a stick holds: a speed, not a step.
    /// x is the yaw still to turn by: the frames' steps add up until a physics step takes them. y is the pitch to have.
    Vec2 lookAngle;
    Vec2 playerLookAngle;  ///< The yaw and pitch steps in zero gravity.
    Vec2 currentYLimits;
    bool adjustPivotAngle = false;  ///< The pitch is on its way back inside the limits.
    bool resetRotationLookAngleYActive = false;
    bool previouslyAimingThirdPerson = false;
    bool currentlyAimingThirdPerson = false;
    bool isMoving = false;
    bool usingAutoCameraRotation = false;  ///< Turning towards `navMeshCurrentLookPos` instead of by input.
    Vec3 navMeshCurrentLookPos;  ///< A direction in the world.
    bool useSmoothCameraRotation = false;  ///< Recentring, and turning in zero gravity, need it too.
    bool useSmoothCameraRotationThirdPerson = false;
    bool useSmoothCameraRotationFirstPerson = false;
    float forwardRotationAngle = 0;
    float targetForwardRotationAngle = 0;
    Vec2 shotCameraNoise;
    bool addNoiseToCamera = false;
    bool cameraNoiseActive = false;
    Shared<cameraNoiseState> currentCameraNoiseState;
    Vec2 currentNoiseValues;
    float tick = 0;  ///< How far along the noise the camera is.
    bool useSmoothCameraFollow = false;  ///< On a spring, in third person.
    float smoothCameraFollowSpeed = 0;  ///< These two are smoothing times in seconds.
    float smoothCameraFollowSpeedOnAim = 0;
    float smoothCameraFollowMaxDistance = 0;  ///< Metres behind beyond which the smoothing time is multiplied.
    float smoothCameraFollowMaxDistanceSpeed = 0;  ///< Multiplies the time beyond that distance.
    Ref<Transform> targetToFollow;
    Vec3 cameraVelocity;
    bool firstPersonActive = false;
    bool lookingAtTarget = false;
    Ref<Transform> targetToLook;  ///< The target's aim point, where it has one.
    bool using2_5ViewActive = false;
    Ref<Transform> lookDirectionTransform;  ///< Faces the side aimed at.
    float lastTimeMoved = 0;
    float lastTimeCameraRotated = 0;

    // ---- Links and life (lifecycle.cpp) ----

    Ref<Transform> mainCameraTransform;  ///< Where the free camera is.
    Ref<Transform> mainCameraParent;  ///< Where a borrowed camera is hung.
    Ref<Camera> mainCamera;  ///< The one that renders. When empty, the scene's main camera is borrowed.
    List<Ref<Camera>> cameraList;
    Ref<SceneObject> playerControllerGameObject;
    Ref<Collider> mainCollider;

    // Each of these may be left empty.
    Ref<otherPowers> powersManager;
    Ref<playerWeaponsManager> weaponsManager;
    Ref<headBob> headBobManager;
    Ref<scannerSystem> scannerManager;
    Ref<cameraCaptureSystem> mainCameraCaptureSystem;
    Ref<gravitySystem> gravityManager;
    Ref<grabObjects> grabObjectsManager;
    Ref<playerNavMeshSystem> playerNavMeshManager;
    Ref<characterStateIconSystem> characterStateIconManager;
    Ref<setTransparentSurfaces> setTransparentSurfacesManager;

    cameraSettings settings;
    bool showDebugPrint = false;

    bool cameraActionsInputEnabled = true;  ///< Every `input...` operation but the change of view.
    bool mainCameraAssigned = false;
    bool scannerLocated = false;
    bool touchPlatform = false;

    Ref<Camera> getMainCamera();
    Ref<Transform> getCameraTransform() const { return mainCameraTransform; }
    Ref<Transform> getPivotCameraTransform() const override { return pivotCameraTransform; }
    Ref<SceneObject> getPlayerControllerGameObject() const { return playerControllerGameObject; }
    const List<Ref<Camera>>& getCameraList() const { return cameraList; }
    /// Switches each enabled camera of the list off and on again.
    void updateCameraList();
    void takeCapture();

    void pauseOrPlayCamera(bool state);
    bool cameraCanBeUsedActive() const { return cameraCanBeUsed; }
    void setCameraActionsInputEnabledState(bool state) { cameraActionsInputEnabled = state; }
    void enableCameraActionsInput() { cameraActionsInputEnabled = true; }
    void disableCameraActionsInput() { cameraActionsInputEnabled = false; }
    /// The time of this frame or physics step, with slow motion taken out if so set.
    float getCurrentDeltaTime();
    bool playerIsBusy() const;

    /// The camera's move into or out of the vehicle that this character is in; the vehicle's seats run it.
    RoutineHandle vehicleCameraMovementCoroutine;

    // ---- What the rig is told of its character ----

    bool dead = false;
    bool crouching = false;
    bool characterRotatingToSurface = false;  ///< Look input is ignored meanwhile.
    bool freeFloatingModeOn = false;
    bool playerAimingPreviously = false;
    float lastTimeAiming = 0;  ///< When aiming last began or ended.

    void setDrivingState(bool state) override;
    void onGroundOrOnAir(bool state);
    void setCharacterRotatingToSurfaceState(bool state) { characterRotatingToSurface = state; }
    void setZeroGravityModeOnState(bool state) { zeroGravityModeOn = state; }
    void setfreeFloatingModeOnState(bool state) { freeFloatingModeOn = state; }
    void setPlayerNavMeshEnabledState(bool state) { playerNavMeshEnabled = state; }
    bool isPlayerAiming() const { return playerAiming; }

    // ---- Named states (states.cpp) ----

    List<Shared<cameraStateInfo>> playerCameraStates;  ///< Of two with one name, the later counts.
    std::string currentStateName;  ///< As set in the scene, the state to start in.
    bool useEventsOnCameraStateChange = false;
    List<Shared<cameraStateEventInfo>> cameraStateEventInfoList;
    bool ignoreMainCameraFovOnSetCameraState = false;
    float defaultNearClipPlane = 0.02f;  ///< Metres: the camera's near clip plane when a state asks for the default.

    std::string defaultThirdPersonStateName = "Third Person";
    std::string defaultFirstPersonStateName = "First Person";
    std::string defaultThirdPersonCrouchStateName = "Third Person Crouch";
    std::string defaultFirstPersonCrouchStateName = "First Person Crouch";
    std::string defaultThirdPersonAimRightStateName = "Aim Right";
    std::string defaultThirdPersonAimLeftStateName = "Aim Left";
    std::string defaultThirdPersonAimRightCrouchStateName = "Aim Right Crouch";
    std::string defaultThirdPersonAimLeftCrouchStateName = "Aim Left Crouch";
    std::string defaultMoveCameraAwayStateName = "Move Away";
    std::string defaultLockedCameraStateName = "Locked Camera";
    std::string defaultAICameraStateName = "AI Camera";
    std::string defaultVehiclePassengerStateName = "Vehicle Passenger";
    std::string defaultFullBodyAwarenessStateName = "Full Body Awareness";
    std::string defaultFullBodyAwarenessCrouchStateName = "Full Body Awareness Crouch";
    std::string defaultFullBodyAwarenessAimStateName = "Full Body Awareness Aim";
    std::string defaultFullBodyAwarenessCrouchAimStateName = "Full Body Awareness Crouch Aim";
    std::string defaultFullBodyAwarenessDualAimStateName = "Full Body Awareness Dual Aim";
    std::string defaultFullBodyAwarenessCrouchDualAimStateName = "Full Body Awareness Crouch Dual Aim";

    std::string defaultStateName;  ///< The state that the rig started in.
    Vec3 offsetInitialPosition;  ///< That state's camera offset.
    Vec3 cameraInitialPosition;  ///< Where the scene had put the camera.

    /// An unknown name leaves the state as it is, though the events still fire.
    void setCameraState(std::string stateName);
    /// Refused in full-body awareness.
    void setCameraStateExternally(std::string stateName);
    void setCameraStateOnlyOnThirdPerson(std::string stateName);
    void setDefaultCameraStateOnlyOnThirdPerson();
    const std::string& getCurrentStateName() const { return currentStateName; }
    const std::string& getDefaultThirdPersonStateName() const { return defaultThirdPersonStateName; }
    const std::string& getDefaultFirstPersonStateName() const { return defaultFirstPersonStateName; }
    const std::string& getDefaultVehiclePassengerStateName() const { return defaultVehiclePassengerStateName; }
    void setDefaultThirdPersonStateName(std::string_view stateName) { defaultThirdPersonStateName = stateName; }
    void setDefaultFirstPersonStateName(std::string_view stateName) { defaultFirstPersonStateName = stateName; }
    void setIgnoreMainCameraFovOnSetCameraState(bool state) { ignoreMainCameraFovOnSetCameraState = state; }
    bool isCurrentCameraStateHeadTrackActive() const { return currentState->headTrackActive; }
    bool isCurrentCameraLookInPlayerDirection() const { return currentState->lookInPlayerDirection; }

    static void slerpCameraState(cameraStateInfo& to, const cameraStateInfo& from, float lerpSpeed);
    static void slerpCameraStateAtOnce(cameraStateInfo& to, const cameraStateInfo& from);
    /// Has the rig glide to these offsets, within the state that it is in.
    void configureCurrentLerpState(Vec3 pivotOffset, Vec3 cameraOffset);
    void resetCurrentCameraStateAtOnce();
    void configureCameraAndPivotPositionAtOnce();
    void resetPivotCameraTransformLocalPosition();
    void resetMainCameraTransformLocalPosition();
    void setNewNearClipPlaneValue(float value);
    void setDefaultNearClipPlaneValue();

    // ---- From look input to angles (look.cpp) ----

    float firstPersonVerticalRotationSpeed = 5;  ///< These four are degrees for each unit of look input.
    float firstPersonHorizontalRotationSpeed = 5;
    float thirdPersonVerticalRotationSpeed = 5;
    float thirdPersonHorizontalRotationSpeed = 5;
    float AccelerometerUpdateInterval = 0.01f;  ///< Over the next one, the fraction by which the tilt is followed.
    float LowPassKernelWidthInSeconds = 0.001f;
    bool useEventOnMovingLockedCamera = false;
    bool useEventOnFreeCamereToo = false;
    Event<> eventOnStartMovingLockedCamera;
    Event<> eventOnKeepMovingLockedCamera;
    Event<> eventOnStopMovingLockedCamera;

    bool ignoreHorizontalCameraRotationOnFBA = false;
    bool ignoreVerticalCameraRotationOnFBA = false;
    float originalFirstPersonVerticalRotationSpeed = 0;
    float originalFirstPersonHorizontalRotationSpeed = 0;
    float originalThirdPersonVerticalRotationSpeed = 0;
    float originalThirdPersonHorizontalRotationSpeed = 0;
    float currentLockedCameraAngle = 0;  ///< Between the view and the target locked on.
    bool movingCameraState = false;
    bool movingCameraPrevioslyState = false;
    Vec2 acelerationAxis;
    Vec3 lowPassValue;

    void changeCameraRotationState(bool state) { cameraCanRotate = state; }
    void setCameraRotationInputEnabled(bool state) { cameraRotationInputEnabled = state; }
    void enableCameraRotationInput() { cameraRotationInputEnabled = true; }
    void disableCameraRotationInput() { cameraRotationInputEnabled = false; }
    void inputToogleCameraRotationInputState();
    void setIgnoreHorizontalCameraRotationOnFBAState(bool state) { ignoreHorizontalCameraRotationOnFBA = state; }
    void setIgnoreVerticalCameraRotationOnFBAState(bool state) { ignoreVerticalCameraRotationOnFBA = state; }
    void sethorizontalCameraLimitActiveOnAirState(bool state) { horizontalCameraLimitActiveOnAir = state; }
    void setLookAngleValue(Vec2 value) { lookAngle = value; }
    /// Gives the direction to turn to, for an AI or point and click.
    void Rotate(Vec3 currentLookPost) { navMeshCurrentLookPos = currentLookPost; }
    /// Takes the speeds of the view in use.
    void checkCurrentRotationSpeed();
    /// Sets the speeds of the view in use.
    void changeRotationSpeedValue(float vertical, float horizontal);
    void setOriginalRotationSpeed();
    bool isCameraRotating() const { return isMoving; }
    float getLastTimeMoved() const override { return lastTimeMoved; }
    void setLastTimeMoved() { lastTimeMoved = Time::now(); }
    float getHorizontalInput() const { return horizontalInput; }
    float getVerticalInput() const { return verticalInput; }

    /// Takes the phone's present tilt as its rest.
    void calibrateAccelerometer();
    Vec3 getAccelerometer(Vec3 acceleration) const { return calibrationMatrix.transformVector(acceleration); }
    void setUseAcelerometerState(bool state) { settings.useAcelerometer = state; }

    // ---- Turning the rig (rotation.cpp) ----

    float smoothCameraRotationSpeedVerticalThirdPerson = 10;  ///< These four are fractions a second.
    float smoothCameraRotationSpeedHorizontalThirdPerson = 10;
    float smoothCameraRotationSpeedVerticalFirstPerson = 10;
    float smoothCameraRotationSpeedHorizontalFirstPerson = 10;
    bool resetCameraRotationAfterTime = false;  ///< Swings behind a character that is left alone.
    float timeToResetCameraRotation = 0;  ///< Seconds without look input or movement before the view swings back.
    /// A second, the share of the way that the view swings back behind the character.
    float resetCameraRotationSpeed = 0;
    bool canRotateForwardOnZeroGravityModeOn = false;  ///< Rolling.
    /// A second, the share of the way that the view rolls to its new angle.
    float rotateForwardOnZeroGravitySpeed = 0;
    bool setExtraCameraRotationEnabled = true;  ///< The quick turn.
    float extraCameraRotationAmount = 180;
    float extraCameraRotationSpeed = 3;
    bool useCameraForwardDirection = true;  ///< It counts from the rig's heading, not the character's.

    float currentSmoothCameraRotationSpeedVertical = 0;
    float currentSmoothCameraRotationSpeedHorizontal = 0;
    Quat currentPivotRotation;
    Quat currentCameraRotation;  ///< The smoothed step in zero gravity.
    float currentCameraUpRotation = 0;  ///< The smoothed yaw step.
    bool resetingCameraActive = false;
    bool resetVerticalCameraRotationActive = false;
    float lastTimeInputUsedWhenLookInPlayerDirectionActive = 0;
    Quat currentForwardRotation;

    void setPlayerCameraTransformRotation(Quat rotation);
    void setCurrentCameraUpRotationValue(float value) { currentCameraUpRotation = value; }
    void setLastTimeCameraRotated() { lastTimeCameraRotated = Time::now(); }
    void setResetCameraRotationAfterTimeState(bool state) { resetCameraRotationAfterTime = state; }
    void setResetVerticalCameraRotationActiveState(bool state) { resetVerticalCameraRotationActive = state; }
    /// Swings behind the character.
    void resetCameraRotation();
    void inputResetCameraRotation();
    void setExtraRotationToCamera();
    void inputSetExtraCameraRotation();
    void setForwardRotationValue(float value) { targetForwardRotationAngle = value; }
    void inputMoveSetRotateToLeftState(bool keyDown);
    void inputMoveSetRotateToRightState(bool keyDown);
    /// Eases any yaw and roll out of the pivot; the rig is paused meanwhile.
    void resetPivotCameraTransformLocalRotation() override;

    // ---- Shakes, kicks and noise (shakes.cpp) ----

    List<Shared<cameraNoiseState>> cameraNoiseStateList;

    std::string currentCameraShakeStateName;

    void setShakeCameraState(bool state, std::string_view stateName) override;
    void setShakingCameraActiveState(bool state);
    void startShakeCamera();
    void stopShakeCamera() override;
    bool isCameraShaking() const { return settings.shakingCameraActive; }
    void accelerateShake(bool state) { settings.accelerateShaking = state; }
    /// Recoil: stands in for the look input once.
    void setShotCameraNoise(Vec2 noiseAmount);
    void setCameraNoiseState(std::string_view cameraNoiseName);
    void disableCameraNoiseState() { cameraNoiseActive = false; }

    // Passed on to the head bob
    Ref<headBob> getHeadBobManager() const { return headBobManager; }
    void playOrPauseHeadBob(bool state);
    void stopAllHeadbobMovements();
    void pauseHeadBodWithDelay(float delayAmount);
    void setHeadbobState(std::string_view stateName);
    void setDefaultHeadbobState();
    void setFirstOrThirdHeadBobView(bool state);

    // ---- Following the character (following.cpp) ----

    Ref<Transform> hipsTransform;  ///< Followed while the character is a ragdoll.
    bool ignorePlayerRotationToCameraOnFBA = false;
    bool useHeadColliderOnFBA = false;
    Ref<Collider> headColliderOnFBA;

    bool originalUseSmoothCameraFollowValue = false;
    float originalSmoothCameraFollowSpeed = 0;
    bool smoothFollow = false;  ///< With the hips.
    bool smoothGo = false;  ///< Still on the way to them.
    bool smoothReturn = false;  ///< On the way back.
    bool updatePlayerCameraPositionOnLateUpdateActiveState = false;
    bool updatePlayerCameraPositionOnFixedUpdateActiveState = false;
    bool cameraPositionOffsetActive = false;
    bool disableCameraPositionOffsetActive = false;
    Vec3 currentCameraPositionOffset;
    Vec3 currentCameraPositionOffsetLerp;
    float currentCameraPositionOffsetLerpSpeed = 0;

    void updateRegularPlayerCameraPosition();
    void updateSmoothPlayerCameraPosition();
    void setTargetToFollow(Ref<Transform> newTargetToFollow);
    void setOriginalTargetToFollow();
    void death(bool state, bool followHips);
    void checkGetUpStateFromDeathOnFBA();
    void updateHipsTransformInGame(Ref<Transform> hips) { hipsTransform = hips; }
    void setHipsTransform(Ref<Transform> hips) { hipsTransform = hips; }
    /// Shifts the root along the character's axes, by the fraction `newSpeed` in each frame.
    void setCameraPositionOffsetActiveState(bool state, Vec3 newOffset, float newSpeed);
    void setUseSmoothCameraFollowState(bool state) { useSmoothCameraFollow = state; }
    void setOriginalUseSmoothCameraFollowState() { useSmoothCameraFollow = originalUseSmoothCameraFollowValue; }
    /// Follows on the spring for that long, then tightens it until it is rigid.
    void activateUseSmoothCameraFollowStateDuration(float duration);
    void setUpdatePlayerCameraPositionOnLateUpdateActiveState(bool state) override;
    void setUpdatePlayerCameraPositionOnFixedUpdateActiveState(bool state) override;
    /// Has the character and the rig ride on something; none sets them down again.
    void setPlayerAndCameraParent(Ref<Transform> newParent) override;
    void setHeadColliderStateOnFBA(bool state) override;

    // ---- The pivot, ceilings and walls (collision.cpp) ----

    float movementLerpSpeed = 5;  ///< Fraction a second by which pivot and camera return to their offsets.
    float maxCheckDist = 0.1f;  ///< The radius kept clear around the camera. Keep it below the character's.
    float extraCameraCollisionDistance = 0;
    bool cameraCollisionAlwaysActive = true;  ///< Whatever the state says.
    bool usePivotCameraCollisionEnabled = false;  ///< Ducks under ceilings.
    float pivotCameraCollisionHeightOffset = 0.7f;  ///< Ceilings are looked for from this height up.

    bool ignorePivotCameraCollisionActive = false;

    // The last wall check, from the pivot out to the camera
    bool collisionSurfaceFound = false;
    float collisionDistance = 0;
    Vec3 pivotCameraPosition;
    Vec3 directionFromPivotToCamera;
    float distanceToCamPositionOffset = 0;
    Vec3 targetCameraPosition;  ///< In front of the wall, in the world.
    Vec3 cameraNewPosition;  ///< The same in the pivot's frame.
    Vec3 mainCameraPosition;  ///< The camera's local position before its glide back out.
    Vec3 mainCameraNewPosition;  ///< And after it.
    Vec3 currentCamPositionOffset;
    RaycastHit hit;

    // The last ceiling check, from above the root up to the pivot
    bool pivotCollisionSurfaceFound = false;
    float pivotCollisionDistance = 0;
    Vec3 cameraTransformPosition;
    Vec3 currentPivotPositionOffset;
    Vec3 directionFromMainPositionToPivot;
    float distanceToPivotPositionOffset = 0;
    RaycastHit pivotHit;

    bool useExtraFollowTransformPositionOffsetActiveFBA = false;
    Vec3 extraFollowTransformPositionOffsetFBA;
    Vec3 currentExtraFollowTransformPositionOffsetFBA;
    bool pivotCameraTransformParentCurrentTransformToFollowWithDurationActive = false;

    void updatePivotTransformPosition();
    /// Snaps the camera in front of a wall, or lets it glide back out.
    void checkCameraPosition();
    void setIgnorePivotCameraCollisionActiveState(bool state) { ignorePivotCameraCollisionActive = state; }
    /// Along the world's axes; zero takes it away again.
    void setExtraFollowTransformPositionOffsetFBA(Vec3 newValue);
    void setPivotCameraTransformParent(Ref<Transform> newParent);
    void setPivotCameraTransformOriginalParent() override;
    /// Hangs the pivot from the state's bone, so that the view turns with it.
    void setPivotCameraTransformParentCurrentTransformToFollow() override;
    void setPivotCameraTransformParentCurrentTransformToFollowWithDuration(float duration);

    // ---- Leaning (leaning.cpp) ----

    Ref<Transform> pivotLeanTransform;  ///< Rolls about the state's `leanHeight`.
    Ref<Transform> pivotLeanChildTransform;  ///< Carries the pivot during a lean.
    bool leanInputEnabled = true;

    bool leanActive = false;
    bool leanToRightActive = false;
    bool leanToLeftActive = false;
    float currentLeanAmount = 0;  ///< Negative to the right.
    float currentLeanSpeed = 0;
    bool checkToRemoveMainCameraPivotFromLeanPivot = false;  ///< Straightening up.

    void enableOrDisableRightLean(bool state);
    void enableOrDisableLeftLean(bool state);
    void inputEnableOrDisableRightLean(bool state);
    void inputEnableOrDisableLeftLean(bool state);
    void enableOrDisableLeanInput(bool state) { leanInputEnabled = state; }
    void disableLean();
    void setLeanState();
    void removeMainCameraPivotFromLeanPivot();

    // ---- First person, third person and full-body awareness (views.cpp) ----

    bool fullBodyAwarenessEnabled = false;  ///< It takes the place of first person as the second view.
    bool fullBodyAwarenessActive = false;
    bool changeCameraViewEnabled = true;
    bool useEventOnThirdFirstPersonViewChange = false;
    Event<> setFirstPersonEvent;
    Event<> setThirdPersonEvent;
    bool useEventOnFBAViewChange = false;
    Event<> eventOnEnableFBA;
    Event<> eventOnDisableFBA;

    bool originalChangeCameraViewEnabled = false;
    bool pausePlayerCameraViewChange = false;

    /// While aiming this swaps shoulders; in a locked zone that allows it, it toggles the free camera.
    void inputChangeCameraView();
    /// Toggles, unless aiming in third person or scanning.
    void changeCameraToThirdOrFirstView();
    /// The same, if the view is not yet the one asked for: true is first person.
    void changeCameraToThirdOrFirstView(bool state);
    /// Toggles, come what may.
    void changeCameraView();
    void changeTypeView();
    void activateFirstPersonCamera();
    void deactivateFirstPersonCamera();
    void updatePlayerStatesToView();
    void checkIfDropObjectIfNotPhysical(bool disableAimState);
    void checkCharacterStateIconForViewChange();
    bool isFirstPersonActive() const override { return firstPersonActive; }
    /// Whether the camera has arrived at the pivot.
    bool isCameraPlacedInFirstPerson() const;
    bool isFullBodyAwarenessActive() const { return fullBodyAwarenessActive; }
    void setFullBodyAwarenessActiveState(bool state) { fullBodyAwarenessActive = state; }
    bool isFullBodyAwarenessEnabled() const override { return fullBodyAwarenessEnabled; }
    void setFullBodyAwarenessEnabled(bool state) { fullBodyAwarenessEnabled = state; }
    bool isChangeCameraViewEnabled() const { return changeCameraViewEnabled && !pausePlayerCameraViewChange; }
    void enableOrDisableChangeCameraView(bool state) { changeCameraViewEnabled = state; }
    void setOriginalchangeCameraViewEnabledValue() { changeCameraViewEnabled = originalChangeCameraViewEnabled; }
    /// By the mouse wheel too.
    void enableOrDisableAllChangeCameraEnabledView(bool state);
    void setOriginalAllChangeCameraViewEnabledState();
    void setPausePlayerCameraViewChangeState(bool state) { pausePlayerCameraViewChange = state; }
    bool isPausePlayerCameraViewChangeActive() const { return pausePlayerCameraViewChange; }

    // ---- Aiming over the shoulder, crouching and moving away (aiming.cpp) ----

    bool changeCameraSideActive = true;  ///< The player may swap shoulders.

    sideToAim aimSide = sideToAim::Right;
    bool aimingInThirdPerson = false;
    bool checkToKeepAfterAimingFromShooting = false;  ///< Either of these two blocks the swap.
    bool aimingFromShooting = false;
    bool useCustomThirdPersonAimActive = false;
    bool useCustomThirdPersonAimCrouchActive = false;
    bool useCustomThirdPersonAimActivePaused = false;  ///< The custom states outlast the aim and the view.
    std::string customDefaultThirdPersonAimRightStateName;
    std::string customDefaultThirdPersonAimLeftStateName;
    std::string customDefaultThirdPersonAimRightCrouchStateName;
    std::string customDefaultThirdPersonAimLeftCrouchStateName;

    void activateAiming();
    void deactivateAiming();
    void crouch(bool isCrouching) override;
    /// True swaps shoulders; false only tells the powers which one is in use.
    void setAimModeSide(bool state);
    /// Takes the aim state of a side: 1 is right.
    void changeAimSide(int value);
    /// The player's swap.
    void changeAimSide();
    /// A weapon's own aim states; an empty name stands for the usual one.
    void setUseCustomThirdPersonAimActiveState(bool state, std::string_view right, std::string_view left);
    void setUseCustomThirdPersonAimCrouchActiveState(bool state, std::string_view right, std::string_view left);
    void setUseCustomThirdPersonAimActivePausedState(bool state) { useCustomThirdPersonAimActivePaused = state; }
    bool isUseCustomThirdPersonAimActivePaused() const { return useCustomThirdPersonAimActivePaused; }
    void setCheckToKeepAfterAimingFromShootingState(bool state) { checkToKeepAfterAimingFromShooting = state; }
    void setAimingFromShootingState(bool state) { aimingFromShooting = state; }
    /// Toggles the far third-person state, standing the character up first.
    void moveAwayCamera();
    void inputMoveCamerAway();

    // ---- Zoom and field of view (fieldOfView.cpp) ----

    float zoomSpeed = 120;  ///< These two are degrees a second.
    float fovChangeSpeed = 0;  ///< Of `changeCameraFov`.
    /// While zoomed in, these four stand in for the rotation speeds, in degrees for each unit of look input: this one
    /// up and down in first person.
    float firstPersonVerticalRotationSpeedZoomIn = 2.5f;
    float firstPersonHorizontalRotationSpeedZoomIn = 2.5f;  ///< Sideways, while zoomed in, in first person.
    float thirdPersonVerticalRotationSpeedZoomIn = 2.5f;  ///< Up and down, while zoomed in, in third person.
    float thirdPersonHorizontalRotationSpeedZoomIn = 2.5f;  ///< Sideways, while zoomed in, in third person.

    bool usingZoomOn = false;
    bool usingZoomOff = false;  ///< The wide view was asked for last.
    bool usingLockedZoomOn = false;
    bool fieldOfViewChanging = false;
    bool pauseChangeCameraFovActive = false;

    void inputZoom();
    void setZoom(bool state);
    /// Ends the zoom but leaves the field of view to the caller.
    void disableZoom();
    void setUsingZoomOnValue(bool state);
    bool isUsingZoom() const { return usingZoomOn; }
    void setZoomEnabledState(bool state) { settings.zoomEnabled = state; }
    /// Allows or forbids zooming for a while, then zooms out and does as `nextState` says.
    void setZoomStateDuration(bool currentState, float duration, bool nextState);
    void setScannerManagerState(bool state);
    /// Widens to the state's `maxFovValue`, or returns from it.
    void changeCameraFov(bool state) override;
    void setPauseChangeCameraFovActiveState(bool state) { pauseChangeCameraFovActive = state; }
    /// A speed of 0 or less arrives at once.
    void setMainCameraFov(float targetValue, float speed);
    void stopFovChangeCoroutine() { stopRoutine(fovRoutine); }
    /// Goes to one value and then on to the other.
    void setMainCameraFovStartAndEnd(float startTargetValue, float endTargetValue, float speed) override;
    void stopCameraFovStartAndEndCoroutine() { stopRoutine(fovStartAndEndRoutine); }
    void quickChangeFovValue(float value);
    void setOriginalCameraFov();
    bool isFOVChanging() const { return fieldOfViewChanging; }
    float getMainCameraCurrentFov() const { return mainCamera->fieldOfView; }
    float getOriginalCameraFov() const override { return currentState->initialFovValue; }

    // ---- Distance by the mouse wheel (mouseWheel.cpp) ----

    bool moveCameraPositionWithMouseWheelActive = false;
    bool cameraPositionMouseWheelEnabled = true;  ///< A second switch, for those that borrow the wheel.
    bool reverseMouseWheelDirectionEnabled = false;
    float moveCameraPositionForwardWithMouseWheelSpeed = 0.3f;  ///< These two are metres a notch.
    float moveCameraPositionBackwardWithMouseWheelSpeed = 0.3f;
    float minDistanceToChangeToFirstPerson = 0.1f;
    float maxExtraDistanceOnThirdPerson = 1;
    bool useCameraMouseWheelStates = false;
    List<Shared<cameraMouseWheelStates>> cameraMouseWheelStatesList;

    int currentMouseWheelStateIndex = 0;
    bool originalMoveCameraPositionWithMouseWheelActive = false;

    /// One notch: true is farther.
    void moveCameraCloserOrFartherFromPlayer(bool movingDirection);
    void inputMoveCameraCloserOrFartherFromPlayer(bool movingDirection);
    /// Enters a band; tells whether it could.
    bool updateCurrentMousWheelCameraState(int newIndex);
    void updateCurrentMouseWheelCameraStateByDistance();
    void setCameraPositionMouseWheelEnabledState(bool state) { cameraPositionMouseWheelEnabled = state; }
    void setMoveCameraPositionWithMouseWheelActiveState(bool state) { moveCameraPositionWithMouseWheelActive = state; }
    void setOriginalMoveCameraPositionWithMouseWheelActiveState();

    // ---- Finding a target to lock on to (targetSearch.cpp) ----

    List<Tag> tagToLookList;
    float maxDistanceToFindTarget = 0;  ///< Metres within which targets are found.
    bool useLayerToSearchTargets = false;  ///< By the colliders in range, rather than every object with a tag.
    LayerMask layerToLook;  ///< Targets, and what can hide them.
    bool searchPointToLookComponents = false;
    LayerMask pointToLookComponentsLayer;
    bool lookOnlyIfTargetOnScreen = false;
    bool checkObstaclesToTarget = false;
    bool getClosestToCameraCenter = false;  ///< Otherwise the closest to the character.
    bool useMaxDistanceToCameraCenter = false;
    float maxDistanceToCameraCenter = 0;  ///< Pixels.
    bool lookAtBodyPartsOnCharacters = false;
    List<std::string> bodyPartsToLook;  ///< Names of weak spots.
    bool canChangeTargetToLookWithCameraAxis = false;  ///< A flick of the look input takes another target.
    /// Length of the look input beyond which it picks another target.
    float minimumCameraDragToChangeTargetToLook = 1;
    float waitTimeToNextChangeTargetToLook = 0.5f;  ///< Seconds after a change before the look input may pick again.
    bool useOnlyHorizontalCameraDragValue = false;

    List<Ref<Transform>> targetsListToLookTransform;  ///< What the last search found.
    int currentTargetToLookIndex = 0;
    Ref<Transform> placeToShoot;
    bool selectingTargetToLookWithMouseActive = false;  ///< The flick has not settled yet.
    float lastTimeChangeCurrentTargetToLook = 0;
    float currentAxisValuesMagnitude = 0;
    float originalMaxDistanceToFindTarget = 0;
    bool originalUsemaxDistanceToCameraCenterValue = false;
    float originalMaxDistanceToCameraCenterValue = 0;
    bool originalLookAtBodyPartsOnCharactersValue = false;

    bool getClosestTargetToLook();
    bool getClosestTargetToLookOnLockedCamera();
    void checkChangeCurrentTargetToLook();
    /// Negative when `a` is nearer the middle of the screen than `b`.
    int sortTargetsListToLookTransformByDistance(Ref<Transform> a, Ref<Transform> b) const;
    void setMaxDistanceToFindTargetValue(float value) { maxDistanceToFindTarget = value; }
    void setOriginalmaxDistanceToFindTargetValue() { maxDistanceToFindTarget = originalMaxDistanceToFindTarget; }
    void setMaxDistanceToCameraCenter(bool state, float distance);
    void setLookAtBodyPartsOnCharactersState(bool state) { lookAtBodyPartsOnCharacters = state; }
    void setOriginalLookAtBodyPartsOnCharactersState();

    // ---- Locking on (lockOn.cpp) ----

    bool lookAtTargetEnabled = false;
    bool canActivateLookAtTargetEnabled = true;  ///< By the player's input.
    bool canActiveLookAtTargetOnLockedCamera = false;
    Ref<Transform> lookAtTargetTransform;  ///< A spare transform, which is turned to the target.
    float lookAtTargetSpeed = 0;  ///< These four are the look input given for a target at right angles.
    float lookCloserAtTargetSpeed = 3;  ///< Within half a degree of it.
    float lookAtTargetSpeed2_5dView = 5;
    float lookAtTargetSpeedOthersLockedViews = 5;
    bool useTimeToStopAimAssist = false;  ///< Ends a lock that the player did not ask for.
    float timeToStopAimAssist = 0;  ///< Seconds after it began that such a lock ends.
    bool useTimeToStopAimAssistLockedCamera = false;
    float timeToStopAimAssistLockedCamera = 0;  ///< The same while aiming under a locked camera.
    bool activateStrafeModeIfNoTargetsToLookFound = false;

    Vec3 lookTargetPosition;
    bool lookintAtTargetByInput = false;
    float lastTimeAimAsisst = 0;
    float originalLookAtTargetSpeed = 0;
    bool strafeModeActivateFromNoTargetsFoundActive = false;
    // Under a locked camera
    bool lookingAtPoint = false;  ///< At `pointTargetPosition`.
    bool lookingAtFixedTarget = false;  ///< One that the player chose.
    bool searchingToTargetOnLockedCamera = false;  ///< The input cycles through the targets.
    bool activeLookAtTargetOnLockedCamera = false;
    bool activateIconWhenNotAiming = false;
    bool settingShowCameraCursorWhenNotAimingBackToActive = false;

    void inputLookAtTarget();
    /// With no object, it looks for the best one.
    void setLookAtTargetState(bool state, Ref<Transform> objectToLook);
    void setLookAtTargetStateInput(bool state);
    /// As if the player had asked, so that it does not time out.
    void setLookAtTargetStateManual(bool state, Ref<Transform> objectToLook);
    /// For when the target has died.
    void checkIfPlayerIsLookingAtDeadTarget(bool state);
    /// Works out the direction to turn to in this frame.
    void lookAtTarget();
    void activateShowCameraCursorWhenNotAimingState();
    bool isPlayerLookingAtTarget() const override { return lookingAtTarget; }
    bool istargetToLookLocated() const override { return static_cast<bool>(targetToLook); }
    Ref<Transform> getCurrentTargetToLook() const override { return targetToLook; }
    void setTargetToLook(Ref<Transform> target) { targetToLook = target; }
    void setLookAtTargetEnabledState(bool state) { lookAtTargetEnabled = state; }
    /// Allows or forbids locking on for a while, then lets go and does as `nextState` says.
    void setLookAtTargetEnabledStateDuration(bool currentState, float duration, bool nextState);
    void setCanActivateLookAtTargetEnabledState(bool state) { canActivateLookAtTargetEnabled = state; }
    void setLookAtTargetSpeedValue(float value) { lookAtTargetSpeed = value; }
    void setOriginallookAtTargetSpeedValue() { lookAtTargetSpeed = originalLookAtTargetSpeed; }
    void setLookAtTargetOnLockedCameraState() { searchingToTargetOnLockedCamera = true; }
    void inputCheckActivateStrafeModeIfNoTargetsToLookFound();
    void disableStrafeModeActivateFromNoTargetsFoundActive() { strafeModeActivateFromNoTargetsFoundActive = false; }

    // ---- Marking the target (targetMarks.cpp) ----

    bool useObjectToGrabFoundShader = false;  ///< Outlines it.
    Ref<Shader> objectToGrabFoundShader;
    float shaderOutlineWidth = 0;
    Color shaderOutlineColor;
    bool useLookTargetIcon = false;
    Ref<SceneObject> lookAtTargetIcon;  ///< Holds the two pictures below.
    Ref<SceneObject> lookAtTargetRegularIconGameObject;
    Ref<SceneObject> lookAtTargetIconWhenNotAiming;
    bool useRemoteEventsOnLockOn = false;
    List<std::string> remoteEventOnLockOnStart;
    List<std::string> remoteEventOnLockOnEnd;
    bool useEventsOnLockOn = false;
    Event<> eventOnLockOnStart;
    Event<> eventOnLockOnEnd;

    bool pauseOutlineShaderChecking = false;
    Ref<outlineObjectSystem> currentOutlineObjectSystem;
    Ref<RectTransform> lookAtTargetIconRectTransform;
    bool originalUseLookTargetIconValue = false;
    Ref<Transform> previousTargetToLook;  ///< It has had the remote events of a lock, and is owed those of its end.

    /// Moves the outline to this target; none only takes it away.
    void checkTargetToLookShader(Ref<Transform> target);
    void checkIfSetOriginalShaderToPreviousObjectToGrabFound();
    void checkIfSetNewShaderToObjectToGrabFound(Ref<SceneObject> target);
    void checkRemoveEventOnLockedOnStart(Ref<Transform> target);
    void checkRemoveEventOnLockOnEnd();
    void checkEventOnLockedOnStart();
    void checkEventOnLockOnEnd();
    void setUseLookTargetIconState(bool state) { useLookTargetIcon = state; }
    void setOriginalUseLookTargetIconValue() { useLookTargetIcon = originalUseLookTargetIconValue; }

    // ---- Reticles, and points on the screen (reticles.cpp) ----

    bool updateReticleActiveState = false;  ///< The rig shows and hides the camera reticle.
    Ref<SceneObject> cameraReticleGameObject;
    bool useCameraReticleFirstPerson = false;
    bool useCameraReticleThirdPerson = false;
    Ref<SceneObject> mainCameraReticleGameObject;  ///< Hidden under a locked camera.
    Ref<RectTransform> mainCustomReticleParent;
    List<Shared<customReticleInfo>> customReticleInfoList;

    bool cameraReticleCurrentlyActive = false;
    bool externalReticleCurrentlyActive = false;  ///< A weapon's, a power's or a custom one shows instead.
    bool usingScreenSpaceCamera = false;  ///< The HUD is drawn by a camera, not laid over the screen.
    Vec2 mainCanvasSizeDelta;
    Vec2 halfMainCanvasSizeDelta;
    // The last point put on the screen for the lock-on
    Vec3 screenPoint;  ///< In pixels, or across the viewport with a HUD that a camera draws; z is the depth.
    Vec3 iconPositionViewPoint;  ///< The point last placed on a HUD that a camera draws, across the viewport.
    Vec2 iconPosition2d;  ///< And its anchored position there.
    bool targetOnScreen = false;
    Vec3 targetPosition;  ///< Of the last candidate looked at.

    /// Tells whether another reticle is showing.
    void checkUpdateReticleActiveState(bool state);
    void updateReticleActive();
    void enableOrDisableMainCameraReticle(bool state);
    void enableOrDisableCustomReticle(bool state, std::string_view reticleName);
    void enableCustomReticle(std::string_view reticleName) { enableOrDisableCustomReticle(true, reticleName); }
    void disableCustomReticle(std::string_view reticleName) { enableOrDisableCustomReticle(false, reticleName); }
    void disableAllCustomReticle() { enableOrDisableCustomReticle(false, ""); }

    void setCanvasInfo(Vec2 newMainCanvasSizeDelta, bool newUsingScreenSpaceCamera, bool creatingCharactersOnEditor);
    Vec2 getMainCanvasSizeDelta() const { return mainCanvasSizeDelta; }
    bool isUsingScreenSpaceCamera() const { return usingScreenSpaceCamera; }
    /// In pixels.
    Vec2 getScreenCenter() const;
    /// The anchored position of a point of the world, on a HUD that a camera draws.
    Vec2 getIconPosition(Vec3 worldPosition);
    bool isPointOnScreen(Vec3 worldPosition) const;
    /// `isPointOnScreen`, keeping the projected point in `screenPoint` and the answer in `targetOnScreen`.
    bool checkTargetOnScreen(Vec3 worldPosition);
    /// Puts a widget of the HUD over a point of the world.
    void placeIconOnPoint(Ref<RectTransform> icon, Vec3 worldPosition);

    // ---- Handing the character between player and AI (control.cpp) ----

    bool setNewCharacterAlwaysInThirdPerson = false;
    bool setNewCharacterAlwaysInFirstPerson = false;
    bool setNewCharacterAlwaysInPreviousCharacterView = false;  ///< Holds over the two above.
    bool adjustCameraToPreviousCharacterDirectionActive = false;
    bool useSmoothCameraTransitionBetweenCharacters = false;
    float smoothCameraTransitionBetweenCharactersSpeed = 0;  ///< Metres a second.

    Ref<SceneObject> previousCharacterControl;
    Vec3 previousCharacterControlCameraPosition;
    Quat previousCharacterControlCameraRotation;
    bool previousCharacterControlInFirstPersonView = false;

    void enableOrDisableAICamera(bool state);
    void enableAICamera() { enableOrDisableAICamera(true); }
    void disableAICamera() { enableOrDisableAICamera(false); }
    void setUsedByAIState(bool state) { usedByAI = state; }
    void setPreviousCharacterControl(Ref<SceneObject> character, Vec3 position, Quat rotation, bool inFirstPerson);
    void adjustCameraToPreviousCharacter();
    void adjustCameraToPreviousCharacterSmoothly();
    void enableOrDisableMainCamera(bool state);
    void enableOrDisableCameraAudioListener(bool state);

    // For turrets and other things that the player steers for a while
    void startOverride() { usedByAI = false; }
    void stopOverride() { overrideTurretControlState(false); }
    void overrideTurretControlState(bool state);
    void setOverrideCameraPosition(bool state);

    // ---- Entering and leaving locked cameras (locked/switching.cpp) ----

    Ref<Transform> lockedCameraElementsParent;  ///< Holds all of these, at the world's origin.
    Ref<Transform> lockedMainCameraTransform;  ///< The directions that the player steers by.
    Ref<Transform> lockedCameraPivot;  ///< Follows the player.
    Ref<Transform> lockedCameraAxis;  ///< Under the pivot; carries the yaw.
    Ref<Transform> lockedCameraPosition;  ///< Under the axis; the rendering camera hangs from it.
    Ref<Transform> auxLockedCameraAxis;  ///< A spare under the pivot.

    bool cameraCurrentlyLocked = false;
    Shared<cameraAxis> currentLockedCameraAxisInfo;
    Shared<cameraAxis> previousLockedCameraAxisInfo;  ///< The camera whose entry was completed last; none while free.
    Ref<Transform> currentLockedCameraAxisTransform;
    Ref<Transform> previousLockedCameraAxisTransform;  ///< What the player steers by.
    Ref<Transform> putCameraOutsideOfPivotTransform;
    std::string previousFreeCameraStateName;
    bool previouslyInFirstPerson = false;
    bool previouslyOnFreeCamera = false;
    bool temporalCameraViewToLockedCameraActive = false;  ///< Free by the player's choice, inside a locked zone.
    bool activatingLockedCameraByInputActive = false;
    bool lockedCameraMoving = false;  ///< Gliding.
    bool lockedCameraChanged = false;  ///< The player does not yet steer by the new camera.
    bool lockedCameraCanFollow = false;  ///< Now the player does.
    bool followFixedCameraPosition = false;
    bool useTopDownView = false;
    bool usingPlayerNavMeshPreviously = false;  ///< These two were switched on by a locked camera.
    bool usingSetTransparentSurfacesPreviously = false;

    /// For the free camera, `lockedCameraInfo` gives the heading to take, the glide and an enter event.
    void setCameraToFreeOrLocked(typeOfCamera state, Shared<cameraAxis> lockedCameraInfo);
    bool isCameraTypeFree() const { return cameraType == typeOfCamera::free; }
    bool isTopdownViewEnabled() const { return useTopDownView; }
    bool isTemporalCameraViewToLockedCameraActive() const { return temporalCameraViewToLockedCameraActive; }
    Ref<Transform> getLockedCameraTransform() const override { return lockedMainCameraTransform; }
    Ref<Transform> getCurrentLockedCameraTransform() const { return lockedCameraPosition; }
    Ref<Transform> getCurrentLockedCameraAxis() const { return lockedCameraAxis; }
    /// Has the player steer by this transform's heading.
    void setCurrentAxisTransformValues(Ref<Transform> reference);
    /// Glides the rendering camera onto its parent.
    void lockedCameraMovement(bool isBeingSetToLocked);
    void stopLockedCameraMovement();
    static void callLockedCameraEventOnEnter(const cameraAxis& camera);
    static void callLockedCameraEventOnExit(const cameraAxis& camera);

    // ---- The 2.5D side view and its limits (locked/sideView.cpp) ----

    bool moveInXAxisOn2_5d = false;  ///< The player's line runs along x; otherwise along z.
    Vec3 originalLockedCameraPivotPosition;  ///< A point of that line.
    Vec3 customOriginalLockedCameraPivotPosition;  ///< The same for an AI.
    Ref<Transform> customOriginalLockedCameraPivotPositionTransform;
    bool useCustomOriginalLockedCameraPivotPositionTransform = false;

    // The box that the pivot keeps inside: width is along the line, depth across it.
    bool useCameraLimit = false;
    Vec3 currentCameraLimitPosition;
    bool useWidthLimit = false;
    float widthLimitRight = 0;
    float widthLimitLeft = 0;
    bool useHeightLimit = false;
    float heightLimitUpper = 0;
    float heightLimitLower = 0;
    bool useDepthLimit = false;
    float depthLimitFront = 0;
    float depthLimitBackward = 0;

    bool is2_5ViewActive() const override { return using2_5ViewActive; }
    bool isMoveInXAxisOn2_5d() const override { return moveInXAxisOn2_5d; }
    void setMoveInXAxisOn2_5dState(bool state) override;
    Vec3 getOriginalLockedCameraPivotPosition() const override;
    void setNewOriginalLockedCameraPivotPosition(Vec3 position) { originalLockedCameraPivotPosition = position; }
    void setUseCustomOriginalLockedCameraPivotPositionTransformState(bool state);
    /// Walks the player onto the line.
    void movePlayerToDefaultHorizontalValue2_5d();
    void setCameraLimit(bool useCameraLimitValue, bool useWidthLimitValue, float newWidthLimitRight,
                        float newWidthLimitLeft, bool useHeightLimitValue, float newHeightLimitUpper,
                        float newHeightLimitLower, Vec3 newCameraLimitPosition, bool depthLimitEnabled,
                        float newDepthLimitFront, float newDepthLimitBackward);
    /// Glides to another distance from the line.
    void setNewCameraForwardPosition(float newCameraForwardPosition);
    /// After a change of gravity, `normal` being the new up.
    void setLockedMainCameraTransformRotation(Vec3 normal);
    void setLockedCameraAxisPositionOnGravityChange(Vec3 localPosition);

    // ---- Turning, sliding and zooming a locked camera (locked/steering.cpp) ----

    bool useMouseInputToRotateCameraHorizontally = false;
    bool inputNotPressed = false;  ///< The player has let go of the stick since the camera changed.
    Vec2 currentLockedLimitLookAngle;  ///< Pitch and yaw towards the player.
    Vec2 currentLockedLoonAngle;  ///< Yaw and pitch from the look input.
    Quat currentLockedCameraRotation;
    Quat currentLockedPivotRotation;
    float lastTimeLockedSpringRotation = 0;
    float lastTimeLockedSpringMovement = 0;
    Vec3 currentLockedMoveCameraPosition;  ///< The slide from the look input.
    Vec3 currentLockedCameraMovementPosition;  ///< Where that puts the axis.
    float lockedCameraZoomMovingCameraValue = 0;
    bool rotatingLockedCameraToRight = false;
    bool rotatingLockedCameraToLeft = false;
    float lockedCameraRotationDirection = 0;
    bool rotatingLockedCameraFixedRotationAmountActive = false;

    void calculateLockedCameraLookAtPlayerPosition();
    void inputRotateLockedCameraToRight(bool holdingButton);
    void inputRotateLockedCameraToLeft(bool holdingButton);
    void setLockedCameraRotationActiveToRight(bool holdingButton);
    void setLockedCameraRotationActiveToLeft(bool holdingButton);
    void stopRotateLockedCameraFixedRotationAmount();
    void inputMoveLockedCameraZoomOn() { inputMoveLockedCameraZoom(true); }
    void inputMoveLockedCameraZoomOff() { inputMoveLockedCameraZoom(false); }
    void inputMoveLockedCameraZoom(bool moveForward);

    // ---- How a locked camera follows and frames (locked/framing.cpp) ----

    bool followingMultipleTargets = false;
    List<Ref<Transform>> multipleTargetsToFollowList;
    bool useMultipleTargetFov = false;  ///< Widens the view as they part, instead of rising.
    float multipleTargetsMinFov = 20;
    float multipleTargetsMaxFov = 70;
    float multipleTargetsFovSpeed = 40;  ///< The spread, in metres, at which the view is widest.
    float multipleTargetsYPositionSpeed = 0;  ///< The spread at which it has backed off by `multipleTargetsMaxHeight`.
    float multipleTargetsMaxHeight = 30;
    float multipleTargetsHeightMultiplier = 0.5f;
    float maxMultipleTargetHeight = 30;
    float minMultipleTargetHeight = -1;

    float currentMultipleTargetsFov = 0;  ///< The targets' spread, in metres.
    float multipleTargetsCurrentYPosition = 0;
    Vec3 extraPositionOffset;
    Vec3 lockedCameraFollowPlayerPositionVelocity;
    float newVerticalPosition = 0;
    float newHorizontalPosition = 0;
    Vec3 horizontalOffsetOnSide;
    Vec3 horizontalOffsetOnSideOnMoving;
    Vec3 verticalOffsetOnMove;
    Shared<FocusArea> focusArea;
    Vec3 focusTargetPosition;
    int closestWaypointIndex = 0;
    Ref<Transform> closestWaypoint;

    void followPlayerPositionOnLockedCamera(float deltaTimeToUse);
    /// Where the pivot should be. With false, the focus box starts afresh and no offsets are added.
    Vec3 getPositionToLimit(bool calculateOnRunTime);
    Vec3 calculateBoundPosition(bool calculateOnRunTime);
    static Vec3 projectOnSegment(Vec3 start, Vec3 end, Vec3 playerPosition);
    void setFollowingMultipleTargetsState(bool state, bool activatingFunctionFromEditor);
    void setMultipleTargetsToFollowList(const List<Ref<Transform>>& targets, bool activatingFunctionFromEditor);
    void setextraPositionOffsetValue(Vec3 offset) { extraPositionOffset = offset; }

    // ---- Aiming under a locked camera (locked/cursor.cpp, sideViewAim.cpp, topDownAim.cpp) ----

    Ref<Transform> lookCameraParent;  ///< Under the locked pivot; each of the next two is under the one before.
    Ref<Transform> lookCameraPivot;
    Ref<Transform> lookCameraDirection;  ///< The aim point.
    Ref<Transform> clampAimDirectionTransform;  ///< Beside it: the same, snapped to a few directions.
    LayerMask layerToCheckPossibleTargetsBelowCursor;
    float minDistanceToCenterClampAim = 1.2f;  ///< Nearer the middle, a snapped aim stays level.

    Vec3 pointTargetPosition;  ///< What weapons and powers aim at.
    Ref<RectTransform> currentLockedCameraCursor;
    Vec2 currentLockedCameraCursorSize;
    float horizontaLimit = 0;  ///< These two are the cursor's last pixels.
    float verticalLimit = 0;
    bool setLookDirection = false;  ///< The aim point has been set up for this spell of aiming.
    Vec3 currentCameraMovementPosition;  ///< Its last step.
    Vec3 targetToFollowForward;
    Ref<SceneObject> currentDetectedSurface;
    Ref<SceneObject> currentTargetDetected;
    Ref<Transform> currentTargetToAim;
    float customPivotOffset = 0;
    float extraPivotOffset = 0;

    // Copies of the camera's settings
    bool clampAimDirections = false;
    int numberOfAimDirections = 8;
    Vec2 moveCameraLimitsX2_5d;
    Vec2 moveCameraLimitsY2_5d;
    bool useCircleCameraLimit2_5d = false;
    float circleCameraLimit2_5d = 0;
    float originalCircleCameraLimit2_5d = 0;
    Vec2 moveCameraLimitsXTopDown;
    Vec2 moveCameraLimitsYTopDown;
    bool useCircleCameraLimitTopDown = false;
    float circleCameraLimitTopDown = 0;
    float originalCircleCameraLimitTopDown = 0;

    /// Whoever starts aiming lends a cursor, and takes it back with none.
    void setCurrentLockedCameraCursor(Ref<RectTransform> currentCursor);
    void setManualAimState(bool state);
    void setManualAimStateOnLockedCamera(bool state);
    /// Through the cursor under a locked camera; otherwise straight ahead.
    Ray getCameraRaycastDirection() const;
    Ref<Transform> getCurrentLookDirection2_5d() const { return lookCameraDirection; }
    Ref<Transform> getCurrentLookDirectionTopDown() const { return lookCameraDirection; }
    /// Euler angles that face whichever way along the 2.5D line is nearer to the direction.
    Vec3 getLookDirectionTransformRotationValue(Vec3 forwardDirection) const;
    void setClampAimDirectionsState(bool state) { clampAimDirections = state; }

    // ---- Bake calls (authoring.cpp) ----

    Event<> setFirstPersonInEditorEvent;
    Event<> setThirdPersonInEditorEvent;
    Event<> eventOnEnableFBAInEditor;
    Event<> eventOnDisableFBAInEditor;
    Ref<SceneObject> lockedCameraSystemPrefab;
    Ref<SceneObject> lockedCameraLimitSystemPrefab;
    List<Shared<lockedCameraPrefabsTypes>> lockedCameraPrefabsTypesList;
    std::string temporaLockedCameraPrefabNmeToPlaceOnScene;

    bool changingCameraViewOnEditor = false;

    void activateFirstPersonCameraEditor();
    void deactivateFirstPersonCameraEditor();
    void activeFullBodyAwarenessEditor();
    void deactiveFullBodyAwarenessEditor();
    void setFullBodyAwarenessEnabledFromEditor(bool state) { fullBodyAwarenessEnabled = state; }
    /// These four only fire the design-time view events.
    void setFirstOrThirdPersonInEditor(bool state);
    void setFirstPersonInEditor() { setFirstOrThirdPersonInEditor(true); }
    void setThirdPersonInEditor() { setFirstOrThirdPersonInEditor(false); }
    void toggleViewOnEditor() { setFirstOrThirdPersonInEditor(!firstPersonActive); }
    void updateCameraStateValuesOnEditor(int index);
    void addNewLockedCameraSystemToLevel();
    void addNewLockedCameraLimitSystemToLevel();
    void addNewLockedCameraPrefabTypeLevel(int index);
    void setTemporalLockedCameraPrefabNameToPlaceOnSceneFromEditor(std::string_view prefabName);
    /// Places the camera of that name, and has the game start in it.
    void setTemporalLockedCameraPrefabToPlaceOnSceneFromEditor();

protected:
    void onCreate() override;
    void onUpdate() override;
    void onLateUpdate() override;
    void onPhysicsStep() override;
    void onDestroy() override;

private:
    // lifecycle.cpp
    void resolveMainCamera();
    void rememberOriginalSettings();
    void enterStartState();
    void detachSpareTransforms();
    void trackAiming();
    void placeInLateUpdate();
    void placeInPhysicsStep();
    void setSteerable(bool state);
    bool acceptsFreeCameraAction() const;

    // states.cpp
    Shared<cameraStateInfo> findState(std::string_view stateName) const;
    void fireStateEndEvent();
    void fireStateStartEvent(std::string_view stateName);
    void moveFovToNewState();
    void setCameraStateAtOnce(std::string stateName);
    void jumpToChosenState();

    // look.cpp
    Vec2 readLookAxes() const;
    bool takesLookInput() const;
    void updateLookInput();
    void setLookInput(Vec2 input);
    void takePlayerLookInput();
    void steerTowardsLookDirection();
    float yawInputTowards(Vec3 direction) const;
    float lockOnGain(Vec3 direction);
    void clampLookAngle(float deltaTimeToUse);
    void addInputToLookAngle(float deltaTimeToUse);
    void limitPitchOnGround(float deltaTime);
    void limitPitchInAir(float deltaTime);
    bool holdsWeaponOrPower() const;
    void limitPitchAimingInAir(float deltaTime);
    void recoverPitch(float deltaTime);
    void checkEventOnMoveCamera(Vec2 currentAxisValues);
    bool usesTilt() const;
    void addTiltInput();
    Vec3 lowpass();
    Mat4 calibrationMatrix;

    // rotation.cpp
    void applyLookAngle();
    void turnSmoothly();
    void pitchSmoothly();
    void yawSmoothly();
    void tumbleSmoothly();
    bool acceptsRollInput() const;
    bool isTimeToRecentre() const;
    bool followsPlayerDirection();
    void lookInPlayerDirection(float rotationSpeedToUse, bool rotatePlayerCameraTransform,
                               bool rotatePivotCameraTransform);
    void stopRecentring();
    Routine turnByExtraRotation();
    Routine straightenPivot();
    RoutineHandle extraRotationRoutine;
    RoutineHandle pivotResetRoutine;

    // shakes.cpp
    void keepHeadBobShaking();
    void applyShotKick();
    void applyNoise();

    // following.cpp
    void followInFrameUpdate();
    bool followsOnSpring() const;
    bool followsRigidly() const;
    Vec3 advancePositionOffset();
    Routine followOnSpringFor(float duration);
    void followHips();
    bool chaseTarget(Vec3 goal);
    RoutineHandle springFollowRoutine;

    // collision.cpp
    void placeCameraInFrontOfSurface(Vec3 directionFromPivot);
    bool castForSurface(Vec3 origin, Vec3 direction, float distance, RaycastHit& surfaceHit) const;
    void duckPivotUnderCeiling();
    void placePivotOnBone();
    void takePivotOffBone();
    Routine hangPivotFromBoneFor(float duration);
    void endPivotOnBone();
    RoutineHandle pivotOnBoneRoutine;

    // leaning.cpp
    void setLean(sideToAim side, bool state);
    void carryLeanIntoNewState();
    void updateLean();
    float wantedLeanAngle();

    // views.cpp
    bool isScanning() const;
    bool isInSecondView() const;
    void seatCarriedThingsForView();
    void enterView(bool firstPerson);
    const std::string& firstPersonStateName(bool crouched) const;
    const std::string& visibleBodyStateName(bool crouched) const;
    void tellControllerOfGround(bool grounded);
    void fireFullBodyAwarenessEvent();

    // aiming.cpp
    const std::string& fullBodyAimStateName() const;
    const std::string& shoulderStateName(sideToAim side) const;
    void forgetCustomAimStates();

    // fieldOfView.cpp
    void toggleLockedZoom();
    void matchRotationSpeedToZoom();
    void zoomWeaponsCamera(bool zoomed, float target);
    Routine allowZoomFor(bool meanwhile, float duration, bool afterwards);
    Routine changeFovValue(float targetValue, float speed);
    Routine changeFovValueStartAndEnd(float start, float end, float speed);
    bool stepFovTowards(float target, float speed);
    RoutineHandle fovRoutine;
    RoutineHandle fovStartAndEndRoutine;
    RoutineHandle zoomDurationRoutine;

    // mouseWheel.cpp
    bool takeWheelFromGrabbing();
    void stepCameraDistance(bool farther);
    float wantedCameraDistance() const;
    void findStartMouseWheelState();
    void enterBandForDistance();

    // targetSearch.cpp
    Ref<Transform> aimPointOf(Ref<Transform> target);
    float distanceToRig(Ref<Transform> target) const;
    Vec2 offsetFromScreenCenter(Ref<Transform> target) const;
    void gatherCandidates();
    void gatherMarkedPoints(Vec3 centre);
    bool isSeenByFreeCamera(Ref<Transform> candidate);
    float screenCenterReach() const;
    Ref<Transform> bestCandidate();
    Ref<Transform> bestBodyPart(Ref<Transform> target) const;
    bool isSeenUnderLockedCamera(Ref<Transform> candidate);
    void switchTargetTowards(Vec2 drag);

    // lockOn.cpp
    void lockOnWithFreeCamera(Ref<Transform> objectToLook);
    bool lockOnUnderLockedCamera(Ref<Transform> objectToLook);
    void lookAtCursorPoint();
    void dropTargetToLook();
    void checkAimAssistTimeOut();
    void inputWhileCyclingTargets();
    void inputToFixTarget();
    void cycleToNextTarget();
    Routine allowLockOnFor(bool meanwhile, float duration, bool afterwards);
    RoutineHandle lockOnDurationRoutine;

    // targetMarks.cpp
    void showLookAtTargetIcon();

    // reticles.cpp
    void centreCustomReticles();

    // control.cpp
    void chooseViewOnTakeOver();
    Routine glideFromPreviousCamera();
    RoutineHandle takeOverRoutine;

    // locked/switching.cpp
    bool isGlidingToFreeCamera() const;
    void toggleTemporaryFreeView();
    void enterLockedCamera(Shared<cameraAxis> entered);
    void placeLockedChain(const cameraAxis& camera);
    void putFreeCameraAway();
    void setUpTopDownView(const cameraAxis& camera);
    void moveViewToLockedCamera(const cameraAxis& camera, bool leavingZoom);
    void changeFovWithCamera(float value, bool smoothly);
    void leavePreviousLockedCamera(const cameraAxis& previous);
    void enterLockedCameraState();
    void applyLockedCameraOptions(const cameraAxis& camera);
    bool lowerAimedWeapon();
    void hangViewOutsideOfPivot();
    void enterFreeCamera(Shared<cameraAxis> exit);
    void returnViewToVehicle();
    void returnViewToRig(Shared<cameraAxis> exit, bool leavingOwnFov);
    void arriveAtFreeCamera();
    void releaseCharacterFromLockedCamera();
    void withdrawLockedCameraOptions();
    void endLockOn();
    void setPointAndClick(bool state);
    void setSeeThroughSurfaces(bool state);
    float transitionStep();
    Routine glideViewOntoParent(bool isBeingSetToLocked);
    RoutineHandle glideRoutine;

    // locked/sideView.cpp
    int alongLine() const;
    int acrossLine() const;
    Vec3 lineDirection() const;
    void setSideView(bool state);
    Routine walkOntoLine(Vec3 goal);
    Quat facingAlongLine() const;
    Vec3 keepInsideLimits(Vec3 goal) const;
    Vec3 axisPositionWithPivotTurned(Quat rotation);
    Routine slideAxisTo(Vec3 localPosition);
    RoutineHandle ontoLineRoutine;
    RoutineHandle axisSlideRoutine;

    // locked/steering.cpp
    void updateLockedCamera();
    void steerLockedCamera(const cameraAxis& camera);
    void adoptNewCameraDirections(const cameraAxis& camera);
    void turnLockedCamera(Quat pitch, Quat yaw, float fraction);
    void resetLockedSteering();
    void turnToPlayer(const cameraAxis& camera);
    void faceLookPoint(float fraction);
    Vec3 lookPointOf(const cameraAxis& camera) const;
    void turnByInput(const cameraAxis& camera, Vec2 input);
    void slideByInput(const cameraAxis& camera, Vec2 input);
    void orbitByInput(const cameraAxis& camera, Vec2 input);
    void startFixedTurn(float degrees);
    Routine turnByFixedAmount(float degrees);
    void dollyWithDistance(const cameraAxis& camera);
    void dollyWithZoom(const cameraAxis& camera);
    void dollyTowards(Vec3 localPosition, float speed);
    RoutineHandle fixedTurnRoutine;

    // locked/framing.cpp
    void followLockedInLateUpdate();
    Vec3 followGoal(const cameraAxis& camera);
    Vec3 stepPivotTowards(const cameraAxis& camera, Vec3 goal, float deltaTime);
    void resetFraming(const cameraAxis& camera);
    Vec3 nearestPointOnPath(const List<Ref<Transform>>& waypoints, Vec3 player);
    Vec3 lookAheadOffset(const cameraAxis& camera);
    Vec3 facedSideOfLine() const;
    Vec3 peekOffset(const cameraAxis& camera);
    float byVerticalMoveInput(float whenUp, float whenDown) const;
    Vec3 frameMultipleTargets();
    Vec3 frameBox(const Bounds& box);
    float newVerticalPositionVelocity = 0;
    float newHorizontalPositionVelocity = 0;
    Vec3 horizontalOffsetOnSideVelocity;
    Vec3 horizontalOffsetOnSideOnMovingVelocity;
    Vec3 verticalOffsetOnMoveVelocity;

    // locked/cursor.cpp
    void updateLockedAim(const cameraAxis& camera);
    Vec2 aimStep(const cameraAxis& camera) const;
    void restAim(const cameraAxis& camera);
    void putAimPointAway(const cameraAxis& camera);
    void faceAsCharacter();
    void levelLook();
    void aimWithCursor(const cameraAxis& camera);
    void startAimingWithCursor();
    std::optional<Vec2> pointerPosition() const;
    void borrowWeaponsCursor();
    Vec2 cursorScreenPosition() const;
    void moveCursorTo(Vec2 screenPosition);
    void placeCursorOnPoint(Vec3 worldPosition);
    void returnToCursor();

    // locked/sideViewAim.cpp
    void aimInSideView(const cameraAxis& camera);
    void startAimingInSideView(const cameraAxis& camera);
    float endOfLineTowards(Vec3 direction) const;
    Vec3 directionToAimPoint() const;
    void putAimPointOnTargetInSideView();
    void moveAimPointInSideView(const cameraAxis& camera);
    void snapAimPoint();
    void limitAimPointInSideView(const cameraAxis& camera);

    // locked/topDownAim.cpp
    void aimFromAbove(const cameraAxis& camera);
    void raiseAimPlane(const cameraAxis& camera);
    void startAimingFromAbove(const cameraAxis& camera);
    void putAimPointOver(Vec3 position);
    void moveAimPointFromAbove(const cameraAxis& camera);
    void keepAimPointInCircle(const cameraAxis& camera);
    void keepAimPointInBox();
    void aimAtPoint(const cameraAxis& camera, Vec3 point);
    void restAimFromAbove(const cameraAxis& camera);
    void strafeFromAbove();
    /// The rim point that eight-way aim last started at; a heading of exactly 45 or 135 degrees starts there again.
    Vec2 lastEightWayAimRimPoint;

    // authoring.cpp
    void startInFullBodyAwareness(bool state);
};

}
