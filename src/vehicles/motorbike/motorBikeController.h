#pragma once
#include "vehicles/controller/vehicleController.h"

namespace Torvane {

class skidsManager;

/// The driving model of two-wheeled vehicles: a steering front wheel and a driven rear wheel, a stabiliser torque
/// that keeps the bike upright, a chassis that leans into turns and, when slow, tilts to one side while the driver
/// puts a foot down.
class motorBikeController : public vehicleController {
public:
    enum class wheelType { front = 0, rear = 1 };

    struct Wheels {
        std::string Name;
        Ref<WheelCollider> wheelCollider;
        Ref<SceneObject> wheelMesh;
        Ref<SceneObject> mudGuard;  ///< Optional.
        Ref<SceneObject> suspension;  ///< Optional.
        wheelType wheelSide = wheelType::front;
        Ref<ParticleSystem> wheelParticleSystem;  ///< Optional.

        // State
        bool hasMudGuard = false;
        bool hasSuspension = false;
        bool hasParticles = false;
        float suspensionSpringPos = 0;
        float rotationValue = 0;  ///< Spin of the mesh, degrees.
        float wheelSlipAmountSideways = 0;
        float wheelSlipAmountForward = 0;
        int lastSkidmark = -1;
    };

    struct Gears {
        std::string Name;
        AnimationCurve engineTorqueCurve;  ///< Torque factor over `currentSpeed`, km/h.
        float gearSpeed = 0;  ///< `currentSpeed` (km/h) from which this gear shifts up, and below it down.
        Ref<AudioClip> gearShiftingClip;
        AudioElement gearShiftingAudioElement;
    };

    struct OtherCarParts {
        Ref<Transform> steeringHandlebar;
        Ref<Transform> COM;
        Ref<SceneObject> wheelSlip;  ///< Kept for designers; nothing reads it.
        Ref<SceneObject> chassis;

        Ref<AudioClip> engineStartClip;
        AudioElement engineStartAudioElement;
        Ref<AudioClip> engineClip;
        AudioElement engineAudioElement;
        Ref<AudioClip> engineEndClip;
        AudioElement engineEndAudioElement;
        Ref<AudioClip> skidClip;
        AudioElement skidAudioElement;
        List<Ref<AudioClip>> crashClips;
        List<AudioElement> crashAudioElements;
        Ref<AudioClip> hornClip;
        AudioElement hornAudioElement;

        List<Ref<ParticleSystem>> normalExhaust;
        List<Ref<ParticleSystem>> heavyExhaust;

        Ref<AudioSource> engineStartAudio;
        Ref<AudioSource> engineAudio;
        Ref<AudioSource> skidAudio;
        Ref<AudioSource> crashAudio;
        Ref<AudioSource> gearShiftingSound;
        Ref<AudioSource> hornAudio;

        Ref<SceneObject> boostParticles;
    };

    struct motorBikeSettings {
        LayerMask layer;  ///< What the wheel and foot rays hit.
        float engineTorque = 1500;  ///< Rear-wheel torque at full throttle, forward and reverse.
        float maxRPM = 6000;  ///< Engine revolutions a minute at the top, for the engine sound's pitch.
        float minRPM = 1000;  ///< Engine revolutions a minute at idle.
        float steerInputSpeed = 10;  ///< Smoothing rate of `steerInput` a second.
        float steerAngleLimit = 0;  ///< As configured, the low-speed limit; rewritten each step from speed.
        float highSpeedSteerAngle = 5;  ///< Degrees: the steering limit at `highSpeedSteerAngleAtSpeed` and above.
        float highSpeedSteerAngleAtSpeed = 80;  ///< `currentSpeed` (km/h) at which the limit is `highSpeedSteerAngle`.
        float brake = 0;  ///< 0: no brakes at all.
        float maxBackwardSpeed = 0;  ///< Top reverse `currentSpeed`, km/h; 0 drives no reverse.
        float gearShiftRate = 10;
        Vec2 chassisLean;  ///< x: roll; y: pitch.
        Vec2 chassisLeanLimit;  ///< Degrees; x: roll; y: pitch.
        bool preserveDirectionWhileInAir = false;
        bool useCurves = false;
    };

    // Settings
    List<Shared<Wheels>> wheelsList;
    List<Shared<Gears>> gearsList;
    OtherCarParts otherCarParts;
    motorBikeSettings settings;
    float stabilitySpeed =
        220;  ///< Self-righting strength: its square multiplies the righting torque; it also divides the look-ahead.
    float stabilityForce = 36;  ///< Multiplier of the spin, in degrees, that the self-righting looks ahead by, divided
                                ///< by `stabilitySpeed`.

    // State
    int currentGear = 0;
    float currentRPM = 0;

