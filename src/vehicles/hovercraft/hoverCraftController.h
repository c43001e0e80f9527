#pragma once
#include "platform/math/AnimationCurve.h"
#include "vehicles/controller/handlebarCraftParts.h"
#include "vehicles/controller/vehicleController.h"

namespace Torvane {

/// A hovercraft on a list of hover engines. A lifting engine casts a ray to the ground and pushes up at its mount,
/// harder as the gap closes and damped against the mount's speed along the ray, leaning toward the surface's normal.
/// A main engine lifts nothing: it propels along the bow by an acceleration curve, less on steep climbs and out of
/// ground contact, and holds the body level in pitch and roll. The craft yaws by torque and banks into its turns,
/// brakes its spin and speed, damps its velocity per axis, can brake by itself with the throttle released, jumps
/// along the normal, rights itself after lying tilted, spins turbines, raises dust under each lifting engine, moves
/// two handlebars and plays its engine, horn and crash sounds, exhausts and boost.
class hoverCraftController : public vehicleController {
public:
    struct hoverEngineSettings {
        std::string Name;
        Ref<Transform> engineTransform;  ///< Mount, and the ray's origin.
        Ref<Torvane::ParticleSystem> ParticleSystem;  ///< Dust under a lifting engine.
        float maxEmission = 250;  ///< Dust a second at power 1.
        float dustHeight = 0.1f;  ///< Metres above the ground contact, along its normal.
        float maxHeight = 2;  ///< Ray length; no lift at this gap.
        float engineForce = 4000;  ///< Lift, newtons, at no gap.
        float damping = 150;
        float Exponent = 2;  ///< Of the lift curve.
        float maxEngineAngle = 10;  ///< Degrees the push may lean toward the surface's normal.
        bool mainEngine = false;  ///< Propels instead of lifting.
        float minRPM = 100;
        float maxRPM = 150;
        Ref<Transform> turbine;
        RaycastHit hit;
        float maxEnginePower = 0;  ///< 0 to 1, in the last physics step.
        bool hasTurbine = false;
        bool hasParticles = false;
    };

    using OtherCarParts = handlebarCraftParts;

    struct hoverCraftSettings {
        LayerMask layer;  ///< What the engines' rays hit.
        float steerAngleLimit = 0;  ///< Handlebar degrees for each half unit of handlebar input.
        float inAirMovementMultiplier = 0;  ///< Share of a main engine's push while its ground ray misses.
    };

    // Settings
    float maxSteeringTorque = 1400;  ///< Newton-metres of yaw torque at full steering.
    float rollOnTurns = 10;  ///< Bank, degrees, at full steering.
    float rollOnTurnsTorque = 20;  ///< Per degree of bank error.
    float steerBrakingTorque = 1400;  ///< Spin damping while not steering.
    float brakingTorque = 0;  ///< Spin damping while braking.
    float pitchCompensationTorque = 0;  ///< Kept for designers; nothing reads it.
    float rollCompensationTorque = 10;  ///< Levelling torque per degree of roll.
    float timeToFlip = 2;  ///< Seconds tilted and slow before it rights itself.
    float audioEngineSpeed = 0;  ///< Blend of the engine sound from power toward throttle, 0 to 1.
    float engineMinVolume = 0.5f;
    float engineMaxVolume = 1;
    float minAudioPitch = 0.5f;
    float maxAudioPitch = 1.2f;
    float maxForwardAcceleration = 20;  ///< m/s² at full throttle forward.
    float maxReverseAcceleration = 15;  ///< m/s² at full throttle back.
    float maxBrakingDeceleration = 30;  ///< m/s² while the throttle opposes the motion.
    float autoBrakingDeceleration = 0;  ///< m/s² with the throttle released; 0 turns it off.
    float maxSpeed = 30;  ///< Forward speed limit of the main engines.
    AnimationCurve accelerationCurve;  ///< Acceleration factor by speed ratio, -1 to 1.
    float verticalReduction = 10;  ///< Strength of the climb reduction.
    float maxPitchAngle = 45;  ///< Slope, degrees, above which the push shrinks; 90 or more: never.
    Vec3 extraRigidbodyForce;  ///< Velocity damping per local axis.
    float minSteerInputIdle = 0.4f;  ///< Camera-steer dead zone without throttle.
    float minSteerInputMoving = 0.4f;  ///< The same with throttle.
    List<Shared<hoverEngineSettings>> hoverEngineList;
    OtherCarParts otherCarParts;
    hoverCraftSettings settings;

    // State
    bool anyOnGround = false;
    float audioPower = 0;
    float maxEnginePower = 0;
    float resetTimer = 0;
    float steerInput = 0;
    float forwardInput = 0;
    float originalJumpPower = 0;
    int i = 0;
    int collisionForceLimit = 5;  ///< Impact speed above which a crash sounds.
    bool rotating = false;
    float leftInput = 0;
    float rightInput = 0;
    float currentMinSteerInput = 0;
    Shared<hoverEngineSettings> currentEngine;
    int hoverEngineListCount = 0;
    Ref<ParticleSystem> currentParticleSystem;

    // Driving model
    void InitializeAudioElements() override;
    void vehicleUpdate() override;
    void updateCameraSteerState() override;
    void setCollisionDetected(const Collision& collision) override;
    void startBrakeVehicleToStopCompletely() override { braking = true; }
    void endBrakeVehicleToStopCompletely() override { braking = false; }
    void disableVehicle() override;
    float getCurrentSpeed() const override { return currentSpeed; }
    void inputJump() override;
    void inputHoldOrReleaseTurbo(bool holdingButton) override;
    void inputHorn() override;
    void setTurnOnState() override;
    void setTurnOffState(bool previouslyTurnedOn) override;
    void usingBoosting() override;
    bool isDrivingActive() const override { return driving; }

    void useVehicleJumpPlatform(Vec3 direction);
    void useJumpPlatformParable(Vec3 direction);
    void setNewJumpPower(float newJumpPower);
    void setOriginalJumpPower();
    void setCanJumpState(bool state);
    void rotateVehicle();

    /// A lifting engine's lift at gap `distance` of its ray of `maxHeight`: `engineForce` at no gap, 0 at the end.
    static float liftPower(float distance, float maxHeight, float exponent);

protected:
    void onStart() override;
    void onPhysicsStep() override;

private:
    void updateEngines(float dt);
    void updateHandlebars(float dt);
    void updateFlip(float dt);
    void addSteeringTorque();
    void updateLiftingEngine(hoverEngineSettings& engine, Vec3 normal);
    void updateMainEngineLevel(Vec3 normal);
    void propel(hoverEngineSettings& engine, Vec3 normal, float dt);
    void updateExhausts();
    void checkGround();

    Routine jumpWindow();
    Routine rotateVehicleRoutine();
    RoutineHandle rotatingRoutine;
};

}
