/*
 * Keeps one mount linked to the player and brings it over when called. Assigning runs as a short
 * routine that looks up the mount's components, tells it of the player and then marks it assigned;
 * calls do nothing before that mark is set. A call first makes sure the mount has settled in and
 * is alive, and then chooses by distance.
 */
#include "movement/bodies/AIMountManager.h"

#include "character/controller/playerController.h"
#include "core/events/remoteEventSystem.h"
#include "damage/applying/applyDamage.h"

namespace Torvane {

namespace {

constexpr float assignDelay = 0.01f;
constexpr float callRefusedAfterAssigning = 1;  ///< Seconds in which the mount is still settling in.
constexpr float spotHeightOverGround = 0.1f;

}

void AIMountManager::assignCurrentMountGameObject(Ref<SceneObject> newObject)
{
    if (mountManagerEnabled) restart(assignRoutine, assignMountCoroutine(newObject));
}

Routine AIMountManager::assignMountCoroutine(Ref<SceneObject> newObject)
{
    co_await Wait::seconds(assignDelay);

    const Ref<playerController> controller =
        newObject ? newObject->getComponentInChildren<playerController>() : nullptr;
    // An object with no controller leaves the mount assigned before, if there is one, untouched.
    if (!controller) co_return;

    mountPlayerController = controller;
    // The object kept is the one that carries the controller, which may be a child of the object
    // passed in.
    currentMountGameObject = controller->object();
    currentMountTransform = controller->transform();
    currentRemoteEventSystem = currentMountGameObject->getComponent<remoteEventSystem>();
    sendToMount(remoteEventToAssignAIMount);

    currentMountAssigned = true;
    lastTimeAIMountAssigned = Time::now();
    if (showDebugPrint) Log::info("Mount Assigned {}", currentMountGameObject->name());
}

void AIMountManager::removeCurrentMountGameObject()
{
    if (!currentMountAssigned) return;

    mountPlayerController = nullptr;
    currentMountGameObject = nullptr;
    currentMountAssigned = false;
    lastTimeAIMountAssigned = 0;
    if (showDebugPrint) Log::info("Mount removed ");
}

void AIMountManager::callCurrentMount()
{
    if (!mountManagerEnabled || !currentMountAssigned) return;
    // A mount assigned at 10 s refuses calls until 11 s; a call at exactly 11 s goes through.
    if (Time::now() < lastTimeAIMountAssigned + callRefusedAfterAssigning) return;

    if (!currentMountGameObject || !currentMountTransform ||
        applyDamage::checkIfDeadOnObjectChilds(currentMountGameObject)) {
        removeCurrentMountGameObject();
        if (showDebugPrint) Log::info("Mount is dead, removing ");
        return;
    }
    if (!playerTransform) {
        Log::warning("WARNING: {} needs the player's transform in playerTransform to call its mount", path());
        return;
    }

    // With 20 and 100 as the limits, a mount at 15 m gets the order alone, one at 60 m is moved
    // and then ordered, and one at 100 m or more stays.
    const float distance = Vec3::distance(playerTransform->position(), currentMountTransform->position());
    if (distance < minDistanceToCallAIMount) {
        if (!currentRemoteEventSystem) return;
        sendToMount(remoteEventToCallAIMount);
        if (showDebugPrint) Log::info("Calling mount from distance on navmesh");
        eventOnCallAIMount();
        return;
    }
    if (distance >= minDistanceToTeleportAIMount) return;

    // Listeners to this event still find the mount in its old place; those of the after event run
    // once the move and the order are done.
    eventOnTeleportAIMountBefore();
    placeMountBesidePlayer();
    sendToMount(remoteEventToCallAIMount);
    if (currentRemoteEventSystem && showDebugPrint) Log::info("teleporting mount");
    eventOnTeleportAIMountAfter();
    eventOnCallAIMount();
}

void AIMountManager::placeMountBesidePlayer()
{
    if (!teleportAIMountTargetTransform) {
        Log::warning("WARNING: {} needs a spot beside the player in teleportAIMountTargetTransform", path());
        return;
    }

    Vec3 spot = teleportAIMountTargetTransform->position();
    RaycastHit hit;
    // Without a hit the spot itself is used. A hit lifts the mount along the surface normal, so
    // level ground at height 2 puts it at 2.1.
    if (Physics::raycast(spot, Vec3::down, hit, raycastDistance, layerToTeleportRaycast))
        spot = hit.point + hit.normal * spotHeightOverGround;
    currentMountTransform->setPosition(spot);
    currentMountTransform->setRotation(teleportAIMountTargetTransform->rotation());
}

void AIMountManager::sendToMount(const std::string& eventName)
{
    if (currentRemoteEventSystem && playerTransform)
        currentRemoteEventSystem->callRemoteEventWithGameObject(eventName, playerTransform->object());
}

}
