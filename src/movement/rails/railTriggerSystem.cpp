/*
 * Turns entering and leaving a trigger volume into the start and end of a slide: both look the
 * rider up through `findRider`, then set or clear its path, switch its mode and call the listed
 * remote events.
 */
#include "movement/rails/railTriggerSystem.h"

#include "character/playerComponentsManager.h"
#include "core/events/remoteEventSystem.h"
#include "movement/rails/railSystem.h"

namespace Torvane {

Ref<railSystem> railTriggerSystem::findRider(Ref<Collider> other)
{
    if (!railZoneActive || !other || !other->object()->hasTag(tagToCheck)) return nullptr;
    // Stored for `checkRemoteEvents`, which calls the events on this object.
    currentPlayer = other->object();
    const Ref<playerComponentsManager> components = currentPlayer->getComponent<playerComponentsManager>();
    if (!components) return nullptr;
    return components->railExternalControllerBehavior.as<railSystem>();
}

void railTriggerSystem::onTriggerEnter(Ref<Collider> other)
{
    if (!checkOnTriggerEnter) return;
    const Ref<railSystem> rider = findRider(other);
    if (!rider) return;

    // Path and duration go in before the start, which is refused without a path and searches it at
    // once.
    rider->setCurrentSpline(railSpline);
    rider->setCurrentBezierDuration(bezierDuration);
    rider->setRailSystemActivestate(true);
    checkRemoteEvents(true);
    if (setCanChangeDirectionEnabled) rider->setCanChangeDirectionEnabledState(canChangeDirectionEnabled);
}

void railTriggerSystem::onTriggerExit(Ref<Collider> other)
{
    if (!checkOnTriggerExit) return;
    const Ref<railSystem> rider = findRider(other);
    if (!rider) return;

    // After a jump or at the rail's end the ride is already over and this call changes nothing;
    // the path is still cleared below.
    rider->setRailSystemActivestate(false);
    rider->setCurrentSpline(nullptr);
    checkRemoteEvents(false);
    if (setCanChangeDirectionEnabled) rider->setOriginalCanChangeDirectionEnabled();
}

void railTriggerSystem::checkRemoteEvents(bool state)
{
    if (!useRemoteEvents || !(state ? useRemoteEventOnStart : useRemoteEventOnEnd) || !currentPlayer) return;
    const Ref<remoteEventSystem> events = currentPlayer->getComponent<remoteEventSystem>();
    if (!events) return;
    for (const std::string& name : state ? remoteEventNameListOnStart : remoteEventNameListOnEnd)
        events->callRemoteEvent(name);
}

}
