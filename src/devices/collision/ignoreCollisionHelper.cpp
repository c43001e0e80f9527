/*
 * Matching colliders are found by touching: the first contact still happens, and the pair is
 * ignored from then on. With `storeObjectsIgnored` each collider is also listed once, and
 * `reactivateIgnoredCollisionsStored` walks that list to let the pairs touch again. The two timed
 * routines only wait and then lower the check flag or run that undo.
 */
#include "devices/collision/ignoreCollisionHelper.h"

namespace Torvane {

bool ignoreCollisionHelper::locateMainCollider()
{
    if (!mainColliderLocated) {
        if (!mainCollider) mainCollider = getComponent<Collider>();
        mainColliderLocated = static_cast<bool>(mainCollider);
    }
    return static_cast<bool>(mainCollider);
}

void ignoreCollisionHelper::onCollisionEnter(const Collision& collision)
{
    if (!collisionCheckEnabled || !collision.collider) return;
    const auto other = collision.collider->object();
    const bool counts =
        layerToIgnore.contains(other->layer()) || (ignoreByTagEnabled && tagToIgnoreList.contains(Tag(other->tag())));
    // The layer or the tag is enough on its own, and the own collider is looked up only once
    // something matches.
    if (!counts || !locateMainCollider()) return;

    Physics::ignoreCollision(collision.collider, mainCollider);
    if (showDebugPrint) Log::info("collision ignored with {}", collision.collider->object()->name());
    if (storeObjectsIgnored) {
        if (!objectsIgnoredList.contains(collision.collider)) objectsIgnoredList.add(collision.collider);
        objectsStored = true;
    }
}

void ignoreCollisionHelper::reactivateIgnoredCollisionsStored()
{
    if (!objectsStored) return;
    // Colliders that no longer exist are skipped. The list is emptied afterwards, so a second call
    // does nothing until another collider is stored.
    if (locateMainCollider())
        for (const auto& each : objectsIgnoredList)
            if (each) Physics::ignoreCollision(each, mainCollider, false);
    clearObjectsIgnoredList();
}

void ignoreCollisionHelper::clearObjectsIgnoredList()
{
    // Only the record is dropped: called on its own, this leaves the pairs ignored and the undo
    // can no longer reach them.
    objectsIgnoredList.clear();
    objectsStored = false;
}

void ignoreCollisionHelper::enableOrDisableComponentTemporary(bool state, float duration)
{
    if (!state) {
        stopEnableComponentTemporary();
        collisionCheckEnabled = false;
        return;
    }
    collisionCheckEnabled = true;
    stopReactivateCollisionsStoredWithDelay();
    // An earlier timed enabling still ends at its own time.
    enableRoutine = startRoutine(disableAfter(duration));
}

void ignoreCollisionHelper::disableComponentTemporary(float)
{
    stopEnableComponentTemporary();
    collisionCheckEnabled = false;
}

void ignoreCollisionHelper::reactivateCollisionsStoredWithDelay(float duration)
{
    reactivateRoutine = startRoutine(reactivateAfter(duration));
}

Routine ignoreCollisionHelper::disableAfter(float duration)
{
    co_await Wait::seconds(duration);
    collisionCheckEnabled = false;
}

Routine ignoreCollisionHelper::reactivateAfter(float duration)
{
    co_await Wait::seconds(duration);
    reactivateIgnoredCollisionsStored();
}

}
