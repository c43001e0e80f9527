/*
 * Takes the roll input while the character is in the air and runs one timed check at a time, a
 * coroutine that probes downward for ground frame by frame. The fall-state test is paused when a
 * check begins and resumed by the coroutine's own end or by stopCheckRollOnLandingCoroutine, so
 * both have to keep that pause and rollOnLandingCheckActive in step.
 */
#include "movement/modes/rollOnLandingSystem.h"

#include "character/controller/playerController.h"

namespace Torvane {

namespace {

/// Seconds after a cancel within which the roll input is ignored.
constexpr float cancelWindow = 0.7f;

}

void rollOnLandingSystem::inputActivateRollOnLanding()
{
    const float now = Time::now();
    if (cancelCheckRollOnLandingOnceActive) {
        if (now < lastTimeCancelCheckRoll + cancelWindow) return;
        cancelCheckRollOnLandingOnceActive = false;
    }
    const playerController& controller = *mainPlayerController;
    if (!rollOnlandingEnabled || controller.playerOnGround) return;
    if (now < lastTimeRollOnLandingInputActive + minWaitToActivateRollOnLandingInput) return;

    // A running check ends before the air-time test, so an input refused as too late also cancels
    // the check that an earlier input began.
    stopCheckRollOnLandingCoroutine();

    if (useMaxTimeOnAirToActivateRollOnLanding) {
        const float timeInAir = Math::abs(now - controller.lastTimeFalling);
        if (showDebugPrint) Log::info("Roll asked for after {} seconds in the air", timeInAir);
        if (timeInAir > maxTimeOnAirToActivateRollOnLanding) {
            if (showDebugPrint) Log::info("Too long in the air to roll");
            return;
        }
    }

    restart(checkRollOnLandingHandle, checkRollOnLandingCoroutine());
    lastTimeRollOnLandingInputActive = now;
}

void rollOnLandingSystem::inputDeactivateRollOnLanding()
{
    // A release on the ground leaves the check running, so the events can still fire until its
    // time is up.
    if (rollOnlandingEnabled && !mainPlayerController->playerOnGround) stopCheckRollOnLandingCoroutine();
}

void rollOnLandingSystem::setCancelCheckRollOnLandingOnceActive(bool state)
{
    cancelCheckRollOnLandingOnceActive = state;
    lastTimeCancelCheckRoll = Time::now();
}

void rollOnLandingSystem::stopCheckRollOnLandingCoroutine()
{
    stopRoutine(checkRollOnLandingHandle);
    // A stopped coroutine never reaches its own closing lines, so the pause is lifted here.
    if (!rollOnLandingCheckActive) return;
    mainPlayerController->setCheckFallStatePausedState(false);
    rollOnLandingCheckActive = false;
}

Routine rollOnLandingSystem::checkRollOnLandingCoroutine()
{
    playerController& controller = *mainPlayerController;
    rollOnLandingCheckActive = true;
    lastTimeRollOnLandingActive = Time::now();
    eventsActivated = false;
    controller.setCheckFallStatePausedState(true);

    // The check that outlasts its duration ends at the step after.
    bool finished = false;
    while (!finished) {
        const float sinceStart = Time::now() - lastTimeRollOnLandingActive;
        if (sinceStart > rollOnLandingCheckDuration) {
            // With a delay of 0.2 and a duration of 1, the probe runs between those two times and
            // fires once; a delay not below the duration gives no probe.
            finished = true;
        } else if (!eventsActivated && sinceStart > eventsOnRollLandingDelay &&
                   Physics::raycast(playerTransform->position(), -playerTransform->up(),
                                    distanceFromGroundToActivateRollOnLanding, raycastLayermask, Triggers::ignore)) {
            eventsActivated = true;
            if (showDebugPrint) Log::info("Rolling on landing");
            (controller.firstPersonActive ? eventsOnRollOnLandingFirstPerson : eventsOnRollOnLandingThirdPerson)();
        }
        co_await Wait::nextFrame();
    }
    controller.setCheckFallStatePausedState(false);
    rollOnLandingCheckActive = false;
}

}
