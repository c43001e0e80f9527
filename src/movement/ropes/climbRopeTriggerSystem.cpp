/*
 * Hands a player who enters the volume to his climbRopeSystem, and ends the climb when he leaves.
 * Both ways go through findClimber, which filters by tag and remembers the player whom
 * checkRemoteEvents then calls. The climber gets its parent and end points before it is started,
 * because the start reads them.
 */
#include "movement/ropes/climbRopeTriggerSystem.h"

#include "character/playerComponentsManager.h"
#include "core/events/remoteEventSystem.h"
#include "movement/ropes/climbRopeSystem.h"

namespace Torvane {

// Null for whatever cannot climb, and the callers then stop. currentPlayer changes as soon as the
// tag fits, even if no climber is found.
Ref<climbRopeSystem> climbRopeTriggerSystem::findClimber(Ref<Collider> other)
{
    if (!movementZoneActive || !other || !other->object()->hasTag(tagToCheck)) return nullptr;
    currentPlayer = other->object();
    const Ref<playerComponentsManager> components = currentPlayer->getComponent<playerComponentsManager>();
    if (!components) return nullptr;
    return components->climbRopeExternaControllerBehavior.as<climbRopeSystem>();
}

void climbRopeTriggerSystem::onTriggerEnter(Ref<Collider> other)
{
    if (!checkOnTriggerEnter) return;
    const Ref<climbRopeSystem> climber = findClimber(other);
    if (!climber) return;

    if (!playerParentTransform) playerParentTransform = transform();
    climber->setCurrentClimbRopeTriggerSystem(this);
    climber->setSetPlayerAsChildStateState(setPlayerAsChild, playerParentTransform);
    climber->setTransformElements(bottomTransform, topTransform);
    climber->setMovementSystemActivestate(true);
    // The animator takes it at the next start.
    if (setNewClimbActionID) climber->setNewClimbActionID(newClimbActionID);
    checkRemoteEvents(true);
}

void climbRopeTriggerSystem::onTriggerExit(Ref<Collider> other)
{
    if (!checkOnTriggerExit) return;
    const Ref<climbRopeSystem> climber = findClimber(other);
    if (!climber) return;

    // An end from here leaves the climber's parent as it is.
    climber->setSetPlayerAsChildStateState(false, nullptr);
    climber->setMovementSystemActivestate(false);
    // Cleared only after the end, since a running climb still reads both points.
    climber->setTransformElements(nullptr, nullptr);
    climber->setOriginalClimbActionID();
    checkRemoteEvents(false);
}

void climbRopeTriggerSystem::checkRemoteEvents(bool state)
{
    // Start and end have separate switches and lists, both under useRemoteEvents.
    if (!useRemoteEvents || !(state ? useRemoteEventOnStart : useRemoteEventOnEnd) || !currentPlayer) return;
    const Ref<remoteEventSystem> events = currentPlayer->getComponent<remoteEventSystem>();
    if (!events) return;
    for (const std::string& name : state ? remoteEventNameListOnStart : remoteEventNameListOnEnd)
        events->callRemoteEvent(name);
}

}
