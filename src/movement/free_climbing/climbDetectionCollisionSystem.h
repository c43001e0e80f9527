#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class freeClimbSystem;

/// The climb surface probe: a small physical ball that the physics pushes against the world, for a free climber that
/// finds its surface by touch rather than by rays (`freeClimbSystem.useRaycastDetectionToClimb` off). It sorts its
/// contacts into ground, steep and climb ones by their angle to gravity, drives itself by the climber's input along
/// the surface, presses itself into a climbed wall, snaps to the ground over small bumps and rides moving bodies. Each
/// physics step it hands its climb contacts to the climber, who hangs at a fixed offset from it. While it climbs, the
/// character's own collider is a trigger, so that only the probe touches the wall.
class climbDetectionCollisionSystem : public Component {
public:
    // Settings
    float maxSpeed = 10;  ///< m/s driven by the input when not climbing.
    float maxClimbSpeed = 4;  ///< m/s while climbing.
    float maxBoostClimbSpeed = 4;  ///< m/s while climbing at turbo.
    float maxAcceleration = 10;  ///< m/s² towards that speed on the ground.
    float maxAirAcceleration = 1;
    float maxClimbAcceleration = 40;  ///< While climbing; 0.9 of it also presses the probe into the wall.
    float maxGroundAngle = 25;  ///< Degrees from gravity's up within which a contact is ground.
    float maxStairsAngle = 50;  ///< The same on the stairs layers.
    float maxClimbAngle = 140;  ///< Degrees within which a contact can be climbed; beyond 90 are overhangs.
    float maxSnapSpeed = 100;  ///< m/s above which the probe does not snap to the ground.
    float probeDistance = 1;  ///< Metres: the ground snap ray.
    LayerMask probeMask = LayerMask::all();
    LayerMask stairsMask = LayerMask::all();
    LayerMask climbMask = LayerMask::all();  ///< What can give climb contacts.
    float sphereRadius = 0.5f;  ///< Metres, for the visual rolling.
    float sphereAlignSpeed = 45;  ///< Degrees per metre at which the ball's up turns to its rolling axis; 0: never.
    float sphereAirRotation = 0.5f;  ///< Rolling factor without any contact.

    Ref<freeClimbSystem> mainFreeClimbSystem;
    Ref<Rigidbody> mainRigidbody;  ///< The probe's own.
    Ref<Transform> mainCameraTransform;  ///< Its axes give the input's directions.
    Ref<Collider> mainCollider;  ///< The probe's own.
    Ref<Collider> mainPlayerCollider;
    Ref<Transform> sphereTransform;  ///< The visual ball.

    // State; the counts and sums live for one physics step, the "last" values one more
    int climbContactCount = 0;
    int groundContactCount = 0;
    int steepContactCount = 0;
    int stepsSinceLastGrounded = 0;
    Vec3 velocity;  ///< Being built in this step.
    bool climbDetectionActive = false;
    Vec3 contactNormal;
    Vec3 climbNormal;
    Vec3 steepNormal;
    Vec3 lastClimbNormal;
    Vec3 moveInput;  ///< x sideways, z forward or up; at most 1 long.
    Ref<Rigidbody> connectedBody;
    Ref<Rigidbody> previousConnectedBody;
    Vec3 connectionVelocity;
    Vec3 connectionWorldPosition;
    Vec3 connectionLocalPosition;
    Vec3 upAxis;
    Vec3 rightAxis;
    Vec3 forwardAxis;
    Vec3 lastContactNormal;
    Vec3 lastSteepNormal;
    Vec3 lastConnectionVelocity;
    float minGroundDotProduct = 0;
    float minStairsDotProduct = 0;
    float minClimbDotProduct = 0;

    void enableOrDisableClimbDetection(bool state);
    void updateObjectPosition(Vec3 newPosition);
    void setNewParent(Ref<Transform> newParent);
    Vec3 getMainRigidbodyPosition() const;
    Vec3 getMainRigidbodyVelocity() const;
    Vec3 getLastClimbNormal() const { return lastClimbNormal; }
    Vec3 getContactNormal() const { return contactNormal; }
    bool isOnGround() const { return groundContactCount > 0; }
    bool isOnSteep() const { return steepContactCount > 0; }
    bool climbSurfaceDetected() const { return climbContactCount > 0; }
    float getMinDot(int layer) const;
    /// The direction less its part along the normal, made unit length; zero when nothing is left.
    Vec3 projectDirectionOnPlane(Vec3 direction, Vec3 normal) const;
    void stopUpdateSystemCoroutine();

    /// Sorts one collision's contact points into ground, steep and climb contacts.
    void EvaluateCollision(const Collision& collision);

protected:
    void onPhysicsStep() override;
    void onCollisionEnter(const Collision& collision) override { EvaluateCollision(collision); }
    void onCollisionStay(const Collision& collision) override { EvaluateCollision(collision); }

private:
    void fixedUpdateSphereState();
    bool checkClimbing();
    bool snapToGround();
    bool checkSteepContacts();
    void updateConnectionState();
    void adjustVelocity();
    void clearState();
    void updateSystem();
    void updateSphereState();
    Vec3 offsetAlong(Ref<Transform> frame, Vec3 offset) const;

    Routine runAfterEachPhysicsStep();
    RoutineHandle updateCoroutine;
};

}
