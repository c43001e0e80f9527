#pragma once
#include "core/events/eventParameters.h"

namespace Torvane {

/// Makes objects from templates: at a point, within a radius, or on the ground below.
class spawnObject : public Component {
public:
    // What
    bool spawnObjectEnabled = true;
    bool spawnObjectsOnStart = false;
    Ref<SceneObject> objectToSpawn;
    bool spawnAmountOfSameObject = false;
    int amountOfSameObjectToSpawn = 0;
    bool spawnObjectList = false;  ///< One of each template of the list instead.
    List<Ref<SceneObject>> objectListToSpawn;
    bool useRandomPossibilityToSpawn = false;
    float possibilityToSpawn = 0;  ///< Despite its name, the percentage of spawns that are skipped.

    // Where
    Ref<Transform> spawnPosition;  ///< This object when empty.
    float radiusToSpawn = 0;
    bool setObjectRotation = true;  ///< Take the spawn point's rotation.
    bool setObjectScale = false;
    Vec3 newObjectScale;
    bool setSpawnedObjectParent = false;
    Ref<Transform> spawnedObjectParent;
    bool useSpawnReferencePosition = false;  ///< Copy that transform's local pose, after parenting.
    Ref<Transform> spawnReferencePosition;

    // Dropping onto a surface
    bool useRaycastToSpawnObject = false;
    LayerMask layerToSpawnObject;
    bool useInfiniteRaycastDistance = false;
    float raycastDistance = 0;  ///< Metres that the ray reaches, unless `useInfiniteRaycastDistance`.
    Vec3 raycastSpawnObjectOffset;
    bool launchRaycastToDownDirection = false;  ///< The world's down, not the spawn point's.
    bool adjustSpawnedObjectToSurfaceNormal = false;
    bool ignoreRigidbodiesOnRaycast = false;  ///< Look through the first body that the ray meets.

    // Limits. Only stored objects count.
    bool storeSpawnedObjects = false;
    bool useSpawnLimitAmount = false;
    int spawnLimitAmount = 0;  ///< Copies alive at once, at most.
    bool checkIfObjectsSpawnedAreDead = false;  ///< The dead stop counting.
    Event<> eventOnLimitReached;
    Event<> eventOnLimitNotReached;

    // Handing the new object on
    bool sendSpawnedObjectOnEvent = false;
    eventParameters::eventToCallWithGameObject eventToSendSPawnedObject;
    bool sendSpawnedObjectOnRemoteEvent = false;
    std::string remoteEventToSendObject;  ///< Called on the new object, with the spawner.

    // State
    List<Ref<SceneObject>> spawnedObjectList;
    int currentNumberOfSpawnObjects = 0;
    Ref<SceneObject> lastObjectSpawned;
    Vec3 raycastNormal;  ///< Of the surface that the last spawn ray hit; zero when none, and again once it is placed.
    Vec3 customPositionToSpawn;  ///< Unless zero, it stands in for the spawn point's position.
    float customPositionOffsetYToSpawn = 0;

    void activateSpawnObject();

    Ref<SceneObject> getLastObjectSpawned() const { return lastObjectSpawned; }
    void removeSpawnedObjectFromList(Ref<SceneObject> spawned);
    void destroySpawnedObjects();

    void setSpawnObjectEnabledState(bool state) { spawnObjectEnabled = state; }
    void setAmountOfSameObjectToSpawn(int amount) { amountOfSameObjectToSpawn = amount; }
    void setCustomPositionToSpawn(Vec3 position) { customPositionToSpawn = position; }
    void setCustomPositionOffsetYToSpawn(float height) { customPositionOffsetYToSpawn = height; }

protected:
    void onStart() override;

private:
    void spawnOne(Ref<SceneObject> prefab);
    Vec3 choosePlace();
    bool findSurface(Vec3 origin, RaycastHit& hit) const;
    void arrange(Transform& spawned) const;
    void announce(Ref<SceneObject> spawned);
    bool pruneAndCheckLimit();
};

}
