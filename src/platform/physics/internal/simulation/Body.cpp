#include "platform/physics/internal/simulation/Body.h"

#include "platform/physics/internal/simulation/Proxy.h"

#include <LinearMath/btTransformUtil.h>

#include <algorithm>

namespace Torvane::Simulation {
namespace {

/// For a list of one collider, which most bodies have; any other size goes to the heap.
constinit BlockPool colliderRooms(sizeof(Proxy*), alignof(Proxy*), BlockPool::Reach::fromEach);

/// A thin limb spins so easily about its length that a chain of joints cannot settle. No axis of a jointed body gets
/// less than this share of its largest inertia, nor less than a mass at this distance would have.
constexpr double jointedInertiaShare = 0.7;
constexpr double jointedGyrationRadius = 0.12;

/// How some colliders' volume is spread, in their body's space. Each counts as its bounding box, a round one as a
/// slightly smaller box. The body's own axes are taken as the principal ones.
struct Distribution {
    double volume = 0;
    btVector3 firstMoment{0, 0, 0};
    btVector3 secondMoment{0, 0, 0};

    void add(const Geometry::Shape& shape, const btTransform& localPose)
    {
        const Geometry::Aabb box = shape.localBounds();
        const btVector3 half = box.halfSize();
        const bool round = shape.isConvex() && shape.convex().isRounded();
        const double size = half.x() * half.y() * half.z() * (round ? 4.2 : 8);
        const btVector3 ownSpread = half * half / (round ? 5 : 3);
        const btVector3 center = localPose(box.center());

        volume += size;
        firstMoment += center * size;
        for (int axis = 0; axis < 3; ++axis) {
            const btVector3& row = localPose.getBasis()[axis];
            secondMoment[axis] += size * ((row * row).dot(ownSpread) + center[axis] * center[axis]);
        }
    }

    btVector3 center() const { return volume > 0 ? firstMoment / volume : btVector3(0, 0, 0); }

    btVector3 inertiaPerKilogram() const
    {
        if (volume <= 0) return {1, 1, 1};
        btVector3 spread = secondMoment / volume - center() * center();
        spread.setMax({1e-8, 1e-8, 1e-8});
        return {spread.y() + spread.z(), spread.x() + spread.z(), spread.x() + spread.y()};
    }
};

}

BlockPool* colliderRoomBlocks(std::size_t bytes, std::size_t)
{
    return bytes == colliderRooms.blockSize() ? &colliderRooms : nullptr;
}

Body::Body() : solverBody_(0, nullptr, nullptr)
{
    solverBody_.setFlags(0);  // No gyroscopic forces: they feed energy into thrown things.
    makeKinematic();
    // Most bodies have one collider, which may join it long after both were made.
    proxies.reserve(1);
}

void Body::wake()
{
    awake = true;
    restTime = 0;
}

bool Body::lostJointPartner()
{
    const size_t kept = formerJointPartners.size();
    // Too many to have kept counts as a loss: seeking pairs again when none was lost changes nothing.
    bool lost = formerJointPartnerCount > kept;
    for (size_t index = 0; index < formerJointPartnerCount && !lost; ++index)
        lost = std::find(jointPartners.begin(), jointPartners.end(), formerJointPartners[index]) == jointPartners.end();

    const size_t count = jointPartners.size();
    formerJointPartnerCount = static_cast<std::uint8_t>(std::min(count, kept + 1));
    std::copy_n(jointPartners.begin(), std::min(count, kept), formerJointPartners.begin());
    return lost;
}

void Body::forgetAttachments()
{
    jointPartners.clear();
    jointed = false;
    limp = false;
    wheelCount = 0;
}

btTransform Body::pose() const
{
    const btTransform& center = solverBody_.getWorldTransform();
    return btTransform(center.getBasis(), center(-localCenter_));
}

void Body::setPose(const btTransform& pose)
{
    solverBody_.setWorldTransform(btTransform(pose.getBasis(), pose(localCenter_)));
    solverBody_.updateInertiaTensor();
}

void Body::updateMass()
{
    const btTransform objectPose = pose();
    Distribution distribution;
    for (const Proxy* proxy : proxies) {
        if (!proxy->trigger) distribution.add(proxy->shape, objectPose.inverseTimes(proxy->shape.pose));
    }
    localCenter_ = settings.localCenterOfMass.value_or(distribution.center());

    if (dynamic) {
        btVector3 inertia = distribution.inertiaPerKilogram();
        if (jointed) {
            const double least =
                btMax(inertia[inertia.maxAxis()] * jointedInertiaShare, jointedGyrationRadius * jointedGyrationRadius);
            inertia.setMax({least, least, least});
        }
        // Bullet reads an inertia of zero as infinite, which is what a frozen axis has.
        solverBody_.setCollisionFlags(0);
        solverBody_.setMassProps(settings.mass, inertia * settings.mass * settings.angularFreedom);
        solverBody_.setLinearFactor(settings.linearFreedom);
    }
    setPose(objectPose);
}

void Body::makeKinematic()
{
    dynamic = false;
    forgetAttachments();
    solverBody_.setMassProps(0, {0, 0, 0});
    solverBody_.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    solverBody_.updateInertiaTensor();
    halt();
}

void Body::makeDynamic()
{
    dynamic = true;
    driven = false;
    halt();
    wake();
}

void Body::driveTo(const btTransform& pose, double step)
{
    btVector3 linear;
    btVector3 angular;
    const btTransform center(pose.getBasis(), pose(localCenter_));
    btTransformUtil::calculateVelocity(solverBody_.getWorldTransform(), center, step, linear, angular);
    setVelocity(linear);
    setAngularVelocity(angular);
}

btVector3 Body::velocityAt(const btVector3& point) const
{
    return solverBody_.getVelocityInLocalPoint(point - centerOfMass());
}

void Body::halt()
{
    setVelocity({0, 0, 0});
    setAngularVelocity({0, 0, 0});
    forces_ = {};
    torques_ = {};
    pushed_ = false;
}

void Body::accelerate(const btVector3& gravity, double step)
{
    // With nothing queued every sum is zero, and the same sums are worked out from zeros kept at hand.
    static const Pushes nothing;
    const Pushes& forces = pushed_ ? forces_ : nothing;
    const Pushes& torques = pushed_ ? torques_ : nothing;
    btVector3 linear = velocity() + forces.impulse(step) / settings.mass + forces.velocityChange(step);
    if (settings.useGravity) linear += gravity * step;
    const btVector3 angular = angularVelocity() + solverBody_.getInvInertiaTensorWorld() * torques.impulse(step) +
                              torques.velocityChange(step);
    if (std::exchange(pushed_, false)) {
        forces_ = {};
        torques_ = {};
    }

    setVelocity(linear * btMax(0.0, 1 - settings.drag * step));
    setAngularVelocity(angular * btMax(0.0, 1 - settings.angularDrag * step));
    constrainVelocities();
}

void Body::constrainVelocities()
{
    setVelocity(velocity() * settings.linearFreedom);

    const btMatrix3x3& basis = solverBody_.getWorldTransform().getBasis();
    btVector3 spin = basis * ((angularVelocity() * basis) * settings.angularFreedom);
    const double speed = spin.length();
    if (speed > settings.maxAngularVelocity) spin *= settings.maxAngularVelocity / speed;
    setAngularVelocity(spin);
}

void Body::advance(double step)
{
    btTransform next;
    btTransformUtil::integrateTransform(solverBody_.getWorldTransform(), velocity(), angularVelocity(), step, next);
    solverBody_.setWorldTransform(next);
    solverBody_.updateInertiaTensor();
}

}
