// The design-time operations that build zones, cameras, triggers and pivots.
#include "camera/zones/lockedCameraSystem.h"

#include "camera/zones/cameraAxisComponentsInfo.h"
#include "core/events/eventTriggerSystem.h"

namespace Torvane {

namespace {

using cameraAxis = lockedCameraSystem::cameraAxis;

// Accepts an empty reference, so entries whose object is already gone can still be taken off their
// lists.
void destroyObjectOf(Ref<Transform> transform)
{
    if (transform) destroyNow(transform->object());
}

void removeWithObject(List<Ref<Transform>>& list, int index)
{
    // A bad index is only logged, and the list stays as it was.
    if (!list.hasIndex(index)) return Log::warning("WARNING: the locked camera has no such object {}", index);

    destroyObjectOf(list[index]);
    list.removeAt(index);
}

void removeAllWithObjects(List<Ref<Transform>>& list)
{
    // The list keeps its length while the objects go, and is emptied only afterwards, so the loop
    // never walks a changing list.
    for (const Ref<Transform> entry : list) destroyObjectOf(entry);
    list.clear();
}

Ref<Transform> createChild(std::string name, Ref<Transform> parent)
{
    return createObject(std::move(name), parent)->transform();
}

/// Takes the description off a fresh copy of a camera, and adds it to the zone under the next number.
Shared<cameraAxis> adoptCamera(SceneObject& copy, lockedCameraSystem::cameraElement& zone)
{
    // The copy must carry a `cameraAxisComponentsInfo`, since its data becomes the new list entry.
    // The component is only a carrier and is destroyed once its data has been taken.
    const auto description = copy.getComponent<cameraAxisComponentsInfo>();
    const Shared<cameraAxis> camera = share(description->cameraAxisInfo);
    destroyNow(description);

    zone.cameraTransformList.add(camera);
    // Counted after the entry is added, so numbering starts at 1: a zone that held two cameras
    // names the new one "Camera 3".
    const int number = zone.cameraTransformList.size();
    copy.setName(fmt::format("Locked Camera Position {}", number));
    camera->name = fmt::format("Camera {}", number);
    return camera;
}

}

// Bounds-checked lookup for the editing operations: a bad index logs a warning and gives null, on
// which the callers simply return.
Shared<lockedCameraSystem::cameraElement> lockedCameraSystem::zoneAt(int zone) const
{
    if (lockedCameraList.hasIndex(zone)) return lockedCameraList[zone];

    Log::warning("WARNING: {} has no camera zone {}", name(), zone);
    return nullptr;
}

// A non-null result proves both indices valid, which is why callers may then index
// `lockedCameraList[zone]` directly.
Shared<cameraAxis> lockedCameraSystem::cameraAt(int zone, int camera) const
{
    const Shared<cameraElement> group = zoneAt(zone);
    if (!group) return nullptr;
    if (group->cameraTransformList.hasIndex(camera)) return group->cameraTransformList[camera];

    Log::warning("WARNING: the camera zone {} has no camera {}", group->name, camera);
    return nullptr;
}

// Zones

void lockedCameraSystem::addNewCameraZone()
{
    const std::string zoneName = "New Camera Zone";
    // Each zone gets its own child object, under which its new cameras are created.
    lockedCameraList.add(share(cameraElement{.name = zoneName, .parentList = createChild(zoneName, transform())}));
}

void lockedCameraSystem::removeCameraZone(int zone)
{
    const Shared<cameraElement> group = zoneAt(zone);
    if (!group) return;

    // The cameras go first, while the index still finds this zone; taking the zone off the list
    // earlier would make the same index name its successor.
    removeAllCameraTransformElements(zone);
    destroyObjectOf(group->parentList);
    lockedCameraList.removeAt(zone);
}

// Removing index 0 moves the next zone into its place, so the loop ends when the list is empty.
void lockedCameraSystem::removeAllCameraZones()
{
    while (!lockedCameraList.empty()) removeCameraZone(0);
}

void lockedCameraSystem::setCameraParentListName(int zone)
{
    const Shared<cameraElement> group = zoneAt(zone);
    if (group && group->parentList) group->parentList->object()->setName(group->name);
}

// Cameras

void lockedCameraSystem::addNewCameraTransformElememnt(int zone)
{
    const Shared<cameraElement> group = zoneAt(zone);
    if (!group) return;

    const auto copy = instantiate(cameraTransformPrefab, placeForNewCamera(*group), Quat::identity, group->parentList);
    const Shared<cameraAxis> camera = adoptCamera(*copy, *group);
    // The triggers that come with the prefab are pointed at this system and at the new camera,
    // then given the configured scale.
    for (const Ref<Transform> trigger : camera->triggerTransform) {
        wireTrigger(*trigger, *camera);
        trigger->setLocalScale(eventTriggerScale);
    }
}

Vec3 lockedCameraSystem::placeForNewCamera(const cameraElement& zone) const
{
    // Without the raycast option, a new camera goes one unit ahead of the last one: from (0, 2, 0)
    // facing +z, it lands at (0, 2, 1). An empty zone, or a last camera without a transform, falls
    // through to the raycast.
    if (!useRaycastToPlaceCameras && !zone.cameraTransformList.empty()) {
        const Ref<Transform> last = zone.cameraTransformList.last()->cameraParentTransform;
        if (last) return last->position() + last->forward();
    }

    RaycastHit ground;
    const Vec3 position = transform()->position();
    const bool found = Physics::raycast(position, Vec3::down, ground, Math::infinity, layerToPlaceNewCamera);
    // Ground hit at height 3 gives a camera at 3.1; with nothing below, the camera goes to this
    // object's own position.
    return found ? ground.point + Vec3::up * 0.1f : position;
}

void lockedCameraSystem::duplicateLockedCamera(int zone, int camera)
{
    const Shared<cameraAxis> original = cameraAt(zone, camera);
    if (!original || !original->cameraParentTransform) return;

    // Carried along on the object, the description comes out with its references leading into the copy.
    const Ref<SceneObject> source = original->cameraParentTransform->object();
    // The description has to be on the source before it is instantiated, so that the copy receives
    // one too. The source's is destroyed right after, and `adoptCamera` removes the copy's,
    // leaving neither object with a leftover component.
    const auto description = source->addComponent<cameraAxisComponentsInfo>();
    description->cameraAxisInfo = *original;
    const auto copy = instantiate(source, {.parent = source->transform()->parent()});
    destroyNow(description);

    adoptCamera(*copy, *lockedCameraList[zone]);
}

void lockedCameraSystem::removeNewCameraTransformElememnt(int zone, int camera)
{
    const Shared<cameraAxis> removed = cameraAt(zone, camera);
    if (!removed) return;

    // Reads the transform through `removed`, which keeps the description alive independently of
    // the list entry erased next.
    destroyObjectOf(removed->cameraParentTransform);
    lockedCameraList[zone]->cameraTransformList.removeAt(camera);
}

void lockedCameraSystem::removeAllCameraTransformElements(int zone)
{
    const Shared<cameraElement> group = zoneAt(zone);
    while (group && !group->cameraTransformList.empty()) removeNewCameraTransformElememnt(zone, 0);
}

// Marks the first camera as the starting view and ties it to this player; without any camera
// nothing changes.
void lockedCameraSystem::assignPlayerToStartOnLockedCamera(Ref<SceneObject> player)
{
    const Shared<cameraAxis> camera = firstCamera();
    if (!camera) return;

    camera->startGameWithThisView = true;
    camera->playerForView = player;
}

// Triggers

void lockedCameraSystem::wireTrigger(Transform& trigger, const cameraAxis& camera)
{
    // Needs an `eventTriggerSystem` with at least one event on the trigger. Only the first event
    // is rewired: it calls this system's object and sends the object of the camera's position,
    // which tells the cameras apart.
    eventTriggerSystem::eventInfo& entry = *trigger.getComponent<eventTriggerSystem>()->eventList.first();
    entry.objectToCall = object();
    entry.sendGameObject = true;
    entry.objectToSend = camera.cameraPosition->object();
}

void lockedCameraSystem::addCameraTrigger(int zone, int camera)
{
    const Shared<cameraAxis> owner = cameraAt(zone, camera);
    if (!owner) return;

    const auto copy = instantiate(cameraTriggerPrefab, {.parent = owner->cameraTriggerParentTransform});
    copy->setName("Camera Event Trigger");

    const Ref<Transform> trigger = copy->transform();
    // Later triggers take the pose and scale of the last one, so they start exactly on top of it,
    // ready to be moved. The first keeps what the prefab gives it under the trigger parent.
    if (!owner->triggerTransform.empty()) {
        const Transform& last = *owner->triggerTransform.last();
        trigger->setPose(last.position(), last.rotation());
        trigger->setLocalScale(last.localScale());
    }
    wireTrigger(*trigger, *owner);
    owner->triggerTransform.add(trigger);
}

void lockedCameraSystem::removeCameraTrigger(int zone, int camera, int trigger)
{
    if (const auto owner = cameraAt(zone, camera)) removeWithObject(owner->triggerTransform, trigger);
}

void lockedCameraSystem::removeAllCameraTriggers(int zone, int camera)
{
    if (const auto owner = cameraAt(zone, camera)) removeAllWithObjects(owner->triggerTransform);
}

// Covers every trigger of every camera in all zones, each of which must have an
// `eventTriggerSystem`.
void lockedCameraSystem::updateTriggers()
{
    for (const auto& zone : lockedCameraList)
        for (const auto& camera : zone->cameraTransformList)
            for (const Ref<Transform> trigger : camera->triggerTransform)
                trigger->getComponent<eventTriggerSystem>()->dontUseDelay = true;
}

// Waypoints

void lockedCameraSystem::addWaypoint(int zone, int camera)
{
    const Shared<cameraAxis> owner = cameraAt(zone, camera);
    if (!owner) return;

    // The parent is created with the first waypoint and reused by later ones.
    if (!owner->waypointParentTransform)
        owner->waypointParentTransform = createChild("Waypoint List Parent", owner->cameraParentTransform);

    List<Ref<Transform>>& waypoints = owner->waypointList;
    const auto waypoint = createChild(fmt::format("Waypoint {}", waypoints.size() + 1), owner->waypointParentTransform);
    // One unit ahead of the previous waypoint: after one at (0, 0, 4) facing +z, the next is at
    // (0, 0, 5). It is added to the list only afterwards, so `last` still means the previous one.
    if (!waypoints.empty()) waypoint->setPosition(waypoints.last()->position() + waypoints.last()->forward());
    waypoints.add(waypoint);
}

void lockedCameraSystem::removeWaypoint(int zone, int camera, int waypoint)
{
    if (const auto owner = cameraAt(zone, camera)) removeWithObject(owner->waypointList, waypoint);
}

void lockedCameraSystem::removeAllWaypoints(int zone, int camera)
{
    if (const auto owner = cameraAt(zone, camera)) removeAllWithObjects(owner->waypointList);
}

// Pivots

void lockedCameraSystem::addLockedCameraPivot(int zone, int camera)
{
    const Shared<cameraAxis> owner = cameraAt(zone, camera);
    if (!owner || owner->lockedCameraPivot) return;

    // Inserts the pivot between the axis and its parent. It takes the axis's pose before the axis
    // is hung from it, so it starts exactly where the axis stands.
    owner->lockedCameraPivot = createChild("Camera Pivot", owner->axis->parent());
    owner->lockedCameraPivot->setPose(owner->axis->position(), owner->axis->rotation());
    owner->axis->setParent(owner->lockedCameraPivot);
}

void lockedCameraSystem::addLockedCameraPivot2_5d(int zone, int camera)
{
    const Shared<cameraAxis> owner = cameraAt(zone, camera);
    if (!owner || owner->pivot2_5d) return;

    // Does nothing if the camera already has a pivot, so the 2.5d and top down pivots can share
    // one.
    addLockedCameraPivot(zone, camera);
    owner->pivot2_5d = createChild("2.5d Pivot", owner->lockedCameraPivot);
    owner->lookDirection2_5d = createChild("2.5d Look Direction", owner->pivot2_5d);
}

void lockedCameraSystem::addLockedCameraPivotTopDown(int zone, int camera)
{
    const Shared<cameraAxis> owner = cameraAt(zone, camera);
    if (!owner || owner->topDownPivot) return;

    addLockedCameraPivot(zone, camera);
    // The look direction hangs from the top down pivot, and so follows it when it moves or turns.
    owner->topDownPivot = createChild("Top Down Pivot", owner->lockedCameraPivot);
    owner->topDownLookDirection = createChild("Top Down Look Direction", owner->topDownPivot);
}

}
