#pragma once
#include "camera/rig/cameraControllerManager.h"
#include "camera/shake/externalShakeInfo.h"
#include "platform/gameplay.h"

namespace Torvane {

class IKDrivingSystem;
class vehicleWeaponSystem;
class vehicleHUDManager;
class inputActionManager;
class vehicleGravityControl;
class vehicleCameraShake;
class playerController;
class playerCamera;

/// The camera rig of a vehicle. The rig follows the vehicle's position and carries the yaw; each named view has a
/// pivot, which carries the pitch and from which the collision cast starts, and a camera point behind it, where the
/// driver's main camera hangs.
class vehicleCameraController : public cameraControllerManager {
public:
    /// One named view of the rig.
    struct vehicleCameraStateInfo {
        std::string name;
        Ref<Transform> pivotTransform;
        Ref<Transform> cameraTransform;
        bool useRotationInput = false;  ///< Look input turns this view; also handed to the weapons.
        Vec2 xLimits;  ///< The pitch stays within [-x, y].
        Vec2 yLimits;  ///< The yaw of a first-person view that does not turn the rig stays within [-x, y].
        bool rotateMainCameraOnFirstPerson = false;  ///< First person: look input turns the whole rig.
        bool useNewCameraFov = false;
        float newCameraFov = 0;  ///< Field of view in degrees for this state, with `useNewCameraFov`.
        bool enabled = false;  ///< Takes part in cycling.
        bool firstPersonCamera = false;
        bool cameraFixed = false;  ///< A chase view that turns by itself toward the vehicle's heading.
        bool smoothTransition = false;
        bool setCameraOnCharacterMountPoint = false;  ///< In full-body awareness, hang the pivot from the driver.
        std::string mountPointNameToUse = "Head";
        Vec3 mountPointPositionOffset;
        bool setNearClipPlaneValue = false;
        float nearClipPlaneValue = 0;
        bool useIdentityRotation = false;
        bool canUnlockCursor = false;
        bool useCameraSteer = false;
        bool useDeadZoneForCameraSteer = false;
        float deadZoneAngle = 0;
        bool canUseZoom = true;
        float zoomSpeed = 120;
        float zoomFovValue = 17;
        float verticalRotationSpeedZoomIn = 2.5f;
        float horizontalRotationSpeedZoomIn = 2.5f;

        // Design time
        bool showGizmo = false;
        Color gizmoColor;
        Vec3 labelGizmoOffset;
        bool gizmoSettings = false;

        // Measured at start
        float originalDist = 0;  ///< Length of the camera point's local position.
        Vec3 originalPivotPosition;

        vehicleCameraStateInfo() = default;
        /// A copy of a listed view, without its design-time drawing.
        static Shared<vehicleCameraStateInfo> copyOf(const vehicleCameraStateInfo& source);
    };

    /// The damage shakes; the weapons use the same record for their shot shakes.
    struct shakeSettingsInfo {
        bool useDamageShake = false;
        bool sameValueBothViews = false;
        bool useDamageShakeInThirdPerson = false;
        externalShakeInfo thirdPersonDamageShake;
        bool useDamageShakeInFirstPerson = false;
        externalShakeInfo firstPersonDamageShake;
    };

    // Look speeds
    float firstPersonVerticalRotationSpeed = 5;  ///< These four are degrees for each unit of look input.
    float firstPersonHorizontalRotationSpeed = 5;
    float thirdPersonVerticalRotationSpeed = 5;
    float thirdPersonHorizontalRotationSpeed = 5;

    // Smooth rotation
    bool useSmoothCameraRotation = false;
    bool useSmoothCameraRotationThirdPerson = false;
    float smoothCameraRotationSpeedVerticalThirdPerson = 10;
    float smoothCameraRotationSpeedHorizontalThirdPerson = 10;
    bool useSmoothCameraRotationFirstPerson = false;
    float smoothCameraRotationSpeedVerticalFirstPerson = 10;
    float smoothCameraRotationSpeedHorizontalFirstPerson = 10;

    // Collision
    float clipCastRadius = 0.16f;  ///< Metres: radius of the sphere cast that keeps the camera out of walls.
    float backClipSpeed = 0;  ///< Smoothing time of the camera moving back out.
    LayerMask layer;

    // Boost
    float maximumBoostDistance = 0;  ///< Metres that a boost pulls the camera back beyond its state's distance.
    float cameraBoostSpeed = 0;  ///< Units a second.

    // States
    std::string currentStateName;
    List<Shared<vehicleCameraStateInfo>> vehicleCameraStates;
    float smoothBetweenState = 0;
    bool cameraChangeEnabled = false;
    bool zoomEnabled = false;
    bool smoothTransitionsInNewCameraFov = false;

    // Follow
    Ref<SceneObject> vehicle;
    Ref<Transform> vehicleTransformToFollow;
    bool followVehiclePosition = true;
    bool useSmoothCameraFollow = false;
    float smoothCameraFollowSpeed = 0;
    float smoothCameraFollowMaxDistance = 0;
    float smoothCameraFollowMaxDistanceSpeed = 0;

    float rotationDamping = 3;  ///< Of the fixed views.

    bool sendCurrentCameraTransformOnChangeState = false;
    Event<Ref<Transform>> eventToSendCurrentCameraTransformOnChangeState;

    bool resetCameraRotationOnGetOff = false;

    shakeSettingsInfo shakeSettings;

