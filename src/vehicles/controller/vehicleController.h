#pragma once
#include "core/audio/AudioElement.h"
#include "platform/gameplay.h"

namespace Torvane {

class vehicleHUDManager;
class vehicleCameraController;
class vehicleGravityControl;
class IKDrivingSystem;
class inputActionManager;
class hoverBoardWayPoints;

/// The shared frame of every driving model. It holds the state that all of them share and turns the driver's
/// input into the axes that each model's physics step reads: `motorInput`, `boostInput`, `horizontalAxis`,
/// `braking` and `jumpInputPressed`. The hub calls `vehicleUpdate` every frame; a model overrides what it needs.
class vehicleController : public Component {
public:
    /// Driving settings that every model shares. Speeds are in the model's own units.
    struct vehicleControllerSettingsInfo {
        float maxForwardSpeed = 0;  ///< Top speed; shown after the current speed on the HUD.

        // Boost
        bool canUseBoost = false;
        bool canUseBoostWithoutVerticalInput = false;  ///< While boosting, the throttle reads full forward.
        float maxBoostMultiplier = 0;  ///< `boostInput` while boosting.
        bool useBoostCameraShake = true;
        bool moveCameraAwayOnBoost = true;
        std::string boostCameraShakeStateName = "Boost";

        // Jump and the upward impulse of a held jump
        bool canJump = false;
        float jumpPower = 0;  ///< Upward force per kilogram, N/kg, for one physics step; off a rail, m/s at once.
        bool canImpulseHoldingJump = false;
        float impulseForce = 0;  ///< Upward force per unit of mass.
        bool impulseUseEnergy = false;
        float impulseUseEnergyRate = 0;  ///< Seconds between two charges.
        float impulseUseEnergyAmount = 0;  ///< Boost taken per charge.

        bool autoBrakeOnGetOff = false;  ///< Brake until stopped when the driver leaves.
    };

    // Settings
    bool updateVehicleStateEnabled = false;  ///< Kept for designers; nothing reads it.
    bool callVehicleUpdateEachFrame = true;
    bool callVehicleFixedUpdateEachFrame = true;  ///< Kept for designers; each model's physics step always runs.
    bool updatePassengersAngularDirection = false;  ///< Riders lean with the steering.
    bool useHorizontalInputLerp = true;  ///< Off: steer with the raw axis, except on a touch screen.
    vehicleControllerSettingsInfo vehicleControllerSettings;
    bool useHoverboardWaypointsEnabled = false;

    // State
    bool driving = false;
    bool isTurnedOn = false;
    bool vehicleDestroyed = false;
    bool usingGravityControl = false;  ///< The gravity power steers the vehicle; input is ignored.
    bool braking = false;
    bool usingImpulse = false;
    bool jumpInputPressed = false;  ///< Consumed by the driving model.
    Vec3 currentNormal;
    float lastTimeJump = 0;
    float currentSpeed = 0;  ///< Shown on the HUD: km/h on the motorbike, m/s × 3 in the car, m/s in flight.
    bool autobrakeActive = false;
    bool usingHoverBoardWaypoint = false;
    float lastTimeReleasedFromWaypoint = 0;
    Ref<hoverBoardWayPoints> wayPointsManager;
    float horizontalAxis = 0;
    float verticalAxis = 0;
    Vec2 axisValues;
    Vec2 rawAxisValues;
    float motorInput = 0;
    bool moving = false;
    bool usingBoost = false;
    float boostInput = 1;
    bool touchPlatform = false;

    // Neighbours, gathered at design time by `getVehicleComponents`
    Ref<vehicleHUDManager> mainVehicleHUDManager;
    Ref<vehicleCameraController> mainVehicleCameraController;
    Ref<vehicleGravityControl> mainVehicleGravityControl;
    Ref<Rigidbody> mainRigidbody;
    Ref<IKDrivingSystem> mainIKDrivingSystem;
    Ref<inputActionManager> mainInputActionManager;

    bool changingGear = false;
    float steering = 0;
    Vec3 localLook;
    float lastTimeImpulseUsed = 0;

    // Operations that the driving models override
    virtual void InitializeAudioElements() {}
    virtual void vehicleUpdate();
    virtual void updateCameraSteerState();
    virtual void updateMovingState() { moving = verticalAxis != 0; }
    virtual void vehicleFixedUpdate() {}
    virtual void setCollisionDetected(const Collision& collision) {}
    virtual void startBrakeVehicleToStopCompletely() {}
    virtual void endBrakeVehicleToStopCompletely() {}
    virtual void changeVehicleState();
    virtual void passengerGettingOnOff() {}
    virtual void disableVehicle();
    virtual float getCurrentSpeed() const { return 100; }
    virtual void inputJump();
    virtual void inputHoldOrReleaseJump(bool holdingButton);
    virtual void inputHoldOrReleaseTurbo(bool holdingButton);
    virtual void inputSetTurnOnState();
    virtual void inputHorn();
    virtual void inputHoldOrReleaseBrake(bool holdingButton);
    virtual bool isBrakeActive() const;
    virtual void pressHorn();
    virtual void setEngineOnOrOffState();
    virtual void turnOnOrOff(bool state, bool previouslyTurnedOn);
    virtual void setTurnOnState() {}
    virtual void setTurnOffState(bool previouslyTurnedOn);
    virtual void changeGravityControlUse(bool state);
    virtual void setNormal(Vec3 normalValue) { currentNormal = normalValue; }
    virtual Vec3 getNormal() const { return currentNormal; }
    virtual void usingBoosting() {}
    virtual bool isUseOfGravityActive() const;
    virtual bool isDrivingActive() const { return driving; }
    virtual Vec3 getCurrentNormal() const;
    virtual void setNewMainCameraTransform(Ref<Transform> newTransform) {}
    virtual void setNewPlayerCameraTransform(Ref<Transform> newTransform) {}
    virtual void setUseForwardDirectionForCameraDirectionState(bool state) {}
    virtual void setUseRightDirectionForCameraDirectionState(bool state) {}
    virtual void setAddExtraRotationPausedState(bool state) {}
    virtual void activateAutoBrakeOnGetOff();
    virtual void checkAutoBrakeOnGetOffState();
    virtual bool isVehicleOnGround() const { return false; }
    virtual bool canUseHoverboardWaypoints() const { return useHoverboardWaypointsEnabled; }
    virtual float getLastTimeReleasedFromWaypoint() const { return lastTimeReleasedFromWaypoint; }
    virtual bool isUsingHoverBoardWaypoint() const { return usingHoverBoardWaypoint; }
    virtual void enterOrExitFromWayPoint(bool state);
    virtual void receiveWayPoints(Ref<hoverBoardWayPoints> newWayPoints) { wayPointsManager = newWayPoints; }

    /// Every vehicle sound goes through here: minimum distance, volume, loop, full 3D blend, then play or stop.
    void setAudioState(AudioElement& soundToPlay, float distance, float volume, bool loopActive, bool play, bool stop);

    bool isPlayerUsingInput() const { return rawAxisValues.x != 0 || rawAxisValues.y != 0; }
    float getHorizontalAxis() const { return horizontalAxis; }
    float getVerticalAxis() const { return verticalAxis; }
    Vec2 getPlayerMouseAxis() const;
    Vec2 getPlayerMovementAxis() const;

    /// Design time: find the hub, camera, gravity, seats and input among the children of the vehicle.
    void getVehicleComponents(Ref<SceneObject> vehicleObject);

protected:
    void onCreate() override;

private:
    void stopCameraBoost();
};

}
