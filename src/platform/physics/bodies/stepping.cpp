// How a Rigidbody keeps its transform and its simulated body in step.

#include "platform/physics/bodies/Rigidbody.h"

#include "platform/physics/colliders/Collider.h"
#include "platform/physics/internal/PhysicsWorld.h"
#include "platform/physics/internal/PoseSmoother.h"

namespace Torvane {
namespace {

/// 1 for each of three axes that is free, starting from the flag of the first.
btVector3 freedomOf(RigidbodyConstraints constraints, RigidbodyConstraints xFlag)
{
    // The flags of the three axes are consecutive bits. For turnAboutY (40 = 8 + 32) and a first
    // flag of 8, the tests are 8, 16 and 32, giving (0, 1, 0).
    const auto isFree = [&](int axis) {
        return (static_cast<int>(constraints) & static_cast<int>(xFlag) << axis) == 0;
    };
    return btVector3(isFree(0), isFree(1), isFree(2));
}

}

void Rigidbody::onEnable()
{
    body().setPose(toBullet(transform()->position(), transform()->rotation()));
    // Without this, readTransform would take the pose just set for a teleport.
    rememberTransform();
    applyKinematic();
    enlistIfNeeded();
    wakeUp();
    // Each collider below searches again for its nearest active body, which may now be this one.
    forEachComponentInChildren<Collider>([](Collider& collider) { collider.noteBodyChanged(); });
}

void Rigidbody::onDisable()
{
    // Comes before the body leaves the world, while the smoother can still put its pose back.
    if (smoother_) smoother_->restore();
    if (std::exchange(enlisted_, false)) PhysicsWorld::current().remove(*this);
    targetPosition_.reset();
    targetRotation_.reset();
    body().halt();
    body_->driven = false;

    // joinBody takes the collider out of this very list, so the loop takes the last one until none
    // is left. Each is also told to look for another body further up.
    while (!body_->proxies.empty()) {
        Collider& collider = *body_->proxies.back()->collider;
        collider.joinBody(nullptr);
        collider.noteBodyChanged();
    }
}

Simulation::Body& Rigidbody::body()
{
    if (!body_) {
        body_ = std::make_unique<Simulation::Body>();
        body_->dynamic = !isKinematic_;
    }
    return *body_;
}

void Rigidbody::applyKinematic()
{
    // The two flags are opposites when they agree in meaning, so being unequal means that there is
    // nothing to do.
    if (!body_ || body_->dynamic != isKinematic_) return;

    if (isKinematic_) {
        body_->makeKinematic();
    } else {
        body_->makeDynamic();
        targetPosition_.reset();
        targetRotation_.reset();
    }
    // A shape may have to be convex for a dynamic body and not for a kinematic one, so the
    // colliders must check theirs.
    for (Simulation::Proxy* proxy : body_->proxies) proxy->collider->noteBodyChanged();
    enlistIfNeeded();
}

void Rigidbody::applySettings()
{
    // The mass is limited again here because a field write can bypass setMass.
    body().settings = {
        .mass = std::max(mass_, smallestMass),
        .drag = drag_,
        .angularDrag = angularDrag_,
        .maxAngularVelocity = maxAngularVelocity_,
        .useGravity = useGravity_,
        .sweeps = collisionDetectionMode_ != CollisionDetectionMode::discrete,
        .linearFreedom = freedomOf(constraints_, RigidbodyConstraints::freezePositionX),
        .angularFreedom = freedomOf(constraints_, RigidbodyConstraints::freezeRotationX),
        .localCenterOfMass = automaticCenterOfMass_ ? std::nullopt : std::optional(toBullet(centerOfMass_)),
    };
    body_->updateMass();
}

void Rigidbody::readTransform()
{
    // The steps reach a body's transform directly, as it lives as long as the body: through its handle, each of the
    // thousand and more bodies of a fight would read its slot in the table of living objects, far from all else.
    const Transform& place = ownTransform();
    // The comparison is exact: any difference from the remembered pose counts as a teleport and
    // wakes the body.
    if (place.position().equalsExactly(knownPosition_) && place.rotation().equalsExactly(knownRotation_)) return;

    body().setPose(toBullet(place.position(), place.rotation()));
    body_->wake();
    rememberTransform();
}

// Colliders catch up first, then the pose, then the settings, since updateMass should see the
// current colliders.
Simulation::Body& Rigidbody::measuredBody()
{
    if (isActiveAndEnabled()) PhysicsWorld::current().synchronize();
    readTransform();
    applySettings();
    return *body_;
}

bool Rigidbody::needsStepping() const
{
    // A body that was driven in the last step still needs one more, in which driveToTarget stops
    // it.
    const bool driven = targetPosition_ || targetRotation_ || (body_ && body_->driven);
    return !isKinematic_ || driven || smoother_ || interpolation_ != RigidbodyInterpolation::none;
}

void Rigidbody::enlistIfNeeded()
{
    if (enlisted_ || !isActiveAndEnabled() || !needsStepping()) return;
    enlisted_ = true;
    PhysicsWorld::current().add(*this);
}

void Rigidbody::driveToTarget(float step)
{
    // Clears the velocity left by the previous drive, so a body without a new target stands still.
    body_->halt();
    body_->driven = targetPosition_ || targetRotation_;
    if (!body_->driven) return;

    applySettings();
    // With only a position or only a rotation given, the other half stays at the last known pose.
    const btTransform target =
        toBullet(targetPosition_.value_or(knownPosition_), targetRotation_.value_or(knownRotation_));
    body_->driveTo(target, step);
}

void Rigidbody::writeTransform()
{
    if (body_->driven) {
        // Writes the target itself, not the simulated result, so the object lands exactly where it
        // was sent. The targets are then used up.
        ownTransform().setPose(targetPosition_.value_or(knownPosition_), targetRotation_.value_or(knownRotation_));
        targetPosition_.reset();
        targetRotation_.reset();
    } else {
        const btTransform pose = body_->pose();
        ownTransform().setPose(toVec3(pose.getOrigin()), toQuat(pose.getRotation()));
    }
}

void Rigidbody::rememberTransform()
{
    const Transform& place = ownTransform();
    knownPosition_ = place.position();
    knownRotation_ = place.rotation();
}

}
