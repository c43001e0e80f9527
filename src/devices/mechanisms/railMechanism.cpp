/*
 * Watches the slide while the object is held and runs its automatic moves. `onUpdate` checks the
 * stop first, then the end; reaching either drops the object, which comes back through
 * `setUsingRailState (false)` before the drop returns. The automatic moves share one routine
 * handle, so a new one replaces the one under way and a grab stops it. Once `activated` is set,
 * neither the watching nor the return on release happens any more.
 */
#include "devices/mechanisms/railMechanism.h"

#include "core/utilities/TVN_Utils.h"
#include "grab_gravity/grab/grabbedObjectState.h"

namespace Torvane {

namespace {

/// Metres from a stop or final point at which the slide has reached it.
constexpr float reachDistance = 0.05f;
/// Metres from its target at which an automatic move ends.
constexpr float arrivalDistance = 0.01f;

}

void railMechanism::onStart()
{
    if (!objectOnRail) objectOnRail = transform();
    originalMultiplierValue = 1;
    if (initialPositionTransform) initPos = initialPositionTransform->position();
    if (positionToMoveOnFinal && finalPosition)
        distanceToPositionToMoveOnFinal = Vec3::distance(positionToMoveOnFinal->position(), finalPosition->position());
    if (finalPosition) distanceToFinalPosition = Vec3::distance(initPos, finalPosition->position());
}

void railMechanism::setUsingRailState(bool state)
{
    usingRail = state;
    if (state) {
        if (useEventOnUsingRail) eventOnUsingRail();
        stopResetPosition();
        return;
    }
    if (!activated && resetToInitialPositionOndrop && initialPositionTransform)
        resetPosition(initialPositionTransform, resetToInitialPositionSpeed, false);
    if (useEventOnDropRail) eventOnDropRail();
}

void railMechanism::onUpdate()
{
    if (!usingRail || activated || !objectOnRail) return;
    // A rail short of any of its three points is not watched at all.
    if (!stopPosition || !finalPosition || !positionToMoveOnFinal) return;
    watchStop();
    // The stop may have dropped it.
    if (usingRail) watchEnd();
    // Still runs in the frame of a drop, so the followers get the last position too.
    moveObjectsWithRail();
}

void railMechanism::watchStop()
{
    currentDistanceToStopPosition = Vec3::distance(stopPosition->position(), objectOnRail->position());
    if (currentDistanceToStopPosition >= reachDistance) return;

    dropRailObject();
    // Has to follow the drop: letting go may have started the way back, which this move replaces.
    if (positionToMoveOnStop) resetPosition(positionToMoveOnStop, movementSpeed, false);
    eventOnMechanismStopped();
}

void railMechanism::watchEnd()
{
    const Vec3 position = objectOnRail->position();
    currentDistanceToFinalPosition = Vec3::distance(position, finalPosition->position());
    // With the final point at 10 and the move-on point at 10.5, the gap is 0.5. At 9.9 neither
    // test holds; at 9.96 the first does; at 10.2, when a quick drag has jumped over the reach
    // distance, the object is 0.3 from the move-on point and the second does.
    currentDistanceToPositionToMoveOnFinal = Vec3::distance(position, positionToMoveOnFinal->position());
    // Dragged past the final point counts as reaching it.
    if (currentDistanceToFinalPosition >= reachDistance &&
        currentDistanceToPositionToMoveOnFinal >= distanceToPositionToMoveOnFinal)
        return;

    dropRailObject();
    if (!mechanismCanBeEngaged) {
        if (positionToMoveOnStop) resetPosition(positionToMoveOnStop, movementSpeed, false);
        eventOnMechanismStopped();
        return;
    }
    if (checkIfFinalPositionReached) {
        engaged();
        if (usePositionToMoveOnFinal) resetPosition(positionToMoveOnFinal, movementSpeed, false);
    }
}

void railMechanism::moveObjectsWithRail()
{
    if (!moveObjectsWhileRailIsMoving) return;
    // On a 4 m rail with 1.5 m left this is 2.5. The clamp gives 0 when the object is pulled back
    // behind the start.
    const float covered =
        Math::clamp(distanceToFinalPosition - Vec3::distance(objectOnRail->position(), finalPosition->position()), 0.0f,
                    distanceToFinalPosition);
    for (const auto& each : objectsToMoveList) {
        if (!each) continue;
        const Vec3 local = each->localPosition();
        each->setLocalPosition({local.x, local.y, covered});
    }
}

void railMechanism::dropRailObject()
{
    currentGrabbedObject = object()->getComponent<grabbedObjectState>();
    // The holder's drop calls `setUsingRailState (false)` within this step.
    if (currentGrabbedObject) TVN_Utils::dropObject(currentGrabbedObject->getCurrentHolder(), object());
}

void railMechanism::resetPosition(Ref<Transform> target, float speed, bool engageAfter)
{
    if (!target) return;
    restart(resetCoroutine, moveToTarget(target->position(), speed, engageAfter));
}

void railMechanism::stopResetPosition()
{
    stopRoutine(resetCoroutine);
}

Routine railMechanism::moveToTarget(Vec3 target, float speed, bool engageAfter)
{
    // A move of no speed or no distance arrives at once.
    const float distance = Vec3::distance(objectOnRail->position(), target);
    const float duration = speed > 0 ? distance / speed : 0;
    currentTimer = 0;
    while (Vec3::distanceSquared(objectOnRail->position(), target) >= 1e-10f &&
           Vec3::distance(objectOnRail->position(), target) >= arrivalDistance) {
        currentTimer = duration > 0 ? currentTimer + Time::delta() / duration * multiplierValue : 1;
        // The growing fraction is applied to what is left, so the move speeds up at first: 2 m at
        // 2 m/s in 0.1 s steps leaves 1.8, then 1.44, and ends after about 0.8 s.
        objectOnRail->setPosition(Vec3::lerp(objectOnRail->position(), target, Math::clamp01(currentTimer)));
        co_await Wait::nextFrame();
    }
    // Reached only when the move runs to its end; a grab on the way stops the routine and nothing
    // engages.
    if (engageAfter) engaged();
}

void railMechanism::engaged()
{
    // Listeners still find `activated` false, as the event goes first.
    eventOnMechanismConnected();
    activated = true;
    object()->setTag("Untagged");
}

void railMechanism::engageRailAutomatically()
{
    dropRailObject();
    const auto target = usePositionToMoveOnFinal ? positionToMoveOnFinal : finalPosition;
    resetPosition(target, movementSpeed, true);
}

void railMechanism::setReducedVelocity(float newValue)
{
    multiplierValue = newValue;
    resetPosition(initialPositionTransform, resetToInitialPositionSpeed, false);
}

}
