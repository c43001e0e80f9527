#pragma once
#include "abilities/abilityInfo.h"

namespace Torvane {

class gravitySystem;
class playerCamera;
class playerController;
class timeBullet;

/// The teleport: holding the ability button a moment starts aiming, and a mark shows where the character will arrive,
/// on the surface under the aim or in the air ahead of the camera. Letting go sends the character there, at once or
/// as a fast glide in a pose of its own. A character aiming in the air hangs still; a hook target in view takes over
/// the aim.
class playerTeleportSystem : public abilityInfo {
public:
    // Settings
    bool teleportingEnabled = false;
    LayerMask teleportLayerMask;  ///< What the aim and the arrival check meet.
    float maxDistanceToTeleport = 100;  ///< Metres of the aim ray.
    bool useTeleportIfSurfaceNotFound = true;  ///< Aimed at nothing, go to the point in the air.
    float maxDistanceToTeleportAir = 10;  ///< Metres ahead of the camera.
    float holdButtonTimeToActivateTeleport = 0.4f;  ///< Seconds held before aiming starts.
    bool stopTeleportIfMoving = false;  ///< Movement input cancels aiming and the glide.
    bool addForceIfTeleportStops = false;
    float forceIfTeleportStops = 0;  ///< m/s toward the target when movement cancels a glide.
    bool canTeleportOnZeroGravity = false;
    bool teleportInstantlyToPosition = false;
    bool useFixedTeleportHookPointsEnabled = true;  ///< Hook targets may take over the aim.
    bool useCapsuleCastToCheckTargetReached = true;  ///< Something just ahead ends the glide.
    float capsuleCastRadius = 0.5f;
    float maxCapsuleCastDistance = 1.3f;
    bool useSmoothCameraFollowStateOnTeleport = true;
    float smoothCameraFollowDuration = 3;  ///< Seconds.
    float teleportSpeed = 10;  ///< m/s of the glide.
    bool rotateTowardTeleportPosition = false;
    float teleportRotationSpeed = 5;
    float minAngleToRotateTowardTeleportDirection = 15;  ///< Degrees.
    bool useBulletTimeOnTeleport = false;
    float bulletTimeScaleOnTeleport = 0.5f;  ///< Time scale while aiming a teleport: 1 is normal speed.
    bool useTeleportMark = false;
    Ref<SceneObject> teleportMark;
    bool changeCameraFovOnTeleport = false;
    float cameraFovOnTeleport = 0;  ///< Degrees.
    float cameraFovOnTeleportSpeed = 0;  ///< Degrees a second at which the view changes to `cameraFovOnTeleport`.
    bool useActionSystemOnTeleport = true;
    std::string actionNameUsedOnTeleport = "Teleport Pose";
    bool useEventsOnStartTeleport = false;
    Event<> eventsOnStartTeleport;
    bool useEventsOnEndTeleport = false;
    Event<> eventsOnEndTeleport;

    // The character
    Ref<Transform> playerControllerTransform;
    Ref<Transform> mainCameraTransform;
    Ref<gravitySystem> mainGravitySystem;
    Ref<playerController> mainPlayerController;
    Ref<timeBullet> mainTimeBullet;
    Ref<playerCamera> mainPlayerCamera;

    // State
    bool teleportCanBeExecuted = false;  ///< Aiming.
    bool searchingForTeleport = false;  ///< The button is held.
    bool teleportSurfaceFound = false;
    bool teleportInProcess = false;
    Ref<Transform> currentTeleportHookTarget;
    bool teleportActivateByHookTarget = false;
    float lastTimeTeleportButtonPressed = 0;
    Vec3 currentTeleportPosition;
    Vec3 currentTeleportPositionNormal = Vec3::up;
    RaycastHit hit;
    bool currentUseActionSystemOnTeleportValue = false;  ///< The running teleport plays the action.

    // What the ability does
    void updateAbilityState() override;
    void enableAbility() override {}
    void disableAbility() override;
    void deactivateAbility() override;
    void activateSecondaryActionOnAbility() override {}
    void useAbilityPressDown() override;
    void useAbilityPressHold() override {}
    void useAbilityPressUp() override;

    // Teleporting
    void holdTeleport();
    void releaseTeleport();
    /// Moves `objectToMove` to `position`; also used to take a character to its thrown weapon.
    void teleportPlayer(Ref<Transform> objectToMove, Vec3 position, bool checkPositionAngle, bool changeFov,
                        float newFovValue, float fovChangeSpeed, float teleportSpeedValue,
                        bool rotatePlayerTowardPosition, bool teleportInstantlyToPositionValue,
                        bool useActionSystemOnTeleportValue, bool useSmoothCameraFollowStateOnTeleportValue,
                        float smoothCameraFollowDurationValue, float teleportDistanceOffsetValue);
    void stopTeleporting();
    void stopTeleportInProcess();
    void setTeleportEndState();
    void resumeIfTeleportActive();
    void setPlayerControlState(bool state);
    void checkEventOnTeleport(bool state);
    void setTeleportHookTarget(Ref<Transform> hookTarget);
    void setTeleportingEnabledState(bool state) { teleportingEnabled = state; }
    bool isTeleportInProcess() const { return teleportInProcess; }
    bool isSearchingForTeleport() const { return searchingForTeleport; }
    bool getTeleportCanBeExecutedState() const { return teleportCanBeExecuted; }

protected:
    void onStart() override;

private:
    bool gravityForbidsTeleport() const;
    bool movementInputGiven() const;
    void startAiming();
    void searchTarget();
    void showMark(bool state);
    void endSlowMotion();
    struct glide {
        Ref<Transform> objectToMove;
        Vec3 target;
        bool checkPositionAngle = false;
        bool changeFov = false;
        float newFovValue = 0;
        float fovChangeSpeed = 0;
        float speed = 0;
        bool rotatePlayerTowardPosition = false;
        bool instantly = false;
        bool useActionSystem = false;
        bool useSmoothCameraFollow = false;
        float smoothCameraFollowTime = 0;
        float distanceOffset = 0;
    };
    Routine teleportRoutine(glide move);
    bool glideArrived(const glide& move, Vec3 startDirection, float plannedDuration, float elapsed,
                      float& timeNear) const;
    RoutineHandle teleportHandle;
};

}
