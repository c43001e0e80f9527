/*
 * Runs a glide as one of the controller's external behaviors. An open input starts a timed wait,
 * and when that ends the glide takes the controller's behavior slot, saves its gravity values and
 * puts its own in place where they apply. Each physics step then hands the controller a target air
 * velocity, or closes the glide when the situation no longer fits. Closing gives the slot, the air
 * ID and the saved gravity back. Opening and closing both pass through
 * enableOrDisableParagliderMode, which ignores a request for the state it is already in.
 */
#include "movement/modes/paragliderSystem.h"

#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"

namespace Torvane {

namespace {

/// What `previousGravityForce` and `previousGravityMultiplier` hold when nothing is saved.
constexpr float nothingSaved = -1000;
/// The jump animator value that lands the character at once.
constexpr float landingJumpValue = -9;

}

void paragliderSystem::onStart()
{
    originalParagliderModeEnabled = paragliderModeEnabled;
}

// ---- Opening ----

void paragliderSystem::inputToggletParagliderActiveState()
{
    // Three cases: an open glide closes, a running wait is cancelled, and otherwise a new wait
    // starts.
    if (paragliderModeActive)
        enableOrDisableParagliderMode(false);
    else
        inputSetParagliderActiveState(!checkingToActivateParaglider);
}

void paragliderSystem::inputSetParagliderActiveState(bool state)
{
    if (!paragliderModeEnabled) return;
    if (showDebugPrint) Log::info("Open input {}", state);

    // An input where opening is not possible also drops a wait begun earlier, so it cannot run out
    // later and open the glide.
    if (!canOpenHere()) {
        stopCheckingToActivateParagliderCoroutine();
        checkingToActivateParaglider = false;
        return;
    }

    if (useLastTimeParagliderPauseActive) {
        // With a pause of 2 s set at time 10, an input at 11.5 is ignored and one at 12 goes
        // through and clears the pause.
        if (Time::now() < lastTimeParagliderPauseActive + useLastTimeParagliderPauseActiveDuration) return;
        useLastTimeParagliderPauseActive = false;
    }

    checkingToActivateParaglider = state;
    if (state) {
        restart(openingRoutine, checkingToActivateParagliderCoroutine());
    } else {
        if (paragliderModeActive) enableOrDisableParagliderMode(false);
        stopCheckingToActivateParagliderCoroutine();
    }
}

bool paragliderSystem::canOpenHere() const
{
    const playerController& controller = *mainPlayerController;
    return !controller.playerOnGround && !controller.isPlayerOnFFOrZeroGravityModeOn() &&
           !controller.wallRunningActive && !controller.swimModeActive && !controller.driving &&
           !controller.externalControlBehaviorForAirTypeActive;
}

void paragliderSystem::stopCheckingToActivateParagliderCoroutine()
{
    stopRoutine(openingRoutine);
}

Routine paragliderSystem::checkingToActivateParagliderCoroutine()
{
    co_await Wait::seconds(minWaitTimeToActivateParaglider);
    // A cancel during the wait clears this flag, so the routine ends without opening even if it
    // gets this far.
    if (!checkingToActivateParaglider) co_return;
    enableOrDisableParagliderMode(true);
    checkingToActivateParaglider = false;
}

// ---- Opening and closing ----

void paragliderSystem::enableOrDisableParagliderMode(bool state)
{
    if (!paragliderModeEnabled) return;
    playerController& controller = *mainPlayerController;
    // A paused controller refuses opening and closing alike, while the glide's own pause refuses
    // opening alone.
    if (controller.useExternalControllerBehaviorPaused || (state && paragliderModePaused)) return;
    if (state == paragliderModeActive) return;
    // Asked before any state changes, so a refusal leaves the controller and the saved gravity
    // untouched.
    if (state && !makeWayToStart(controller)) return;
    if (showDebugPrint) Log::info("Paraglider {}", state ? "opened" : "closed");

    paragliderModeActive = state;
    setBehaviorCurrentlyActiveState(state);
    setCurrentPlayerActionSystemCustomActionCategoryID();

    if (state) {
        controller.setExternalControllerBehavior(this);
        controller.currentAirID = paragliderID;
    } else {
        // If another behavior has taken the slot meanwhile, the slot and the air ID are now its
        // own and must not be reset.
        const Ref<externalControllerBehavior> current = controller.currentExternalControllerBehavior;
        if (!current || current == this) {
            controller.setExternalControllerBehavior(nullptr);
            controller.setLastTimeFalling();
            controller.currentAirID = regularAirID;
        }
    }

    (state ? eventOnStateEnabled : eventOnStateDisabled)();
    controller.setSlowFallExternallyActiveState(paragliderModeActive);
    swapGravity(state);

    mainPlayerCamera->stopShakeCamera();
    controller.resetOtherInputFields();
    controller.disableExternalForceOnAirActive();

    if (!state && (controller.checkIfPlayerOnGroundWithRaycast() || controller.playerOnGround)) landCleanly();
    // Set on opening and on closing; while gliding it is the moment of opening, from which the
    // extra lift is timed.
    lastTimeParagliderActive = Time::now();
}

void paragliderSystem::swapGravity(bool opening)
{
    playerController& controller = *mainPlayerController;
    // Saves only when nothing is saved yet, so values already swapped can never be stored as the
    // controller's own.
    if (opening && previousGravityForce == nothingSaved) {
        previousGravityForce = controller.gravityForce;
        previousGravityMultiplier = controller.gravityMultiplier;
        if (gravityMultiplier < controller.gravityMultiplier)
            controller.setGravityMultiplierValue(false, gravityMultiplier);
        if (controller.gravityForce > gravityForce) controller.setGravityForceValue(false, gravityForce);
    } else if (!opening && previousGravityForce != nothingSaved) {
        // Both values are restored whether or not opening replaced them; the markers then let the
        // next opening save afresh.
        controller.setGravityMultiplierValue(false, previousGravityMultiplier);
        controller.setGravityForceValue(false, previousGravityForce);
        previousGravityForce = nothingSaved;
        previousGravityMultiplier = nothingSaved;
    }
}

void paragliderSystem::landCleanly()
{
    playerController& controller = *mainPlayerController;
    controller.setCheckOnGroungPausedState(false);
    // The calls that follow run with the character marked as off the ground; he counts as landed
    // once the jump value is set.
    controller.playerOnGround = false;
    controller.playerOnGroundAnimatorStateOnOverrideOnGroundWithTime = true;
    controller.disableOverrideOnGroundAnimatorValue();
    controller.pauseResetAnimatorStateFOrGroundAnimator = true;
    controller.setJumpAnimatorIDValue(landingJumpValue);
    controller.playerOnGround = true;
    controller.setOnGroundAnimatorIDValue(true);
}

void paragliderSystem::setParagliderModePausedState(bool state)
{
    // The pause flag bars opening but does not end a glide, so an open one is closed here.
    if (state && paragliderModeActive) enableOrDisableParagliderMode(false);
    paragliderModePaused = state;
}

void paragliderSystem::setUseLastTimeParagliderPauseActive(float duration)
{
    useLastTimeParagliderPauseActive = true;
    lastTimeParagliderPauseActive = Time::now();
    useLastTimeParagliderPauseActiveDuration = duration;
}

void paragliderSystem::setParagliderModeEnabledState(bool state)
{
    // Must come before the flag changes: once the mode is disabled, enableOrDisableParagliderMode
    // returns at once and the glide would stay open.
    if (paragliderModeActive) enableOrDisableParagliderMode(false);
    paragliderModeEnabled = state;
}

void paragliderSystem::setOriginalParagliderModeEnabledState()
{
    setParagliderModeEnabledState(originalParagliderModeEnabled);
}

void paragliderSystem::disableExternalControllerState()
{
    if (paragliderModeActive) enableOrDisableParagliderMode(false);
}

void paragliderSystem::setCurrentPlayerActionSystemCustomActionCategoryID()
{
    applyActionCategory(*mainPlayerController);
}

bool paragliderSystem::isCharacterOnGround()
{
    // Without a glide the answer is true, whatever the controller's own ground state is.
    return paragliderModeActive ? mainPlayerController->playerOnGround : true;
}

// ---- Each physics step ----

void paragliderSystem::updateControllerBehavior()
{
    if (!paragliderModeActive) return;
    playerController& controller = *mainPlayerController;

    // Aiming in first person does not close the glide.
    const bool aimingInThirdPerson = !controller.firstPersonActive && controller.isPlayerAimingInThirdPerson();
    if (controller.playerOnGround || controller.swimModeActive || controller.wallRunningActive ||
        controller.externalControlBehaviorForAirTypeActive || aimingInThirdPerson)
        enableOrDisableParagliderMode(false);

    controller.setLastTimeFalling();

    const Vec3 up = playerTransform->up();
    // Measured along the character's own up, so it holds when he is tilted. Input of 1 at airSpeed
    // 25 while falling at 3 m/s gives 25 across and -3 up; an extra lift of 5 makes that +2.
    const float verticalSpeed = playerTransform->inverseTransformDirection(mainRigidbody->velocity()).y;
    Vec3 airMovement = controller.currentMoveInput * airSpeed + up * verticalSpeed;
    if (addExtraUpForce &&
        (!removeExtraUpForceAfterDelay || Time::now() < lastTimeParagliderActive + delayToRemoveExtraUpForce))
        airMovement += up * extraUpForceAmount;
    if (externalForceActive) airMovement += externaForceDirection * externalForceAmount;
    controller.setExternalForceOnAir(airMovement, airControl);
}

// ---- Wind ----

void paragliderSystem::setExternalForceActiveState(bool state)
{
    if (!paragliderModeEnabled) return;
    // Zones may overlap: after entering two and leaving one the count is 1 and the wind stays. The
    // floor at 0 keeps an unmatched leave from cancelling out the next entry.
    externalForcesCounter = state ? externalForcesCounter + 1 : Math::max(externalForcesCounter - 1, 0);
    externalForceActive = externalForcesCounter > 0;
}

void paragliderSystem::updateExternalForceActiveState(Vec3 forceDirection, float forceAmount)
{
    // There is one wind for all zones, so the latest direction and amount replace the earlier
    // ones.
    if (!paragliderModeEnabled) return;
    externaForceDirection = forceDirection;
    externalForceAmount = forceAmount;
}

}
