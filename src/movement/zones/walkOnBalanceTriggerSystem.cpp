/*
 * Puts a character on a balance beam as he enters a trigger and takes him off as he leaves. Each
 * callback has its own switch, and both end in checkZone, which sets the character's
 * walkOnBalanceSystem and then calls the remote events on him.
 */
#include "movement/zones/walkOnBalanceTriggerSystem.h"

#include "character/playerComponentsManager.h"
#include "core/events/remoteEventSystem.h"
#include "movement/modes/walkOnBalanceSystem.h"

namespace Torvane {

void walkOnBalanceTriggerSystem::onTriggerEnter(Ref<Collider> other)
{
    if (checkOnTriggerEnter) checkZone(other, true);
}

void walkOnBalanceTriggerSystem::onTriggerExit(Ref<Collider> other)
{
    if (checkOnTriggerExit) checkZone(other, false);
}

void walkOnBalanceTriggerSystem::checkZone(Ref<Collider> other, bool entering)
{
    if (!movementZoneActive || !other || !other->object()->hasTag(tagToCheck)) return;
    currentPlayer = other->object();
    const Ref<playerComponentsManager> components = currentPlayer->getComponent<playerComponentsManager>();
    if (!components) return;
    const Ref<walkOnBalanceSystem> beam = components->walkOnBalanceExternaControllerBehavior.as<walkOnBalanceSystem>();
    if (!beam) return;

    if (entering) {
        // The zone's own transform stands in for a missing parent, and is kept in the setting for
        // later entries.
        if (!playerParentTransform) playerParentTransform = transform();
        // Parent and waypoints come before the switch-on, so the mode starts with both in place.
        beam->setSetPlayerAsChildStateState(setPlayerAsChild, playerParentTransform);
        beam->setCurrentWaypoint(mainSimpleWaypointSystem);
        beam->setMovementSystemActivestate(true);
        // Without setJumpOnEndState the mode keeps the value it has.
        if (setJumpOnEndState) beam->jumpOnEndState = jumpOnEndState;
    } else {
        beam->setSetPlayerAsChildStateState(false, nullptr);
        // The waypoints are cleared only after the mode is off. jumpOnEndState then becomes true,
        // whatever it was before entry.
        beam->setMovementSystemActivestate(false);
        beam->setCurrentWaypoint(nullptr);
        beam->jumpOnEndState = true;
    }

    if (!useRemoteEvents || !(entering ? useRemoteEventOnStart : useRemoteEventOnEnd)) return;
    const Ref<remoteEventSystem> events = currentPlayer->getComponent<remoteEventSystem>();
    if (!events) return;
    for (const std::string& name : entering ? remoteEventNameListOnStart : remoteEventNameListOnEnd)
        events->callRemoteEvent(name);
}

}
