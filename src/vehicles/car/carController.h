#pragma once
#include "vehicles/controller/vehicleController.h"

namespace Torvane {

class skidsManager;
class shipInterfaceInfo;

/// The driving model of cars with any number of wheels. The wheel colliders simulate the tyres; the car decides
/// each step what torque and brake each wheel gets, turns the steerable wheels, places and spins the visible
/// wheels, keeps the body from rolling over, leans the visible chassis, jumps and lays skid marks.
class carController : public vehicleController {
public:
    struct Wheels {
        std::string Name;
        Ref<WheelCollider> wheelCollider;
        Ref<SceneObject> wheelMesh;
        Ref<SceneObject> mudGuard;  ///< Optional: follows the wheel.
        Ref<SceneObject> suspension;  ///< Optional: follows the wheel.
        bool steerable = false;
        bool powered = false;
        bool leftSide = false;
        bool rightSide = false;
        Ref<ParticleSystem> wheelParticleSystem;  ///< Optional dust or smoke while slipping.
        bool reverseSteer = false;  ///< Steers the opposite way: rear-wheel steering.

        // State
        bool hasMudGuard = false;
        bool hasSuspension = false;
        bool hasParticles = false;
        float lastWheelColliderRotationValue = 0;  ///< Degrees of tilt last written to the collider.
        Vec3 mudGuardOriginalLocalEuler;
        Vec3 mudGuardOffset;
        Vec3 suspensionOffset;
        float suspensionSpringPos = 0;
        float rotationValue = 0;  ///< Spin of the mesh, degrees.
        float wheelSlipAmountSideways = 0;
        float wheelSlipAmountForward = 0;
        int lastSkidmark = -1;  ///< This wheel's last skid-mark section; -1 for none.
    };

    struct Gears {
        std::string Name;
        AnimationCurve engineTorqueCurve;  ///< Torque factor over `currentSpeed`, m/s × 3.
        float gearSpeed = 0;  ///< `currentSpeed` (m/s × 3) from which this gear shifts up, and below it down.
        Ref<AudioClip> gearShiftingClip;
        AudioElement gearShiftingAudioElement;
    };

    struct OtherCarParts {
        Ref<Transform> SteeringWheel;  ///< Optional.
        Ref<Transform> COM;  ///< Marks the centre of mass.
        Ref<SceneObject> wheelSlip;  ///< Kept for designers; nothing reads it.
        Ref<SceneObject> chassis;  ///< The visible body that leans.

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
        Ref<AudioSource> engineAudio;  ///< Shared by the running and the stop sound.
        Ref<AudioSource> skidAudio;
        Ref<AudioSource> crashAudio;  ///< Shared by every crash sound.
        Ref<AudioSource> gearShiftingSound;  ///< Shared by every gear.
        Ref<AudioSource> hornAudio;

        Ref<SceneObject> boostParticles;  ///< Its child particle systems are the boost effect.
    };

    struct carSettings {
        float engineTorque = 2500;  ///< Forward motor torque at full throttle.
        float rearEngineTorque = 2500;  ///< Reverse motor torque.
        float maxRPM = 6000;  ///< Engine revolutions a minute at the top, for the engine sound's pitch.
        float minRPM = 1000;  ///< Engine revolutions a minute at idle.
        float steerAngleLimit = 0;  ///< Degrees; as configured, the low-speed limit. Rewritten each step from speed.
        float highSpeedSteerAngle = 10;  ///< Degrees: the steering limit at `highSpeedSteerAngleAtSpeed` and above.
        float highSpeedSteerAngleAtSpeed = 100;  ///< `currentSpeed` (m/s × 3) where the limit is `highSpeedSteerAngle`.
        Vec2 driftAngleLimit{-35, 35};
        float steerWheelRotationPercentage = 8000;  ///< Wheel load that gives the full wheel tilt.
        int steeringAssistanceDivider = 5;  ///< Divides the drift's share of the steering wheel's turn; 0 reads as 1.
        float steerInputSpeed = 10;  ///< Smoothing rate of `steerInput` a second.
        float brake = 4000;  ///< Brake torque base.
        float maxBackWardSpeed = 0;  ///< Top reverse `currentSpeed`, m/s × 3; 0 drives no reverse.
        float antiRoll = 10000;  ///< Anti-roll bar strength: newtons per unit difference in the two wheels' spring
                                 ///< travel (0-1), pushed on each wheel.
        Vec2 chassisLean;  ///< x: roll from turning; y: pitch from the body's spin.
        float chassisLeanLimit = 0;  ///< Degrees, both axes.
        LayerMask layer;  ///< What the wheel rays hit.
        float gearShiftRate = 10;  ///< Wheel turns to engine turns.
        bool preserveDirectionWhileInAir = false;
        bool useCurves = false;  ///< Torque follows the gear's curve.
        float horizontalLeanPassengerAmount = 0;  ///< Chassis roll when someone gets on or off.
        float verticalLeanPassengerAmount = 0;  ///< Chassis pitch when someone gets on or off.
        float leanPassengerSpeed = 0;  ///< Fraction of the lean's blend a second; 0 leans at once.
    };

    // Settings
    List<Shared<Wheels>> wheelsList;
    List<Shared<Gears>> gearsList;  ///< Lowest first.
    OtherCarParts otherCarParts;
    carSettings settings;
    bool rotateVehicleUpward = true;  ///< Right the car when it lies upside down.
    bool bounceVehicleOnPassengerGettingOnOff = false;

