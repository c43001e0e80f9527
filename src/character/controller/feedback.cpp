// Telling the head bob and the footsteps how the character moves.
#include "character/controller/playerController.h"

#include "camera/rig/cameraControllerManager.h"
#include "camera/shake/headBob.h"
#include "character/footsteps/footStepManager.h"

namespace Torvane {

namespace {

// The names by which those components know the states, in the enumerations' order
constexpr std::array footStepStateNames{"",          "Air Landing", "Running", "Run Crouching",
                                        "Crouching", "Walking",     "Jumping"};
// enterHeadBobState indexes this with the enumerator's value and no range check, so a state
// inserted into headbobState needs its name at the same index here.
constexpr std::array headBobStateNames{"",        "Jump Start", "Jump End", "Air",          "Run Crouching",
                                       "Running", "Crouching",  "Walking",  "Dynamic Idle", "Static Idle"};

// Serves both enumerations, because each has these four enumerators under the same names.
template <class State> State gaitState(bool running, bool crouching)
{
    if (running) return crouching ? State::Run_Crouching : State::Running;
    return crouching ? State::Crouching : State::Walking;
}

}

// The head bob

void playerController::enterHeadBobState(headbobState state)
{
    // Only a change goes further, so callers may ask for the same state again and again without
    // setState being repeated.
    if (state == currentHeadbobState) return;
    currentHeadbobState = state;
    headBobManager->setState(headBobStateNames[static_cast<size_t>(state)]);
}

void playerController::updateHeadBobOnGround()
{
    if (headBobManager->headBobEnabled) setCurrentHeadBobState();
}

void playerController::updateHeadBobInAir()
{
    // Time in the air counts as activity, so it does not add to the wait for the dynamic idle.
    enterHeadBobState(headbobState::Air);
    if (headBobManager->useDynamicIdle) setLastTimeMoved();
}

void playerController::setCurrentHeadBobState()
{
    if (!headBobManagerLocated) return;

    // A character held back by an obstacle counts as standing, even while there is input.
    if (!isMoving || obstacleToAvoidMovementFound) {
        enterHeadBobState(hasBeenIdleForLong() ? headbobState::Dynamic_Idle : headbobState::Static_Idle);
        return;
    }

    enterHeadBobState(gaitState<headbobState>(running, crouching));
    if (headBobManager->useDynamicIdle) setLastTimeMoved();
}

bool playerController::hasBeenIdleForLong() const
{
    if (!headBobManager->useDynamicIdle || headBobManager->externalShakingActive || headBobPaused) return false;
    if (!canMove || usingDevice || !firstPersonActive) return false;

    // The latest of the three times counts. With a move at 10 s, a camera turn at 14 s and a shot
    // at 12 s, a wait of 5 s runs out at 19 s.
    const float lastActivity = Math::max(lastTimeMoved, playerCameraManager->getLastTimeMoved(), lastTimeFiring);
    return hasPassed(headBobManager->timeToActiveDynamicIdle, lastActivity);
}

// Footsteps

void playerController::enterFootStepState(footStepState state)
{
    if (state == currentFootStepState) return;
    currentFootStepState = state;
    stepManager->setFootStepState(footStepStateNames[static_cast<size_t>(state)]);
}

void playerController::setCurrentFootStepsState()
{
    // While the step manager reports a pending delay, the gait leaves the current state alone.
    if (!stepManager->delayToNewStateActive) enterFootStepState(gaitState<footStepState>(running, crouching));
}

// The flag works the other way round from what one might expect: true switches the footstep
// components off, false switches them on again through the delayed call with a delay of 0.
void playerController::setFootStepManagerState(bool state)
{
    if (!updateFootStepStateActive) return;

    if (state)
        stepManager->enableOrDisableFootStepsComponents(false);
    else
        stepManager->enableOrDisableFootStepsWithDelay(true, 0);
}

}
