#pragma once
#include "vehicles/controller/handlebarCraftParts.h"
#include "vehicles/controller/vehicleController.h"

namespace Torvane {

/// A hovering craft with two tilting engine arms and two handlebars. With its engine on it floats: near the
/// ground a spring holds it at a height, in the air its gravity pauses and it bobs. Its velocity is steered toward
/// the commanded one, and a torque keeps it upright along the camera's up.
class flyingController : public vehicleController {
public:
    using otherVehicleParts = handlebarCraftParts;

    struct vehicletSettings {
        LayerMask layer;  ///< What the hover and obstacle rays hit.
        float steerAngleLimit = 0;  ///< Handlebar degrees for each half unit of handlebar input.
        float increaseHeightSpeed = 2;  ///< Kept for designers; nothing reads it.
        float decreaseHeightSpeed = 2;  ///< Kept for designers; nothing reads it.
    };

    // Settings
    float timeToFlip = 2;  ///< Seconds lying tilted, slow, before it rights itself.
    float audioEngineSpeed = 0;  ///< Blend of the engine sound from speed toward throttle.
    float engineMinVolume = 0.5f;  ///< Engine volume, 0 to 1, at rest.
    float engineMaxVolume = 1;  ///< Engine volume, 0 to 1, at full power.
    float minAudioPitch = 0.5f;  ///< Engine pitch factor at rest.
    float maxAudioPitch = 1.2f;  ///< Engine pitch factor at full power.
    float maxSpeed = 30;  ///< Shown after the speed on the HUD.
    float velocityChangeSpeed = 10;  ///< Fraction a second by which the velocity closes on the input's.
    float stabilityForce =
        2;  ///< Multiplier of the spin, in degrees, that the self-righting looks ahead by, divided by `stabilitySpeed`.
    float stabilitySpeed =
        2;  ///< Self-righting strength: its square multiplies the righting torque; it also divides the look-ahead.
    float forwardSpeed = 15;  ///< m/s forward at full throttle, before the boost.
    float rightSpeed = 15;  ///< m/s sideways at full strafe, before the boost.
    float upSpeed = 15;  ///< m/s upward at full climb, before the boost.
    float rollRotationSpeed = 5;  ///< Degrees each physics step at full turn input.
    float engineArmRotationAmountForward = 0;  ///< Degrees the engine arms tilt about their forward axis at full input.
    float engineArmRotationAmountRight = 0;  ///< Degrees the engine arms tilt about their right axis at full input.
    float engineArmExtraRotationAmount = 0;  ///< Degrees past those amounts that the arms' tilt may reach.
    float engineArmRotationSpeed = 0;  ///< Fraction a second by which the arms close on their tilt.
    float engineRotationSpeed = 10;  ///< Degrees a second.
    float groundRaycastDistance = 0;  ///< Reach of the hover ray; the hover force is 0 at its end.
    float hoverForce = 5;  ///< m/s upward at the ground, falling to 0 at the hover ray's end.
    float hoverFoeceOnAir = 2;  ///< Off the ground, hovering still, the bob's swing is half this, in m/s.
    float rotateForce = 5;  ///< Kept for designers; nothing reads it.
    float extraHoverSpeed = 2;  ///< Radians a second of the bob.
    bool increaseHeightIfSurfaceBelowFound = false;
    float raycastDistanceToCheckSurfaceBelow = 5;  ///< Metres of the ray that looks for a surface below.
    float minDistanceToIncreaseHeight = 4;  ///< Metres: a surface nearer than this below lifts the craft.
    Ref<Transform> surfaceBelowRaycastPosition;
    otherVehicleParts otherCarParts;
    vehicletSettings settings;

    // State
    float heightInput = 0;  ///< +1 rising, -1 sinking.
    float rollDirection = 0;  ///< +1 turning left, -1 right.
    bool groundFound = false;
    Ref<Transform> leftEngineTransform;
    Ref<Transform> rightEngineTransform;
    Ref<Transform> leftEngineArmTransform;
    Ref<Transform> rightEngineArmTransform;
    Ref<Transform> groundRaycastPosition;
    float audioPower = 0;
    float maxEnginePower = 0;
    float resetTimer = 0;
    float steerInput = 0;
    float forwardInput = 0;
    int i = 0;
    int collisionForceLimit = 5;
    bool rotating = false;
    Ref<Transform> vehicleCameraTransform;
    float leftInput = 0;
    float rightInput = 0;
    bool checkVehicleTurnedOn = false;
    Vec3 currenLeftEngineArmRotation;
    Vec3 currenRightEngineRotation;
    Vec3 currenRightEngineArmRotation;
    Vec3 currenLeftEngineRotation;
    Vec3 appliedHoverForce;
    RaycastHit hit;
    bool usingRollInput = false;
    float currentHitDistance = 0;
    bool surfaceDetected = false;
    bool increasingHeightFromSurfaceDetected = false;

    // Driving model
    void InitializeAudioElements() override;
    void vehicleUpdate() override;
    void vehicleFixedUpdate() override;
    void setCollisionDetected(const Collision& collision) override;
    void startBrakeVehicleToStopCompletely() override {}
    void endBrakeVehicleToStopCompletely() override {}
    void changeVehicleState() override;
    void disableVehicle() override;
    float getCurrentSpeed() const override { return currentSpeed; }
    void inputHoldOrReleaseTurbo(bool holdingButton) override;
    void inputHorn() override;
    void turnOnOrOff(bool state, bool previouslyTurnedOn) override;
    void setTurnOnState() override;
    void setTurnOffState(bool previouslyTurnedOn) override;
    void usingBoosting() override;
    bool isDrivingActive() const override { return driving; }

    void inputIncreaseHeightState(bool state);
    void inputDecreaseHeightState(bool state);
    void inputSetRotateToLeftState(bool state);
    void inputSetRotateToRightState(bool state);
    void stopVehicleParticles();
    void rotateVehicle();

    /// The handlebar targets (left, right) for the smoothed throttle and strafe.
    static Vec2 handlebarTargets(float forward, float steer);

protected:
    void onStart() override;
    void onPhysicsStep() override;

private:
    void updateEngineArms(float dt);
    void updateExhausts();

    Routine rotateVehicleRoutine();
    RoutineHandle rotatingRoutine;
};

}
