/*
 * Makes bodies non-kinematic and then pushes them, either those of the listed objects or the one
 * on its own object. The push runs along the up axis of the transform passed in, or outwards from
 * its position for a blast.
 */
#include "devices/movers/setRigidbodyStateSystem.h"

namespace Torvane {

namespace {

// Returns null for an empty entry or an object without a body, which the callers skip.
Ref<Rigidbody> freedBody(Ref<SceneObject> listed)
{
    const auto body = listed ? listed->getComponent<Rigidbody>() : nullptr;
    if (body) body->setKinematic(false);
    return body;
}

}

void setRigidbodyStateSystem::setKinematicState(bool)
{
    // Whatever it is asked, it frees them: the bodies are let go, never held.
    for (const auto& each : rigidbodyList) freedBody(each);
}

void setRigidbodyStateSystem::addForce(Ref<Transform> forceDirection)
{
    // Checked before the loop, so without a direction no body is freed.
    if (!forceDirection) return;
    for (const auto& each : rigidbodyList)
        if (const auto body = freedBody(each)) body->addForce(forceDirection->up() * forceAmount, forceMode);
}

void setRigidbodyStateSystem::addExplosiveForce(Ref<Transform> explosionCenter)
{
    if (!explosionCenter) return;
    for (const auto& each : rigidbodyList)
        if (const auto body = freedBody(each))
            body->addExplosionForce(forceAmount, explosionCenter->position(), explosionRadius, explosioUpwardAmount,
                                    forceMode);
}

void setRigidbodyStateSystem::addForceToThis(Ref<Transform> forceDirection)
{
    Ref<Rigidbody> body = getComponent<Rigidbody>();
    if (!body && checkToAddRigidbodyIfNotFound) body = object()->addComponent<Rigidbody>();
    if (!body || !forceDirection) return;
    // Has to come before the push, as forces do not move a kinematic body.
    body->setKinematic(false);
    if (unparentRigidbody) transform()->setParent(nullptr);
    body->addForce(forceDirection->up() * forceAmount, forceMode);
}

}
