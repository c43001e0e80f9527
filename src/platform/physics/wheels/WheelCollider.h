#pragma once
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/physics/wheels/WheelFrictionCurve.h"

namespace Torvane {

namespace Simulation {
struct Wheel;
}

/// Where and how a wheel met the ground in the last step. All zero in the air.
struct WheelHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    Vec3 forwardDir;  ///< The way the wheel rolls, along the ground.
    Vec3 sidewaysDir;
    float force = 0;  ///< The load on the tyre, in newtons.
    float forwardSlip = 0;  ///< 0 when rolling true, toward 1 in a wheelspin and -1 in a locked skid.
    float sidewaysSlip = 0;  ///< Radians between heading and travel; positive when sliding to the right.
};

/// A sprung, driven, braked and steered wheel for the Rigidbody above it. It finds the ground with a ray down its
/// object's y axis and rolls along its z axis. It is no Collider: queries and other bodies pass through it.
class WheelCollider : public Component {
public:
    struct Suspension {
        float spring = 35000;  ///< Newtons for each metre.
        float damper = 4500;  ///< Newtons for each metre a second of travel.
        float targetPosition = 0.5f;  ///< Where the wheel sits under its share of the weight: 0 hanging, 1 pushed up.
    };

    // Settings. Lengths follow the object's scale.
    Vec3 center;  ///< The hub at the top of its travel.
    float radius = 0.5f;  ///< Metres.
    float suspensionDistance = 0.3f;  ///< Metres of travel below `center`.
    Suspension suspensionSpring;
    float mass = 20;  ///< Kilograms; only makes the wheel slower to spin up.
    float wheelDampingRate = 0.25f;  ///< Rolling resistance, in newton metres for each radian a second.
    float forceAppPointDistance = 0.25f;  ///< How far above the ground the tyre pushes; higher means less body roll.
    WheelFrictionCurve forwardFriction;
    WheelFrictionCurve sidewaysFriction{.extremumSlip = 0.2f, .asymptoteSlip = 0.5f};

    // Controls. They hold until they are changed.
    float motorTorque = 0;  ///< Newton metres; negative drives backwards.
    float brakeTorque = 0;
    float steerAngle = 0;  ///< Degrees to the right.

    WheelCollider();
    ~WheelCollider() override;

    /// Turns a minute; negative backwards.
    float rpm() const;
    bool isGrounded() const { return static_cast<bool>(ground_.collider); }

    /// Tells whether the wheel is on the ground.
    bool getGroundHit(WheelHit& hit) const;

    Ref<Rigidbody> attachedRigidbody() const { return getComponentInParent<Rigidbody>(); }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;

    float scale() const;
    LayerMask groundLayers() const;
    void findGround();
    void describeGround();

    /// Null when there is nothing to simulate.
    Simulation::Wheel* prepareStep();

    std::unique_ptr<Simulation::Wheel> wheel_;
    Ref<Rigidbody> body_;
    RaycastHit ground_;
};

}
