/*
 * Works out which characters a named shake reaches and how strongly, and hands it to their head
 * bobs. Both triggers first load the events through `useEvents`, then go through
 * `setCameraShakeByName`, which picks the one player or the colliders in the radius.
 * `setExternalShakeSignal` does the sending for both.
 */
#include "camera/shake/externalCameraShakeSystem.h"

#include "camera/shake/externalShakeListManager.h"
#include "camera/shake/headBob.h"
#include "character/playerComponentsManager.h"
#include "core/utilities/objects.h"

namespace Torvane {

namespace {

Ref<headBob> headBobOf(Ref<SceneObject> character)
{
    const auto registry = componentOf<playerComponentsManager>(character);
    return registry ? registry->mainHeadBob : nullptr;
}

}

void externalCameraShakeSystem::setCameraShake()
{
    useEvents(useShakeEvent, eventAtStart, eventAtEnd);
    if (setPlayerManually && !playerAssignedManually) {
        setCurrentPlayer(currentPlayer);
        playerAssignedManually = true;
    }

    setCameraShakeByName(externalShakeName);
    // Lowered once the shake is sent, so that a later direct call to `setCameraShakeByName` does
    // not send these events again.
    currentUseShakeEventValue = false;
}

void externalCameraShakeSystem::setCameraShakeByAction(std::string_view actionName)
{
    const auto entry =
        shakeTriggeredByActionList.find([&](const auto& shake) { return shake->actionName == actionName; });
    if (!entry) return;

    useEvents(entry->useShakeEvent, entry->eventAtStart, entry->eventAtEnd);
    setPlayerManually = true;
    setCurrentPlayer(currentPlayer);
    setCameraShakeByName(entry->shakeName);
    currentUseShakeEventValue = false;
}

void externalCameraShakeSystem::useEvents(bool state, const Event<>& atStart, const Event<>& atEnd)
{
    currentUseShakeEventValue = state;
    if (!state) return;

    currentEventAtStart = atStart;
    currentEventAtEnd = atEnd;
}

void externalCameraShakeSystem::setCameraShakeByName(std::string shakeName)
{
    // The manual mode skips the search, so `layer` plays no part in it.
    if (setPlayerManually) return setExternalShakeSignal(currentPlayer, shakeName);

    Physics::overlapSphere(transform()->position(), minDistanceToShake, nearbyColliders, layer, Triggers::ignore);
    for (const Ref<Collider> collider : nearbyColliders)
        if (collider) setExternalShakeSignal(collider->object(), shakeName);
}

void externalCameraShakeSystem::setExternalShakeSignal(Ref<SceneObject> objectToCall, std::string shakeName)
{
    if (!objectToCall) return;

    distancePercentage = 1;
    if (shakeUsingDistance) {
        const float distance = Vec3::distance(objectToCall->transform()->position(), transform()->position());
        // The search finds colliders that touch the sphere, while this measures to the object's
        // origin, so an object at the edge can be found and still be dropped here.
        if (distance > minDistanceToShake) return;
        // Full strength at the centre, none at the radius: with a radius of 10, a character 2.5
        // away gets 1 - 0.25 = 0.75.
        distancePercentage = 1 - Math::inverseLerp(0, minDistanceToShake, distance);
    }

    // In a search each collider's object has its own head bob, so it is looked up anew; the manual
    // mode uses the one that `setCurrentPlayer` stored.
    if (!setPlayerManually) headBobManager = headBobOf(objectToCall);
    if (!headBobManager) return;

    // The head bob keeps its event switch between shakes, so a shake without events has to turn it
    // off.
    if (currentUseShakeEventValue)
        headBobManager->setCurrentExternalCameraShakeSystemEvents(currentEventAtStart, currentEventAtEnd);
    else
        headBobManager->disableUseShakeEventState();
    headBobManager->setExternalShakeStateByName(shakeName, distancePercentage);
}

void externalCameraShakeSystem::setCurrentPlayer(Ref<SceneObject> player)
{
    currentPlayer = player;
    if (!headBobManager) headBobManager = headBobOf(player);
}

void externalCameraShakeSystem::getExternalShakeList()
{
    const auto manager = externalShakeListManager::findOrCreate(mainManagerName);
    if (!manager) return;

    nameList.clear();
    for (const auto& shake : manager->externalShakeInfoList) nameList.add(shake->name);
}

}
