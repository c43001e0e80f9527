/*
 * Handles the pulled object's side of an attraction: gravity and events at both ends, then an
 * optional spell of reduced speed. setAttractObjectState starts that spell as a coroutine, and the
 * stop methods cut it short, with or without giving the speed back. previousSpeed, speedDirection
 * and previousAngularVelocity carry the main body's motion from the start of the spell to
 * resumeSpeed. attractionHookRemovedByDistance has to be set before the pull is switched off,
 * because the coroutine reads it.
 */
#include "abilities/grappling_hook/objectToAttractWithGrapplingHook.h"

namespace Torvane {

// The list replaces the main body rather than adding to it, and its null entries are skipped.
template <class F> void objectToAttractWithGrapplingHook::forEachBody(F&& action)
{
    if (useRigidbodyList) {
        for (const Ref<Rigidbody>& body : rigidbodyList)
            if (body) action(*body);
    } else if (mainRigidbody) {
        action(*mainRigidbody);
    }
}

bool objectToAttractWithGrapplingHook::setAttractObjectState(bool state)
{
    // False here tells the hook that the object is not being pulled; nothing has been changed.
    if (!attractObjectEnabled) return false;

    attractingObjectActive = state;
    // The setting gates both directions: gravity goes off at the start and on at the end, or is
    // not touched at all.
    if (enableGravityOnDeactivateAttract) forEachBody([state](Rigidbody& body) { body.setUseGravity(!state); });

    if (useEventsOnAttractState) {
        if (state)
            eventOnActivateAttract();
        else
            eventOnDeactivateAttract();
    }

    if (state) return true;
    if (useReducedVelocityOnDisableAttract && object()->activeInHierarchy())
        restart(reduceSpeedRoutine, reduceSpeedCoroutine());
    return false;
}

Routine objectToAttractWithGrapplingHook::reduceSpeedCoroutine()
{
    if (!attractionHookRemovedByDistance) {
        co_await Wait::nextFrame();
    } else {
        reducedSpeedInProcess = true;
        // The motion must be read before the loop overwrites it.
        const Vec3 velocity = mainRigidbody ? mainRigidbody->velocity() : Vec3();
        previousSpeed = velocity.length();
        speedDirection = velocity.normalized();
        previousAngularVelocity = mainRigidbody ? mainRigidbody->angularVelocity() : Vec3();

        float timer = 0;
        bool brakingDone = false;
        // The body runs at least once, even for a duration of 0. With 0.05 s and frames of 0.02 s
        // the timer reads 0.02, 0.04 and 0.06, so three passes are made.
        while (!brakingDone) {
            timer += Time::delta();
            if (timer >= reducedSpeedDuration) brakingDone = true;
            forEachBody([this](Rigidbody& body) {
                body.setVelocity(speedDirection * maxReducedSpeed);
                body.setAngularVelocity(previousAngularVelocity * maxReducedSpeed);
            });
            co_await Wait::nextFrame();
        }
        resumeSpeed();
    }
    if (useEventAfterReduceSpeed) eventAfterReduceSpeed();
    attractionHookRemovedByDistance = false;
    reducedSpeedInProcess = false;
}

void objectToAttractWithGrapplingHook::resumeSpeed()
{
    // A stored speed of 12 with a multiplier of 0.5 gives 6 m/s along the old direction.
    const Vec3 velocity = speedDirection * previousSpeed * newSpeedAfterReducedDurationMultiplier;
    if (useRigidbodyList) {
        forEachBody([velocity](Rigidbody& body) { body.setVelocity(velocity); });
    } else if (mainRigidbody) {
        mainRigidbody->setVelocity(velocity);
        mainRigidbody->setAngularVelocity(previousAngularVelocity * newSpeedAfterReducedDurationMultiplier);
    }
    previousSpeed = 0;
    speedDirection = Vec3();
    previousAngularVelocity = Vec3();
}

void objectToAttractWithGrapplingHook::stopCheckToReduceSpeed()
{
    stopRoutine(reduceSpeedRoutine);
}

void objectToAttractWithGrapplingHook::stopGrapplingHookAndResumeValues()
{
    // Outside a slow spell the stored speed is zero, and resumeSpeed would stop the bodies dead.
    if (!reducedSpeedInProcess) return;
    stopRoutine(reduceSpeedRoutine);
    resumeSpeed();
    if (useEventAfterReduceSpeed) eventAfterReduceSpeed();
    attractionHookRemovedByDistance = false;
    reducedSpeedInProcess = false;
}

// Clearing the stored motion first makes the resume below set zero velocity instead of the old
// one.
void objectToAttractWithGrapplingHook::stopGrapplingHookAndResumeValuesWithoutForce()
{
    previousSpeed = 0;
    speedDirection = Vec3();
    previousAngularVelocity = Vec3();
    stopGrapplingHookAndResumeValues();
}

// Unlike the other two stops, this leaves the bodies' velocities alone and raises no event.
void objectToAttractWithGrapplingHook::stopGrapplingHookIfActiveOnGrabObject()
{
    if (!reducedSpeedInProcess) return;
    stopRoutine(reduceSpeedRoutine);
    attractionHookRemovedByDistance = false;
    reducedSpeedInProcess = false;
    previousSpeed = 0;
    speedDirection = Vec3();
    previousAngularVelocity = Vec3();
}

// Bake call: every body below the root with a solid collider, the first becoming the main one.
void objectToAttractWithGrapplingHook::searchRigidbodyElements()
{
    rigidbodyList.clear();
    useRigidbodyList = true;
    mainRigidbody = nullptr;
    if (!mainTransform) mainTransform = transform();
    for (const Ref<Rigidbody>& body : mainTransform->getComponentsInChildren<Rigidbody>(Inactive::include)) {
        if (body->transform() == mainTransform) continue;
        bool solid = false;
        // The solid collider has to sit on the body's own object; one on a child does not count.
        for (const Ref<Collider>& collider : body->getComponents<Collider>())
            if (!collider->isTrigger()) solid = true;
        if (!solid) continue;
        if (!mainRigidbody) mainRigidbody = body;
        rigidbodyList.add(body);
    }
}

}
