#pragma once
#include "vehicles/controller/vehicleController.h"

namespace Torvane {

class shipInterfaceInfo;

/// An aeroplane. Switching its engine on only arms it: the land-or-take-off action lifts it off the ground and
/// starts its engines a moment later, starts them at once in the air, lands it where the landing ray finds ground,
/// or cuts them in flight. It flies by one of two models, chosen by `realisticMovements`: the realistic one pulls
/// with engine thrust and lift and banks into its turns; the other steers the body's velocity along its nose at a
/// target speed and turns it by torque in its own axes. It also moves the cockpit's stick and throttle lever, sets
/// the engine and wind sounds, the exhausts and trails, and feeds the instrument panel.
class airCraftController : public vehicleController {
public:
    /// The aeroplane's parts, sounds and markers.
    struct otherVehicleParts {
        Ref<SceneObject> wings;  ///< Holds the clip `wingsAnimation`.
        Ref<SceneObject> landingGear;  ///< Holds the clip `landingGearAnimation`.
        Ref<Transform> rightJoystick;  ///< The cockpit's stick.
        Ref<Transform> leftJoystick;  ///< The cockpit's throttle lever.
        Ref<Transform> COM;  ///< Not read.
        Ref<SceneObject> chassis;  ///< Not read.

        Ref<AudioClip> engineStartClip;
        AudioElement engineStartAudioElement;
        Ref<AudioClip> engineClip;
        AudioElement engineAudioElement;
        Ref<AudioClip> windClip;
        AudioElement windAudioElement;
        Ref<AudioClip> engineEndClip;
        AudioElement engineEndAudioElement;
        List<Ref<AudioClip>> crashClips;
        List<AudioElement> crashAudioElements;

        Ref<AudioSource> engineStartAudio;
        Ref<AudioSource> engineAudio;
        Ref<AudioSource> windAudio;
        Ref<AudioSource> crashAudio;

        Ref<SceneObject> exhausts;  ///< Parent of the exhaust particle systems.
        List<Ref<TrailRenderer>> trails;  ///< Wing-tip trails.
        Ref<SceneObject> landMark;  ///< Shown on the ground where the aeroplane would land.
        Ref<Transform> landMarkRaycasPosition;  ///< Origin of the landing ray.
    };

    /// Settings that both flight models share.
    struct airCraftSettings {
        LayerMask layer;  ///< What the landing ray hits.
        bool useAnimations = true;  ///< Play the wings and landing-gear clips.
        std::string wingsAnimation;
        std::string landingGearAnimation;
        Ref<SceneObject> vehicleCamera;  ///< The vehicle camera's object, for camera steer.
        bool canRoll = false;  ///< The roll buttons work.
        float extraTakeOffForce = 10;  ///< Upward velocity change at take-off, m/s.
        float waitTimeToTakeOff = 2;  ///< Seconds between the take-off impulse and the engines starting.
        Vec2 joystickClamps{30, 30};  ///< Stick and lever angles stay within -x to +y degrees.
        float joysticksSensitivity = 5;  ///< Degrees per frame per unit of input, and the return rate.
        float trailsTime = 5;  ///< Trail time, seconds, while the engines run.
        float distanceToLand = 0;  ///< Length of the landing ray, metres.
        bool useLandMark = false;
        bool rotateToSurfaceInLand = false;  ///< On landing, turn onto the ground's normal.
    };

    /// The arcade flight model.
    struct airCraftNonRealisticSettings {
        float maxForwardSpeed = 50;  ///< Cruise speed; also the reference of the exhausts' speed in both models.
        float maxBoostSpeed = 200;  ///< m/s with the boost.
        float brakeSpeed = 0;  ///< m/s that braking slows it to.
        float boostAccelerationSpeed = 20;  ///< Rate toward the target speed.
        /// Pitch torque at full input, in newton-metres, is this times the step's seconds and the mass squared.
        float pitchForce = 4;
        float yawForce = 4;  ///< The same for yaw.
        float rollForce = 2;  ///< Roll torque factor, and the rate at which the roll input follows the buttons.
        float initialDrag = 0;  ///< The body's drag in this model: the share of its velocity lost in a second.
        float initialAngularDrag = 0;  ///< The same for its turning.
    };

    /// The drags of the realistic model.
    struct airCraftRealisticSettings {
        float initialDrag = 0;
        float initialAngularDrag = 0;
    };

    /// One exhaust's particle system and the start speed it runs at.
    struct exhaustsParticlesInfo {
        Ref<ParticleSystem> particles;
        bool particlesActive = false;
        float startSpeed = 0;  ///< The system's start speed as designed.
        float currentSpeed = 0;  ///< The start speed applied now.
    };

