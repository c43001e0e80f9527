#pragma once
#include "movement/bodies/spiderControllerInterface.h"

namespace Torvane {

/// How a spider walks: it holds its body at a height over whatever surface its legs reach, floor, wall or ceiling,
/// stands its up on that surface's normal, and walks, runs and turns along the goal that its rider gives it. Let go of
/// the ground, it leaps off along its up and falls under plain gravity until it touches something again. Its legs are
/// its clips; it tells the animator how fast it goes and turns, and whether it stands.
class spiderLocomotionSystem : public spiderControllerInterface {
public:
    // Settings
    Ref<Rigidbody> mainRigidbody;
    Ref<Animator> mainAnimator;
    Ref<Transform> cameraTarget;  ///< What the camera follows, a child that turns only with the view: the rider's axes.
    LayerMask groundLayer;

    float walkSpeed = 2.5f;  ///< Metres a second.
    float runSpeed = 6;
    float acceleration = 10;  ///< Metres a second per second, along the surface.
    float turnSpeed = 240;  ///< Degrees a second.
    float bodyHeight = 0;  ///< How high its origin rides over the surface, metres: 0 stands it on its feet.
    float legReach = 0.8f;  ///< How far below its feet a leg still finds ground, metres.
    float heightAdjustSpeed = 8;  ///< How quickly the body settles at its height, per second.
    float surfaceAlignSpeed = 6;  ///< How quickly its up turns to a new surface, per second.
    float wallProbeDistance = 1.2f;  ///< How far ahead a wall is found to climb onto, metres.
    float gravity = 9.8f;  ///< Metres a second per second, off the ground, along the world's down.
    float jumpSpeed = 5;  ///< Metres a second along its up, leaving the ground.

    // The animator's parameters, as the creature's controllers name them
    std::string horizontalAnimatorName = "Horizontal";
    std::string verticalAnimatorName = "Vertical";
    std::string stateAnimatorName = "State";
    std::string groundedStateAnimatorName = "Grounded";
    std::string movementAnimatorName = "Movement";

    // State
    bool groundCheckEnabled = true;
    bool grounded = false;
    Vec3 groundNormal = Vec3::up;
    Vec3 desiredVelocity;  ///< Along the surface, as the last walk or run asked.
    float turnRate = 0;  ///< Degrees a second, of the last turn.
    bool running = false;
    float lastTimeGrounded = 0;

    void setGroundcheck(bool state) override;
    void walk(Vec3 direction) override;
    void run(Vec3 direction) override;
    void turn(Vec3 goalForward) override;
    Vec3 getGroundNormal() const override { return groundNormal; }
    Vec3 getCamTargetPosition() const override;
    Quat getCamTargetRotation() const override;
    void setTargetPosition(Vec3 position) override;
    void setTargetRotation(Quat rotation) override;
    Ref<Transform> getCameraTarget() const override { return cameraTarget; }

protected:
    void onStart() override;
    void onPhysicsStep() override;

private:
    /// The averaged normal under the body and ahead of it, and the nearest height over it; none found, false.
    bool probeSurface(Vec3& normal, float& distance) const;
    void holdOnSurface(Vec3 normal, float distance, float deltaTime);
    void fall(float deltaTime);
    void standOn(Vec3 normal, float deltaTime);
    void updateAnimator();
    void leaveGround();

    int horizontalID = 0;
    int verticalID = 0;
    int stateID = 0;
    int groundedID = 0;
    int movementID = 0;
    int currentState = 0;
};

}
