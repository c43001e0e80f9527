// What a step sets off while it plays: its timed events, its action state and the object that it attaches.
#include "character/actions/playerActionSystem.h"

#include "ai/navigation/AINavMesh.h"
#include "core/events/remoteEventSystem.h"
#include "core/utilities/TVN_Utils.h"
#include "core/utilities/gliding.h"

namespace Torvane {

void playerActionSystem::checkSetActionState()
{
    const Shared<Step> step = currentActionInfo;
    if (!step || !step->setActionState) return;

    // The loop does not stop at the first match, so entries that share the step's name are all
    // switched together. A name that matches no entry changes nothing.
    for (const Shared<actionStateInfo>& state : actionStateInfoList) {
        if (state->Name != step->actionStateName) continue;

        if (step->actionStateToConfigure)
            state->eventToActivateState();
        else
            state->eventToDeactivateState();
    }
}

// Timed events

void playerActionSystem::checkActionEventInfoList(const Step& step)
{
    // This comes before the early return, so that a step without timed events still ends the run
    // that an earlier step began.
    stopCheckActionEventInfoList();
    if (!step.useEventInfoList) return;

    // The view may change while the step plays. checkIfEventOnStopAction reads this record to go
    // through the same list that was started here.
    eventInfoListActivatedOnFirstPerson = actionActivatedOnFirstPerson;
    const auto& events = actionActivatedOnFirstPerson ? step.firstPersonEventInfoList : step.eventInfoList;
    for (const auto& event : events) event->eventTriggered = false;

    eventScheduleRoutine =
        startRoutine(step.useAccumulativeDelay ? fireEventsInTurn(events) : fireEventsOnSchedule(events));
}

// Delays add up, because each wait begins once the event before it has fired. Delays of 1, 2 and
// 0.5 seconds fire at about 1, 3 and 3.5 seconds here, but at about 0.5, 1 and 2 seconds in
// fireEventsOnSchedule, where they all count from the start.
Routine playerActionSystem::fireEventsInTurn(List<Shared<actionSystem::eventInfo>> events)
{
    for (const auto& event : events) {
        co_await Wait::seconds(event->delayToActivate);
        // The action may have ended during the wait, and the events that are left are then
        // dropped.
        if (!currentActionInfo) co_return;
        fireStepEvent(*event);
    }
}

/// The list is this run's own copy, so that characters who share an action do not take each other's events.
Routine playerActionSystem::fireEventsOnSchedule(List<Shared<actionSystem::eventInfo>> events)
{
    const float startTime = Time::now();
    while (!events.empty() && currentActionInfo) {
        for (const auto& event : events) {
            // The comparison lets an event through only once the clock has passed its moment, so
            // even a delay of 0 waits while the clock still reads startTime.
            if (Time::now() <= startTime + event->delayToActivate) continue;

            events.remove(event);
            event->eventTriggered = true;
            fireStepEvent(*event);
        }
        co_await Wait::nextFrame();
    }
}

// Both timed runs and the stop of an action fire through here, so an event takes the same course
// however it is reached: its own callback, then the remote event, then the one that is given the
// player's object.
void playerActionSystem::fireStepEvent(const actionSystem::eventInfo& event)
{
    event.eventToUse();
    if (event.useRemoteEvent && mainRemoteEventSystem) mainRemoteEventSystem->callRemoteEvent(event.remoteEventName);
    if (event.sendCurrentPlayerOnEvent) event.eventToSendCurrentPlayer(playerTransform->object());
}

void playerActionSystem::checkIfEventOnStopAction()
{
    // The callbacks below may clear or replace currentActionInfo. This handle keeps the step alive
    // until the method is done with it.
    const Shared<Step> step = currentActionInfo;
    if (!step) return;

    if (step->useEventIfActionStopped) step->eventIfActionStopped();
    // A dead character's navigation refuses this, and stays paused.
    if (step->resumeAIOnActionEnd && mainAINavmesh) mainAINavmesh->pauseAI(false);

    // Reading the flag also resets it. Otherwise a later step that uses no timed events, and so
    // never sets the flag, would be stopped with the first-person list.
    const bool firstPerson = std::exchange(eventInfoListActivatedOnFirstPerson, false);
    for (const auto& event : firstPerson ? step->firstPersonEventInfoList : step->eventInfoList)
        if (event->callThisEventIfActionStopped) fireStepEvent(*event);
}

// The attached object

Routine playerActionSystem::attachObjectToBody(Shared<Step> step)
{
    co_await Wait::seconds(step->waitTimeToParentObject);

    // Read after the wait, so an object that has gone in the meantime is noticed before it is
    // used.
    const Ref<Transform> attached = step->objectToSetParent;
    if (!attached) co_return;

    Ref<Transform> parent;
    // The mount point wins if it is found. Without one, or with a name that leads nowhere, the
    // object goes on the step's bone.
    if (step->useMountPoint) parent = TVN_Utils::getMountPointTransformByName(step->mountPointName, playerTransform);
    attached->setParent(parent ? parent : mainAnimator->boneTransform(step->boneParent));

    const Ref<Transform> grip = step->bonePositionReference;
    if (!grip) co_return;

    // The distance is measured after setParent, which changes the object's local position. Both
    // positions are local, so they can be compared only if the grip hangs from the same parent as
    // the object.
    co_await glideEased(attached, {.mark = grip,
                                   .spherical = true,
                                   .distance = Vec3::distance(attached->localPosition(), grip->localPosition()),
                                   .speed = step->setObjectParentSpeed});
}

}
