/*
 * Pairs the given collider with `mainCollider` alone or, in list mode, with each collider of
 * `colliderList`.
 */
#include "devices/collision/ignoreCollisionSystem.h"

namespace Torvane {

void ignoreCollisionSystem::onStart()
{
    if (activateCheckOnStart) activateIgnoreCollision(colliderToIgnore);
}

void ignoreCollisionSystem::activateIgnoreCollision(Ref<Collider> objectToIgnore)
{
    if (!ignoreCollisionEnabled) return;
    if (!useColliderList) {
        if (objectToIgnore && mainCollider) Physics::ignoreCollision(objectToIgnore, mainCollider);
        return;
    }
    if (objectToIgnore) ignoreCollisionOnCollider(objectToIgnore);
    // For a list of A, B and C this pairs A with B and C, then B and C likewise, never one with
    // itself.
    if (forceIgnoreCollisionInBetweenObjectsOnColliderList)
        for (const auto& each : colliderList) ignoreCollisionOnCollider(each);
}

void ignoreCollisionSystem::ignoreCollisionOnCollider(Ref<Collider> collider)
{
    if (!collider) return;
    for (const auto& each : colliderList)
        if (each && each != collider) Physics::ignoreCollision(collider, each);
}

}
