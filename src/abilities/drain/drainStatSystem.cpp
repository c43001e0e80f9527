/*
 * Finds characters in front of the camera and drains their stats in timed ticks.
 * `checkTargetToDrain` fills two parallel lists of objects and stats, fires the start event and
 * may start the ticks itself; `drainTicks` repeats `drainTick` until one entry has run dry, then
 * goes through `stopDrain`. The remote events and the pull use the same object list, and the pull
 * loop lives as long as `drainActive` is set.
 */
#include "abilities/drain/drainStatSystem.h"

#include "character/playerComponentsManager.h"
#include "core/events/remoteEventSystem.h"
#include "save/stats/playerStatsSystem.h"

namespace Torvane {

// ---- The input ----

void drainStatSystem::checkTargetToDrain()
{
    // The pause holds off the input that would end a drain as well as the one that starts it.
    if (!drainEnabled || drainActionPaused) return;

    if (drainActive) {
        if (stopDrainDirectly)
            stopDrain();
        else
            envetOnEndDrain();
        return;
    }

    if (!mainCameraTransform) return;
    const Vec3 forward = mainCameraTransform->forward();
    if (!Physics::raycast(mainCameraTransform->position(), forward, hit, maxDrainDistance, layerToCheck)) return;

    // `stopDrain` leaves the lists filled, as its remote events still need them, so they are
    // emptied here before a new search.
    objectsToDrainList.clear();
    playerStatsSystemList.clear();
    // The sphere cast starts at the point hit and reaches a further `maxDrainDistance`: with 20
    // and a hit at 15, characters up to about 35 from the camera can be found.
    if (useSphereCastAll) {
        // A character met through several colliders is listed, and drained, once for each.
        Physics::sphereCastAll(hit.point, sphereCastAllRadius, forward, hits, maxDrainDistance, layerToCheck);
        for (const RaycastHit& candidate : hits) addTarget(candidate.collider->object());
    } else {
        addTarget(hit.collider->object());
    }
    if (objectsToDrainList.empty()) return;

    if (showDebugPrint) Log::info("start drain");
    eventOnStartDrain();
    drainActive = true;
    if (startDrainOnTargetFound) startDrainRoutine();
}

void drainStatSystem::addTarget(Ref<SceneObject> target)
{
    const Ref<playerComponentsManager> components = target->getComponent<playerComponentsManager>();
    const Ref<playerStatsSystem> stats = components ? components->getPlayerStatsSystem() : nullptr;
    // An object without a stats system goes into neither list, which keeps the two in step.
    if (!stats) return;
    playerStatsSystemList.add(stats);
    objectsToDrainList.add(target);
}

void drainStatSystem::stopDrain()
{
    // A repeated call does nothing, so the end events are not sent again for a drain that is over.
    if (!drainEnabled || !drainActive) return;

    if (showDebugPrint) Log::info("stop drain");
    stopDrainRoutine();
    if (stopDrainDirectly) envetOnEndDrain();
    drainActive = false;
    checkRemoteEventOnEnd();
    moveObjectActive = false;
    stopMoveObjectRoutine();
    // A pause set during the drain does not outlive it, or the next input would be ignored.
    drainActionPaused = false;
}

// ---- The ticks ----

void drainStatSystem::startDrainRoutine()
{
    restart(drainRoutine, drainTicks());
}

Routine drainStatSystem::drainTicks()
{
    co_await Wait::seconds(startDrainDelay);
    if (!drainStatsEnabled) {
        co_await Wait::nextFrame();
    } else {
        bool drained = false;
        while (!drained) {
            // The wait comes before the tick, so the first one falls `startDrainDelay` plus
            // `drainStatRate` after the start, about 0.3 seconds with the defaults.
            co_await Wait::seconds(drainStatRate);
            drained = drainTick();
            co_await Wait::nextFrame();
        }
        co_await Wait::nextFrame();
    }

    stopDrain();
    // With `stopDrainDirectly`, `stopDrain` has fired it.
    if (!stopDrainDirectly) envetOnEndDrain();
}

// Returns true once one entry is drained, which ends the whole drain; the remaining entries are
// still applied in this tick.
bool drainStatSystem::drainTick()
{
    bool anyEntryDrained = false;
    for (const Shared<statsInfo>& entry : statsInfoList) {
        // The player gains once per entry and tick, however many targets there are: with an amount
        // of 5 and three targets, 5 and not 15.
        if (mainPlayerStatsSystem)
            mainPlayerStatsSystem->addOrRemovePlayerStatAmount(entry->statToIncrease, entry->increaseStatAmount);

        int drainedPairs = 0;
        for (const std::string& statName : entry->statToDrainList) {
            for (const Ref<playerStatsSystem>& target : playerStatsSystemList) {
                if (!target) continue;
                target->addOrRemovePlayerStatAmount(statName, entry->drainStatAmount);
                // A target without the stat reads below 0, and counts as drained.
                if (target->getStatValue(statName) <= 0) drainedPairs++;
            }
        }
        // Counts pairs of stat and target. Two stats and three targets of a sphere cast need 6
        // pairs at zero or below; a single target needs 2. An entry without stats to drain needs 0
        // and counts as drained on its first tick.
        const int needed =
            entry->statToDrainList.size() * (useSphereCastAll ? static_cast<int>(playerStatsSystemList.size()) : 1);
        if (drainedPairs >= needed) anyEntryDrained = true;
    }
    return anyEntryDrained;
}

// ---- Remote events ----

void drainStatSystem::sendRemoteEvents(const List<std::string>& eventNames)
{
    if (!useRemoteEventOnObjectsFound) return;
    for (const Ref<SceneObject>& target : objectsToDrainList) {
        // A target may have been destroyed since it was listed.
        if (!target) continue;
        const Ref<remoteEventSystem> events = target->getComponent<remoteEventSystem>();
        if (!events) continue;
        for (const std::string& eventName : eventNames) events->callRemoteEvent(eventName);
    }
}

void drainStatSystem::checkRemoteEventOnStart()
{
    sendRemoteEvents(remoteEventNameListOnStart);
}

void drainStatSystem::checkRemoteEventOnEnd()
{
    sendRemoteEvents(remoteEventNameListOnEnd);
}

// ---- Pulling ----

void drainStatSystem::setMoveObjectActiveState(bool state)
{
    moveObjectActive = state;
    // Switching off does not stop the routine; it idles frame by frame and can resume while the
    // drain lasts.
    if (state) startMoveObjectRoutine();
}

void drainStatSystem::startMoveObjectRoutine()
{
    restart(moveRoutine, pullTargets());
}

Routine drainStatSystem::pullTargets()
{
    while (drainActive) {
        if (moveObjectCloserToPlayer && moveObjectActive) {
            for (const Ref<SceneObject>& target : objectsToDrainList)
                if (target) moveObject(target->transform());
        }
        co_await Wait::nextFrame();
    }
}

void drainStatSystem::moveObject(Ref<Transform> objectToMove)
{
    if (!objectToMove || !playerTransform) return;
    const Vec3 position = objectToMove->position();
    const Vec3 toPlayer = playerTransform->position() - position;
    // Moves by a share of what is left, so the pull slows as the target nears: at speed 5 and a
    // frame of 0.02 seconds, a target 10 away moves by 1. The clamp keeps a long frame from
    // overshooting the player.
    if (toPlayer.length() > minDistanceToMove)
        objectToMove->setPosition(position + toPlayer * Math::clamp01(Time::delta() * moveObjectSpeed));

    // At the player's own position there is no way to face.
    if (toPlayer.lengthSquared() <= 0) return;
    objectToMove->setRotation(Quat::lerp(objectToMove->rotation(), Quat::lookRotation(toPlayer.normalized()),
                                         Math::clamp01(Time::delta() * lookObjectSpeed)));
}

}