    // Settings
    otherVehicleParts vehicleParts;
    airCraftSettings settings;
    airCraftNonRealisticSettings nonRealisticSettings;
    airCraftRealisticSettings realisticSettings;
    float accelerationSpeed = 0;  ///< Arcade: speed units a second by which the flown velocity may change.
    bool realisticMovements = false;
    float maxEnginePower = 40;  ///< Realistic: thrust per unit of mass at full throttle; scale of the engine sound.
    float liftAmount = 0.002f;
    float stopLiftAtSpeed = 300;  ///< Forward speed at which lift has faded to 0.
    float pitchForce = 0.75f;
    float yawForce = 0.75f;
    float rollForce = 0.75f;  ///< Realistic roll torque factor, and the rate of the roll input.
    float bankedTurnForce = 0.5f;  ///< Yaw torque caused by banking.
    float aeroDynamicForce = 0.02f;  ///< Strength of the pull of velocity and nose toward each other.
    float bankedTurnPitch = 0.5f;  ///< Nose-up pull while banked.
    float bankedRollForce = 0.1f;  ///< Roll levelling without roll input.
    float bankedPitchForce = 0.1f;  ///< Pitch levelling without pitch input.
    float brakesForce = 20;  ///< Drag multiplier while braking.
    float throttleChangeSpeed = 0.3f;  ///< Throttle change a second.
    float dragIncreaseFactor = 0.001f;  ///< Drag added per unit of speed.
    float boostMultiplier = 0;  ///< Engine power added while boosting.
    float boostAccelerationSpeed = 0;  ///< Rate at which the added power follows.
    float currentBoost = 0;
    float engineMasterVolume = 0.5f;
    float windMasterVolume = 0.5f;

    // State
    bool landing = false;
    bool takeOff = false;  ///< A take-off from the ground was started.
    bool enginesOn = false;  ///< The engines run: the aeroplane flies.
    bool canLand = false;  ///< The landing ray hit ground in the last physics step.
    Ref<shipInterfaceInfo> interfaceInfo;  ///< Optional instrument panel.
    List<Shared<exhaustsParticlesInfo>> exhaustParticles;  ///< Filled before the first frame.
    List<Ref<ParticleSystem>> boostingParticles;
    Vec3 airCraftVelocity;
    Vec2 rightJoystickAngle;  ///< Degrees (x sideways, y forward and back).
    Vec2 leftJoystickAngle;
    int collisionForceLimit = 5;  ///< Relative impact speed above which a crash sounds.
    int i = 0;
    float currentVelocity = 0;
    float rollInput = 0;
    float pitchInput = 0;
    float yawInput = 0;
    float rollDirection = 0;  ///< +1 rolling left, -1 rolling right.
    float originalDrag = 0;
    float originalAngularDrag = 0;
    RaycastHit hit;
    float Throttle = 0;
    float ForwardSpeed = 0;
    float EnginePower = 0;
    float RollAngle = 0;  ///< Radians.
    float PitchAngle = 0;  ///< Radians.
    float ThrottleInput = 0;
    float m_AeroFactor = 0;
    float m_BankedTurnAmount = 0;
    float m_EngineMinThrottlePitch = 0.4f;
    float m_EngineMaxThrottlePitch = 2;
    float m_EngineFwdSpeedMultiplier = 0.002f;
    float m_WindBasePitch = 0.2f;
    float m_WindSpeedPitchFactor = 0.004f;
    float m_WindMaxSpeedVolume = 100;

    // Driving model
    void InitializeAudioElements() override;
    void vehicleUpdate() override;
    void vehicleFixedUpdate() override;
    void setCollisionDetected(const Collision& collision) override;
    void changeVehicleState() override;
    void disableVehicle() override;
    void inputHoldOrReleaseTurbo(bool holdingButton) override;
    void inputHoldOrReleaseBrake(bool holdingButton) override;
    void turnOnOrOff(bool state, bool previouslyTurnedOn) override;
    void setTurnOffState(bool previouslyTurnedOn) override;
    void usingBoosting() override;
    bool isDrivingActive() const override { return driving; }

    // The driver's own buttons
    void inputSetRotateToLeftState(bool state);
    void inputSetRotateToRightState(bool state);
    void inputLandOrTakeOff();

    // Take-off and landing
    void landingOrTakeOffAirCraft();
    void placeOnGroundOrOnAir(bool state);
    void stopShip();
    void enableOrDisableTrailsState(bool state);
    void setTurnOnStateSound(bool previouslyTurnedOn);
    void setTurnOffStateSound(bool previouslyTurnedOn);

    void playAnimation(bool forward, Ref<SceneObject> animationObject, const std::string& clipName);
    void resetInputValues();

    /// Lift of the realistic model for a forward speed: it grows with the square of the speed and fades out toward
    /// `stopLiftAtSpeed`.
    float liftForSpeed(float forwardSpeed, float aeroFactor) const;

protected:
    void onStart() override;
    void onPhysicsStep() override;

private:
    void updateJoysticks(float dt);
    void updateFlightSounds(float dt);
    void updateLandingRay(float dt);
    void realisticStep(float dt);
    void nonRealisticStep(float dt);
    void updateExhausts(float dt);
    void startExhausts();
    void stopExhausts();
    void startEngines();
    void cutEngines();
    void endFlight();

    Routine takeOffRoutine();
    Routine landingRoutine();
    Routine stopShipRoutine();
    Routine trailsRoutine(bool state);
    RoutineHandle placeOnGroundOrOnAirHandle;
    RoutineHandle stopShipHandle;  ///< Trails routines run beside one another, without a handle.
};

}