    // State
    int currentGear = 0;
    float currentRearRPM = 0;  ///< Sum of the powered wheels' turns a minute.
    float currentRPM = 0;
    bool anyOnGround = false;
    bool externalBrakeActive = false;
    bool reversing = false;
    Ref<skidsManager> skidMarksManager;
    Ref<shipInterfaceInfo> interfaceInfo;  ///< Optional instrument panel.
    List<Ref<ParticleSystem>> boostingParticles;
    bool colliding = false;
    bool rotating = false;
    int i = 0;
    int j = 0;
    int collisionForceLimit = 5;  ///< Relative speed above which a collision plays a crash sound.
    float horizontalLean = 0;
    float verticalLean = 0;
    float resetTimer = 0;  ///< Seconds spent upside down at low speed, added up.
    float steerInput = 0;
    float acceleration = 0;
    float lastVelocity = 0;
    float defSteerAngle = 0;
    float driftAngle = 0;
    float timeToStabilize = 0;
    float originalJumpPower = 0;
    RaycastHit hit;
    bool interfaceActive = false;
    bool bouncingVehicle = false;

    Ref<Transform> currentWheelColliderTransform;
    Ref<WheelCollider> currentWheelCollider;
    Ref<Transform> currentWheelMesh;
    Ref<Transform> currentMudGuard;
    Ref<Transform> currentSuspension;
    Shared<Wheels> currentWheel;
    Quat currentWheelColliderRotation;
    Vec3 currentWheelColliderLocalEulerAngles;
    float currentWheelColliderZAxisAngle = 0;
    Vec3 wheelCenterPosition;
    bool currentHasMudGuardValue = false;
    bool currentHasSuspensionValue = false;
    Vec3 currentWheelUp;
    float currentWheelRadius = 0;
    float currentWheelSuspensionDistance = 0;
    int hitsAmount = 0;
    Ref<ParticleSystem> currentParticleSystem;
    Vec3 newLocalEulerAngles;
    float currentSteeringWheelZAxisAngle = 0;
    float localScaleY = 0;
    WheelHit wheelGroundHitFront;  ///< Holds the right-side powered wheel's hit.
    WheelHit wheelGroundHitRear;  ///< Holds the right-side steerable wheel's hit.
    WheelHit FrontWheelHit;
    WheelHit RearWheelHit;
    float currentSteerInput = 0;
    Vec3 vector3Zero;
    List<RaycastHit> raycastResults;
    float currentSkidsVolume = 0;
    int wheelsListCount = 0;
    int gearListCount = 0;

    // Driving model
    void InitializeAudioElements() override;
    void vehicleUpdate() override;
    void vehicleFixedUpdate() override;
    void setCollisionDetected(const Collision& collision) override;
    void startBrakeVehicleToStopCompletely() override;
    void endBrakeVehicleToStopCompletely() override;
    void changeVehicleState() override;
    void passengerGettingOnOff() override;
    void disableVehicle() override;
    float getCurrentSpeed() const override { return currentSpeed; }
    void inputJump() override;
    void inputHoldOrReleaseJump(bool holdingButton) override;
    void inputHoldOrReleaseTurbo(bool holdingButton) override;
    void pressHorn() override;
    void setTurnOnState() override;
    void setTurnOffState(bool previouslyTurnedOn) override;
    void changeGravityControlUse(bool state) override;
    void usingBoosting() override;
    bool isDrivingActive() const override { return driving; }
    bool isVehicleOnGround() const override { return anyOnGround; }

    void vehicleBounceMovement(float horizontalLeanAmount, float verticalLeanAmount);
    void rotateVehicle();
    void changeGear(int gear);
    void useVehicleJumpPlatform(Vec3 direction);
    void useJumpPlatformParable(Vec3 direction);
    void setNewJumpPower(float value);
    void setJumpPower(float value);
    void setOriginalJumpPower();
    void setMaxSpeed(float value);
    void setMaxAcceleration(float value);
    void setMaxBrakePower(float value);
    void setMaxTurboPower(float value);
    void setCanJumpState(bool state);

protected:
    void onCreate() override;
    void onStart() override;
    void onPhysicsStep() override;
    void onCollisionStay(const Collision& collision) override;
    void onCollisionExit(const Collision& collision) override;

private:
    void updateWheels(float dt);
    void updateChassis(float dt, float slipSign);
    void stabilizeInAir(float dt);
    void applyBrakes();
    void applyAntiRoll(bool steerableGroup, bool& frontGrounded, bool& rearGrounded, bool& allRearGrounded);
    void updateEngine(float dt);
    void updateSkidSound(float dt);
    void updateSkidMarks(float dt);
    void updateExhausts();
    void checkGearShift();

    Routine rotateVehicleRoutine();
    Routine vehicleBounceRoutine(float horizontalLeanAmount, float verticalLeanAmount);
    Routine changeGearRoutine(int gear);
    RoutineHandle rotatingRoutine;
    RoutineHandle bounceRoutine;
    RoutineHandle gearRoutine;
};

/// A vehicle controller that adds nothing: every operation has the shared frame's body.
class dummyVehicleController : public vehicleController {};

}
