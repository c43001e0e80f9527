// The pace: walking, running and the sprint.
#include "character/controller/playerController.h"

#include "camera/rig/cameraControllerManager.h"
#include "grab_gravity/gravity/gravityObjectManager.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

// The walk speed

void playerController::inputToggleWalkAndRun()
{
    if (runInputPaused || playerIsBusy() || !canMove) return;

    toggleWalkRunState = !toggleWalkRunState;
    // Remembers the normal pace before it is overwritten, so the second press can bring it back: 1
    // is saved, walkingPace takes its place, then 1 returns.
    if (toggleWalkRunState) previousWalkSpeedValue = originalWalkSpeedValue;

    originalWalkSpeedValue = toggleWalkRunState ? walkingPace : previousWalkSpeedValue;
    // Walking blocks the sprint. Leaving the walk restores the configured setting, so a sprint
    // that was disabled there stays disabled.
    sprintEnabled = !toggleWalkRunState && originalSprintEnabledValue;
    increaseWalkSpeedValue = 1;
    setOriginalWalkSpeed();
}

void playerController::inputSetIncreaseMovementSpeedState(bool pressed)
{
    if (!playerActionsInputEnabled || !enabled() || !isUnderPlayerControlOnFoot()) return;
    if (runInputPaused || !increaseWalkSpeedEnabled) return;

    // With hold mode the pace follows the button, press and release. Otherwise each press flips
    // the state and releases are ignored.
    if (holdButtonToKeepIncreasedWalkSpeed) {
        setIncreaseMovementSpeedState(pressed);
    } else if (pressed) {
        increaseWalkSpeedActive = !increaseWalkSpeedActive;
        setIncreaseMovementSpeedState(increaseWalkSpeedActive);
    }
}

void playerController::setIncreaseMovementSpeedState(bool state)
{
    setWalkSpeedValue(state ? increaseWalkSpeedValue : originalWalkSpeedValue);
}

void playerController::setAnimatorGeneralMovementSpeed(float value, bool setOriginal)
{
    setWalkSpeedValue(setOriginal ? originalWalkSpeedValue : value);
}

// Unlike inputToggleWalkAndRun, this leaves originalWalkSpeedValue alone, so ending an increased
// pace later still asks for that older value.
void playerController::setWalkByDefaultState(bool state)
{
    walkSpeed = state ? walkingPace : 1;
}

void playerController::setIncreaseWalkSpeedValue(float value)
{
    increaseWalkSpeedValue = value;
    increaseWalkSpeedActive = value < originalWalkSpeedValue;
}

void playerController::setIncreaseWalkSpeedEnabled(bool state)
{
    increaseWalkSpeedEnabled = state;
    // Resets the toggle, so the next accepted press in toggle mode switches the changed pace on.
    increaseWalkSpeedActive = false;
}

void playerController::setOriginalIncreaseWalkSpeedEnabledValue()
{
    setIncreaseWalkSpeedEnabled(originalIncreaseWalkSpeedEnabledValue);
}

void playerController::setWalkBydefaultFromEditor()
{
    sprintEnabled = false;
    walkSpeed = walkingPace;
}

// Makes the increase button a walk button: pressing it asks for walkingPace, releasing it for the
// normal pace.
void playerController::setRunAndWalkToggleBydefaultFromEditor()
{
    sprintEnabled = false;
    increaseWalkSpeedValue = walkingPace;
}

void playerController::fireWalkAndRunEvents()
{
    if (!useEventsOnWalk && !useEventsOnRun) return;
    // Events fire only when input starts or stops. A change of walkSpeed during the movement fires
    // nothing.
    if (playerUsingInput == playeCurrentlyUsingInput) return;
    playeCurrentlyUsingInput = playerUsingInput;

    // The pace at the start is not remembered, so stopping fires both end events, including the
    // one for a pace that never began.
    if (!playerUsingInput) {
        if (useEventsOnWalk) eventOnWalkEnd();
        if (useEventsOnRun) eventOnRunEnd();
    } else if (walkSpeed > walkingPace) {
        if (useEventsOnWalk) eventOnWalkEnd();
        if (useEventsOnRun) eventOnRunStart();
    } else {
        if (useEventsOnRun) eventOnRunEnd();
        if (useEventsOnWalk) eventOnWalkStart();
    }
}

// Starting and stopping the sprint

void playerController::inputStartToRun()
{
    if (!runInputPaused && !playerIsBusy() && canMove && isSprintEnabled()) checkIfCanRun();
}

void playerController::inputStopToRun()
{
    if (!playerIsBusy() && canMove) checkIfStopRun();
}