    // Companions
    Ref<IKDrivingSystem> IKDrivingManager;
    Ref<vehicleWeaponSystem> weaponManager;
    Ref<vehicleHUDManager> hudManager;
    Ref<inputActionManager> actionManager;
    Ref<vehicleGravityControl> gravityControl;
    Ref<Rigidbody> mainRigidbody;
    Ref<vehicleCameraShake> shakingManager;

    // Design time
    float gizmoRadius = 0;
    bool showGizmo = false;
    Color labelGizmoColor;
    bool showCameraDirectionGizmo = false;
    float gizmoArrowLength = 1;
    float gizmoArrowLineLength = 2.5f;
    float gizmoArrowAngle = 20;
    bool showShakeSettings = false;

    // State
    Shared<vehicleCameraStateInfo> currentState = makeShared<vehicleCameraStateInfo>();
    int cameraStateIndex = 0;
    bool drivingVehicle = false;
    bool cameraPaused = false;
    bool isGamePaused = false;
    bool isFirstPerson = false;
    bool firstCameraEnabled = false;
    bool usingZoomOn = false;
    bool playerCameraIsLocked = false;
    float currentVerticalRotationSpeed = 0;
    float currentHorizontalRotationSpeed = 0;
    float originalFirstPersonVerticalRotationSpeed = 0;
    float originalFirstPersonHorizontalRotationSpeed = 0;
    float originalThirdPersonVerticalRotationSpeed = 0;
    float originalThirdPersonHorizontalRotationSpeed = 0;
    float currentSmoothCameraRotationSpeedVertical = 0;
    float currentSmoothCameraRotationSpeedHorizontal = 0;
    float currentCameraUpRotation = 0;
    Quat currentPivotRotation;
    Vec2 lookAngle;  ///< x the yaw, y the pitch.
    Vec2 mouseAxis;
    Vec2 axisValues;
    float originalCameraDistance = 0;  ///< The distance the camera aims for.
    float currentCameraDistance = 0;  ///< After the collision check.
    float currentOriginalDistValue = 0;
    float cameraSpeed = 0;
    Vec3 cameraVelocity;
    Vec3 nextPivotPositon;
    bool boosting = false;
    bool releaseCamera = false;
    bool pickCamera = false;
    bool checkCameraShakeActive = false;
    bool cameraShakeLocated = false;
    float fixedRotationAmount = 0;
    float vehicleSpeed = 0;
    float forwadDirection = 1;
    float upRotationAmount = 0;
    float originalCameraFov = 0;
    Ref<SceneObject> player;
    Ref<playerController> playerManager;
    Ref<playerCamera> playerCameraManager;
    Ref<Camera> mainCamera;
    Ref<Transform> mainCameraTransform;

    // Getting on and off
    void getPlayer(Ref<SceneObject> playerToUse);
    void setFirstPersonCameraState();
    void setCameraPosition(bool firstPerson);
    void changeCameraDrivingState(bool state, bool resetCameraRotation);
    void adjustCameraToCurrentCollisionDistance();
    void setCheckCameraShakeActiveState(bool state);

    // Boosts and shakes
    void usingBoost(bool state, std::string_view shakeName, bool useBoostCameraShake, bool moveCameraAwayOnBoost);
    void setDamageCameraShake();
    void setCameraExternalShake(const externalShakeInfo& shake);

    // Asked by the vehicle
    Vec3 getLookDirection() const;
    Ref<Transform> getCurrentCameraTransform() const { return currentState->cameraTransform; }
    Ref<Transform> getVehicleMainCameraTransform() const { return currentState->cameraTransform; }
    Ref<Transform> getCurrentCameraPivot() const { return currentState->pivotTransform; }
    Ref<Transform> getVehicleCameraControllerTransform() const { return transform(); }
    void setVehicleAndCameraParent(Ref<Transform> newParent);
    bool isFirstPersonActive() const override { return isFirstPerson; }
    Vec2 getVehicleLookAngle() const { return lookAngle; }
    bool gameIsPaused() const;

    // Input
    void inputChangeCamera();
    void inputZoom();
    void inputTakeCapture();

    // Views
    void setCameraState(std::string stateName);
    void changeCameraPosition();
    void setCameraStateByName(std::string stateName);
    void setFirstOrThirdPerson(bool firstPerson);
    void updateCameraPositionOnCameraStateChange(bool smoothTransition);
    void setZoom(bool state);
    void disableZoom();
    void checkPlaceCameraOnCharacterMountPoint(bool place);

    // Designer events
    void changeRotationSpeedValue(float verticalRotationValue, float horizontalRotationValue);
    void setOriginalRotationSpeed();
    void resetAxisCameraRotationToVehicleForwardDirection();
    void resetCameraRotation();
    void resetCameraTransformRotation();
    void startOrStopFollowVehiclePosition(bool state) { followVehiclePosition = state; }
    void pauseOrPlayVehicleCamera(bool state) { cameraPaused = state; }
    bool isVehicleCameraPaused() const { return cameraPaused; }
    /// Kept for the designers' events; the boost distance moves the camera instead.
    void moveAwayCamera() {}

protected:
    void onStart() override;
    void onUpdate() override;
    void onPhysicsStep() override;

private:
    void followVehicle();
    void placeCamera();
    void updateBoostDistance();
    float checkCameraCollision();
    float collisionFreeDistance();
    void calculateFixedRotation();
    void rotateCamera();
    void rotateRig(float degrees);
    void keepRigUpright();
    void checkCameraTranslation();
    void forgetDriver();
    Routine moveCameraToNewState();

    RoutineHandle moveCamera;
    Ray ray;
    List<RaycastHit> hits;
};

}
