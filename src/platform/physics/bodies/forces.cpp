/*
 * Turns pushes into forces and torques queued on the simulated body. Each public call ends in
 * takesPush, which decides whether the push counts and wakes the body, and then in queueForce or
 * queueTorque. Relative pushes are first turned into world space, and an explosion becomes one
 * push at a point on the body.
 */
#include "platform/physics/bodies/Rigidbody.h"

#include "platform/physics/internal/PhysicsWorld.h"

namespace Torvane {

// On true, body_ is sure to exist, because body() has made it; callers rely on this when they use
// body_ directly.
bool Rigidbody::takesPush(Vec3 push)
{
    if (!accepts(push.isFinite(), "force") || isKinematic_ || push.equalsExactly(Vec3::zero)) return false;
    if (!object()->activeInHierarchy()) return false;
    body().wake();
    return true;
}

void Rigidbody::addForce(Vec3 force, ForceMode mode)
{
    if (takesPush(force)) body_->queueForce(toBullet(force), mode);
}

void Rigidbody::addRelativeForce(Vec3 force, ForceMode mode)
{
    addForce(rotation() * force, mode);
}

void Rigidbody::addTorque(Vec3 torque, ForceMode mode)
{
    if (takesPush(torque)) body_->queueTorque(toBullet(torque), mode);
}

void Rigidbody::addRelativeTorque(Vec3 torque, ForceMode mode)
{
    addTorque(rotation() * torque, mode);
}

void Rigidbody::addForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode)
{
    if (!accepts(worldPoint.isFinite(), "position") || !takesPush(force)) return;

    // How much a push turns the body depends on its inertia, even in the modes that leave out its mass.
    const bool massless = mode == ForceMode::acceleration || mode == ForceMode::velocityChange;
    const bool instant = mode == ForceMode::impulse || mode == ForceMode::velocityChange;
    const btVector3 arm = toBullet(worldPoint) - measuredBody().centerOfMass();
    body_->queueForce(toBullet(force), mode);
    // Multiplying by the mass turns an acceleration into a force: 3 m/s² on 2 kg at an arm of 1 m
    // gives a torque of 6. The torque's mode then keeps only the difference between instant and
    // lasting.
    body_->queueTorque(arm.cross(toBullet(force)) * (massless ? mass_ : 1),
                       instant ? ForceMode::impulse : ForceMode::force);
}

void Rigidbody::addExplosionForce(float force, Vec3 center, float radius, float upwardsModifier, ForceMode mode)
{
    if (isKinematic_) return;

    const float distance = Vec3::distance(closestPoint(center), center);
    // At 4 m from a centre with radius 10 the strength is 0.6; from 10 m on it is 0.
    const float strength = radius > 0 ? Math::clamp01(1 - distance / radius) : 1;

    const Vec3 source = center + Vec3::down * upwardsModifier;
    Vec3 point = closestPoint(source);
    // The source lies within a collider, which gives no direction, so the push goes through the
    // centre of mass, or straight up if that coincides too.
    if (point == source) point = worldCenterOfMass();
    const Vec3 direction = point == source ? Vec3::up : (point - source).normalized();
    addForceAtPosition(direction * (force * strength), point, mode);
}

Vec3 Rigidbody::closestPoint(Vec3 position)
{
    const Simulation::Body& measured = measuredBody();
    const btVector3 from = toBullet(position);
    std::optional<btVector3> nearest;
    for (const Simulation::Proxy* proxy : measured.proxies) {
        if (proxy->trigger || proxy->shape.isEmpty()) continue;
        const btVector3 point = proxy->shape.closestPoint(from);
        if (!nearest || point.distance2(from) < nearest->distance2(from)) nearest = point;
    }
    // A body with no solid, non-empty collider answers with its centre of mass.
    return toVec3(nearest.value_or(measured.centerOfMass()));
}

}