// Meant to be called repeatedly while the button is held, as each call adds one frame to the press
// time that checkIfStopRun judges.
void playerController::checkIfCanRun()
{
    // Input and footing are needed only to begin. A sprint already under way keeps counting, even
    // in the air.
    if (!running && !canBreakIntoSprint()) return;
    if (!playerCanRunNow() || (crouching && !runOnCrouchEnabled)) return;

    runButtonPressedTimer += Time::delta();
    if (running) return;

    activateRun();
    // Marks where this sprint began on the press timer, not on the clock.
    lastTimeRun = runButtonPressedTimer;
}

bool playerController::canBreakIntoSprint() const
{
    const bool hasFooting = playerOnGround || wallRunningActive || externalControlBehaviorForAirTypeActive;
    return hasMoveInput() && hasFooting && !gravityPowerActive && !gravityManager->isSearchingSurface();
}

bool playerController::playerCanRunNow() const
{
    if (!firstPersonActive) return canRunThirdPersonActive;
    // First person needs forward input, so pure sideways movement with a vertical input of 0 does
    // not count unless running backwards is allowed.
    return noAnimatorCanRun && (verticalInput > 0 || noAnimatorCanRunBackwards);
}

// Tells a tap from a hold. A first tap of 0.05 s leaves the sprint on; a second of 0.08 s brings
// the time since the start to 0.13 s, above 0.12, and ends it. Holding the button past the limit
// ends the sprint on release.
void playerController::checkIfStopRun()
{
    constexpr float longestTap = 0.12f;
    constexpr float longestTotalPress = 0.5f;
    const bool wasHeld = runButtonPressedTimer > longestTotalPress || runButtonPressedTimer - lastTimeRun > longestTap;
    if (running && wasHeld) forceStopRun();
}

void playerController::stopRunningAtRest()
{
    constexpr float grace = 0.26f;
    if (!hasMoveInput() && hasPassed(grace, lastTimeMovingOnRun)) stopRun();
    lastTimeMovingOnRun = isPlayerMoving(0.05f) || playerUsingInput ? Time::now() : 0;
}

void playerController::activateRun()
{
    lastTimeMovingOnRun = Time::now();
    setRunnningState(true);
    if (weaponsManagerLocated) weaponsManager->running = true;
}

void playerController::stopRun()
{
    setRunnningState(false);
    if (weaponsManagerLocated) weaponsManager->running = false;
}

// stopRun leaves the press timers as they are. Clearing them here lets the next press be measured
// from zero.
void playerController::forceStopRun()
{
    stopRun();
    runButtonPressedTimer = 0;
    lastTimeRun = 0;
}

void playerController::setOriginalSprintEnabledValue()
{
    if (!originalSprintEnabledValue) stopRun();
    sprintEnabled = originalSprintEnabledValue;
}

// What the sprint changes

void playerController::setRunnningState(bool state)
{
    // Set before anything else, as the steps below read it to choose the sprint or the normal
    // values. Calling this again with the same state repeats all its effects.
    running = state;
    if (useEventOnSprint) (state ? eventOnStartSprint : eventOnStopSprint)();

    if (useSecondarySprintValues) {
        // The sprint velocity sets both the movement and the animation multiplier. Ending the
        // sprint returns to the original values, not to whatever was set just before it.
        if (running)
            setPlayerControllerMovementValues(sprintVelocity, sprintVelocity, sprintJumpPower, sprintAirSpeed,
                                              sprintAirControl);
        else
            resetPlayerControllerMovementValues();
    }

    if (isSprintEnabled()) showSprintOnCamera();
    stopCrouchSliding();
    if (updateFootStepStateActive) setCurrentFootStepsState();
}

void playerController::showSprintOnCamera()
{
    // A locked camera gets neither the wider view nor the shake; only the head bob pause is
    // lifted.
    if (lockedCameraActive) {
        setHeadbodStatesPaused = false;
        return;
    }
    if (firstPersonActive) {
        // Clears a shake left over from a sprint begun in third person.
        if (updateHeadbobState) endSprintShake();
        return;
    }

    if (changeCameraFovOnSprint) changeSprintFovThirdPerson(running);
    if (updateHeadbobState && shakeCameraOnSprintThirdPerson) {
        // The same flag pauses the head bob and records that a sprint shake is on, which
        // endSprintShake relies on.
        setHeadbodStatesPaused = running;
        playerCameraManager->setShakeCameraState(running, sprintThirdPersonCameraShakeName);
        resetHeadBodState();
    }
}

void playerController::endSprintShake()
{
    // Without a sprint shake there is nothing to end, so other camera shakes are not cut off.
    if (!setHeadbodStatesPaused) return;
    setHeadbodStatesPaused = false;
    resetHeadBodState();
    playerCameraManager->setShakeCameraState(false, "");
}

void playerController::changeSprintFovThirdPerson(bool state)
{
    playerCameraManager->changeCameraFov(state);
}

}
