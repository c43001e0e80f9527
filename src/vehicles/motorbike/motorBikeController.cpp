/*
 * Drives a two-wheeled vehicle from two loops. The physics step measures speed, steers the front
 * wheel, powers the rear one, brakes, jumps and levels the roll, while the frame step picks gears,
 * poses the wheel meshes, leans the chassis and decides when the rider's foot goes down. They
 * communicate through member state: currentSpeed and anyOnGround are written in the physics step
 * and read in the frame step. onStart has to run before either, because it finds the front and
 * rear wheels and stores the list sizes and the default steering angle. Gear shifts, chassis tilt
 * and foot movement run as routines, each started through its own handle.
 */
#include "vehicles/motorbike/motorBikeController.h"

#include "camera/vehicle/vehicleCameraController.h"
#include "grab_gravity/vehicle/vehicleGravityControl.h"
#include "vehicles/internal/drivingEffects.h"
#include "vehicles/manager/vehicleHUDManager.h"
#include "vehicles/skids/skidsManager.h"

namespace Torvane {

void motorBikeController::onCreate()
{
    vehicleController::onCreate();
}

void motorBikeController::InitializeAudioElements()
{
    DrivingEffects::bindSounds(otherCarParts, gearsList);
}

void motorBikeController::onStart()
{
    // The counts include empty slots, so every loop up to wheelsListCount has to test the entry.
    // Wheels or gears added to the lists later are not seen by code that uses these counts.
    wheelsListCount = wheelsList.size();
    gearListCount = gearsList.size();

    // If two wheels are marked with the same side, the later one in the list wins. The has flags
    // record which optional parts were assigned at start; a part assigned afterwards stays unused
    // where its flag is tested.
    for (const auto& wheel : wheelsList) {
        if (!wheel) continue;
        if (wheel->wheelSide == wheelType::front) frontWheel = wheel;
        if (wheel->wheelSide == wheelType::rear) rearWheel = wheel;
        wheel->hasMudGuard = static_cast<bool>(wheel->mudGuard);
        wheel->hasSuspension = static_cast<bool>(wheel->suspension);
        wheel->hasParticles = static_cast<bool>(wheel->wheelParticleSystem);
    }

    auto& parts = otherCarParts;
    engineStartAudioLocated = static_cast<bool>(parts.engineStartAudio);
    DrivingEffects::setEngineSounds(*this, parts, {.loop = true, .play = false});

    if (mainRigidbody && parts.COM)
        mainRigidbody->setCenterOfMass(Vec3::scale(parts.COM->localPosition(), transform()->localScale()));
    if (mainRigidbody) mainRigidbody->setMaxAngularVelocity(2);

    // Must be stored before the first physics step, because that step overwrites
    // settings.steerAngleLimit with a speed-dependent value and needs the starting angle to
    // compute it.
    defSteerAngle = settings.steerAngleLimit;
    if (parts.boostParticles) boostingParticles = DrivingEffects::collectBoostParticles(parts.boostParticles);
    originalJumpPower = vehicleControllerSettings.jumpPower;
}

// Frame step

void motorBikeController::vehicleUpdate()
{
    vehicleController::vehicleUpdate();
    const float dt = Time::delta();

    // The gear stays fixed while a shift is running or gravity control is in use. A gear is left
    // upwards at its own gearSpeed and downwards below the gearSpeed of the gear under it: with
    // gearSpeed 40 for gear 0, the shift to gear 1 comes at 40 and the shift back just under 40.
    // Clamping keeps the list index valid.
    if (!changingGear && !usingGravityControl && gearListCount > 0) {
        const int gear = Math::clamp(currentGear, 0, gearListCount - 1);
        const float rearRPM = rearWheel && rearWheel->wheelCollider ? rearWheel->wheelCollider->rpm() : 0;
        // The rearRPM test stops an upshift while the rear wheel turns backwards, since
        // currentSpeed is a length and has no sign.
        if (gear + 1 < gearListCount && currentSpeed >= gearsList[gear]->gearSpeed && rearRPM >= 0)
            changeGear(gear + 1);
        if (gear >= 1 && currentSpeed < gearsList[gear - 1]->gearSpeed) changeGear(gear - 1);
        // Near standstill a high gear goes straight to gear 0 instead of stepping down one by one.
        // This request comes after the single-step one, so it is the last one made in the frame.
        if (currentSpeed < 5 && gear >= 2) changeGear(0);
    }

    updateWheelVisuals(dt);

    // Everything below reads the rigid body, including the centre of mass update at the end. Gears
    // and wheel meshes are handled above and work without it.
    if (!mainRigidbody) return;
    currentAngularVelocity = mainRigidbody->angularVelocity();
    const Vec3 localSpin = transform()->inverseTransformDirection(currentAngularVelocity);
    verticalLean = DrivingEffects::approach(verticalLean, localSpin.x * settings.chassisLean.y, 5, dt);
    verticalLean = Math::clamp(verticalLean, -settings.chassisLeanLimit.y, settings.chassisLeanLimit.y);

    // The same steering side gives opposite yaw when rolling backwards. Flipping the sign with the
    // local forward velocity keeps the lean on the same side: yaw 1 forwards and yaw -1 backwards
    // both give -1. At rest the factor is 1.
    normalizedLeanAngle = transform()->inverseTransformDirection(mainRigidbody->velocity()).z > 0 ? -1 : 1;

    // Low speed switches the lean off at once so that it does not overwrite the tilt set by
    // chassisRotationRoutine. Nothing here switches it back on when speed returns; the routine
    // does that once the chassis is upright. With the foot feature disabled the lean is simply
    // kept on.
    if (placeDriverFeetOnGroundOnLowSpeed) {
        lowSpeedDetected = currentSpeed < minimumLowSpeed && anyOnGround;
        if (lowSpeedDetected) adjustChassisLean = false;
        checkDriverFootPosition();
    } else {
        adjustChassisLean = true;
    }

    horizontalLean =
        DrivingEffects::approach(horizontalLean, localSpin.y * normalizedLeanAngle * settings.chassisLean.x, 3, dt);
    horizontalLean = Math::clamp(horizontalLean, -settings.chassisLeanLimit.x, settings.chassisLeanLimit.x);

    if (adjustChassisLean && otherCarParts.chassis) {
        const auto chassis = otherCarParts.chassis->transform();
        chassis->setLocalRotation(
            Quat::euler(verticalLean, chassis->localRotation().y + currentAngularVelocity.z, horizontalLean));
    }

    if (otherCarParts.COM) {
        const Vec3 worldScale = transform()->worldScale();
        mainRigidbody->setCenterOfMass(Vec3::scale(otherCarParts.COM->localPosition(),
                                                   Vec3(worldScale.x, worldScale.y, transform()->localScale().z)));
    }
}

// Moves only visible parts; the colliders are read but not changed. The loop index i and the
// current wheel pointers are members, and updateWheelSlips uses the same i, so neither method may
// be called from inside the other's loop.
void motorBikeController::updateWheelVisuals(float dt)
{
    const float scaleY = transform()->localScale().y;
    for (i = 0; i < wheelsListCount; i++) {
        currentWheel = wheelsList[i];
        if (!currentWheel || !currentWheel->wheelCollider || !currentWheel->wheelMesh) continue;
        Wheels& wheel = *currentWheel;
        currentWheelCollider = wheel.wheelCollider;
        currentWheelTransform = currentWheelCollider->transform();
        currentWheelMeshTransform = wheel.wheelMesh->transform();

        ColliderCenterPoint = currentWheelTransform->transformPoint(currentWheelCollider->center);
        currentWheelCollider->getGroundHit(wheelGroundHit);

        const Vec3 up = currentWheelTransform->up();
        // The ray covers the full suspension travel plus the radius. With suspensionDistance 0.2,
        // radius 0.3 and scale 1 it is 0.5 long; on a hit the wheel centre sits 0.3 above the
        // ground point, and on a miss it hangs 0.2 below the collider centre, at full extension.
        const float reach = (currentWheelCollider->suspensionDistance + currentWheelCollider->radius) * scaleY;
        if (Physics::raycast(ColliderCenterPoint, -up, hit, reach, settings.layer))
            currentWheelMeshTransform->setPosition(hit.point + up * (currentWheelCollider->radius * scaleY));
        else
            currentWheelMeshTransform->setPosition(ColliderCenterPoint -
                                                   up * (currentWheelCollider->suspensionDistance * scaleY));

        const Quat q = currentWheelTransform->rotation();
        if (wheel.wheelSide == wheelType::front && otherCarParts.steeringHandlebar)
            otherCarParts.steeringHandlebar->setRotation(q * Quat::euler(0, currentWheelCollider->steerAngle, q.z));

        // Only the position follows the wheel, so the mudguard does not spin with it.
        if (wheel.hasMudGuard && wheel.mudGuard)
            wheel.mudGuard->transform()->setPosition(currentWheelMeshTransform->position());

        if (wheel.hasSuspension && wheel.suspension) {
            const auto suspension = wheel.suspension->transform();
            const Vec3 toSuspension = suspension->position() - currentWheelMeshTransform->position();
            // A look direction needs some length. If the two points practically coincide, the
            // suspension keeps its previous rotation.
            if (toSuspension.lengthSquared() > 1e-10f)
                suspension->setRotation(Quat::lookRotation(toSuspension, suspension->up()));
        }

        // One revolution per minute is 360 degrees in 60 seconds, or 6 degrees per second. At 100
        // rpm a frame of 0.02 s adds 12 degrees.
        wheel.rotationValue += dt * currentWheelCollider->rpm() * 6;
        newRotation = q * Quat::euler(wheel.rotationValue, currentWheelCollider->steerAngle, q.z);
        currentWheelMeshTransform->setRotation(newRotation);
    }
}

// Physics step

void motorBikeController::onPhysicsStep()
{
    vehicleFixedUpdate();
}

void motorBikeController::vehicleFixedUpdate()
{
    if (!mainRigidbody) return;
    const float dt = Time::delta();
    // The factor turns metres per second into km/h, so 10 becomes 36. It is set before the
    // waypoint return, which keeps the speed current for the frame step even while the rest of
    // this method is skipped.
    currentSpeed = mainRigidbody->velocity().length() * 3.6f;
    if (usingHoverBoardWaypoint) return;

    const bool hasWheels = frontWheel && rearWheel && frontWheel->wheelCollider && rearWheel->wheelCollider;

    // anyOnGround still holds the result of the previous step here, as the wheels are checked
    // further down. The correction is also skipped at low speed and when the bike moves fast
    // against currentNormal.
    if (!anyOnGround && settings.preserveDirectionWhileInAir && currentSpeed > 5 &&
        Vec3::dot(mainRigidbody->velocity(), currentNormal) > -20) {
        const Vec3 normal = currentNormal.normalized();
        const Vec3 local = transform()->inverseTransformDirection(Vec3::cross(normal, transform()->up()));
        // The sideways part of the cross product is the sine of the pitch error. Clamping keeps
        // asin defined when rounding pushes it past 1. A value of 0.5 means 30 degrees, and a step
        // of 0.02 s corrects 0.6 of them, so the bike turns gradually.
        const float a = Math::asin(Math::clamp(local.x, -1.0f, 1.0f)) * 57.29578f * dt;
        transform()->setEulerAngles(transform()->eulerAngles() -
                                    transform()->inverseTransformDirection(transform()->right()) * a);
    }

    steerInput = DrivingEffects::approach(steerInput, horizontalAxis, settings.steerInputSpeed, dt);
    // Blends from the default angle to the high-speed angle. With 35 and 10 degrees and a
    // reference speed of 100, driving at 50 gives a blend of 0.5 and a limit of 22.5. A reference
    // speed of zero or less selects the high-speed angle and avoids the division.
    const float steerBlend =
        settings.highSpeedSteerAngleAtSpeed > 0 ? Math::clamp01(currentSpeed / settings.highSpeedSteerAngleAtSpeed) : 1;
    settings.steerAngleLimit = defSteerAngle + (settings.highSpeedSteerAngle - defSteerAngle) * steerBlend;
    if (hasWheels) frontWheel->wheelCollider->steerAngle = steerInput * settings.steerAngleLimit;

    const float frontRPM = hasWheels ? frontWheel->wheelCollider->rpm() : 0;
    const float rearRPM = hasWheels ? rearWheel->wheelCollider->rpm() : 0;
    const int gear = gearListCount > 0 ? Math::clamp(currentGear, 0, gearListCount - 1) : 0;
    // Higher gears lower the result for the same wheel speed. With both wheels at 300,
    // gearShiftRate 10 and minRPM 1000, gear 0 gives 7000 and gear 1 gives 3500, before clamping
    // to the configured range.
    currentRPM =
        Math::clamp((Math::abs(frontRPM + rearRPM) * settings.gearShiftRate + settings.minRPM) / (currentGear + 1),
                    settings.minRPM, settings.maxRPM);
    reversing = motorInput < 0;

    if (const auto engine = otherCarParts.engineAudio; engine && !vehicleDestroyed) {
        // The lower bound of 0.35 keeps the engine audible with no throttle or in reverse.
        engine->setVolume(DrivingEffects::approach(engine->volume(), Math::clamp(motorInput, 0.35f, 0.85f), 5, dt));
        const float pitch = DrivingEffects::enginePitch(currentRPM, settings.minRPM, settings.maxRPM);
        engine->setPitch(DrivingEffects::approach(engine->pitch(), pitch, 5, dt));
    }
    // Fades the start sound by a fifth per second, so a volume of 1 takes about five seconds to
    // reach zero.
    if (engineStartAudioLocated && otherCarParts.engineStartAudio->volume() > 0)
        otherCarParts.engineStartAudio->setVolume(otherCarParts.engineStartAudio->volume() - dt / 5);

    if (hasWheels) {
        WheelCollider& rear = *rearWheel->wheelCollider;
        // Above top speed, or under gravity control, the rear wheel gets no forward drive. During
        // a gear change without reverse input neither branch applies, and motorTorque keeps its
        // last value.
        if (currentSpeed > vehicleControllerSettings.maxForwardSpeed || usingGravityControl) {
            rear.motorTorque = 0;
        } else if (!reversing && !changingGear) {
            speedMultiplier =
                settings.useCurves && gearListCount > 0 ? gearsList[gear]->engineTorqueCurve.evaluate(currentSpeed) : 1;
            rear.motorTorque = speedMultiplier * boostInput * Math::clamp01(motorInput) * settings.engineTorque;
        }
        // Runs after the forward case, so its value is the one that counts when reversing.
        // motorInput is negative here and gives a backward torque, until the speed limit or a rear
        // wheel rate of 6000 rpm cuts it to zero.
        if (reversing) {
            rear.motorTorque = currentSpeed < settings.maxBackwardSpeed && Math::abs(rearRPM * 0.5f) < 3000
                                   ? motorInput * settings.engineTorque
                                   : 0;
        }

        const bool brakingNow = braking || isBrakeActive();
        const bool idle = Math::abs(motorInput) <= 0.05f && !changingGear;
        // Torque is written to each wheel every step, including zero, so brakes release as soon as
        // the input ends. With brake set to 100, braking gives 500 at the front and 2500 at the
        // rear, and coasting without throttle gives a light drag of 4.
        for (const auto& wheel : wheelsList) {
            if (!wheel || !wheel->wheelCollider) continue;
            float torque = 0;
            if (brakingNow)
                torque = wheel->wheelSide == wheelType::front ? settings.brake * 5 : settings.brake * 25;
            else if (idle)
                torque = settings.brake / 25;
            wheel->wheelCollider->brakeTorque = torque;
        }

        // These two contacts feed updateSkidSound, so they must be refreshed before it is called.
        frontWheel->wheelCollider->getGroundHit(wheelGroundHitFront);
        rearWheel->wheelCollider->getGroundHit(wheelGroundHitRear);
    }
    updateSkidSound(dt);
    updateWheelSlips(dt);
    updateExhausts();

    // Needs the count that updateWheelSlips has just made, since that method sets anyOnGround to
    // true and leaves the airborne case to this test. A jump requested in the air is not cleared,
    // so it stays pending until a step with a wheel on the ground.
    if (totalWheelsOnAir >= wheelsListCount) {
        anyOnGround = false;
    } else if (jumpInputPressed) {
        // Scaling by mass makes the same jumpPower lift light and heavy bikes equally.
        mainRigidbody->addForce(transform()->up() * (mainRigidbody->mass() * vehicleControllerSettings.jumpPower));
        jumpInputPressed = false;
    }

    // Only the roll about the bike's own forward axis is corrected.
    const Vec3 spin = mainRigidbody->angularVelocity();
    // Estimates how far the current spin will carry the bike, so the correction starts early and
    // damps the swing. A spin of 1 radian per second with stabilityForce 1 and stabilitySpeed 2
    // predicts about 28.6 degrees. stabilitySpeed is a divisor and must not be zero. Without spin
    // there is no axis to rotate about, so the present up vector is used.
    const float spinDegrees = spin.length() * 57.29578f * stabilityForce / stabilitySpeed;
    predictedUp = spin.lengthSquared() > 0 ? Quat::angleAxis(spinDegrees, spin) * transform()->up() : transform()->up();
    // With a camera controller the bike levels itself to the camera's up direction, whatever that
    // is; world up is only the fallback. The cross product is zero when the directions agree and
    // grows as they part.
    const Vec3 cameraUp = mainVehicleCameraController ? mainVehicleCameraController->transform()->up() : Vec3::up;
    torqueVector = Vec3::cross(predictedUp, cameraUp);
    torqueVector = transform()->forward() * transform()->inverseTransformDirection(torqueVector).z;
    mainRigidbody->addTorque(torqueVector * (stabilitySpeed * stabilitySpeed));
}

void motorBikeController::updateSkidSound(float dt)
{
    if (!otherCarParts.skidAudio) return;
    currentSkidsVolume = DrivingEffects::skidVolume(otherCarParts.skidAudio->volume(), anyOnGround, wheelGroundHitFront,
                                                    wheelGroundHitRear, mainRigidbody->velocity().length(), dt);
    otherCarParts.skidAudio->setVolume(currentSkidsVolume);
}

void motorBikeController::updateWheelSlips(float dt)
{
    anyOnGround = true;
    totalWheelsOnAir = 0;
    const Vec3 velocity = mainRigidbody->velocity();
    for (i = 0; i < wheelsListCount; i++) {
        const auto& wheel = wheelsList[i];
        // A missing wheel counts as airborne. Otherwise a list with an empty slot could never
        // reach wheelsListCount, and the bike would never be seen as off the ground.
        if (!wheel || !wheel->wheelCollider) {
            totalWheelsOnAir++;
            continue;
        }
        WheelHit slip;
        wheel->wheelCollider->getGroundHit(slip);
        wheel->wheelSlipAmountSideways = Math::abs(slip.sidewaysSlip);
        wheel->wheelSlipAmountForward = Math::abs(slip.forwardSlip);
        const bool slipping = wheel->wheelSlipAmountSideways > 0.25f || wheel->wheelSlipAmountForward > 0.5f;
        // Passing the previous index lets a new mark continue the last one, while -1 starts a new
        // trail after any break in slipping. The strength combines both slips: 0.5 forward and 0.3
        // sideways give 0.2 + 0.15 = 0.35.
        if (slipping && velocity.length() > 1 && skidMarksManager && slip.collider)
            wheel->lastSkidmark = skidMarksManager->AddSkidMark(
                slip.point + velocity * 2 * dt, slip.normal,
                wheel->wheelSlipAmountForward / 2.5f + wheel->wheelSlipAmountSideways * 0.5f, wheel->lastSkidmark);
        else
            wheel->lastSkidmark = -1;

        if (wheel->hasParticles && wheel->wheelParticleSystem) {
            currentParticleSystem = wheel->wheelParticleSystem;
            // The isPlaying tests limit play and stop to the moments when slipping begins or ends.
            if (slipping && !currentParticleSystem->isPlaying()) currentParticleSystem->play();
            if (!slipping && currentParticleSystem->isPlaying()) currentParticleSystem->stop();
        }
        if (!wheel->wheelCollider->isGrounded()) totalWheelsOnAir++;
    }
}

// checkVehicleTurnedOn remembers that the engine was running, so the particles are stopped once
// after it is turned off and not on every later step.
void motorBikeController::updateExhausts()
{
    if (isTurnedOn) {
        checkVehicleTurnedOn = true;
        DrivingEffects::playOrStop(otherCarParts.normalExhaust, currentSpeed < 20);
        DrivingEffects::playOrStop(otherCarParts.heavyExhaust, currentSpeed > 20 && motorInput > 0.5f);
    } else if (checkVehicleTurnedOn) {
        stopVehicleParticles();
        checkVehicleTurnedOn = false;
    }
}

void motorBikeController::stopVehicleParticles()
{
    for (const auto& wheel : wheelsList)
        if (wheel && wheel->wheelParticleSystem) wheel->wheelParticleSystem->stop();
    DrivingEffects::playOrStop(otherCarParts.normalExhaust, false);
    DrivingEffects::playOrStop(otherCarParts.heavyExhaust, false);
}

// Overridden operations

void motorBikeController::setCollisionDetected(const Collision& collision)
{
    DrivingEffects::playCrash(*this, otherCarParts.crashAudioElements, collision, collisionForceLimit);
}

void motorBikeController::changeVehicleState()
{
    // The base call comes first so that the stand animation uses the driving state as it is
    // afterwards.
    vehicleController::changeVehicleState();
    playStandAnimation(driving);
}

// Passing false to setTurnOffState skips the engine stop sound. vehicleDestroyed also keeps the
// physics step from adjusting the engine audio again.
void motorBikeController::disableVehicle()
{
    auto& parts = otherCarParts;
    DrivingEffects::setEngineSounds(*this, parts, {.loop = false, .play = false});
    if (skidMarksManager) skidMarksManager->skidsEnabled = false;
    vehicleDestroyed = true;
    setTurnOffState(false);
    stopVehicleParticles();
    setEnabled(false);
}

// On a waypoint the jump happens immediately. Otherwise only a flag is set, and the next physics
// step that finds a wheel on the ground applies the force.
void motorBikeController::inputJump()
{
    if (!driving || usingGravityControl || !isTurnedOn || !vehicleControllerSettings.canJump) return;
    if (usingHoverBoardWaypoint) return DrivingEffects::jumpOffRail(*this);
    jumpInputPressed = true;
}

void motorBikeController::inputHoldOrReleaseTurbo(bool holdingButton)
{
    if (!usingHoverBoardWaypoint) vehicleController::inputHoldOrReleaseTurbo(holdingButton);
}

void motorBikeController::inputHorn()
{
    if (driving) pressHorn();
}

// Does not check driving, unlike inputHorn, so other callers can sound the horn with nobody
// riding.
void motorBikeController::pressHorn()
{
    vehicleController::pressHorn();
    DrivingEffects::playOnce(*this, otherCarParts.hornAudioElement, 1);
}

void motorBikeController::setTurnOnState()
{
    DrivingEffects::setEngineSounds(*this, otherCarParts, {.loop = true, .play = true});
}

void motorBikeController::setTurnOffState(bool previouslyTurnedOn)
{
    vehicleController::setTurnOffState(previouslyTurnedOn);
    if (previouslyTurnedOn) DrivingEffects::playEngineStop(*this, otherCarParts);
    steerInput = 0;
}

// The frame step stops choosing gears while gravity control is active, so gear 0 has to be
// selected here on entry.
void motorBikeController::changeGravityControlUse(bool state)
{
    vehicleController::changeGravityControlUse(state);
    if (usingGravityControl) changeGear(0);
}

void motorBikeController::usingBoosting()
{
    if (otherCarParts.boostParticles) DrivingEffects::showBoost(boostingParticles, usingBoost);
}

// The impulse is multiplied by mass, which cancels in the resulting motion: direction 10 with mass
// 200 is an impulse of 2000 and a speed change of 10. The direction therefore acts as a velocity
// change, as it does in useJumpPlatformParable.
void motorBikeController::useVehicleJumpPlatform(Vec3 direction)
{
    if (mainRigidbody) mainRigidbody->addForce(direction * mainRigidbody->mass(), ForceMode::impulse);
}

void motorBikeController::useJumpPlatformParable(Vec3 direction)
{
    if (mainRigidbody) mainRigidbody->addForce(direction, ForceMode::velocityChange);
}

// The value is in hundreds, so 3 sets a jumpPower of 300. originalJumpPower is left alone and can
// still be restored.
void motorBikeController::setNewJumpPower(float value)
{
    vehicleControllerSettings.jumpPower = value * 100;
}

void motorBikeController::setOriginalJumpPower()
{
    vehicleControllerSettings.jumpPower = originalJumpPower;
}

void motorBikeController::setCanJumpState(bool state)
{
    vehicleControllerSettings.canJump = state;
}

void motorBikeController::changeGear(int gear)
{
    restart(gearRoutine, changeGearRoutine(gear));
}

Routine motorBikeController::changeGearRoutine(int gear)
{
    return DrivingEffects::shiftGear(*this, gear);
}

// Foot on the ground, chassis tilt and stand

void motorBikeController::checkDriverFootPosition()
{
    // Called every frame but acts only when the low-speed state changes; otherwise the routines
    // would be started afresh each frame and make little progress. The state is stored before the
    // ray test, so a missed ray is not tried again until the state changes.
    if (lowSpeedDetected == previoslyLowSpeedDetected) return;
    previoslyLowSpeedDetected = lowSpeedDetected;

    if (!lowSpeedDetected) {
        // Rotating to zero also brings the normal lean back at the end of the routine.
        // useRightFootForGround is still the value from the last stop, so the foot that went down
        // is the one that returns.
        setChassisRotation(Vec3::zero);
        adjustFeetToGround(false);
        return;
    }

    const Vec3 normal = getCurrentNormal();
    const Vec3 up = transform()->up();
    float signedAngle = 0;
    // The sign tells the side of the lean: 5 degrees to the bike's right gives -5 and selects the
    // right foot. A level bike gives 0 and also uses the right foot. The length check avoids
    // measuring an angle against a zero vector.
    if (normal.length() * up.length() >= 1e-15f) {
        signedAngle = Vec3::angle(normal, up);
        if (Vec3::dot(Vec3::cross(normal, up), transform()->forward()) < 0) signedAngle = -signedAngle;
    }
    useRightFootForGround = signedAngle <= 0;

    const Ref<Transform> origin = useRightFootForGround ? rightRaycastPositionToFeet : leftRaycastPositionToFeet;
    if (!origin) return;
    RaycastHit footHit;
    if (!Physics::raycast(origin->position(), -normal, footHit, 20, settings.layer)) return;

    raycastPositionFoundForFeet = footHit.point + transform()->right() * footOnGroundPositionOffset.x +
                                  footHit.normal * footOnGroundPositionOffset.y +
                                  transform()->forward() * footOnGroundPositionOffset.z;
    // The marker must be placed before adjustFeetToGround is called, because feetRoutine takes its
    // target from it.
    if (footPositionOnGround) {
        footPositionOnGround->setPosition(raycastPositionFoundForFeet);
        footPositionOnGround->setParent(footPositionOnGroundParent);
        footPositionOnGround->setLocalRotation(Quat::identity);
    }

    // A negative roll leans the bike to its right, towards the foot being put down.
    const float tilt = useRightFootForGround ? -lowSpeedChassisRotationAmount : lowSpeedChassisRotationAmount;
    setChassisRotation(Vec3(0, 0, tilt));
    adjustFeetToGround(true);
}

void motorBikeController::setChassisRotation(Vec3 rotationAmount)
{
    restart(chassisRoutine, chassisRotationRoutine(rotationAmount));
}

// Each frame moves from the current rotation by a growing fraction, so the turn speeds up: with
// chassisRotationSpeed 2 and frames of 0.02 s the fractions are 0.04, 0.08 and so on. It ends when
// nearly aligned or after two seconds, so it cannot run forever.
Routine motorBikeController::chassisRotationRoutine(Vec3 rotationAmount)
{
    const auto chassis = otherCarParts.chassis ? otherCarParts.chassis->transform() : Ref<Transform>();
    if (!chassis) co_return;

    const Quat target = Quat::euler(rotationAmount);
    float t = 0;
    float elapsed = 0;
    while (true) {
        const float dt = Time::delta();
        t += dt * chassisRotationSpeed;
        const Quat current = chassis->localRotation();
        // The absolute value is needed because a quaternion and its negative are the same
        // rotation. Almost equal rotations count as an angle of 0.
        const float angle = Math::abs(Quat::dot(current, target)) > 0.999999f ? 0 : Quat::angle(current, target);
        chassis->setLocalRotation(Quat::slerp(current, target, t));
        elapsed += dt;
        if (angle < 0.1f || elapsed > 2) {
            // Only the return to upright hands the chassis back to the lean in vehicleUpdate.
            // After a tilt for the foot the lean stays off, or it would overwrite the pose.
            if (rotationAmount.lengthSquared() < 1e-10f) adjustChassisLean = true;
            co_await Wait::nextFrame();
            co_return;
        }
        co_await Wait::nextFrame();
    }
}

void motorBikeController::adjustFeetToGround(bool adjustToGround)
{
    restart(feetHandle, feetRoutine(adjustToGround));
}

Routine motorBikeController::feetRoutine(bool adjustToGround)
{
    if (!footPositionOnGround) co_return;

    // The ground target keeps only the camera's heading, and stays fixed in the world.
    if (mainVehicleCameraController) {
        footPositionOnGround->setParent(mainVehicleCameraController->transform());
        footPositionOnGround->setLocalEulerAngles(Vec3(0, footPositionOnGround->localEulerAngles().y, 0));
    }
    footPositionOnGround->setParent(nullptr);

    Ref<Transform> foot = useRightFootForGround ? rightFootTransform : lefFootTransform;
    Ref<Transform> reference;
    Vec3 targetPosition;
    Quat targetRotation;
    // Going down uses world coordinates, as the ground point does not move with the bike. Going
    // back uses local ones, so the bike may drive on meanwhile; this relies on the foot and its
    // original position sharing a parent.
    if (adjustToGround) {
        reference = footPositionOnGround;
        targetPosition = reference->position();
        targetRotation = reference->rotation();
    } else {
        reference = useRightFootForGround ? originalRightFootPosition : originalLeftFootPosition;
        if (!reference) co_return;
        targetPosition = reference->localPosition();
        targetRotation = reference->localRotation();
    }
    if (!foot) co_return;

    const float distance = Vec3::distance(adjustToGround ? foot->position() : foot->localPosition(), targetPosition);
    // A distance of 0.5 at speed 2 gives 0.25 s. A duration of zero, from no distance or no speed,
    // skips the loop and with it the division by duration.
    const float duration = adjustFeetToGroundSpeed > 0 ? distance / adjustFeetToGroundSpeed : 0;
    float move = 0;
    float turn = 0;
    float elapsed = 0;
    bool reached = duration <= 0;
    while (!reached) {
        const float dt = Time::delta();
        move += dt / duration;
        turn += dt * adjustFeetToGroundSpeed;
        if (adjustToGround) {
            foot->setPosition(Vec3::lerp(foot->position(), targetPosition, Math::clamp01(move)));
            foot->setRotation(Quat::lerp(foot->rotation(), targetRotation, turn));
        } else {
            foot->setLocalPosition(Vec3::lerp(foot->localPosition(), targetPosition, Math::clamp01(move)));
            foot->setLocalRotation(Quat::lerp(foot->localRotation(), targetRotation, turn));
        }
        elapsed += dt;
        const float footDistance =
            Vec3::distance(adjustToGround ? foot->position() : foot->localPosition(), targetPosition);
        // Only the up directions are compared, so a remaining difference in heading does not delay
        // the end. The time limit of two seconds past the planned duration ends a movement that
        // never gets close enough.
        reached = (Vec3::angle(foot->up(), reference->up()) < 0.1f && footDistance < 0.01f) || elapsed > duration + 2;
        co_await Wait::nextFrame();
    }
    // A foot that is already there is left as it is; one given no speed to move with is put there at once.
    if (adjustFeetToGroundSpeed <= 0) {
        if (adjustToGround) {
            foot->setPosition(targetPosition);
            foot->setRotation(targetRotation);
        } else {
            foot->setLocalPosition(targetPosition);
            foot->setLocalRotation(targetRotation);
        }
    }
}

void motorBikeController::playStandAnimation(bool playForward)
{
    if (!useStandAnimation || !mainAnimation) return;
    if (!mainAnimation->hasClip(standAnimationName)) {
        Log::warning("WARNING: the motorbike {} has no stand clip named {}.", object()->name(), standAnimationName);
        return;
    }
    ClipState& stand = mainAnimation->state(standAnimationName);
    if (playForward) {
        stand.speed = 1;
    } else {
        // Backward playback has to begin at the end of the clip, since from time zero there would
        // be nothing left to play.
        stand.speed = -1;
        stand.time = stand.length();
    }
    mainAnimation->play(standAnimationName);
}

// Stopping a return to upright before it ends also skips the step that re-enables
// adjustChassisLean.
void motorBikeController::stopSetChassisRotationCoroutine()
{
    if (chassisRoutine) stopRoutine(chassisRoutine);
}

void motorBikeController::stopAdjustFeetToGroundCoroutine()
{
    if (feetHandle) stopRoutine(feetHandle);
}

}
