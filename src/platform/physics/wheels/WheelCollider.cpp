/*
 * Turns a wheel's settings, its controls and the ground below it into the Simulation::Wheel that
 * PhysicsWorld steps. findGround comes first: it stores the body and the ground hit and counts the
 * wheel on its body. prepareStep then copies the controls and calls describeGround when there is
 * ground. The weight is shared by wheelCount, so all wheels of a body must have been counted
 * before the first of them is prepared.
 */
#include "platform/physics/wheels/WheelCollider.h"

#include "platform/physics/internal/Search.h"

namespace Torvane {
namespace {

/// What the springs are preloaded for. Vehicles bring their own gravity, so the world's says nothing.
constexpr float standardGravity = 9.81f;

/// The ground moving by more than this, in metres, wakes a parked vehicle.
constexpr float noticeableShift = 0.002f;

}

// The header only declares Simulation::Wheel, so the constructor and destructor must stand here,
// where the type is complete and the unique_ptr can delete it.
WheelCollider::WheelCollider() : wheel_(std::make_unique<Simulation::Wheel>()) {}
WheelCollider::~WheelCollider() = default;

float WheelCollider::rpm() const
{
    // Spin is in radians a second: 6.283 is one turn a second and gives 60.
    return static_cast<float>(wheel_->spin * 60 / SIMD_2_PI);
}

bool WheelCollider::getGroundHit(WheelHit& hit) const
{
    hit = {};
    if (!isGrounded()) return false;

    hit = {.collider = ground_.collider,
           .point = ground_.point,
           .normal = ground_.normal,
           .forwardDir = toVec3(wheel_->forward),
           .sidewaysDir = toVec3(wheel_->sideways),
           .force = static_cast<float>(wheel_->load),
           .forwardSlip = static_cast<float>(wheel_->forwardSlip),
           .sidewaysSlip = static_cast<float>(wheel_->sidewaysSlip)};
    return true;
}

void WheelCollider::onEnable()
{
    PhysicsWorld::current().add(*this);
}

void WheelCollider::onDisable()
{
    PhysicsWorld::current().remove(*this);
    // A sleeping body would otherwise hang in place after losing this support.
    if (body_) body_->wakeUp();
    *wheel_ = {};
    ground_ = {};
}

float WheelCollider::scale() const
{
    // The absolute value keeps lengths positive on a mirrored object.
    return Math::abs(transform()->worldScale().y);
}

LayerMask WheelCollider::groundLayers() const
{
    return static_cast<int>(PhysicsWorld::current().broadphase().layersMetBy(object()->layer()));
}

void WheelCollider::findGround()
{
    // Clears the ground while keeping the last hit for comparison, so the early return below
    // leaves the wheel in the air.
    const RaycastHit before = std::exchange(ground_, {});
    body_ = attachedRigidbody();
    if (!body_ || !body_->isActiveAndEnabled()) return;

    Simulation::Body& body = body_->body();
    if (body.dynamic) ++body.wheelCount;
    // The vehicle's own colliders are excluded, or the ray could stop at them. It reaches to the
    // tyre's bottom at full droop: 0.5 + 0.3 = 0.8 metres by default at scale 1.
    Search(groundLayers(), Triggers::ignore)
        .excluding(body)
        .nearest(Probe::point(transform()->transformPoint(center)), -transform()->up(),
                 (radius + suspensionDistance) * scale(), ground_);

    // A miss has distance 0, so gaining or losing the ground also counts as a shift.
    const bool groundShifted = Math::abs(ground_.distance - before.distance) > noticeableShift;
    const bool groundMoves = ground_.rigidbody && ground_.rigidbody->velocity() != Vec3::zero;
    // The wheel keeps the brake torque of its last prepared step, as prepareStep leaves it alone
    // during sleep. Easing the brake from 500 to 400 therefore wakes the body, while holding it
    // does not.
    if (groundShifted || groundMoves || motorTorque != 0 || brakeTorque < wheel_->brakeTorque) body.wake();
}

Simulation::Wheel* WheelCollider::prepareStep()
{
    Simulation::Wheel& wheel = *wheel_;
    if (!body_ || !body_->isActiveAndEnabled() || body_->isKinematic() || body_->isSleeping()) {
        wheel.spin = 0;
        wheel.forwardSlip = 0;
        wheel.sidewaysSlip = 0;
        return nullptr;
    }
    // The sum is not finite if either term is not, so one test covers both. An infinite brake is
    // allowed; only NaN is refused.
    if (!body_->accepts(Math::isFinite(motorTorque + steerAngle) && !Math::isNaN(brakeTorque), "wheel control")) {
        motorTorque = brakeTorque = steerAngle = 0;
    }

    wheel.body = &body_->body();
    // The lower bounds on radius and mass keep the inertia above zero. It is that of a solid disc:
    // 20 kg at 0.5 metres gives 2.5.
    wheel.radius = std::max(radius * scale(), 0.01f);
    wheel.inertia = std::max(mass, 0.01f) * wheel.radius * wheel.radius / 2;
    wheel.motorTorque = motorTorque;
    wheel.brakeTorque = Math::abs(brakeTorque);
    wheel.dampingRate = wheelDampingRate;
    wheel.forwardFriction = forwardFriction;
    wheel.sidewaysFriction = sidewaysFriction;
    wheel.spring = suspensionSpring.spring;
    wheel.damper = suspensionSpring.damper;
    wheel.grounded = isGrounded();
    // Must follow the lines above, since it reads the wheel's body, radius and spring.
    if (wheel.grounded) describeGround();
    return &wheel;
}

void WheelCollider::describeGround()
{
    Simulation::Wheel& wheel = *wheel_;
    const double restingExtension = suspensionDistance * scale() * (1 - suspensionSpring.targetPosition);
    const double weightShare = body_->mass() * standardGravity / wheel.body->wheelCount;
    wheel.extension = ground_.distance - wheel.radius;
    // At the resting extension the spring carries just its share of the weight. With 1200 kg on
    // four wheels that is 2943 N; pressed 0.05 metres further at 35000 N a metre, it is 4693 N.
    wheel.springForce = weightShare + wheel.spring * (restingExtension - wheel.extension);

    const Vec3 axle = transform()->rotation() * Quat::euler(0, steerAngle, 0) * Vec3::right;
    wheel.normal = toBullet(ground_.normal);
    // Right cross up gives forward, so the rolling direction lies in the ground plane even on a
    // slope. Normal cross forward then points right again.
    wheel.forward = toBullet(axle).cross(wheel.normal).safeNormalize();
    wheel.sideways = wheel.normal.cross(wheel.forward);
    wheel.forcePoint = toBullet(ground_.point + transform()->up() * (forceAppPointDistance * scale()));

    // A loose thing lighter than the vehicle does not carry it off.
    const Ref<Rigidbody> floor = ground_.rigidbody;
    const bool carries = floor && (floor->isKinematic() || floor->mass() > body_->mass());
    wheel.groundVelocity = Simulation::velocityAt(carries ? &floor->body() : nullptr, toBullet(ground_.point));
}

}
