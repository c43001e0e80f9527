#pragma once
#include "movement/externalControllerBehavior.h"

namespace Torvane {

class playerCamera;
class playerController;
class playerWeaponsManager;

/// Running along a wall. An airborne character moving forward beside a wall is carried along it at the height he
/// met it, turned parallel to it and leaning away from it, and a jump pushes him off. The controller drives it through
/// a reference of its own: it asks it to start each physics step in the air, lets it move the body while it runs, ends
/// it on landing and hands it the jump. It never becomes the current mode.
class wallRunningSystem : public externalControllerBehavior {
public:
    // Settings
    bool wallRunningEnabled = true;
    bool wallRunningCanBeUsed = true;
    LayerMask raycastLayermask;  ///< Walls.
    float wallRunningSpeed = 0;  ///< m/s along the wall.
    float wallSprintSpeed = 0;  ///< m/s while running.
    float raycastDistance = 0.6f;  ///< Metres sideways that the start probes reach.
    bool checkForObstaclesInFront = true;
    float raycastDistanceObstaclesInFront = 1;
    float minAngleForObstaclesInFront = 5;  ///< Degrees from head-on within which a wall ahead ends the run; 0: any.
    Vec3 wallRunningImpulseOnJump;  ///< m/s: x away from the wall, y up, z forward.
    Vec3 wallRunningImpulseOnJumpCameraDirection;  ///< The same along the camera's axes.
    bool useSurfaceAngleDiffToJumpInCameraDirection = false;
    Vec2 surfaceAngleDiffRangeToWallRunning;  ///< Degrees, open, between the camera's look and his forward.
    Vec3 wallRunningStopMovemmentImpulse;  ///< When the input stops or the run has lasted long enough.
    Vec3 wallRunningEndOfSurfaceImpulse;  ///< When the wall ends or another stands ahead.
    float maxVelocityChangeWallRunning = 0;  ///< m/s that a push may change the velocity by; 0: any.
    bool useDownMovementOnWallRunning = false;
    float downMovementOnWallRunningAmount = 0;  ///< Metres a physics step.
    float delayDownMovementOnWallRunning = 0;  ///< Seconds.
    bool useUpAndDownMovementOnWallRunning = false;
    float upAndDownMovementOnWallRunningDelay = 0;  ///< Seconds.
    float upAndDownMovementOnWallRunningAmount = 0;  ///< Metres a physics step at full sideways input.
    bool useStopWallRunnigAfterDelay = false;
    float stopWallRunningDelay = 0;  ///< Seconds.
    bool keepWeaponsOnWallRunning = false;
    bool drawWeaponsIfCarriedPreviously = false;
    std::string wallRunningRightActionName = "Wall Running Right";
    std::string wallRunnigLeftActionName = "Wall Running Left";
    std::string actionActiveAnimatorName = "Action Active";
    bool useCharacterCOMOffset = true;
    float rotationOffsetOnCharacterCOM = 10;  ///< Degrees of lean.
    float positionOffsetOnCharacterCOM = 0.15f;  ///< Metres of lean.
    float offsetAdjustmentSpeed = 5;
    float playerRotationToSurfaceSpeedThirdPerson = 14;
    float playerRotationToSurfaceSpeedFirstPerson = 14;
    bool setNewCameraStateOnThirdPerson = false;
    std::string newCameraStateOnThirdPersonRightSide;
    std::string newCameraStateOnThirdPersonLeftSide;
    bool useTagsToIgnore = false;
    List<std::string> tagsToIgnore;
    bool ignoreRigidbodies = false;
    bool showDebugPrint = false;
    Event<> eventOnWallRunningStartFirstPerson;
    Event<> eventOnWallRunningToRightFirstPerson;
    Event<> eventOnWallRunningToLeftFirstPerson;
    Event<> eventOnWallRunningEndFirstPerson;
    Event<> eventOnWallRunningStartThirdPerson;
    Event<> eventOnWallRunningToRightThirdPerson;
    Event<> eventOnWallRunningToLeftThirdPerson;
    Event<> eventOnWallRunningEndThirdPerson;

