/*
 * Flies a hovering craft in two steps that meet only in shared fields. The frame step turns input
 * into throttle, strafe, height and turn values, and drives the handlebars and the engine sound.
 * The physics step blends those values into a velocity, adds hover and a levelling torque, and
 * moves the engine arms. It also writes the current speed, which the frame step reads back for the
 * HUD, the sound and the check for a tipped craft. Engine and boost changes pass through the base
 * class, whose hooks are overridden here for sound, particles and gravity.
 */
#include "vehicles/flying/flyingController.h"

#include "camera/vehicle/vehicleCameraController.h"
#include "grab_gravity/vehicle/vehicleGravityControl.h"
#include "input/actions/inputActionManager.h"
#include "vehicles/internal/drivingEffects.h"
#include "vehicles/manager/vehicleHUDManager.h"
#include "vehicles/seats/IKDrivingSystem.h"

namespace Torvane {

namespace {
// The axes that a flight stick on screen offers, by their default names.
constexpr std::string_view flightStickHorizontalAxis = "Move Horizontal";
constexpr std::string_view flightStickVerticalAxis = "Move Vertical";
}

void flyingController::InitializeAudioElements()
{
    DrivingEffects::bindEngineSounds(otherCarParts);
}

void flyingController::onStart()
{
    for (const auto& system : otherCarParts.boostingParticles)
        if (system) system->object()->setActive(false);
    // The loops are set up silently; `setTurnOnState` is what starts them.
    DrivingEffects::setEngineSounds(*this, otherCarParts, {.loop = true, .play = false});
    // The physics step levels the craft to this transform's up direction, and uses world up when
    // there is none.
    if (mainVehicleCameraController) vehicleCameraTransform = mainVehicleCameraController->transform();
}

Vec2 flyingController::handlebarTargets(float forward, float steer)
{
    constexpr float deadZone = 0.05f;
    const bool steerCentred = steer > -deadZone && steer < deadZone;
    if (forward > deadZone) {
        if (steerCentred) return {forward, forward};
        return steer >= deadZone ? Vec2(forward, -steer) : Vec2(steer, forward);
    }
    if (forward < -deadZone) {
        if (steerCentred) return {forward, forward};
        return steer >= deadZone ? Vec2(0, -steer) : Vec2(steer, 0);
    }
    // Without throttle a single bar moves, and steering has no dead zone: 0.01 already gives (0,
    // 0.01).
    if (forward > -deadZone && forward < deadZone) {
        if (steer > 0) return {0, steer};
        if (steer < 0) return {-steer, 0};
    }
    // Reached when steering is 0 without throttle, or when the throttle lies exactly on the edge
    // of the dead zone, which the strict comparisons above leave out.
    return {0, 0};
}

// Frame step

void flyingController::vehicleUpdate()
{
    // This step replaces the base one and does not call it, so axes, fuel and throttle are all
    // worked out here.
    const float dt = Time::delta();
    const auto& controllerSettings = vehicleControllerSettings;

    if (driving && !usingGravityControl) {
        axisValues = getPlayerMovementAxis();
        // On a phone, a flight stick on screen flies the craft in place of the movement stick while it is held.
        if (touchPlatform) {
            const Vec2 stick(VirtualInput::axis(flightStickHorizontalAxis),
                             VirtualInput::axis(flightStickVerticalAxis));
            if (stick != Vec2::zero) axisValues = stick;
        }
        horizontalAxis = axisValues.x;
        if (!useHorizontalInputLerp && !touchPlatform) {
            rawAxisValues = mainInputActionManager ? mainInputActionManager->getPlayerRawMovementAxis() : Vec2::zero;
            horizontalAxis = rawAxisValues.x;
        }

        // An AI turns the craft instead of strafing it.
        if (mainVehicleHUDManager && mainVehicleHUDManager->usedByAI) {
            rollDirection = horizontalAxis;
            horizontalAxis = 0;
        }

        // Runs after the AI case and overwrites its turn. It does not wait for a centred stick as
        // the base does, since sideways input strafes here and does not turn; only a held rotate
        // button takes precedence.
        if (mainVehicleCameraController && mainVehicleCameraController->currentState &&
            mainVehicleCameraController->currentState->useCameraSteer && !usingRollInput) {
            localLook = transform()->inverseTransformDirection(mainVehicleCameraController->getLookDirection());
            if (localLook.z < 0) localLook.x = localLook.x >= 0 ? 1 : -1;
            // Negated because a positive `rollDirection` turns left: looking 0.3 to the right
            // gives -0.3, the same sign as the rotate-right button.
            steering = -Math::clamp(localLook.x, -1.0f, 1.0f);
            rollDirection = steering;
        }

        if (isTurnedOn) verticalAxis = axisValues.y;

        if (usingBoost) DrivingEffects::holdBoost(*this, controllerSettings);

        if (mainVehicleHUDManager) mainVehicleHUDManager->getSpeed(currentSpeed, maxSpeed);
        if (mainIKDrivingSystem)
            mainIKDrivingSystem->setNewAngularDirection(Vec3::forward * (verticalAxis + heightInput) +
                                                        Vec3::right * horizontalAxis + Vec3::up * rollDirection);
    }

    // Wider than the base test: strafing, climbing and turning use fuel too, and they also stop
    // the idle bobbing in the physics step.
    moving = verticalAxis != 0 || horizontalAxis != 0 || heightInput != 0 || rollDirection != 0;
    motorInput = verticalAxis;
    if (moving && mainVehicleHUDManager && !mainVehicleHUDManager->useFuel()) {
        // Must follow the assignment above, so that the physics step gets no thrust once fuel is
        // refused.
        motorInput = 0;
        if (isTurnedOn) {
            const bool on = false, previouslyTurnedOn = true;
            turnOnOrOff(on, previouslyTurnedOn);
        }
    }

    maxEnginePower = currentSpeed;
    // Moves from the speed towards the throttle by the share `audioEngineSpeed`. With speed 0,
    // throttle 1 and a share of 0.5 the power is 0.5; at speed 10 it is 5.5, which the clamp turns
    // into 1, so volume and pitch are at their maximum.
    audioPower = currentSpeed + (motorInput - currentSpeed) * Math::clamp01(audioEngineSpeed);
    const float power = Math::clamp01(audioPower);
    if (const auto engine = otherCarParts.engineAudio) {
        engine->setVolume(engineMinVolume + power * (engineMaxVolume - engineMinVolume));
        engine->setPitch(minAudioPitch + power * (maxAudioPitch - minAudioPitch));
    }

    steerInput = DrivingEffects::approach(steerInput, horizontalAxis, 10, dt);
    forwardInput = DrivingEffects::approach(forwardInput, motorInput, 10, dt);
    // The targets jump as steering leaves the dead zone: at full throttle, steer 0.04 gives (1, 1)
    // and 0.06 gives (1, -0.06). The second smoothing, on the results, hides that jump.
    const Vec2 targets = handlebarTargets(forwardInput, steerInput);
    leftInput = DrivingEffects::approach(leftInput, targets.x, 10, dt);
    rightInput = DrivingEffects::approach(rightInput, targets.y, 10, dt);
    auto turnHandlebar = [&](Ref<Transform> handlebar, float input) {
        if (!handlebar) return;
        const Vec3 angles = handlebar->localEulerAngles();
        // Only the local x angle is driven, and y and z keep their values. With a limit of 30, an
        // input of 1 turns the bar to 60 degrees.
        handlebar->setLocalEulerAngles(Vec3(2 * settings.steerAngleLimit * input, angles.y, angles.z));
    };
    turnHandlebar(otherCarParts.rightHandLebar, rightInput);
    turnHandlebar(otherCarParts.leftHandLebar, leftInput);

    // Tilt is measured against `currentNormal` rather than world up, so a craft standing on a wall
    // under changed gravity does not count as tipped over.
    if (currentSpeed < 5 && Vec3::angle(currentNormal, transform()->up()) > 60 && !rotating) {
        resetTimer += dt;
        if (resetTimer > timeToFlip) {
            resetTimer = 0;
            rotateVehicle();
        }
    }
}

// Physics step

void flyingController::onPhysicsStep()
{
    vehicleFixedUpdate();
}

void flyingController::vehicleFixedUpdate()
{
    if (!mainRigidbody) return;
    const float dt = Time::delta();

    // With the engine off, or under the gravity power, this block leaves velocity and rotation
    // alone and the body moves by outside forces.
    if (!usingGravityControl && isTurnedOn) {
        surfaceDetected = false;

        if (increaseHeightIfSurfaceBelowFound && surfaceBelowRaycastPosition) {
            // With a minimum distance of 2, a surface at 1.5 makes the craft climb, and at 2.3 the
            // climb ends. A ray that finds nothing ends it as well.
            if (Physics::raycast(surfaceBelowRaycastPosition->position(), -transform()->up(), hit,
                                 raycastDistanceToCheckSurfaceBelow, settings.layer) &&
                hit.distance < minDistanceToIncreaseHeight) {
                increasingHeightFromSurfaceDetected = true;
                if (driving) heightInput = 1;
            } else if (increasingHeightFromSurfaceDetected) {
                // Done only once, when the automatic climb ends. Without the flag, each step over
                // open ground would wipe out the height the driver is asking for.
                if (driving) heightInput = 0;
                increasingHeightFromSurfaceDetected = false;
            }
        }

        const Vec3 cameraUp = vehicleCameraTransform ? vehicleCameraTransform->up() : Vec3::up;
        // A slow swing between -0.5 and 0.5 that makes the craft bob while it hovers.
        const float bob = 0.5f * Math::cos(Time::now() * extraHoverSpeed);
        const Vec3 rayOrigin = groundRaycastPosition ? groundRaycastPosition->position() : transform()->position();
        // A ray of length 0 never hits, so a zero distance needs no division.
        if (groundRaycastDistance > 0 &&
            Physics::raycast(rayOrigin, -transform()->up(), hit, groundRaycastDistance, settings.layer)) {
            currentHitDistance = hit.distance;
            surfaceDetected = true;
            // The lift grows as the surface comes nearer: with a ray of 4 and a hit at 1 it is (4
            // - 1) / 4, or 0.75 of `hoverForce`, falling to 0 at the end of the ray.
            appliedHoverForce =
                cameraUp * ((groundRaycastDistance - hit.distance) / groundRaycastDistance * hoverForce) +
                transform()->up() * bob;
            if (mainVehicleGravityControl) mainVehicleGravityControl->gravityForcePaused = false;
            groundFound = true;
            // Stops a descent once the ground is within reach, so the downward input does not work
            // against the hover lift.
            if (heightInput < 0) heightInput = 0;
        } else {
            if (mainVehicleGravityControl) mainVehicleGravityControl->gravityForcePaused = true;
            groundFound = false;
            appliedHoverForce = moving ? Vec3::zero : transform()->up() * (hoverFoeceOnAir * bob);
        }

        // Boost multiplies the whole sum, hover part included, which is why `boostInput` has to be
        // back at 1 when boost ends.
        const Vec3 target = (transform()->forward() * (motorInput * forwardSpeed) +
                             transform()->right() * (horizontalAxis * rightSpeed) +
                             transform()->up() * (heightInput * upSpeed) + appliedHoverForce) *
                            boostInput;
        // Closes part of the gap in each step: with a step of 0.02 s and a `velocityChangeSpeed`
        // of 10 it is 0.2 of the difference. The clamp keeps a large setting from overshooting the
        // target.
        mainRigidbody->setVelocity(
            Vec3::lerp(mainRigidbody->velocity(), target, Math::clamp01(dt * velocityChangeSpeed)));

        // No step time is applied, so `rollRotationSpeed` is an angle per physics step, unlike
        // `engineRotationSpeed`, which is per second.
        if (rollDirection != 0) transform()->rotate(Vec3::up, -rollRotationSpeed * rollDirection, Space::self);

        const Vec3 spin = mainRigidbody->angularVelocity();
        // Estimates how far the present spin will carry the craft, so the torque eases off before
        // it is level and does not swing past. A spin of 1 rad/s with force 0.5 and speed 2 looks
        // 57.3 × 0.25, about 14.3 degrees, ahead. The test for 0 avoids a division by zero.
        const float degrees =
            spin.length() * Math::radToDeg * stabilityForce / (stabilitySpeed != 0 ? stabilitySpeed : 1);
        const Vec3 predictedUp =
            spin.lengthSquared() > 0 ? Quat::angleAxis(degrees, spin) * transform()->up() : transform()->up();
        // The cross product gives the axis that turns the predicted up towards the camera's up,
        // and shrinks to nothing as the two line up.
        mainRigidbody->addTorque(Vec3::cross(predictedUp, cameraUp) * (stabilitySpeed * stabilitySpeed));

        updateEngineArms(dt);
        for (const auto& engine : {leftEngineTransform, rightEngineTransform})
            if (engine) engine->rotate(Vec3::up, engineRotationSpeed * dt, Space::self);
    }

    // Read with the engine off too: a passenger getting off waits for the craft to settle.
    currentSpeed = mainRigidbody->velocity().length();
    // Comes after the speed is updated, because the exhausts depend on it, and outside the engine
    // block, so that a switch-off is noticed.
    updateExhausts();
}

void flyingController::updateEngineArms(float dt)
{
    const float right = engineArmRotationAmountRight;
    const float forward = engineArmRotationAmountForward;
    const float extra = engineArmExtraRotationAmount;
    auto limit = [](Vec3 angles, float rightLimit, float forwardLimit) {
        return Vec3(Math::clamp(angles.x, -rightLimit, rightLimit), 0,
                    Math::clamp(angles.z, -forwardLimit, forwardLimit));
    };
    // Turning tilts the arms in opposite ways. With an amount of 30 and an extra of 5, throttle 1
    // and `rollDirection` 1 give 0 on the left arm and 60 on the right, which is limited to 35.
    currenLeftEngineArmRotation =
        limit(Vec3(right * (motorInput - rollDirection), 0, forward * (heightInput - horizontalAxis)), right + extra,
              forward + extra);
    currenRightEngineRotation =
        limit(Vec3(right * (motorInput + rollDirection), 0, -forward * (heightInput + horizontalAxis)), right + extra,
              forward + extra);

    const float fraction = Math::clamp01(dt * engineArmRotationSpeed);
    if (leftEngineArmTransform)
        leftEngineArmTransform->setLocalRotation(
            Quat::lerp(leftEngineArmTransform->localRotation(), Quat::euler(currenLeftEngineArmRotation), fraction));
    if (rightEngineArmTransform)
        rightEngineArmTransform->setLocalRotation(
            Quat::lerp(rightEngineArmTransform->localRotation(), Quat::euler(currenRightEngineRotation), fraction));
}

void flyingController::updateExhausts()
{
    if (isTurnedOn) {
        checkVehicleTurnedOn = true;
        // The ranges overlap on purpose of a smooth change: at speed 15 under throttle both
        // exhausts play, below 10 only the normal one, and from 20 only the heavy one.
        DrivingEffects::playOrStop(otherCarParts.normalExhaust, currentSpeed < 20);
        DrivingEffects::playOrStop(otherCarParts.heavyExhaust, currentSpeed > 10 && motorInput > 0.1f);
    } else if (checkVehicleTurnedOn) {
        stopVehicleParticles();
        checkVehicleTurnedOn = false;
    }
}

void flyingController::stopVehicleParticles()
{
    DrivingEffects::playOrStop(otherCarParts.normalExhaust, false);
    DrivingEffects::playOrStop(otherCarParts.heavyExhaust, false);
    for (const auto& system : otherCarParts.boostingParticles)
        if (system) system->loop = false;
}

// Overridden operations

void flyingController::setCollisionDetected(const Collision& collision)
{
    DrivingEffects::playCrash(*this, otherCarParts.crashAudioElements, collision, collisionForceLimit);
}

void flyingController::changeVehicleState()
{
    vehicleController::changeVehicleState();
    // Comes after the base call, which may switch the engine off. The physics step raises the
    // pause again if the craft is in the air with its engine running.
    if (mainVehicleGravityControl) mainVehicleGravityControl->gravityForcePaused = false;
}

void flyingController::disableVehicle()
{
    DrivingEffects::setEngineSounds(*this, otherCarParts, {.loop = false, .play = false});
    // Passing false keeps the engine-stop sound from playing, since `setTurnOffState` plays it
    // only for an engine that was running.
    setTurnOffState(false);
    stopVehicleParticles();
    setEnabled(false);
}

void flyingController::inputHoldOrReleaseTurbo(bool holdingButton)
{
    if (!driving || usingGravityControl || !isTurnedOn) return;
    const auto& controllerSettings = vehicleControllerSettings;
    if (holdingButton) {
        usingBoost = true;
        if (mainVehicleCameraController)
            mainVehicleCameraController->usingBoost(true, controllerSettings.boostCameraShakeStateName,
                                                    controllerSettings.useBoostCameraShake,
                                                    controllerSettings.moveCameraAwayOnBoost);
        return;
    }
    // Cleared before `usingBoosting()`, which hands this flag to the particle effects; in the
    // other order they would stay on.
    usingBoost = false;
    if (mainVehicleCameraController)
        mainVehicleCameraController->usingBoost(false, controllerSettings.boostCameraShakeStateName,
                                                controllerSettings.useBoostCameraShake,
                                                controllerSettings.moveCameraAwayOnBoost);
    usingBoosting();
    boostInput = 1;
}

void flyingController::inputHorn()
{
    if (driving) DrivingEffects::playOnce(*this, otherCarParts.hornAudioElement, 1);
}

void flyingController::turnOnOrOff(bool state, bool previouslyTurnedOn)
{
    vehicleController::turnOnOrOff(state, previouslyTurnedOn);
    // Must follow the base call, which is what updates `isTurnedOn`.
    if (mainVehicleGravityControl) mainVehicleGravityControl->checkDownSpeedActive = !isTurnedOn;
}

void flyingController::setTurnOnState()
{
    DrivingEffects::setEngineSounds(*this, otherCarParts, {.loop = true, .play = true});
}

void flyingController::setTurnOffState(bool previouslyTurnedOn)
{
    vehicleController::setTurnOffState(previouslyTurnedOn);
    if (previouslyTurnedOn) DrivingEffects::playEngineStop(*this, otherCarParts);
    // Drops the smoothed steering at once, so no old turn is left in it at the next start.
    steerInput = 0;
    // The physics block that manages this pause no longer runs with the engine off, so gravity has
    // to be released here for the craft to come down.
    if (mainVehicleGravityControl) mainVehicleGravityControl->gravityForcePaused = false;
}

void flyingController::usingBoosting()
{
    DrivingEffects::showBoost(otherCarParts.boostingParticles, usingBoost);
}

void flyingController::inputIncreaseHeightState(bool state)
{
    // Both height inputs write this one field, 1 for up and -1 for down, so the latest event
    // decides.
    if (driving && isTurnedOn && !usingGravityControl) heightInput = state ? 1 : 0;
}

void flyingController::inputDecreaseHeightState(bool state)
{
    if (driving && isTurnedOn && !usingGravityControl) heightInput = state ? -1 : 0;
}

void flyingController::inputSetRotateToLeftState(bool state)
{
    if (!driving || !isTurnedOn) return;
    rollDirection = state ? 1 : 0;
    // While this is set, camera steering leaves `rollDirection` alone; otherwise the next frame
    // would overwrite the button's turn.
    usingRollInput = state;
}

void flyingController::inputSetRotateToRightState(bool state)
{
    if (!driving || !isTurnedOn) return;
    rollDirection = state ? -1 : 0;
    usingRollInput = state;
}

void flyingController::rotateVehicle()
{
    restart(rotatingRoutine, rotateVehicleRoutine());
}

Routine flyingController::rotateVehicleRoutine()
{
    return DrivingEffects::turnUpright(*this);
}

}
