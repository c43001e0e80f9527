/*
 * Turns one request into a series of single spawns, each with its own chance roll, limit check and
 * random place. A spawn chooses its position, creates the object, arranges it, stores it if asked
 * and then announces it. The surface normal travels from `choosePlace` to `arrange` through the
 * `raycastNormal` field, where zero means that no surface was found. The limit is judged from the
 * stored list, which is pruned at each check.
 */
#include "core/objects/spawnObject.h"

#include "core/events/remoteEventSystem.h"
#include "core/utilities/objects.h"
#include "damage/applying/applyDamage.h"

namespace Torvane {

namespace {

constexpr float surfaceClearance = 0.1f;

/// Takes a second ray past the surface that the first one hit.
constexpr float stepThroughSurface = 0.001f;

bool checkPrefab(Ref<SceneObject> prefab)
{
    if (prefab) return true;

    Log::warning("WARNING: There is no any object to spawn configured in the spawn objects component, "
                 "make sure to apply the proper settings to spawn the object.");
    return false;
}

}

void spawnObject::onStart()
{
    if (spawnObjectsOnStart) activateSpawnObject();
}

void spawnObject::activateSpawnObject()
{
    if (!spawnObjectEnabled) return;

    if (spawnObjectList) {
        // A missing template is reported and skipped; the others in the list still spawn.
        for (Ref<SceneObject> prefab : objectListToSpawn)
            if (checkPrefab(prefab)) spawnOne(prefab);
    } else if (checkPrefab(objectToSpawn)) {
        const int amount = spawnAmountOfSameObject ? amountOfSameObjectToSpawn : 1;
        for (int index = 0; index < amount; ++index) spawnOne(objectToSpawn);
    }
}

void spawnObject::spawnOne(Ref<SceneObject> prefab)
{
    // At 30, a roll of 0 to 29 skips this spawn; at 0 none is skipped.
    if (useRandomPossibilityToSpawn && possibilityToSpawn > static_cast<float>(Random::range(0, 101))) return;
    // Checked again for each copy: with a limit of 3 and 2 stored, a request for 5 makes one.
    if (useSpawnLimitAmount && pruneAndCheckLimit()) return;
    // Must be set before `choosePlace` and `findSurface`, which use it without a check.
    if (!spawnPosition) spawnPosition = transform();

    const Vec3 position = choosePlace();
    const Quat rotation = setObjectRotation ? spawnPosition->rotation() : Quat::identity;
    const Ref<SceneObject> spawned = instantiateWithName(prefab, position, rotation);
    arrange(*spawned->transform());

    // Stored before `announce`, whose limit check has to count the new object.
    if (storeSpawnedObjects) {
        spawnedObjectList.add(spawned);
        lastObjectSpawned = spawned;
    }
    announce(spawned);
    raycastNormal = Vec3::zero;
}

Vec3 spawnObject::choosePlace()
{
    Vec3 position = spawnPosition->position();
    // The height offset applies to a custom position only, not to the spawn point's.
    if (customPositionToSpawn != Vec3::zero) position = customPositionToSpawn + Vec3::up * customPositionOffsetYToSpawn;

    if (radiusToSpawn > 0) {
        // The disc lies flat in the world's horizontal plane, however the spawn point is tilted.
        const Vec2 offset = Random::insideUnitCircle() * radiusToSpawn;
        position += Vec3(offset.x, 0, offset.y);
    }

    raycastNormal = Vec3::zero;
    RaycastHit hit;
    // When no surface is found, the object spawns at the unprojected position.
    if (!useRaycastToSpawnObject || !findSurface(position, hit)) return position;

    raycastNormal = hit.normal;
    return hit.point + hit.normal * surfaceClearance + raycastSpawnObjectOffset;
}

bool spawnObject::findSurface(Vec3 origin, RaycastHit& hit) const
{
    const Vec3 down = launchRaycastToDownDirection ? Vec3::down : -spawnPosition->up();
    const float reach = useInfiniteRaycastDistance ? Math::infinity : raycastDistance;

    if (!Physics::raycast(origin, down, hit, reach, layerToSpawnObject)) return false;
    if (!ignoreRigidbodiesOnRaycast || !hit.rigidbody) return true;
    // This ray has the full reach again: with a reach of 10 and a first hit at 4, it looks about
    // 14 deep. Whatever it meets is accepted, even another body.
    return Physics::raycast(hit.point + down * stepThroughSurface, down, hit, reach, layerToSpawnObject);
}

void spawnObject::arrange(Transform& spawned) const
{
    if (setSpawnedObjectParent) spawned.setParent(spawnedObjectParent);
    if (useSpawnReferencePosition && spawnReferencePosition)
        spawned.setLocalPose(spawnReferencePosition->localPosition(), spawnReferencePosition->localRotation());
    if (setObjectScale) spawned.setLocalScale(newObjectScale);

    // Comes last because the reference pose would overwrite the rotation. Right (1, 0, 0) crossed
    // with a normal of (0, 1, 0) gives forward (0, 0, 1), so an upright object on flat ground
    // keeps its heading.
    if (adjustSpawnedObjectToSurfaceNormal && raycastNormal != Vec3::zero)
        spawned.setRotation(Quat::lookRotation(Vec3::cross(spawned.right(), raycastNormal), raycastNormal));
}

void spawnObject::announce(Ref<SceneObject> spawned)
{
    if (useSpawnLimitAmount) {
        if (pruneAndCheckLimit())
            eventOnLimitReached();
        else
            eventOnLimitNotReached();
    }

    if (sendSpawnedObjectOnEvent) eventToSendSPawnedObject(spawned);

    if (sendSpawnedObjectOnRemoteEvent) {
        if (const auto table = componentOf<remoteEventSystem>(spawned))
            table->callRemoteEventWithGameObject(remoteEventToSendObject, object());
    }
}

/// Tells whether the limit is reached.
bool spawnObject::pruneAndCheckLimit()
{
    // Entries whose object is gone are dropped as well, so destroyed copies free their place
    // without being reported.
    spawnedObjectList.removeIf([this](Ref<SceneObject> spawned) {
        return !spawned || (checkIfObjectsSpawnedAreDead && applyDamage::checkIfDeadOnObjectChilds(spawned));
    });
    currentNumberOfSpawnObjects = spawnedObjectList.size();
    return currentNumberOfSpawnObjects >= spawnLimitAmount;
}

void spawnObject::removeSpawnedObjectFromList(Ref<SceneObject> spawned)
{
    spawnedObjectList.remove(spawned);
    currentNumberOfSpawnObjects = spawnedObjectList.size();
}

void spawnObject::destroySpawnedObjects()
{
    if (!storeSpawnedObjects) return;

    for (Ref<SceneObject> spawned : spawnedObjectList) destroy(spawned);
    spawnedObjectList.clear();
}

}
