#pragma once
#include "platform/math/AnimationCurve.h"
#include "vehicles/controller/vehicleController.h"

namespace Torvane {

class hoverBoardAnimationSystem;

/// A hoverboard. It floats on hover engines, each a spring that pushes the board up harder as its ray's gap to the
/// ground closes. It turns by torque about its up and banks into turns, its main engines push it forward, it slows
/// itself with the throttle released, keeps itself upright along the camera's up, rights itself after lying tilted,
/// jumps along the surface's normal and rides rails (`hoverBoardWayPoints`). The rider's stance is animated by
/// `hoverBoardAnimationSystem`, which the board switches on and off with the driving.
class hoverBoardController : public vehicleController {
public:
    struct hoverEngineSettings {
        std::string Name;
        Ref<Transform> engineTransform;  ///< The ray's origin; its up is the spring's direction.
        Ref<Torvane::ParticleSystem> ParticleSystem;  ///< Dust under the engine.
        float maxEmission = 100;  ///< Dust a second at full power.
        float dustHeight = 0.1f;  ///< Metres above the ray's hit, along the hit's normal.
        float maxHeight = 2;  ///< Ray length; no spring force at this gap.
        float engineForce = 300;  ///< Spring force, newtons, at no gap.
        float damping = 10;  ///< Newtons for each (m/s)² of speed along the spring.
        float Exponent = 2;  ///< Of the power curve.
        float maxEngineAngle = 15;  ///< Degrees the spring may lean toward the surface's normal.
        bool mainEngine = false;  ///< Propels the board and does not float it.
        float minRPM = 100;  ///< Turns a minute of the turbine at no power.
        float maxRPM = 200;  ///< Turns a minute of it at full power.
        Ref<Transform> turbine;
        RaycastHit hit;
        float maxEnginePower = 0;  ///< 0 to 1.
        bool hasTurbine = false;
        bool hasParticles = false;
    };

    struct OtherCarParts {
        Ref<Transform> COM;  ///< Not read.
        Ref<SceneObject> chassis;  ///< Not read.
        Ref<AudioClip> engineClip;
        AudioElement engineAudioElement;
        List<Ref<AudioClip>> crashClips;
        List<AudioElement> crashAudioElements;
        Ref<AudioSource> engineAudio;
        Ref<AudioSource> crashAudio;
        List<Ref<ParticleSystem>> boostingParticles;
        Ref<Collider> gravityCenterCollider;  ///< On only while the board is driven.
    };

    struct hoverCraftSettings {
        LayerMask layer;  ///< What the engines' rays hit.
        float steeringTorque = 120;  ///< Yaw torque per unit of steering.
        float brakingTorque = 200;  ///< Yaw damping without steering.
        float maxSpeed = 30;  ///< No push with the motion at or above this forward speed.
        float maxForwardAcceleration = 20;  ///< m/s² of push at full throttle forwards, before the acceleration curve.
        float maxReverseAcceleration = 15;  ///< m/s² of it in reverse.
        float maxBrakingDeceleration = 30;  ///< With the throttle against the motion; divides the auto brake.
        float autoBrakingDeceleration = 20;  ///< Without throttle; 0 or less turns the auto brake off.
        float rollOnTurns = 10;  ///< Bank, degrees, at full steering.
        float rollOnTurnsTorque = 10;  ///< Per degree of bank error.
        float timeToFlip = 2;  ///< Seconds tilted before it rights itself.
        float audioEngineSpeed = 0.5f;  ///< Weight of the throttle in the engine sound.
        float engineMinVolume = 0.5f;
        float engineMaxVolume = 1;
        float minAudioPitch = 0.4f;
        float maxAudioPitch = 1;
        AnimationCurve accelerationCurve;  ///< Acceleration factor by forward speed as a share of `maxSpeed`.
        float maxSurfaceVerticalReduction = 10;  ///< Strength of the slope reduction.
        float maxSurfaceAngle = 110;  ///< Slope above which the push shrinks; 90 or more: never.
        Vec3 extraRigidbodyForce{2, 0.1f, 0.2f};  ///< Drag per kilogram along right, up and forward.
        Vec3 centerOfMassOffset;  ///< The body's local centre of mass, set every frame.
        float inAirMovementMultiplier = 0;  ///< Share of the push while a main engine's ray misses.
    };

    // Settings
    List<Shared<hoverEngineSettings>> hoverEngineList;
    OtherCarParts otherCarParts;
    hoverCraftSettings settings;
    float stabilityForce = 1;  ///< Strength of the upright torque.
    float stabilitySpeed = 2;  ///< Second factor of the upright torque.
    float minSteerInputIdle = 0.4f;  ///< Camera-steer dead zone without throttle.
    float minSteerInputMoving = 0.4f;  ///< The same with throttle.

    // State
    float currentMinSteerInput = 0;
    Ref<hoverBoardAnimationSystem> mainHoverBoardAnimationSystem;
    bool firstPersonActive = false;  ///< Set in the scene; the rider's animation pauses while it is on.
    float audioPower = 0;
    float maxEnginePower = 0;
    float resetTimer = 0;
    float originalJumpPower = 0;
    int i = 0;
    int collisionForceLimit = 5;  ///< Impact speed above which a crash sounds.
    bool anyOnGround = false;
    bool rotating = false;
    Vec3 gravityForce;  ///< Unit `currentNormal`.
    Shared<hoverEngineSettings> currentEngine;
    int hoverEngineListCount = 0;
    Ref<ParticleSystem> currentParticleSystem;
    Vec3 transformForward;
    Vec3 transformUp;

    // Driving model
    void InitializeAudioElements() override;
    void vehicleUpdate() override;
    void updateCameraSteerState() override;
    void setCollisionDetected(const Collision& collision) override;
    void startBrakeVehicleToStopCompletely() override { braking = true; }
    void endBrakeVehicleToStopCompletely() override { braking = false; }
    void changeVehicleState() override;
    void disableVehicle() override;
    float getCurrentSpeed() const override { return currentSpeed; }
    void inputJump() override;
    void inputHoldOrReleaseTurbo(bool holdingButton) override;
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

protected:
    void onStart() override;
    void onPhysicsStep() override;

private:
    void addSteeringTorque();
    void updateSpring(hoverEngineSettings& engine);
    void propel(hoverEngineSettings& engine, float dt);
    void checkGround();
    void updateEngineEffects(float dt);
    void updateFlip(float dt);

    Routine jumpWindow();
    Routine rotateVehicleRoutine();
    RoutineHandle rotatingRoutine;
};

}
