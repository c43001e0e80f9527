/*
 * Turns the driver's input into the axes that a driving model's physics step reads, and owns the
 * engine, boost, impulse and auto brake states shared by the models. Input handlers mostly just
 * set flags; the frame step then reads those flags, charges boost and fuel through the HUD manager
 * and settles the final throttle. Engine changes go through one switch, which records the new
 * state before it calls the virtual on or off hook, so overrides see the new value. Neighbouring
 * components are optional, and most uses are guarded by a null test.
 */
#include "vehicles/controller/vehicleController.h"

#include "camera/vehicle/vehicleCameraController.h"
#include "core/audio/AudioPlayer.h"
#include "grab_gravity/vehicle/vehicleGravityControl.h"
#include "input/actions/inputActionManager.h"
#include "input/touch/touchJoystick.h"
#include "vehicles/manager/vehicleHUDManager.h"
#include "vehicles/seats/IKDrivingSystem.h"

namespace Torvane {

void vehicleController::onCreate()
{
    // Cached once, because the frame steps consult it to decide whether raw steering may replace
    // the smoothed axis.
    touchPlatform = touchJoystick::checkTouchPlatform();
    InitializeAudioElements();
}

// Input is read first, then boost and impulse are charged, and only then is the throttle fixed, so
// a refused charge takes effect in the same frame. While `changingGear` is set, forward throttle
// is cut but reverse passes: 0.8 becomes 0, while -0.5 stays -0.5.
void vehicleController::vehicleUpdate()
{
    auto& settings = vehicleControllerSettings;

    if (!driving || usingGravityControl) {
        horizontalAxis = 0;
        verticalAxis = 0;
        rawAxisValues = Vec2::zero;
    } else {
        // Full throttle is written into both the smoothed and the raw axes, so the vehicle counts
        // as moving when boost is charged and `isPlayerUsingInput` reports input even with the
        // stick at rest.
        const bool forcedForward = settings.canUseBoostWithoutVerticalInput && usingBoost;
        axisValues = getPlayerMovementAxis();
        if (forcedForward) axisValues.y = 1;
        horizontalAxis = axisValues.x;

        rawAxisValues = mainInputActionManager ? mainInputActionManager->getPlayerRawMovementAxis() : Vec2::zero;
        if (forcedForward) rawAxisValues.y = 1;
        if (!useHorizontalInputLerp && !touchPlatform) horizontalAxis = rawAxisValues.x;

        // The camera steers only when the stick gives no sideways input, so any manual steering
        // wins.
        if (mainVehicleCameraController && mainVehicleCameraController->currentState &&
            mainVehicleCameraController->currentState->useCameraSteer && horizontalAxis == 0) {
            localLook = transform()->inverseTransformDirection(mainVehicleCameraController->getLookDirection());
            updateCameraSteerState();
        }

        // With the engine off `verticalAxis` is not refreshed, and keeps the 0 that
        // `setTurnOffState` wrote.
        if (isTurnedOn) {
            verticalAxis = axisValues.y;
            if (settings.canImpulseHoldingJump && usingImpulse) {
                // Energy is charged at intervals, not per frame: with a rate of 0.5 and an amount
                // of 5, more than half a second must pass between charges. The pool stops at 0, so
                // 3 left minus 5 gives 0. `auxPowerAmount` is kept equal to the pool.
                if (settings.impulseUseEnergy && mainVehicleHUDManager &&
                    Time::now() > lastTimeImpulseUsed + settings.impulseUseEnergyRate) {
                    auto& hub = *mainVehicleHUDManager;
                    hub.boostAmount = std::max(0.0f, hub.boostAmount - settings.impulseUseEnergyAmount);
                    hub.updateEnergySlider(hub.boostAmount);
                    hub.auxPowerAmount = hub.boostAmount;
                    lastTimeImpulseUsed = Time::now();
                }
                // Held, it keeps pushing even once the boost pool is empty.
                if (mainRigidbody)
                    mainRigidbody->addForce(transform()->up() * (mainRigidbody->mass() * settings.impulseForce));
            }
        }

        if (usingBoost) {
            // `useBoost` is given `moving`, so the flag must first be brought up to date with the
            // throttle just read.
            updateMovingState();
            if (mainVehicleHUDManager && mainVehicleHUDManager->useBoost(moving)) {
                boostInput = settings.maxBoostMultiplier;
                usingBoosting();
            } else {
                // Cleared before `usingBoosting()`, since an override may show its effects
                // according to this flag.
                usingBoost = false;
                // The gravity power keeps the camera it has taken.
                if (!(mainVehicleGravityControl && mainVehicleGravityControl->gravityPowerActive)) stopCameraBoost();
                usingBoosting();
                boostInput = 1;
            }
        }

        if (mainVehicleHUDManager) mainVehicleHUDManager->getSpeed(currentSpeed, settings.maxForwardSpeed);
        if (updatePassengersAngularDirection && mainIKDrivingSystem)
            mainIKDrivingSystem->setNewAngularDirection(Vec3{horizontalAxis, 0, verticalAxis});
    }

    // These run also while parked, so that an auto brake ends by itself.
    motorInput = changingGear ? Math::clamp(verticalAxis, -1.0f, 0.0f) : verticalAxis;
    updateMovingState();
    // Fuel is asked for only while moving. The `isTurnedOn` test keeps the switch-off from being
    // repeated once the engine has stopped.
    if (moving && mainVehicleHUDManager && !mainVehicleHUDManager->useFuel()) {
        motorInput = 0;
        if (isTurnedOn) {
            const bool on = false, previouslyTurnedOn = true;
            turnOnOrOff(on, previouslyTurnedOn);
        }
    }
    checkAutoBrakeOnGetOffState();

    // A driver on his way out still sees the panel until he stands outside: its speed follows the car as it rolls on
    // to a stop, rather than holding the last figure of the drive.
    if (!driving && mainVehicleHUDManager && mainVehicleHUDManager->showsItsPanelToADriver())
        mainVehicleHUDManager->getSpeed(currentSpeed, settings.maxForwardSpeed);
}

void vehicleController::updateCameraSteerState()
{
    // A look direction behind the vehicle gives full lock to the nearer side: a local x of -0.2
    // with negative z becomes -1. Without this, looking almost straight back would hardly steer.
    if (localLook.z < 0) localLook.x = localLook.x >= 0 ? 1 : -1;
    steering = Math::clamp(localLook.x, -1.0f, 1.0f);
    // In reverse the sign flips, so a look of 0.4 to the right steers -0.4.
    if (axisValues.y < 0) steering = -steering;
    horizontalAxis = steering;
}

void vehicleController::changeVehicleState()
{
    // Toggled first, because everything below decides by the new value. Getting in without
    // `autoTurnOnWhenGetOn` leaves the engine as it was.
    driving = !driving;
    if (!driving)
        turnOnOrOff(false, isTurnedOn);
    else if (mainVehicleHUDManager && mainVehicleHUDManager->autoTurnOnWhenGetOn)
        turnOnOrOff(true, isTurnedOn);

    if (mainVehicleGravityControl) mainVehicleGravityControl->changeGravityControlState(driving);
    if (driving) autobrakeActive = false;
}

void vehicleController::disableVehicle()
{
    vehicleDestroyed = true;
    setTurnOffState(false);
    setEnabled(false);
}

void vehicleController::inputJump()
{
    // The request is only latched here; the driving model acts on it and clears it.
    if (driving && !usingGravityControl && isTurnedOn && vehicleControllerSettings.canJump) jumpInputPressed = true;
}

void vehicleController::inputHoldOrReleaseJump(bool holdingButton)
{
    constexpr float impulseDelayAfterJump = 0.2f;

    // A release is ignored here too when the engine is off or the gravity power is in use. That
    // leaves no impulse stuck on, because `setTurnOffState` and `changeGravityControlUse` clear it
    // themselves.
    if (!driving || usingGravityControl || !isTurnedOn || !vehicleControllerSettings.canImpulseHoldingJump) return;
    // A hold too soon after a jump is dropped: after a jump at 10.0 s, a call at 10.1 s does
    // nothing and one at 10.3 s starts the impulse.
    if (!holdingButton)
        usingImpulse = false;
    else if (Time::now() > lastTimeJump + impulseDelayAfterJump)
        usingImpulse = true;
}

void vehicleController::inputHoldOrReleaseTurbo(bool holdingButton)
{
    if (!driving || usingGravityControl || !isTurnedOn) return;
    const auto& settings = vehicleControllerSettings;
    if (holdingButton) {
        if (!settings.canUseBoost) return;
        // `boostInput` is not raised here; `vehicleUpdate` does that once `useBoost` has granted
        // the energy.
        usingBoost = true;
        if (mainVehicleCameraController)
            mainVehicleCameraController->usingBoost(true, settings.boostCameraShakeStateName,
                                                    settings.useBoostCameraShake, settings.moveCameraAwayOnBoost);
        return;
    }
    usingBoost = false;
    stopCameraBoost();
    usingBoosting();
    boostInput = 1;
}

void vehicleController::inputSetTurnOnState()
{
    if (driving && !usingGravityControl && mainVehicleHUDManager && mainVehicleHUDManager->canSetTurnOnState)
        setEngineOnOrOffState();
}

void vehicleController::inputHorn()
{
    if (driving && !usingGravityControl) pressHorn();
}

void vehicleController::inputHoldOrReleaseBrake(bool holdingButton)
{
    if (driving && !usingGravityControl) braking = holdingButton;
}

bool vehicleController::isBrakeActive() const
{
    return braking || (mainInputActionManager && mainInputActionManager->getHandBrakeValue() > 0);
}

void vehicleController::pressHorn()
{
    if (mainVehicleHUDManager) mainVehicleHUDManager->activateHorn();
}

void vehicleController::setEngineOnOrOffState()
{
    if (!mainVehicleHUDManager) return;
    // A vehicle that uses fuel and has none left ignores the switch; one that needs no fuel can
    // always be toggled.
    if (mainVehicleHUDManager->fuelAmount > 0 || !mainVehicleHUDManager->vehicleUseFuel)
        turnOnOrOff(!isTurnedOn, isTurnedOn);
}

void vehicleController::turnOnOrOff(bool state, bool previouslyTurnedOn)
{
    // Written before the hooks run, which is why the earlier state has to travel as an argument.
    isTurnedOn = state;
    if (state)
        setTurnOnState();
    else
        setTurnOffState(previouslyTurnedOn);
}

void vehicleController::setTurnOffState(bool previouslyTurnedOn)
{
    motorInput = 0;
    // The neutral value is 1, not 0, as `boostInput` is a multiplier: the flying model scales its
    // whole target velocity by it.
    boostInput = 1;
    horizontalAxis = 0;
    verticalAxis = 0;
    if (usingBoost) {
        usingBoost = false;
        stopCameraBoost();
        usingBoosting();
    }
    usingImpulse = false;
}

void vehicleController::changeGravityControlUse(bool state)
{
    usingGravityControl = state;
    // Cleared in both directions, so a jump held when the gravity power took over does not push
    // again afterwards.
    usingImpulse = false;
}

bool vehicleController::isUseOfGravityActive() const
{
    return mainVehicleGravityControl && mainVehicleGravityControl->useGravity;
}

Vec3 vehicleController::getCurrentNormal() const
{
    return mainVehicleGravityControl ? mainVehicleGravityControl->getCurrentNormal() : Vec3::up;
}

void vehicleController::activateAutoBrakeOnGetOff()
{
    braking = true;
    autobrakeActive = true;
}

void vehicleController::checkAutoBrakeOnGetOffState()
{
    constexpr float stoppedSpeed = 0.5f;

    // Only a brake set by `activateAutoBrakeOnGetOff` is released here, so a driver's own braking
    // at a standstill is left alone. At a speed of 0.6 it holds; at 0.4 it lets go.
    if (autobrakeActive && mainRigidbody && mainRigidbody->velocity().length() < stoppedSpeed) {
        autobrakeActive = false;
        braking = false;
    }
}

void vehicleController::enterOrExitFromWayPoint(bool state)
{
    usingHoverBoardWaypoint = state;
    if (mainVehicleGravityControl) mainVehicleGravityControl->setEnabled(!state);
    // While the waypoint ride moves the vehicle, a kinematic body keeps forces and collisions from
    // pushing it about.
    if (mainRigidbody) mainRigidbody->setKinematic(state);
    lastTimeReleasedFromWaypoint = state ? 0 : Time::now();
}

void vehicleController::setAudioState(AudioElement& soundToPlay, float distance, float volume, bool loopActive,
                                      bool play, bool stop)
{
    // The lookup comes before the settings, and the settings before playback, so a sound starts
    // with its own volume and range. With `play` and `stop` both false the call only configures
    // the source.
    AudioPlayer::GetComponentAudioSourceIfNull(soundToPlay, object());
    if (const auto source = soundToPlay.audioSource) {
        source->setMinDistance(distance);
        source->setVolume(volume);
        source->setLoop(loopActive);
        source->setSpatialBlend(1);
    }
    if (play) AudioPlayer::Play(soundToPlay, object());
    if (stop) AudioPlayer::Stop(soundToPlay, object());
}

Vec2 vehicleController::getPlayerMouseAxis() const
{
    return mainInputActionManager ? mainInputActionManager->getPlayerMouseAxis() : Vec2::zero;
}

Vec2 vehicleController::getPlayerMovementAxis() const
{
    return mainInputActionManager ? mainInputActionManager->getPlayerMovementAxis() : Vec2::zero;
}

void vehicleController::getVehicleComponents(Ref<SceneObject> vehicleObject)
{
    // A null vehicle leaves the references found earlier untouched.
    if (!vehicleObject) return;
    mainVehicleHUDManager = vehicleObject->getComponentInChildren<vehicleHUDManager>();
    mainVehicleCameraController = vehicleObject->getComponentInChildren<vehicleCameraController>();
    mainVehicleGravityControl = vehicleObject->getComponentInChildren<vehicleGravityControl>();
    mainInputActionManager = vehicleObject->getComponentInChildren<inputActionManager>();
    mainIKDrivingSystem = vehicleObject->getComponentInChildren<IKDrivingSystem>();
    // The rigidbody is taken from the HUD manager's own object, so that manager must be found
    // first; without it there is no rigidbody.
    mainRigidbody = mainVehicleHUDManager ? mainVehicleHUDManager->getComponent<Rigidbody>() : nullptr;
}

void vehicleController::stopCameraBoost()
{
    const auto& settings = vehicleControllerSettings;
    if (mainVehicleCameraController)
        mainVehicleCameraController->usingBoost(false, settings.boostCameraShakeStateName, settings.useBoostCameraShake,
                                                settings.moveCameraAwayOnBoost);
}

}
