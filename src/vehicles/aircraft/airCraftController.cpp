/*
 * Flies an aircraft from the driver's input. The frame step reads the axes and updates joysticks,
 * sounds and fuel; the physics step turns the same axes into motion through one of two flight
 * models, picked by realisticMovements. Being turned on and having the engines on are separate
 * states: flight forces apply only with a driver and running engines, which start on take-off and
 * stop on landing, on a head-on crash, on switching off or when cut in the air. Routines spread
 * take-off, braking to a stop and trail changes over several frames. The landing ray keeps canLand
 * and hit current for the landing code.
 */
#include "vehicles/aircraft/airCraftController.h"

#include "camera/vehicle/vehicleCameraController.h"
#include "grab_gravity/vehicle/vehicleGravityControl.h"
#include "input/actions/inputActionManager.h"
#include "vehicles/internal/drivingEffects.h"
#include "vehicles/manager/vehicleHUDManager.h"
#include "vehicles/panels/shipInterfaceInfo.h"

namespace Torvane {

namespace {
constexpr float soundDistance = DrivingEffects::soundDistance;
constexpr float tinyLength = 0.00001f;

Vec3 normalizedOrZero(Vec3 v)
{
    // A vector too short to have a direction gives zero, which callers can test for, instead of a
    // division by almost nothing.
    return v.length() < tinyLength ? Vec3::zero : v.normalized();
}

/// `value` toward 0 by the fraction `rate` × `dt`, once the input that drives it is slack.
float returnToCentre(float value, float input, float rate, float dt)
{
    constexpr float slack = 0.1f;
    // At a rate of 5 and a dt of 0.02, a value of 10 drops by a tenth to 9. The clamp keeps a long
    // frame from overshooting past the centre.
    return Math::abs(input) <= slack ? Math::lerp(value, 0.0f, Math::clamp01(dt * rate)) : value;
}
}

void airCraftController::InitializeAudioElements()
{
    auto& parts = vehicleParts;
    parts.engineStartAudioElement.adopt(parts.engineStartClip, parts.engineStartAudio);
    parts.engineAudioElement.adopt(parts.engineClip, parts.engineAudio);
    // Shares engineAudio with the running engine sound, so the running sound has to be stopped
    // before this one plays.
    parts.engineEndAudioElement.adopt(parts.engineEndClip, parts.engineAudio);
    parts.windAudioElement.adopt(parts.windClip, parts.windAudio);
    DrivingEffects::bindCrashSounds(parts);
}

void airCraftController::onStart()
{
    auto& parts = vehicleParts;

    if (parts.exhausts)
        for (const auto& system : parts.exhausts->getComponentsInChildren<ParticleSystem>()) {
            auto info = makeShared<exhaustsParticlesInfo>();
            info->particles = system;
            // The authored speed has to be saved before it is zeroed: updateExhausts scales the
            // flow between 0 and this value.
            info->startSpeed = system->startSpeed;
            system->startSpeed = 0;
            if (system->object()->activeSelf()) system->object()->setActive(false);
            info->particlesActive = false;
            exhaustParticles.add(info);
        }

    const bool loop = true, play = false, stop = false;
    setAudioState(parts.engineAudioElement, soundDistance, 0, loop, play, stop);
    setAudioState(parts.windAudioElement, soundDistance, 0, loop, play, stop);
    setAudioState(parts.engineStartAudioElement, soundDistance, 0.7f, false, play, stop);

    playAnimation(true, parts.wings, settings.wingsAnimation);

    // Trails start with no length and grow once the engines start.
    for (const auto& trail : parts.trails)
        if (trail) trail->time = 0;

    if (mainRigidbody) {
        mainRigidbody->setDrag(realisticMovements ? realisticSettings.initialDrag : nonRealisticSettings.initialDrag);
        mainRigidbody->setAngularDrag(realisticMovements ? realisticSettings.initialAngularDrag
                                                         : nonRealisticSettings.initialAngularDrag);
        // Kept as the base values: realisticStep rebuilds both drags from them in each step, so
        // the part added for speed does not pile up.
        originalDrag = mainRigidbody->drag();
        originalAngularDrag = mainRigidbody->angularDrag();
    }

    if (settings.useLandMark && parts.landMark && parts.landMark->activeSelf()) parts.landMark->setActive(false);
}

// Frame step

void airCraftController::vehicleUpdate()
{
    if (!driving) return;
    const float dt = Time::delta();
    const auto& controllerSettings = vehicleControllerSettings;

    if (isTurnedOn) {
        axisValues = getPlayerMovementAxis();
        horizontalAxis = axisValues.x;
        verticalAxis = axisValues.y;
        moving = enginesOn && currentSpeed > 0;
    }

    const auto camera = mainVehicleCameraController;
    // The camera steers only when both axes are at rest, so any input from the driver wins.
    if (camera && camera->currentState && camera->currentState->useCameraSteer && horizontalAxis == 0 &&
        verticalAxis == 0) {
        localLook = transform()->inverseTransformDirection(camera->getLookDirection());
        // Looking backwards, the sideways part shrinks toward 0 although the turn needed is
        // largest. Full steering to the nearer side is used instead: x 0.1 with z -0.99 becomes 1.
        if (localLook.z < 0) localLook.x = localLook.x >= 0 ? 1 : -1;
        steering = Math::clamp(localLook.x, -1.0f, 1.0f);
        horizontalAxis = steering;

        const auto pivot = camera->currentState->pivotTransform;
        if (pivot && settings.vehicleCamera) {
            localLook = settings.vehicleCamera->transform()->inverseTransformDirection(pivot->forward());
            // The same for pitch, with the view direction measured against the vehicle camera.
            if (localLook.z < 0) localLook.y = localLook.y >= 0 ? 1 : -1;
            // Looking up pitches the nose up.
            steering = -Math::clamp(localLook.y, -1.0f, 1.0f);
            verticalAxis = steering;
        }
    }

    if (usingBoost) DrivingEffects::holdBoost(*this, controllerSettings);

    if (mainVehicleHUDManager) mainVehicleHUDManager->getSpeed(currentSpeed, controllerSettings.maxForwardSpeed);

    // Fuel is drawn only while moving. When useFuel returns false the craft switches off, and
    // passing true for the previous state lets the engine's stopping sound play.
    if (moving && mainVehicleHUDManager && !mainVehicleHUDManager->useFuel() && isTurnedOn) {
        const bool on = false, previouslyTurnedOn = true;
        turnOnOrOff(on, previouslyTurnedOn);
    }

    updateJoysticks(dt);
    updateFlightSounds(dt);
}

void airCraftController::updateJoysticks(float dt)
{
    const float sensitivity = settings.joysticksSensitivity;
    const Vec2 clamps = settings.joystickClamps;
    auto clampAngles = [&](Vec2& angles) {
        // The two clamps are a lower and an upper limit shared by both axes, not one limit for
        // each: (20, 30) allows -20 to 30 on x and on y.
        angles.x = Math::clamp(angles.x, -clamps.x, clamps.y);
        angles.y = Math::clamp(angles.y, -clamps.x, clamps.y);
    };

    rightJoystickAngle.x += horizontalAxis * sensitivity;
    rightJoystickAngle.x = returnToCentre(rightJoystickAngle.x, horizontalAxis, sensitivity, dt);
    rightJoystickAngle.y += verticalAxis * sensitivity;
    rightJoystickAngle.y = returnToCentre(rightJoystickAngle.y, verticalAxis, sensitivity, dt);
    clampAngles(rightJoystickAngle);
    // Stick travel forward and back is a turn about the local x axis, and sideways travel a turn
    // about z.
    if (const auto stick = vehicleParts.rightJoystick)
        stick->setLocalEulerAngles(Vec3(rightJoystickAngle.y, 0, -rightJoystickAngle.x));

    leftJoystickAngle.x -= rollInput * sensitivity;
    leftJoystickAngle.x = returnToCentre(leftJoystickAngle.x, rollInput, sensitivity, dt);
    // The left lever shows the thrust: boost moves it one way, braking the other, and it drifts
    // back when neither is on. Boost wins when both are held.
    if (usingBoost)
        leftJoystickAngle.y += 0.5f * sensitivity;
    else if (braking || isBrakeActive())
        leftJoystickAngle.y -= 0.5f * sensitivity;
    else
        leftJoystickAngle.y = Math::lerp(leftJoystickAngle.y, 0.0f, Math::clamp01(dt * sensitivity));
    clampAngles(leftJoystickAngle);
    if (const auto lever = vehicleParts.leftJoystick)
        lever->setLocalEulerAngles(Vec3(leftJoystickAngle.y, 0, -leftJoystickAngle.x));
}

void airCraftController::updateFlightSounds(float dt)
{
    const auto engine = vehicleParts.engineAudio;
    const auto wind = vehicleParts.windAudio;
    if (enginesOn) {
        const float power = maxEnginePower != 0 ? Math::clamp01(EnginePower / maxEnginePower) : 0;
        const float volumeDivisor = maxEnginePower * engineMasterVolume;
        if (engine) {
            // Half power puts the pitch midway between the two limits; forward speed then raises
            // it further.
            engine->setPitch(m_EngineMinThrottlePitch + power * (m_EngineMaxThrottlePitch - m_EngineMinThrottlePitch) +
                             ForwardSpeed * m_EngineFwdSpeedMultiplier);
            engine->setVolume(volumeDivisor != 0 ? Math::clamp01(EnginePower / volumeDivisor) : 0);
        }
        if (wind) {
            wind->setPitch(m_WindBasePitch + m_WindSpeedPitchFactor * currentSpeed);
            // A limit of 0 would divide by zero and is taken as full wind volume.
            const float windVolume = m_WindMaxSpeedVolume != 0 ? Math::clamp01(currentSpeed / m_WindMaxSpeedVolume) : 1;
            wind->setVolume(windVolume * windMasterVolume);
        }
        return;
    }
    // With the engines off, both pitches sink toward 0 by a share of 2 × dt a frame, so the sound
    // winds down instead of breaking off.
    const float fraction = Math::clamp01(2 * dt);
    if (engine) engine->setPitch(Math::lerp(engine->pitch(), 0.0f, fraction));
    if (wind) wind->setPitch(Math::lerp(wind->pitch(), 0.0f, fraction));
}

// Physics step

void airCraftController::onPhysicsStep()
{
    vehicleFixedUpdate();
}

void airCraftController::vehicleFixedUpdate()
{
    if (!mainRigidbody) return;
    const float dt = Time::delta();

    // Measured with or without a driver, because the exhausts below follow it even after the
    // driver has left.
    currentSpeed = mainRigidbody->velocity().length();

    if (driving) {
        // Runs ahead of the interface calls so that they show this step's canLand.
        updateLandingRay(dt);
        if (interfaceInfo) {
            interfaceInfo->shipCanLand(canLand);
            interfaceInfo->shipEnginesState(enginesOn);
        }
        if (enginesOn) {
            // Refilled from the axes in each step, since realisticStep overwrites an idle pitch
            // input with its own levelling value.
            pitchInput = verticalAxis;
            yawInput = horizontalAxis;
            if (realisticMovements)
                realisticStep(dt);
            else
                nonRealisticStep(dt);
        }
    }

    // Outside the driver check, so the exhaust flow still follows the speed of a craft that coasts
    // without one.
    if (mainRigidbody->velocity() != Vec3::zero) updateExhausts(dt);
}

void airCraftController::updateLandingRay(float dt)
{
    constexpr float markLift = 0.2f;
    constexpr float markSpin = 100;

    const auto origin = vehicleParts.landMarkRaycasPosition ? vehicleParts.landMarkRaycasPosition : transform();
    const auto mark = vehicleParts.landMark;
    // The ray follows the craft's own down axis, not the world's, so a banked craft looks for
    // ground to its side. The hit is kept in a member because landingRoutine later aligns the
    // craft to its normal.
    if (Physics::raycast(origin->position(), -transform()->up(), hit, settings.distanceToLand, settings.layer)) {
        canLand = true;
        if (settings.useLandMark && mark) {
            if (!mark->activeSelf()) mark->setActive(true);
            const auto markTransform = mark->transform();
            markTransform->setPosition(hit.point + hit.normal * markLift);
            // Gives a direction that lies in the surface, so the mark rests flat on slopes. It is
            // zero when the mark's right axis runs along the normal, and the rotation then stays
            // as it was.
            const Vec3 along = Vec3::cross(markTransform->right(), hit.normal);
            if (along.lengthSquared() > 0) markTransform->setRotation(Quat::lookRotation(along, hit.normal));
            if (markTransform->childCount() > 0) markTransform->child(0)->rotate(Vec3::up, markSpin * dt, Space::self);
        }
    } else {
        canLand = false;
        if (settings.useLandMark && mark && mark->activeSelf()) mark->setActive(false);
    }
}

void airCraftController::realisticStep(float dt)
{
    auto& body = *mainRigidbody;
    const bool brakingNow = braking || isBrakeActive();

    if (settings.canRoll) rollInput = Math::lerp(rollInput, rollDirection, Math::clamp01(dt * rollForce));

    // Boost builds up and fades gradually, so the engine power does not jump when the button
    // changes.
    if (vehicleControllerSettings.canUseBoost)
        currentBoost =
            Math::lerp(currentBoost, usingBoost ? boostMultiplier : 0.0f, Math::clamp01(dt * boostAccelerationSpeed));

    // Without braking the throttle rises to full by itself.
    ThrottleInput = brakingNow ? -1 : 1;

    const Vec3 forward = transform()->forward();
    const Vec3 flatForward = normalizedOrZero(Vec3(forward.x, 0, forward.z));
    // With the nose straight up or down there is no flat direction, and both angles keep their
    // last values.
    if (flatForward.lengthSquared() > 0) {
        const Vec3 localFlatForward = transform()->inverseTransformDirection(flatForward);
        // The level direction is seen from the craft: with the nose 30 degrees up it lies below
        // the nose, so PitchAngle is about -0.52 radians.
        PitchAngle = Math::atan2(localFlatForward.y, localFlatForward.z);
        const Vec3 flatRight = Vec3::cross(Vec3::up, flatForward);
        const Vec3 localFlatRight = transform()->inverseTransformDirection(flatRight);
        RollAngle = Math::atan2(localFlatRight.y, localFlatRight.x);
    }
    // 0 in level flight, 0.5 in a 30 degree bank and 1 at 90 degrees, with the sign telling the
    // side.
    m_BankedTurnAmount = Math::sin(RollAngle);

    if (rollInput == 0) rollInput = -RollAngle * bankedRollForce;
    // Hands off, the craft levels its nose: a raised nose has a negative PitchAngle, which gives a
    // positive input that pushes it down. The second term is negative and lifts the nose in a
    // bank; at 30 degrees it is a quarter of bankedTurnPitch.
    if (pitchInput == 0)
        pitchInput =
            -PitchAngle * bankedPitchForce - Math::abs(m_BankedTurnAmount * m_BankedTurnAmount * bankedTurnPitch);

    Vec3 velocity = body.velocity();
    // Sliding backwards counts as no forward speed, so lift, steering torque and alignment fade
    // out with it.
    ForwardSpeed = std::max(0.0f, transform()->inverseTransformDirection(velocity).z);

    // Adds up over time: with a throttleChangeSpeed of 0.5 it takes two seconds from nothing to
    // full.
    Throttle = Math::clamp01(Throttle + dt * ThrottleInput * throttleChangeSpeed);
    // Boost comes on top of the throttle, so the power can exceed maxEnginePower.
    EnginePower = currentBoost + maxEnginePower * Throttle;

    const float speed = velocity.length();
    body.setDrag((speed * dragIncreaseFactor + originalDrag) * (brakingNow ? brakesForce : 1));
    const float mass = body.mass();
    // At a mass of 1000 a forward speed of 50 adds 50 / 100 = 0.5, so the craft turns more stiffly
    // the faster it flies.
    body.setAngularDrag(mass > 0 ? originalAngularDrag + ForwardSpeed / (mass / 10) : originalAngularDrag);

    // Guards the division by speed; at standstill m_AeroFactor keeps its last value.
    if (speed > 0) {
        const float alignment = Vec3::dot(forward, velocity / speed);
        // The squared cosine between nose and travel: 1 when they agree, 0.25 at 60 degrees apart
        // and 0 when sliding sideways.
        m_AeroFactor = alignment * alignment;
        // Bends the travel toward the nose, and the rotation below turns the nose toward the
        // travel, so after a turn the two close up from both sides.
        velocity = Vec3::lerp(velocity, forward * ForwardSpeed,
                              Math::clamp01(dt * m_AeroFactor * ForwardSpeed * aeroDynamicForce));
        body.setVelocity(velocity);
        if (velocity.lengthSquared() > 0)
            body.setRotation(Quat::slerp(transform()->rotation(), Quat::lookRotation(velocity, transform()->up()),
                                         dt * aeroDynamicForce));
    }

    // The nose may have just turned toward the velocity: the push and the turn act along the axes it has now.
    const Vec3 ahead = transform()->forward();
    const Vec3 right = transform()->right();
    const Vec3 up = transform()->up();
    // Perpendicular to both the travel and the wings, which points up in level flight. Without
    // velocity it is zero and there is no lift.
    const Vec3 liftDirection = normalizedOrZero(Vec3::cross(velocity, right));
    // Multiplying by the mass makes the power and lift settings act as accelerations, the same for
    // light and heavy craft.
    body.addForce((ahead * EnginePower + liftDirection * liftForSpeed(ForwardSpeed, m_AeroFactor)) * mass);

    const Vec3 torque = pitchInput * pitchForce * right + yawInput * yawForce * up + rollInput * rollForce * ahead +
                        m_BankedTurnAmount * bankedTurnForce * up;
    // Scaled by forward speed and alignment, so the controls do nothing on a craft that stands
    // still or slides sideways.
    body.addTorque(torque * (m_AeroFactor * ForwardSpeed * mass));
}

float airCraftController::liftForSpeed(float forwardSpeed, float aeroFactor) const
{
    // Runs from 1 at standstill down to 0 at stopLiftAtSpeed: a speed of 50 with a limit of 200
    // gives (50 - 200) / -200 = 0.75. A limit of 0 switches lift off.
    const float fade =
        stopLiftAtSpeed != 0 ? Math::clamp01((forwardSpeed - stopLiftAtSpeed) / (0 - stopLiftAtSpeed)) : 0;
    return aeroFactor * fade * forwardSpeed * forwardSpeed * liftAmount;
}

void airCraftController::nonRealisticStep(float dt)
{
    auto& body = *mainRigidbody;
    const auto& flight = nonRealisticSettings;
    const bool brakingNow = braking || isBrakeActive();

    if (settings.canRoll) rollInput = Math::lerp(rollInput, rollDirection, Math::clamp01(dt * flight.rollForce));

    // Starts from the body's real speed, so speed lost in a collision has to be regained.
    currentVelocity = body.velocity().length();
    if (vehicleControllerSettings.canUseBoost) {
        // Boost is tested first and therefore outranks the brake when both are held.
        const float target = usingBoost   ? flight.maxBoostSpeed
                             : brakingNow ? flight.brakeSpeed
                                          : flight.maxForwardSpeed;
        currentVelocity = Math::lerp(currentVelocity, target, Math::clamp01(dt * flight.boostAccelerationSpeed));
    }

    const float mass = body.mass();
    body.addRelativeTorque(
        Vec3(pitchInput * flight.pitchForce, yawInput * flight.yawForce, rollInput * flight.rollForce) *
        (dt * mass * mass));

    // Carried over from step to step and changed by at most dt × accelerationSpeed, which makes
    // the craft drift a little through turns. It then replaces the body's velocity outright, so
    // direction changes from outside do not last.
    airCraftVelocity =
        Vec3::moveTowards(airCraftVelocity, transform()->forward() * currentVelocity, dt * accelerationSpeed);
    body.setVelocity(airCraftVelocity);

    // No thrust comes from this value in this flight model; it gives the engine sound something to
    // follow.
    EnginePower = Math::lerp(EnginePower, body.velocity().length() / 10, Math::clamp01(5 * dt));
}

void airCraftController::updateExhausts(float dt)
{
    const float topSpeed = nonRealisticSettings.maxForwardSpeed;
    // Without a top speed any speed is full speed.
    const float speedShare = topSpeed > 0 ? currentSpeed / topSpeed : 1;
    for (const auto& exhaust : exhaustParticles) {
        if (!exhaust) continue;
        const float boostShare = usingBoost ? 0.5f * boostInput : 0;
        // At half the top speed an exhaust with a start speed of 4 aims for 2. Boost adds its
        // share to the target and raises the upper limit by the same amount.
        const float target =
            Math::clamp(speedShare * exhaust->startSpeed + boostShare, 0.0f, exhaust->startSpeed + boostShare);
        exhaust->currentSpeed = Math::lerp(exhaust->currentSpeed, target, Math::clamp01(5 * dt));
        if (exhaust->particles) exhaust->particles->startSpeed = exhaust->currentSpeed;
    }
}

// Overridden operations

void airCraftController::setCollisionDetected(const Collision& collision)
{
    DrivingEffects::playCrash(*this, vehicleParts.crashAudioElements, collision, float(collisionForceLimit));

    // Flown nose first into a wall, the engines stall and it falls. The flight sets the body's velocity along the
    // nose in every step, so with them running it would press on against the wall, hanging there without speed.
    constexpr float headOn = 0.5f;  // the cosine of the nose's angle to the wall's normal, from straight in
    // Without running engines nothing presses the craft on, so there is nothing to stall.
    if (!driving || !enginesOn || collision.contacts.empty()) return;
    if (!DrivingEffects::isCrash(collision, float(collisionForceLimit))) return;
    // The contact normal points back at the craft, so flying straight in gives -1. At 45 degrees
    // from straight in the product is about -0.71 and the engines stall; at 70 degrees it is about
    // -0.34 and the craft only grazes.
    if (Vec3::dot(transform()->forward(), collision.contacts[0].normal) > -headOn) return;
    // Also clears the carried flight velocity, so a restart does not resume with the speed from
    // before the crash.
    resetInputValues();
    cutEngines();
}

void airCraftController::changeVehicleState()
{
    // The base call comes first so that the interface gets the driving flag as it stands after the
    // change.
    vehicleController::changeVehicleState();
    if (interfaceInfo) interfaceInfo->enableOrDisableInterface(driving);
}

void airCraftController::disableVehicle()
{
    auto& parts = vehicleParts;
    const bool loop = false, play = false, stop = false;
    setAudioState(parts.engineAudioElement, soundDistance, 0, loop, play, stop);
    setAudioState(parts.windAudioElement, soundDistance, 0, loop, play, stop);
    setAudioState(parts.engineStartAudioElement, soundDistance, 0.7f, loop, play, stop);

    if (interfaceInfo) interfaceInfo->enableOrDisableInterface(false);

    if (usingBoost) {
        // Cleared before usingBoosting, which passes this flag on to the boost particles.
        usingBoost = false;
        const auto& controllerSettings = vehicleControllerSettings;
        if (mainVehicleCameraController)
            mainVehicleCameraController->usingBoost(false, controllerSettings.boostCameraShakeStateName,
                                                    controllerSettings.useBoostCameraShake,
                                                    controllerSettings.moveCameraAwayOnBoost);
        usingBoosting();
        resetInputValues();
    }

    for (const auto& exhaust : exhaustParticles)
        if (exhaust && exhaust->particlesActive) {
            if (exhaust->particles) exhaust->particles->stop();
            exhaust->particlesActive = false;
        }

    enableOrDisableTrailsState(false);
    setEnabled(false);
}

void airCraftController::inputHoldOrReleaseTurbo(bool holdingButton)
{
    if (!driving || !isTurnedOn) return;
    const auto& controllerSettings = vehicleControllerSettings;
    usingBoost = holdingButton;
    if (mainVehicleCameraController)
        mainVehicleCameraController->usingBoost(holdingButton, controllerSettings.boostCameraShakeStateName,
                                                controllerSettings.useBoostCameraShake,
                                                controllerSettings.moveCameraAwayOnBoost);
    // While the button is held, vehicleUpdate keeps the boost going through holdBoost; on release
    // the particles have to be updated here.
    if (holdingButton) return;
    usingBoosting();
    boostInput = 1;
}

void airCraftController::inputHoldOrReleaseBrake(bool holdingButton)
{
    if (driving && isTurnedOn) braking = holdingButton;
}

void airCraftController::turnOnOrOff(bool state, bool previouslyTurnedOn)
{
    isTurnedOn = state;
    if (state) return;
    setTurnOffState(previouslyTurnedOn);
    // Forgets the take-off, so that engines started later in the air move gear and wings into
    // their flight position again.
    takeOff = false;
}

void airCraftController::setTurnOffState(bool previouslyTurnedOn)
{
    vehicleController::setTurnOffState(previouslyTurnedOn);
    setTurnOffStateSound(previouslyTurnedOn);
    resetInputValues();
    // Gear, wings and weight need to be put back only if the craft was flying under power.
    if (enginesOn) {
        stopExhausts();
        enginesOn = false;
        playAnimation(false, vehicleParts.landingGear, settings.landingGearAnimation);
        playAnimation(true, vehicleParts.wings, settings.wingsAnimation);
        if (mainVehicleGravityControl) mainVehicleGravityControl->pauseDownForce(false);
    }
    enableOrDisableTrailsState(false);
}

void airCraftController::usingBoosting()
{
    DrivingEffects::showBoost(boostingParticles, usingBoost);
}

// The driver's own buttons

void airCraftController::inputSetRotateToLeftState(bool state)
{
    // Left is the positive roll. Releasing either button sets 0, so the latest event counts.
    if (driving && isTurnedOn) rollDirection = state ? 1 : 0;
}

void airCraftController::inputSetRotateToRightState(bool state)
{
    if (driving && isTurnedOn) rollDirection = state ? -1 : 0;
}

void airCraftController::inputLandOrTakeOff()
{
    if (driving && isTurnedOn) landingOrTakeOffAirCraft();
}

// Take-off and landing

void airCraftController::landingOrTakeOffAirCraft()
{
    if (enginesOn) {
        resetInputValues();
        // With no ground in reach of the landing ray there is nothing to land on, and the same
        // button just cuts the engines.
        if (!canLand) {
            cutEngines();
            return;
        }
        landing = true;
        takeOff = false;
        // Slowing down runs as a routine of its own, beside the landing routine started below.
        stopShip();
        setTurnOffStateSound(isTurnedOn);
        placeOnGroundOrOnAir(false);
        return;
    }

    // A craft without gravity of its own cannot tell the air from the ground: it takes off as from the ground.
    const bool onGround = !mainVehicleGravityControl || mainVehicleGravityControl->OnGround;
    if (mainVehicleGravityControl) mainVehicleGravityControl->pauseDownForce(true);
    if (!onGround) {
        // takeOff is still set when the engines were cut in mid-air, and gear and wings are then
        // already in their flight position; playing the clips again would make them jump.
        if (!takeOff) {
            playAnimation(true, vehicleParts.landingGear, settings.landingGearAnimation);
            playAnimation(false, vehicleParts.wings, settings.wingsAnimation);
        }
        startEngines();
        return;
    }
    landing = false;
    takeOff = true;
    setTurnOnStateSound(isTurnedOn);
    placeOnGroundOrOnAir(true);
}

void airCraftController::placeOnGroundOrOnAir(bool state)
{
    // Take-off and landing go through one handle, so a new request restarts what that handle holds
    // instead of adding a second routine.
    restart(placeOnGroundOrOnAirHandle, state ? takeOffRoutine() : landingRoutine());
}

Routine airCraftController::takeOffRoutine()
{
    // An impulse scaled by the mass gives the same change of speed at any weight: a setting of 5
    // adds 5 units a second upward.
    if (mainRigidbody)
        mainRigidbody->addForce(transform()->up() * (settings.extraTakeOffForce * mainRigidbody->mass()),
                                ForceMode::impulse);
    playAnimation(true, vehicleParts.landingGear, settings.landingGearAnimation);
    playAnimation(false, vehicleParts.wings, settings.wingsAnimation);
    // The craft rises on the impulse alone during this wait; the flight model takes over once the
    // engines are on.
    co_await Wait::seconds(settings.waitTimeToTakeOff);
    startEngines();
    co_await Wait::nextFrame();
}

// The engines stop in the air: it glides or falls on its momentum, until the take-off button starts them again.
void airCraftController::cutEngines()
{
    enginesOn = false;
    enableOrDisableTrailsState(false);
}

void airCraftController::startEngines()
{
    startExhausts();
    enginesOn = true;
    // The realistic model makes its own lift and needs the weight to work against. The other model
    // sets the velocity directly and leaves the down force paused.
    if (realisticMovements && mainVehicleGravityControl) mainVehicleGravityControl->pauseDownForce(false);
    enableOrDisableTrailsState(true);
}

Routine airCraftController::landingRoutine()
{
    if (canLand) {
        stopExhausts();
        enginesOn = false;
        playAnimation(false, vehicleParts.landingGear, settings.landingGearAnimation);
        playAnimation(true, vehicleParts.wings, settings.wingsAnimation);
        // The turn onto the ground ends by giving the craft its weight back.
        if (settings.rotateToSurfaceInLand && mainVehicleGravityControl)
            mainVehicleGravityControl->rotateVehicleToLandSurface(hit.normal);
        enableOrDisableTrailsState(false);
    }
    co_await Wait::nextFrame();
}

void airCraftController::stopShip()
{
    restart(stopShipHandle, stopShipRoutine());
}

Routine airCraftController::stopShipRoutine()
{
    constexpr float stoppedSpeed = 0.1f;
    // The easing takes off a share of the remaining speed each frame and would not reach 0 by
    // itself, so a small speed counts as stopped.
    while (mainRigidbody && mainRigidbody->velocity().length() > stoppedSpeed) {
        mainRigidbody->setVelocity(Vec3::lerp(mainRigidbody->velocity(), Vec3::zero, Math::clamp01(2 * Time::delta())));
        co_await Wait::nextFrame();
    }
    co_await Wait::nextFrame();
}

void airCraftController::enableOrDisableTrailsState(bool state)
{
    startRoutine(trailsRoutine(state));
}

Routine airCraftController::trailsRoutine(bool state)
{
    const float target = state ? settings.trailsTime : 0;
    float t = 0;
    // The body runs at least once, and t passes 1 before the loop ends, so the last pass sets the
    // target exactly.
    do {
        t += Time::delta();
        for (const auto& trail : vehicleParts.trails)
            if (trail) trail->time = Math::lerp(trail->time, target, Math::clamp01(t));
        co_await Wait::nextFrame();
    } while (t < 1);
}

void airCraftController::startExhausts()
{
    for (const auto& exhaust : exhaustParticles) {
        if (!exhaust || !exhaust->particles || exhaust->particlesActive) continue;
        const auto system = exhaust->particles;
        // Activated before play, because onStart switched these objects off and particles on an
        // inactive object do not run.
        if (!system->object()->activeSelf()) system->object()->setActive(true);
        system->play();
        exhaust->particlesActive = true;
        system->loop = true;
    }
}

void airCraftController::stopExhausts()
{
    for (const auto& exhaust : exhaustParticles) {
        if (!exhaust || !exhaust->particlesActive) continue;
        // Ending the loop lets particles already in the air fade out. The flag is cleared so that
        // startExhausts, which turns looping back on, can start the system again.
        if (exhaust->particles) exhaust->particles->loop = false;
        exhaust->particlesActive = false;
    }
}

void airCraftController::setTurnOnStateSound(bool previouslyTurnedOn)
{
    auto& parts = vehicleParts;
    const bool loop = true, play = true, stop = false;
    setAudioState(parts.engineAudioElement, soundDistance, 0, loop, play, stop);
    setAudioState(parts.windAudioElement, soundDistance, 0, loop, play, stop);
    // Unlike the engine and the wind, the starting sound does not loop.
    setAudioState(parts.engineStartAudioElement, soundDistance, 0.7f, false, play, stop);
}

void airCraftController::setTurnOffStateSound(bool previouslyTurnedOn)
{
    if (!previouslyTurnedOn) return;
    auto& parts = vehicleParts;
    const bool loop = false, play = false, stop = true;
    setAudioState(parts.engineAudioElement, soundDistance, 0, loop, play, stop);
    setAudioState(parts.windAudioElement, soundDistance, 0, loop, play, stop);
    // Played after the stop above, since it uses the same audio source as the running engine and
    // would otherwise be cut off.
    DrivingEffects::playOnce(*this, parts.engineEndAudioElement, 1);
}

// Shared steps

void airCraftController::playAnimation(bool forward, Ref<SceneObject> animationObject, const std::string& clipName)
{
    if (!settings.useAnimations || !animationObject) return;
    const auto player = animationObject->getComponent<ClipPlayer>();
    if (!player) {
        Log::warning("WARNING: " + animationObject->name() + " has no clip player for the clip " + clipName +
                     "; add one with that clip.");
        return;
    }
    if (!player->hasClip(clipName)) {
        Log::warning("WARNING: the clip player of " + animationObject->name() + " has no clip " + clipName + ".");
        return;
    }
    // Taken by reference: the speed and time set below have to reach the player's own state before
    // play.
    ClipState& state = player->state(clipName);
    if (forward) {
        state.speed = 1;
    } else {
        state.speed = -1;
        // Played backwards, a clip has to begin at its end; from time 0 there would be nothing
        // left to play.
        state.time = state.length();
    }
    player->play(clipName);
}

void airCraftController::resetInputValues()
{
    yawInput = 0;
    rollInput = 0;
    pitchInput = 0;
    // The velocities carried by the non-realistic model are cleared along with the inputs. The
    // axes are not, so pitch and yaw fill again in the next physics step with a driver and running
    // engines.
    currentVelocity = 0;
    airCraftVelocity = Vec3::zero;
}

}
