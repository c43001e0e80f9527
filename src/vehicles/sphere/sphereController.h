#pragma once
#include "vehicles/controller/vehicleController.h"

namespace Torvane {

/// A ball that the driver rolls relative to the camera's view. It works on the body's velocity directly: it gathers
/// ground, steep and climbable contacts from the collisions, snaps back to the ground after small bumps, takes
/// steeper stairs layers, climbs walls on the climb layers while the climb input is on, floats and swims in water,
/// rides moving platforms with their motion, jumps (also in the air, when allowed) and brakes. The visible ball
/// turns by the distance rolled. Its up is the vehicle gravity's current normal, so it rolls on walls as well.
class sphereController : public vehicleController {
public:
    struct otherVehicleParts {
        Ref<Transform> COM;  ///< Not read.
        Ref<SceneObject> chassis;  ///< Not read.
    };

    struct vehicleSettings {
        LayerMask layer;  ///< Not read.
        Ref<SceneObject> vehicleCamera;  ///< Its right and forward give the input's directions.
        float brakeForce = 5;  ///< Fraction a second by which the brake damps.
    };

    // Settings
    otherVehicleParts vehicleParts;
    vehicleSettings settings;
    float maxSpeed = 10;  ///< m/s of the input, times `boostInput`.
    float maxClimbSpeed = 4;
    float maxBoostClimbSpeed = 4;
    float maxSwimSpeed = 5;
    float maxAcceleration = 10;  ///< m/s² on the ground.
    float maxAirAcceleration = 1;  ///< m/s² in the air.
    float maxClimbAcceleration = 40;  ///< 0.9 of it presses the ball against a climbed wall.
    float maxSwimAcceleration = 5;
    int maxAirJumps = 0;  ///< Jumps after leaving the ground.
    float maxGroundAngle = 25;  ///< Steepest ground, degrees.
    float maxStairsAngle = 50;  ///< The same on stairs layers.
    float maxClimbAngle = 140;  ///< Steepest climbable surface, degrees from up.
    float maxSnapSpeed = 100;  ///< No snap to the ground above this speed.
    float probeDistance = 1;  ///< Length of the ground-snap ray.
    float submergenceOffset = 0.5f;  ///< The water ray starts this far above the body.
    float submergenceRange = 1;  ///< Depth that maps to submergence 0 to 1.
    float buoyancy = 1;  ///< 1 cancels gravity fully under.
    float waterDrag = 1;  ///< Velocity damping a second fully under.
    float swimThreshold = 0.5f;  ///< Submergence from which it swims.
    LayerMask probeMask = LayerMask::all();
    LayerMask stairsMask = LayerMask::all();
    LayerMask climbMask = LayerMask::all();
    LayerMask waterMask;
    float sphereRadius = 0.5f;  ///< Of the visible ball.
    float sphereAlignSpeed = 45;  ///< Degrees per metre rolled the ball's up turns toward the roll axis; 0: never.
    float sphereAirRotation = 0.5f;  ///< Roll factor in the air.
    float sphereSwimRotation = 2;  ///< Roll factor swimming.
    bool useClimbEnabled = true;

    // State
    bool anyOnGround = false;
    int stepsSinceLastJump = 0;
    int climbContactCount = 0;
    bool desiresClimbing = false;
    int groundContactCount = 0;
    int steepContactCount = 0;
    int stepsSinceLastGrounded = 0;
    Vec3 velocity;
    Ref<Transform> sphereTransform;  ///< The visible ball.
    float originalJumpPower = 0;
    Vec3 moveInput;
    Ref<Transform> vehicleCameraTransform;
    Ref<Rigidbody> connectedBody;
    Ref<Rigidbody> previousConnectedBody;
    Vec3 connectionVelocity;
    Vec3 connectionWorldPosition;
    Vec3 connectionLocalPosition;
    Vec3 upAxis;
    Vec3 rightAxis;
    Vec3 forwardAxis;
    bool desiredJump = false;
    Vec3 contactNormal;
    Vec3 steepNormal;
    Vec3 climbNormal;
    Vec3 lastClimbNormal;
    Vec3 lastContactNormal;
    Vec3 lastSteepNormal;
    Vec3 lastConnectionVelocity;
    float submergence = 0;
    int jumpPhase = 0;
    float minGroundDotProduct = 0;
    float minStairsDotProduct = 0;
    float minClimbDotProduct = 0;

    // Driving model
    void vehicleUpdate() override;
    void updateMovingState() override { moving = verticalAxis != 0 || horizontalAxis != 0; }
    void changeVehicleState() override;
    void inputJump() override;
    void inputHoldOrReleaseTurbo(bool holdingButton) override;
    void inputHoldOrReleaseBrake(bool holdingButton) override;
    void setTurnOnState() override {}
    bool isDrivingActive() const override { return driving; }

    void inputSetClimbState(bool state);
    void inputToggleClimbState();
    void setDesiresClimbingState(bool state);
    void useVehicleJumpPlatform(Vec3 direction);
    void useJumpPlatformParable(Vec3 direction);
    void setNewJumpPower(float newJumpPower);
    void setOriginalJumpPower();

    bool isOnGround() const { return groundContactCount > 0; }
    bool isOnSteep() const { return steepContactCount > 0; }
    bool isClimbingActive() const { return climbContactCount > 0 && stepsSinceLastJump > 2; }
    bool isSwimmingActive() const { return submergence >= swimThreshold; }
    bool insideWater() const { return submergence > 0; }
    float getMinDot(int layer) const;
    void preventSnapToGround() { stepsSinceLastJump = -1; }
    static Vec3 projectDirectionOnPlane(Vec3 direction, Vec3 normal);
    /// Design time: the three limits' cosines, again after a change.
    void onValidate();

protected:
    void onCreate() override;
    void onStart() override;
    void onPhysicsStep() override;
    void onCollisionEnter(const Collision& collision) override;
    void onCollisionStay(const Collision& collision) override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerStay(Ref<Collider> other) override;

private:
    void updateState(float dt);
    bool snapToGround();
    bool checkSteepContacts();
    void adjustVelocity(float dt);
    void jump(Vec3 gravity);
    void applyGravity(Vec3 gravity, float dt);
    void clearState();
    void evaluateCollision(const Collision& collision);
    void evaluateSubmergence(Ref<Collider> other);
    void updateBallRotation(float dt);
};

}
