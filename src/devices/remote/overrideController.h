#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class overrideInputManager;

/// Rolls a physics object for a remote player: pushes its rigid body with the movement axis, relative to the remote
/// camera, and jumps, brakes, runs and dashes on the object's own actions. A loose object taken over is parented to it.
class overrideController : public Component {
public:
    // Settings: moving
    float moveSpeedMultiplier = 0;  ///< Force per unit of input on the ground.
    float airControlAmount = 0;  ///< The same in the air.
    /// Times the body's mass, the upward force in newtons of the one physics step that a jump lasts.
    float jumpPower = 0;
    bool canJump = false;
    float brakeForce = 5;  ///< A second, the share of the velocity across its up that braking takes away.
    float timeToJumpOnCollidingExit = 0.4f;  ///< Seconds after the last ground contact that a jump is still allowed.
    LayerMask layerMask;
    float raycastDistance = 0;  ///< Metres below `raycastPosition` within which the ground counts.
    Ref<Transform> raycastPosition;

    // Settings: rolling by spinning the body
    bool useAngularVelocity = false;
    float angularVelocityRotationSpeed = 100;
    float angularVelocityRotationLerpSpeed = 5;
    bool applyForceOnAngularVelocity = false;
    float forceMultiplierOnAngularVelocity = 0;

    // Settings: running and dashing
    bool canRun = false;
    float runSpeed = 0;  ///< Times the movement force while running.
    bool canImpulse = false;
    /// Times the body's mass, the force in newtons of the one physics step that a dash lasts, along the input.
    float impulseForce = 0;
    float impulseCoolDown = 0.5f;  ///< Least seconds between dashes.

    // Settings: damage on hard collisions
    bool damageObjectsEnabled = false;
    float damageObjectsMultiplier = 0;
    float collisionForceLimit = 0;
    bool ignoreShield = false;
    bool canActivateReactionSystemTemporally = false;
    bool damageCanBeBlocked = true;
    int damageReactionID = -1;
    int damageTypeID = -1;

    // Settings: links
    Ref<overrideInputManager> overrideInput;
    Ref<Transform> overrideCameraTransform;  ///< Gives the directions of moving and jumping.
    Ref<Transform> overrideCameraParentTransform;  ///< Gives the direction of a dash without input.
    Ref<Transform> controllerMeshParent;
    Ref<Rigidbody> mainRigidbody;  ///< Its own object's when empty.

    // State
    Ref<SceneObject> controllerMesh;
    bool controllerEnabled = false;
    bool onGround = false;
    float lastTimeOnGround = 0;
    float currentSpeed = 0;
    bool runActive = false;
    bool braking = false;
    float horizontalAxis = 0;
    float verticalAxis = 0;
    Vec2 axisValues;
    Vec3 moveInput;
    Vec3 forceToApply;
    bool externalForceActivated = false;
    Vec3 externalForceValue;
    float lastTimeImpulse = 0;
    ContactPoint currentContact;

    /// Wired to the receiver's start (true) and stop (false) events.
    void changeControllerState(bool state);
    void setControllerMesh(Ref<SceneObject> newControllerMesh);
    Ref<SceneObject> getControllerMesh() const { return controllerMesh; }
    void removeControllerMesh();

    // Wired to the receiver's actions
    void inputJump();
    void inputSetBrakeState(bool state);
    void inputImpulse();
    void inputRunState(bool state);

protected:
    void onStart() override;
    void onCollisionEnter(const Collision& collision) override;

private:
    Routine rollRoutine();
    void updateController();
    void checkGround();
    void applyGroundForce();
    void applyBrake();

    RoutineHandle controllerRoutine;
};

}
