/*
 * Holds the settings, pose and velocity that callers read and write on a body. Settings that pass
 * through change() are stored in the component's own fields and wake the simulated body;
 * applySettings copies them across later. Pose is read from the transform, or from the smoother
 * while there is one, and a kinematic move waits in a target field until the next step. Velocity
 * is kept in the simulated body alone, which body() makes on first need.
 */
#include "platform/physics/bodies/Rigidbody.h"

#include "platform/base/BlockPool.h"
#include "platform/physics/internal/PhysicsWorld.h"
#include "platform/physics/internal/PoseSmoother.h"

namespace Torvane {
namespace {

/// Joints of bodies that cannot move are left out of the steps, whether the body that now can is on or off.
void noteJointsMayMove(const Rigidbody& body)
{
    if (World::exists()) PhysicsWorld::current().reviewJointsOf(body);
}

}

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

// An unchanged value returns early, so writing the same setting every frame leaves a resting body
// asleep. Callers clamp first: an infinite drag arrives as the largest float and is kept, while an
// infinite mass has no upper clamp and is refused.
template <class T> void Rigidbody::change(T& setting, T value)
{
    // Vectors are not tested here, so setCenterOfMass tests its own before calling.
    if constexpr (std::is_floating_point_v<T>) {
        if (!accepts(Math::isFinite(value), "setting")) return;
    }
    if (setting == value) return;
    setting = value;
    wakeUp();
}

bool Rigidbody::accepts(bool finite, std::string_view what) const
{
    if (!finite) Log::fault("The rigid body of {} refused a {} that is not finite", path(), what);
    return finite;
}

void Rigidbody::setMass(float mass)
{
    // A mass of 0 or -5 is stored as 1e-7, which keeps it above zero.
    change(mass_, std::max(mass, smallestMass));
}

void Rigidbody::setDrag(float drag)
{
    change(drag_, std::clamp(drag, 0.0f, Math::maxFloat));
}

void Rigidbody::setAngularDrag(float drag)
{
    change(angularDrag_, std::clamp(drag, 0.0f, Math::maxFloat));
}

void Rigidbody::setMaxAngularVelocity(float limit)
{
    change(maxAngularVelocity_, std::clamp(limit, 0.0f, Math::maxFloat));
}

void Rigidbody::setUseGravity(bool useGravity)
{
    change(useGravity_, useGravity);
}

void Rigidbody::setKinematic(bool kinematic)
{
    // Must be read before the field is overwritten.
    const bool released = isKinematic_ && !kinematic;
    isKinematic_ = kinematic;
    if (released) noteJointsMayMove(*this);
    applyKinematic();
}

void Rigidbody::setConstraints(RigidbodyConstraints constraints)
{
    change(constraints_, constraints);
}

bool Rigidbody::freezeRotation() const
{
    // Compares with the whole mask, as one frozen axis is not enough: 16 & 56 is 16, not 56.
    return (constraints_ & RigidbodyConstraints::freezeRotation) == RigidbodyConstraints::freezeRotation;
}

void Rigidbody::setFreezeRotation(bool freeze)
{
    constexpr RigidbodyConstraints rotation = RigidbodyConstraints::freezeRotation;
    // With Y position frozen (2), freezing gives 2 | 56 = 58 and releasing gives back 2. Releasing
    // also clears a rotation axis that was frozen singly.
    setConstraints(freeze ? constraints_ | rotation : constraints_ & ~rotation);
}

void Rigidbody::setInterpolation(RigidbodyInterpolation interpolation)
{
    interpolation_ = interpolation;
    if (enlisted_) PhysicsWorld::current().reviewSmoothedBodies();
    // A kinematic body without a target may not have been enlisted until now.
    enlistIfNeeded();
}

Vec3 Rigidbody::centerOfMass()
{
    return automaticCenterOfMass_ ? toVec3(measuredBody().localCenterOfMass()) : centerOfMass_;
}

void Rigidbody::setCenterOfMass(Vec3 localCenter)
{
    if (!accepts(localCenter.isFinite(), "centre of mass")) return;
    change(automaticCenterOfMass_, false);
    change(centerOfMass_, localCenter);
}

void Rigidbody::resetCenterOfMass()
{
    change(automaticCenterOfMass_, true);
}

Vec3 Rigidbody::worldCenterOfMass()
{
    return toVec3(measuredBody().centerOfMass());
}

Vec3 Rigidbody::position() const
{
    return smoother_ ? smoother_->simulatedPosition() : transform()->position();
}

Quat Rigidbody::rotation() const
{
    return smoother_ ? smoother_->simulatedRotation() : transform()->rotation();
}

void Rigidbody::setPosition(Vec3 position)
{
    // A target left waiting would pull the body away again at the next step.
    targetPosition_.reset();
    transform()->setPosition(position);
}

void Rigidbody::setRotation(Quat rotation)
{
    targetRotation_.reset();
    transform()->setRotation(rotation);
}

void Rigidbody::movePosition(Vec3 position)
{
    if (!accepts(position.isFinite(), "position")) return;
    // A dynamic body is offered to its smoother first, and teleports if there is none or it
    // declines.
    if (!isKinematic_ && smoother_ && smoother_->moveTo(position)) return;
    // A body that is switched off gets no step to travel in, so it teleports too.
    if (!isKinematic_ || !isActiveAndEnabled()) return setPosition(position);
    targetPosition_ = position;
    enlistIfNeeded();
}

void Rigidbody::moveRotation(Quat rotation)
{
    if (!accepts(rotation.isFinite(), "rotation")) return;
    if (!isKinematic_ && smoother_ && smoother_->turnTo(rotation)) return;
    if (!isKinematic_ || !isActiveAndEnabled()) return setRotation(rotation);
    targetRotation_ = rotation.normalized();
    enlistIfNeeded();
}

Vec3 Rigidbody::velocity() const
{
    return body_ ? toVec3(body_->velocity()) : Vec3::zero;
}

void Rigidbody::setVelocity(Vec3 velocity)
{
    if (!accepts(velocity.isFinite(), "velocity") || isKinematic_) return;
    body().setVelocity(toBullet(velocity));
    // Setting zero does not disturb a body at rest.
    if (velocity != Vec3::zero) wakeUp();
}

Vec3 Rigidbody::angularVelocity() const
{
    return body_ ? toVec3(body_->angularVelocity()) : Vec3::zero;
}

void Rigidbody::setAngularVelocity(Vec3 velocity)
{
    if (!accepts(velocity.isFinite(), "velocity") || isKinematic_) return;
    body().setAngularVelocity(toBullet(velocity));
    if (velocity != Vec3::zero) wakeUp();
}

Vec3 Rigidbody::pointVelocity(Vec3 worldPoint)
{
    return toVec3(measuredBody().velocityAt(toBullet(worldPoint)));
}

bool Rigidbody::isSleeping() const
{
    // A kinematic body is not dynamic, so it never counts as sleeping.
    return body_ && body_->dynamic && !body_->awake;
}

void Rigidbody::wakeUp()
{
    if (body_) body_->wake();
}

// Repeats the follow-up work of the setters, since the fields were written without them. The old
// values are gone, so the joints of any non-kinematic body are reviewed.
void Rigidbody::afterFieldWritten()
{
    if (enlisted_) PhysicsWorld::current().reviewSmoothedBodies();
    if (!isKinematic_) noteJointsMayMove(*this);
    applyKinematic();
    enlistIfNeeded();
    wakeUp();
}

}