    // Foot on the ground and chassis tilt when slow
    bool placeDriverFeetOnGroundOnLowSpeed = false;
    float lowSpeedChassisRotationAmount = 20;  ///< Degrees of tilt when stopped.
    float minimumLowSpeed = 5;
    float chassisRotationSpeed = 1;
    Ref<Transform> rightRaycastPositionToFeet;
    Ref<Transform> leftRaycastPositionToFeet;
    Vec3 footOnGroundPositionOffset;  ///< x along the bike's right, y along the ground normal, z along its forward.
    float adjustFeetToGroundSpeed = 4;
    Ref<Transform> rightFootTransform;
    Ref<Transform> lefFootTransform;
    Ref<Transform> originalRightFootPosition;
    Ref<Transform> originalLeftFootPosition;
    Ref<Transform> footPositionOnGroundParent;
    Ref<Transform> footPositionOnGround;

    bool useStandAnimation = false;
    std::string standAnimationName;
    Ref<ClipPlayer> mainAnimation;

    bool anyOnGround = false;
    Ref<skidsManager> skidMarksManager;
    bool useRightFootForGround = false;
    Vec3 raycastPositionFoundForFeet;
    bool lowSpeedDetected = false;
    bool previoslyLowSpeedDetected = false;
    bool adjustChassisLean = true;
    List<Ref<ParticleSystem>> boostingParticles;
    bool reversing = false;
    int i = 0;
    int collisionForceLimit = 10;
    float horizontalLean = 0;
    float verticalLean = 0;
    float steerInput = 0;
    float defSteerAngle = 0;
    float originalJumpPower = 0;
    Shared<Wheels> frontWheel;
    Shared<Wheels> rearWheel;
    RaycastHit hit;
    Vec3 ColliderCenterPoint;
    Ref<WheelCollider> currentWheelCollider;
    Ref<Transform> currentWheelTransform;
    Ref<Transform> currentWheelMeshTransform;
    WheelHit wheelGroundHit;
    Quat newRotation;
    Shared<Wheels> currentWheel;
    Ref<ParticleSystem> currentParticleSystem;
    float normalizedLeanAngle = 0;  ///< -1 while rolling forward, else 1.
    Vec3 currentAngularVelocity;
    WheelHit wheelGroundHitFront;
    WheelHit wheelGroundHitRear;
    int totalWheelsOnAir = 0;
    bool checkVehicleTurnedOn = false;
    float speedMultiplier = 0;
    Vec3 predictedUp;
    Vec3 torqueVector;
    float currentSkidsVolume = 0;
    int wheelsListCount = 0;
    int gearListCount = 0;
    bool engineStartAudioLocated = false;

    // Driving model
    void InitializeAudioElements() override;
    void vehicleUpdate() override;
    void vehicleFixedUpdate() override;
    void setCollisionDetected(const Collision& collision) override;
    void startBrakeVehicleToStopCompletely() override { braking = true; }
    void endBrakeVehicleToStopCompletely() override { braking = false; }
    void changeVehicleState() override;
    void disableVehicle() override;
    float getCurrentSpeed() const override { return currentSpeed; }
    void inputJump() override;
    void inputHoldOrReleaseTurbo(bool holdingButton) override;
    void inputHorn() override;
    void pressHorn() override;
    void setTurnOnState() override;
    void setTurnOffState(bool previouslyTurnedOn) override;
    void changeGravityControlUse(bool state) override;
    void usingBoosting() override;
    bool isDrivingActive() const override { return driving; }

    void useVehicleJumpPlatform(Vec3 direction);
    void useJumpPlatformParable(Vec3 direction);
    void setNewJumpPower(float value);
    void setOriginalJumpPower();
    void setCanJumpState(bool state);
    void stopVehicleParticles();
    void changeGear(int gear);

    // Foot on the ground, chassis tilt and stand
    void checkDriverFootPosition();
    void setChassisRotation(Vec3 rotationAmount);
    void adjustFeetToGround(bool adjustToGround);
    void playStandAnimation(bool playForward);
    void stopSetChassisRotationCoroutine();
    void stopAdjustFeetToGroundCoroutine();

protected:
    void onCreate() override;
    void onStart() override;
    void onPhysicsStep() override;

private:
    void updateWheelVisuals(float dt);
    void updateSkidSound(float dt);
    void updateWheelSlips(float dt);
    void updateExhausts();

    Routine changeGearRoutine(int gear);
    Routine chassisRotationRoutine(Vec3 rotationAmount);
    Routine feetRoutine(bool adjustToGround);
    RoutineHandle gearRoutine;
    RoutineHandle chassisRoutine;
    RoutineHandle feetHandle;
};

}