    Ref<playerController> mainPlayerController;
    Ref<Transform> playerTransform;
    Ref<Rigidbody> mainRigidbody;
    Ref<Transform> playerCameraTransform;
    Ref<playerCamera> mainPlayerCamera;
    Ref<playerWeaponsManager> mainPlayerWeaponsManager;
    Ref<Animator> mainAnimator;
    Ref<Transform> COM;  ///< Carries the body's mesh, which leans.

    // State
    bool wallRunningActive = false;
    bool originalWallRunningEnabled = true;
    bool wallRunningOnRightSide = false;
    bool wallRunningOnLeftSide = false;
    bool previouslyWallRunningOnRightSide = false;
    bool previouslyWallRunningOnLeftSide = false;
    float lastTimeWallRunningOnRightSide = 0;  ///< For both sides.
    bool isFirstPersonActive = false;
    bool carryingWeaponsPreviously = false;
    Vec3 currentMovementDirection;  ///< The point that the body moves to.
    float extraYPosition = 0;
    float playerYPositionOnWallRunningStart = 0;
    bool checkSurfaceDetected = true;
    Ref<SceneObject> currentSurfaceDetected;
    Ref<SceneObject> previousSurfaceDetected;
    float lastTimeWallRunningActive = 0;
    float lastTimeWallRunningDisabled = 0;
    RaycastHit wallRunningHit;
    RaycastHit hit;
    bool autoUseDownMovementOnWallRunningActive = false;  ///< Set by zones: slide down the wall as the run goes on.
    bool autoUseStopWallRunningAfterDelay = false;  ///< Set by zones: end the run by itself after a while.
    Vec3 playerTransformUp;
    Vec3 playerTransformForward;
    Vec3 playerTransformRight;
    float half = 0.5f;
    Vec3 velocityChange;
    int actionActiveAnimatorID = 0;
    float originalCOMYPosition = 0;
    float currentRotationTarget = 0;
    float currentPositionTarget = 0;
    std::string previousCameraState;
    float rotationAmount = 0;

    // Driven by the controller
    void updateControllerBehavior() override;
    void setExternalForceActiveState(bool state) override { setWallRunningActiveState(state); }
    void setExternalForceEnabledState(bool state) override { setWallRunningEnabledState(state); }
    void checkIfActivateExternalForce() override;
    void setJumpActiveForExternalForce() override { setJumpActive(); }
    void setExtraImpulseForce(Vec3 forceAmount, bool useCameraDirection) override
    {
        setWallRunningImpulseForce(forceAmount, useCameraDirection);
    }
    void setCurrentPlayerActionSystemCustomActionCategoryID() override;

    void setWallRunningActiveState(bool state);
    /// Allows or forbids wall running; forbidding it ends a run with the stop push.
    void setWallRunningEnabledState(bool state);
    /// Back to whether it was allowed before the first frame.
    void setOriginalWallRunningEnabledState() { setWallRunningEnabledState(originalWallRunningEnabled); }
    void setWallRunningCanBeUsedState(bool state) { wallRunningCanBeUsed = state; }
    void setAutoUseDownMovementOnWallRunningActiveState(bool state) { autoUseDownMovementOnWallRunningActive = state; }
    void setAutoUseStopWallRunningAfterDelayState(bool state) { autoUseStopWallRunningAfterDelay = state; }
    /// x always pushes away from the wall.
    void setWallRunningImpulseForce(Vec3 forceAmount, bool useCameraDirection);
    void setJumpActive();
    void resetCOMRotation();
    void stopResetCOMRotationCoroutine();

protected:
    void onStart() override;

private:
    /// Ends the run with a push.
    void endWithImpulse(Vec3 impulse);
    bool wallAhead(Vec3 origin, Vec3 forward);
    Routine resetCOMRotationCoroutine();
    RoutineHandle resetCOMRotationHandle;
};

}
