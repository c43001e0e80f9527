/*
 * Drives a wheeled car in two loops. The frame step smooths the steering, sums the powered wheels'
 * rpm, picks gears and notices a car lying over; the physics step reads those values, poses the
 * wheel meshes and chassis, and applies brakes, anti-roll, jump and engine torque. The order
 * inside the physics step matters, since later stages use wheel hits and speeds from earlier ones,
 * or overwrite their brake torque. Collisions, input and routines act mostly by setting flags that
 * these loops read.
 */
#include "vehicles/car/carController.h"

#include "core/audio/AudioPlayer.h"
#include "grab_gravity/vehicle/vehicleGravityControl.h"
#include "vehicles/internal/drivingEffects.h"
#include "vehicles/manager/vehicleHUDManager.h"
#include "vehicles/panels/shipInterfaceInfo.h"
#include "vehicles/skids/skidsManager.h"

namespace Torvane {

namespace {

/// The quaternion's z component, read as degrees, as the wheel meshes take it.
float quaternionZ(Quat q)
{
    return q.z;
}

}

void carController::onCreate()
{
    // One slot, filled in before any physics step, because updateWheels writes its ray hit
    // straight into element 0.
    raycastResults.clear();
    raycastResults.add(RaycastHit());
    vehicleController::onCreate();
}

void carController::InitializeAudioElements()
{
    DrivingEffects::bindSounds(otherCarParts, gearsList);
}

void carController::onStart()
{
    // The loops run to these stored counts, so a list changed after the start needs its count
    // refreshed too.
    wheelsListCount = wheelsList.size();
    gearListCount = gearsList.size();

    for (const auto& wheel : wheelsList) {
        if (!wheel) continue;
        wheel->hasMudGuard = static_cast<bool>(wheel->mudGuard);
        if (wheel->hasMudGuard && wheel->wheelMesh) {
            // The car's own angles, as the mudguards rest with the body.
            wheel->mudGuardOriginalLocalEuler = transform()->localEulerAngles();
            // A difference between two local positions: it holds as long as the mudguard and the
            // wheel mesh hang from the same parent.
            wheel->mudGuardOffset =
                wheel->mudGuard->transform()->localPosition() - wheel->wheelMesh->transform()->localPosition();
        }
        wheel->hasSuspension = static_cast<bool>(wheel->suspension);
        if (wheel->hasSuspension && wheel->wheelMesh)
            wheel->suspensionOffset =
                wheel->suspension->transform()->localPosition() - wheel->wheelMesh->transform()->localPosition();
        wheel->hasParticles = static_cast<bool>(wheel->wheelParticleSystem);
    }

    auto& parts = otherCarParts;
    // The sounds are only prepared here; setTurnOnState starts them.
    DrivingEffects::setEngineSounds(*this, parts, {.loop = true, .play = false});

    if (mainRigidbody) mainRigidbody->setMaxAngularVelocity(5);
    // The physics step overwrites the limit in the settings with one that depends on speed.
    // Blending from this copy keeps the reduction from compounding step after step.
    defSteerAngle = settings.steerAngleLimit;

    if (parts.boostParticles) boostingParticles = DrivingEffects::collectBoostParticles(parts.boostParticles);

    originalJumpPower = vehicleControllerSettings.jumpPower;
}

// Frame step

void carController::vehicleUpdate()
{
    vehicleController::vehicleUpdate();

    const float dt = Time::delta();
    // A sum over the powered wheels, not a mean: two wheels at 300 rpm give 600. It is rebuilt
    // each frame and read by the gear check and by the physics step, so thresholds there refer to
    // the sum.
    currentRearRPM = 0;
    // Closes a share of the gap each frame: at a speed of 5 and a frame of 0.02 s, a tenth of it.
    // The clamp keeps a long frame from overshooting the input.
    steerInput += (horizontalAxis - steerInput) * Math::clamp01(dt * settings.steerInputSpeed);
    currentSteerInput = settings.steerAngleLimit * steerInput;

    // The counter is a member shared by the loops of this class, so a loop body must not call a
    // method that loops with it as well.
    for (i = 0; i < wheelsListCount; i++) {
        const auto& wheel = wheelsList[i];
        if (!wheel || !wheel->wheelCollider) continue;
        if (wheel->steerable)
            wheel->wheelCollider->steerAngle = wheel->reverseSteer ? -currentSteerInput : currentSteerInput;
        if (wheel->powered) currentRearRPM += wheel->wheelCollider->rpm();
    }

    // Must follow the rpm sum, as shifting up requires the wheels to be turning forward.
    checkGearShift();

    // Time spent nearly still and tilted over 60 degrees from the current normal adds up, and past
    // 1.5 seconds the car is turned upright if that is enabled. Speed here is three times the
    // velocity, so 5 is about 1.7 units a second.
    if (isUseOfGravityActive() && currentSpeed < 5) {
        const float angle = Vec3::angle(currentNormal, transform()->up());
        if (angle > 60 && !rotating) {
            resetTimer += dt;
            if (resetTimer > 1.5f) {
                resetTimer = 0;
                if (rotateVehicleUpward) rotateVehicle();
            }
        }
        if (currentGear > 0) changeGear(0);
    }

    if (const auto steeringWheel = otherCarParts.SteeringWheel) {
        // A divider of 0 counts as 1, here and for the wheel meshes, to avoid dividing by zero.
        // Without drift, a limit of 30 and half steering turn the wheel to -15 degrees.
        const float divider = settings.steeringAssistanceDivider != 0 ? settings.steeringAssistanceDivider : 1;
        const float z = 2 * driftAngle / divider - settings.steerAngleLimit * steerInput;
        currentSteeringWheelZAxisAngle = z;
        if (Math::abs(z) > 0.01f) {
            const Vec3 angles = steeringWheel->localEulerAngles();
            steeringWheel->setLocalEulerAngles(Vec3(angles.x, angles.y, z));
        }
    }
}

// Each gear's speed is the point where the next gear takes over. With speeds of 30 and 60, the car
// goes from gear 0 to 1 at 30 and drops back below 30. The speeds must rise through the list, or
// both tests could pass in one call.
void carController::checkGearShift()
{
    if (changingGear || usingGravityControl || gearListCount == 0) return;

    const int gear = Math::clamp(currentGear, 0, gearListCount - 1);
    if (gear + 1 < gearListCount && currentSpeed >= gearsList[gear]->gearSpeed && currentRearRPM > 0)
        changeGear(gear + 1);
    if (gear >= 1 && currentSpeed < gearsList[gear - 1]->gearSpeed) changeGear(gear - 1);
}

// Physics step

void carController::onPhysicsStep()
{
    vehicleFixedUpdate();
}

void carController::vehicleFixedUpdate()
{
    // On a waypoint the whole step is skipped, so speed, ground state and wheel poses keep their
    // last values.
    if (usingHoverBoardWaypoint || !mainRigidbody) return;

    const float dt = Time::delta();
    // Read once for the step; the wheel and chassis updates below both scale by it.
    localScaleY = transform()->localScale().y;

    updateWheels(dt);
    // Needs the wheel hits just stored by updateWheels. The ground flag it passes on is still the
    // one from the preceding step.
    updateSkidSound(dt);

    const Vec3 angularVelocity = mainRigidbody->angularVelocity();
    // The lean follows the body's x spin at a rate of 3 a second and is then limited, so a hard
    // knock cannot tip the chassis beyond its limit.
    verticalLean += (angularVelocity.x * settings.chassisLean.y - verticalLean) * Math::clamp01(3 * dt);
    verticalLean = Math::clamp(verticalLean, -settings.chassisLeanLimit, settings.chassisLeanLimit);

    // Which way the car slides, from its right-side powered wheels.
    WheelHit slipHit = FrontWheelHit;
    for (i = 0; i < wheelsListCount; i++) {
        const auto& wheel = wheelsList[i];
        if (wheel && wheel->powered && wheel->rightSide && wheel->wheelCollider)
            wheel->wheelCollider->getGroundHit(slipHit);
    }
    const float slipSign = Math::clamp(slipHit.sidewaysSlip, -1.0f, 1.0f);

    // During a bounce the routine poses the chassis, and updating it here would overwrite that
    // pose. The centre of mass is not refreshed either until the bounce ends.
    if (!bouncingVehicle) updateChassis(dt, slipSign);
    stabilizeInAir(dt);
    // Must come before updateEngine, which replaces these brake torques when nobody drives.
    applyBrakes();

    bool frontGrounded = false;
    bool rearGrounded = false;
    // Starts true and is cleared by a powered wheel off the ground, so it stays true for a car
    // without powered wheels.
    bool allRearGrounded = true;
    applyAntiRoll(true, frontGrounded, rearGrounded, allRearGrounded);
    applyAntiRoll(false, frontGrounded, rearGrounded, allRearGrounded);

    // Helps the car turn about its own up only with the powered wheels on the ground; half
    // steering gives 2500.
    if (allRearGrounded) mainRigidbody->addRelativeTorque(Vec3::up * (steerInput * 5000));

    // The press waits in the flag from inputJump until a steerable or powered wheel touches the
    // ground, and is cleared so that it gives one push. Multiplying by the mass makes cars of
    // different weight jump alike.
    if ((frontGrounded || rearGrounded) && jumpInputPressed) {
        mainRigidbody->addForce(transform()->up() * (mainRigidbody->mass() * vehicleControllerSettings.jumpPower));
        jumpInputPressed = false;
        lastTimeJump = Time::now();
    }

    // Three times the velocity: 10 units a second reads as 30. Speed limits, gear speeds and
    // exhaust thresholds are compared on this scale.
    currentSpeed = mainRigidbody->velocity().length() * 3;
    const float forwardVelocity = transform()->inverseTransformDirection(mainRigidbody->velocity()).z;
    acceleration = dt > 0 ? (forwardVelocity - lastVelocity) / dt : 0;
    lastVelocity = forwardVelocity;
    // Drag grows with forward acceleration and vanishes when slowing: gaining 5 units a second
    // each second gives 0.1.
    mainRigidbody->setDrag(Math::clamp01(acceleration / 50));

    // The steering limit narrows with speed. With 35 degrees normally and 10 at a speed of 100, it
    // is 22.5 at 50. A reference speed of 0 or less selects the high-speed angle at once.
    const float steerBlend =
        settings.highSpeedSteerAngleAtSpeed > 0 ? Math::clamp01(currentSpeed / settings.highSpeedSteerAngleAtSpeed) : 1;
    settings.steerAngleLimit = defSteerAngle + (settings.highSpeedSteerAngle - defSteerAngle) * steerBlend;

    updateEngine(dt);
    updateSkidMarks(dt);
    updateExhausts();

    // Rebuilt last, so the skid sound and the air stabilising above work with the preceding step's
    // answer.
    anyOnGround = false;
    for (i = 0; i < wheelsListCount; i++)
        if (wheelsList[i] && wheelsList[i]->wheelCollider && wheelsList[i]->wheelCollider->isGrounded())
            anyOnGround = true;

    // The interface is told only when the state changes, not on each step.
    if (interfaceInfo && interfaceActive != isTurnedOn) {
        interfaceActive = isTurnedOn;
        interfaceInfo->shipEnginesState(isTurnedOn);
    }
}

// Poses each wheel's mesh and its attached parts from the wheel collider, and gathers the ground
// hits and drift that later stages read. A wheel without a collider or mesh is skipped.
void carController::updateWheels(float dt)
{
    WheelHit scratchHit;
    for (i = 0; i < wheelsListCount; i++) {
        currentWheel = wheelsList[i];
        if (!currentWheel || !currentWheel->wheelCollider || !currentWheel->wheelMesh) continue;
        Wheels& wheel = *currentWheel;

        currentWheelCollider = wheel.wheelCollider;
        currentWheelColliderTransform = currentWheelCollider->transform();
        currentWheelMesh = wheel.wheelMesh->transform();
        currentMudGuard = wheel.mudGuard ? wheel.mudGuard->transform() : Ref<Transform>();
        currentSuspension = wheel.suspension ? wheel.suspension->transform() : Ref<Transform>();
        currentHasMudGuardValue = wheel.hasMudGuard;
        currentHasSuspensionValue = wheel.hasSuspension;
        currentWheelRadius = currentWheelCollider->radius;
        currentWheelSuspensionDistance = currentWheelCollider->suspensionDistance;
        wheelCenterPosition = currentWheelColliderTransform->transformPoint(currentWheelCollider->center);
        currentWheelUp = currentWheelColliderTransform->up();
        currentWheelCollider->getGroundHit(scratchHit);

        // Suspension: the mesh sits on the ground, or hangs at full travel.
        const float reach = localScaleY * (currentWheelRadius + currentWheelSuspensionDistance);
        RaycastHit& ground = raycastResults[0];
        hitsAmount = Physics::raycast(wheelCenterPosition, -currentWheelUp, ground, reach, settings.layer) ? 1 : 0;
        if (hitsAmount > 0) {
            // The mesh centre sits one radius above the hit. With a radius of 0.4, a travel of 0.2
            // and a scale of 1, the ray reaches 0.6; a hit at 0.5 puts the centre 0.1 below the
            // collider's and stores -0.1. Without a hit it hangs at -0.2.
            currentWheelMesh->setPosition(ground.point + currentWheelUp * (currentWheelRadius * localScaleY));
            wheel.suspensionSpringPos = -(ground.distance - currentWheelRadius);
        } else {
            wheel.suspensionSpringPos = -currentWheelSuspensionDistance;
            currentWheelMesh->setPosition(wheelCenterPosition -
                                          currentWheelUp * (currentWheelSuspensionDistance * localScaleY));
        }

        // One rpm is 6 degrees a second, so 100 rpm adds 12 degrees in a 0.02 s step.
        wheel.rotationValue += dt * currentWheelCollider->rpm() * 6;

        currentWheelColliderRotation = currentWheelColliderTransform->rotation();
        currentWheelColliderZAxisAngle = quaternionZ(currentWheelColliderRotation);
        const float divider = settings.steeringAssistanceDivider != 0 ? settings.steeringAssistanceDivider : 1;
        // Tested first, so a wheel that both steers and drives gets the steering angle as well as
        // the spin. A wheel that does neither is moved but not rotated.
        if (wheel.steerable) {
            currentWheelMesh->setRotation(currentWheelColliderRotation *
                                          Quat::euler(wheel.rotationValue,
                                                      currentWheelCollider->steerAngle + driftAngle / divider,
                                                      currentWheelColliderZAxisAngle));
        } else if (wheel.powered) {
            currentWheelMesh->setRotation(currentWheelColliderRotation *
                                          Quat::euler(wheel.rotationValue, 0, currentWheelColliderZAxisAngle));
        }

        if (currentHasMudGuardValue && currentMudGuard) {
            if (wheel.steerable) {
                newLocalEulerAngles =
                    wheel.mudGuardOriginalLocalEuler + Vec3(0, settings.steerAngleLimit * steerInput, 0);
                if (!newLocalEulerAngles.equalsExactly(Vec3::zero))
                    currentMudGuard->setLocalEulerAngles(newLocalEulerAngles);
            }
            // Follows the mesh up and down with the suspension, so it has to come after the mesh
            // has been placed.
            currentMudGuard->setLocalPosition(currentWheelMesh->localPosition() + wheel.mudGuardOffset);
        }
        if (currentHasSuspensionValue && currentSuspension)
            currentSuspension->setLocalPosition(currentWheelMesh->localPosition() + wheel.suspensionOffset);

        // Drift is taken from the slip of powered right-side wheels, limited and followed at 2 a
        // second. Wheels earlier in the list have already been posed with the older value.
        if (wheel.powered && wheel.rightSide) {
            WheelHit driftHit;
            currentWheelCollider->getGroundHit(driftHit);
            const float drift =
                Math::clamp(driftHit.sidewaysSlip, settings.driftAngleLimit.x, settings.driftAngleLimit.y);
            driftAngle += (drift - driftAngle) * Math::clamp01(2 * dt);
        }

        // Maps the wheel's load to a tilt from -1 to 1. With the setting at 6000, no load gives
        // -1, 3000 gives 0 and 6000 or more gives 1; a setting of 0 gives 1. Left wheels take the
        // opposite sign.
        float tilt = Math::clamp01(settings.steerWheelRotationPercentage != 0
                                       ? scratchHit.force / settings.steerWheelRotationPercentage
                                       : 1) *
                         2 -
                     1;
        if (wheel.leftSide) tilt = -tilt;
        // Compared with the last tilt actually written, so slow changes still add up until they
        // pass the threshold.
        if (Math::abs(wheel.lastWheelColliderRotationValue - tilt) > 0.01f) {
            wheel.lastWheelColliderRotationValue = tilt;
            currentWheelColliderLocalEulerAngles = currentWheelColliderTransform->localEulerAngles();
            currentWheelColliderTransform->setLocalEulerAngles(currentWheelColliderLocalEulerAngles.withZ(tilt));
        }

        // The Front hit is that of the last powered right-side wheel, the Rear hit that of the
        // last steerable one. The skid sound uses both.
        if (wheel.powered && wheel.rightSide) wheelGroundHitFront = scratchHit;
        if (wheel.steerable && wheel.rightSide) wheelGroundHitRear = scratchHit;
        FrontWheelHit = scratchHit;
    }
}

// Leans the chassis sideways and moves the centre of mass. Slip gives only the direction of the
// lean, the yaw rate its size: a yaw of 0.5 with a factor of 4 aims at -2 for positive slip and at
// 2 otherwise, and a 0.02 s step covers 6 percent of the way.
void carController::updateChassis(float dt, float slipSign)
{
    const Vec3 angularVelocity = mainRigidbody->angularVelocity();
    const float localYaw = transform()->inverseTransformDirection(angularVelocity).y;
    const float target = (slipSign > 0 ? -1.0f : 1.0f) * Math::abs(localYaw) * settings.chassisLean.x;
    horizontalLean += (target - horizontalLean) * Math::clamp01(3 * dt);
    horizontalLean = Math::clamp(horizontalLean, -settings.chassisLeanLimit, settings.chassisLeanLimit);

    if (const auto chassis = otherCarParts.chassis) {
        const Quat local = chassis->transform()->localRotation();
        const Vec3 angles = Quat::euler(verticalLean, local.y + angularVelocity.z, horizontalLean).eulerAngles();
        // Angles that are not numbers are dropped, as once written they would spread through the
        // transform.
        if (angles.length() > 0.01f && !angles.hasNaN()) chassis->transform()->setLocalEulerAngles(angles);
    }

    if (otherCarParts.COM) {
        const Vec3 scale = transform()->localScale();
        // Set again on each update so that it follows a moved marker or a rescaled car.
        mainRigidbody->setCenterOfMass(
            Vec3::scale(otherCarParts.COM->localPosition(), Vec3(scale.x, localScaleY, scale.z)));
    }
}

// Keeps a flying car upright and pointing along its velocity. After 0.6 seconds off the ground
// without contact, physics rotation is frozen and the car is turned by hand; touching ground gives
// rotation back to physics and restarts the wait.
void carController::stabilizeInAir(float dt)
{
    if (anyOnGround) {
        mainRigidbody->setFreezeRotation(false);
        timeToStabilize = 0;
        return;
    }
    if (!settings.preserveDirectionWhileInAir || colliding || rotating || currentSpeed <= 5) return;

    if (timeToStabilize < 0.6f) {
        timeToStabilize += dt;
        return;
    }
    mainRigidbody->setFreezeRotation(true);
    const Vec3 normal = currentNormal.normalized();
    const Vec3 heading = mainRigidbody->velocity().normalized();
    // The cross product of two unit vectors is as long as the sine of the angle between them, so
    // the arcsine recovers the error in degrees. The first corrects pitch and roll against the
    // normal, the second yaw against the heading.
    const Vec3 a = transform()->inverseTransformDirection(Vec3::cross(normal, transform()->up()));
    const Vec3 b = transform()->inverseTransformDirection(Vec3::cross(heading, transform()->forward()));
    // Rounding can push a sine slightly past 1, where the arcsine is not a number; hence the
    // clamp.
    auto asinDegrees = [](float value) { return Math::asin(Math::clamp(value, -1.0f, 1.0f)) * 57.29578f; };
    // The error serves as a turning rate: 20 degrees of pure roll error are corrected at 20
    // degrees a second, 0.4 in a 0.02 s step, so the motion eases out near the target.
    transform()->rotate(Vec3(-asinDegrees(a.x), -asinDegrees(b.y), -asinDegrees(a.z)) * dt, Space::self);
}

// Chooses one of four brake levels for the step: full braking, light coasting drag, back throttle
// while still rolling forward, or none. The reversing flag comes from updateEngine in the
// preceding step.
void carController::applyBrakes()
{
    const float brake = settings.brake;
    const bool brakingNow = braking || isBrakeActive();
    for (i = 0; i < wheelsListCount; i++) {
        const auto& wheel = wheelsList[i];
        if (!wheel || !wheel->wheelCollider) continue;
        WheelCollider& collider = *wheel->wheelCollider;
        if (brakingNow) {
            // With a brake of 100, powered wheels get 1500 and steerable ones 10. For a wheel that
            // is both, the second line wins.
            if (wheel->powered) collider.brakeTorque = brake * 15;
            if (wheel->steerable) collider.brakeTorque = brake / 10;
        } else if (Math::abs(motorInput) <= 0.05f && !changingGear) {
            collider.brakeTorque = brake / 25;
        } else if (motorInput < 0 && !reversing) {
            // At -0.5 throttle and a brake of 100, powered wheels get 25 and steerable ones 50.
            if (wheel->powered) collider.brakeTorque = Math::abs(motorInput * 0.5f) * brake;
            if (wheel->steerable) collider.brakeTorque = brake * Math::abs(motorInput);
        } else {
            // Torque stays on a collider until it is written again, so it has to be cleared when
            // no brake applies.
            collider.brakeTorque = 0;
        }
    }
}

// Resists body roll for one group of wheels, steerable or powered. A first pass adds up how much
// further the left springs are extended than the right; a second pushes at the grounded wheels and
// reports ground contact. A wheel in both groups is treated in both calls.
void carController::applyAntiRoll(bool steerableGroup, bool& frontGrounded, bool& rearGrounded, bool& allRearGrounded)
{
    auto inGroup = [&](const Wheels& wheel) { return steerableGroup ? wheel.steerable : wheel.powered; };
    WheelHit& groupHit = steerableGroup ? FrontWheelHit : RearWheelHit;

    float travelSum = 0;
    for (i = 0; i < wheelsListCount; i++) {
        const auto& wheel = wheelsList[i];
        if (!wheel || !wheel->wheelCollider || !inGroup(*wheel)) continue;
        WheelCollider& collider = *wheel->wheelCollider;
        // Travel runs from 0, compressed, to 1, hanging, which also stands for a wheel off the
        // ground. Contact 0.5 below the collider with a radius of 0.4 and a travel of 0.2 gives
        // 0.5.
        float travel = 1;
        if (collider.getGroundHit(groupHit) && collider.suspensionDistance > 0) {
            const Vec3 local = collider.transform()->inverseTransformPoint(groupHit.point);
            travel = (-local.y - collider.radius) / collider.suspensionDistance;
        }
        if (wheel->leftSide) travelSum += travel;
        if (wheel->rightSide) travelSum -= travel;
    }

    for (i = 0; i < wheelsListCount; i++) {
        const auto& wheel = wheelsList[i];
        if (!wheel || !wheel->wheelCollider || !inGroup(*wheel)) continue;
        WheelCollider& collider = *wheel->wheelCollider;
        const bool grounded = collider.getGroundHit(groupHit);
        if (grounded) {
            // With travel 0.8 on the left, 0.3 on the right and a stiffness of 5000, the left
            // wheel's side is pushed down with 2500 and the right one's up with the same, which
            // levels the body.
            const float side = wheel->leftSide ? -1.0f : 1.0f;
            mainRigidbody->addForceAtPosition(collider.transform()->up() * (side * travelSum * settings.antiRoll),
                                              collider.transform()->position());
            if (wheel->steerable) frontGrounded = true;
            if (wheel->powered) rearGrounded = true;
        } else if (wheel->powered) {
            allRearGrounded = false;
        }
    }
}

void carController::updateSkidSound(float dt)
{
    if (!otherCarParts.skidAudio) return;
    currentSkidsVolume = DrivingEffects::skidVolume(otherCarParts.skidAudio->volume(), anyOnGround, wheelGroundHitFront,
                                                    wheelGroundHitRear, mainRigidbody->velocity().length(), dt);
    otherCarParts.skidAudio->setVolume(currentSkidsVolume);
}

// Turns throttle, gear and wheel speed into engine sound and motor torque. It runs after
// applyBrakes and has the last word on the torques of a car nobody drives.
void carController::updateEngine(float dt)
{
    const int gear = gearListCount > 0 ? Math::clamp(currentGear, 0, gearListCount - 1) : 0;
    // A higher gear lowers the engine's rpm for the same wheel speed. A wheel sum of 600, a rate
    // of 10 and a minimum of 1000 make 7000 in gear 0 and 3500 in gear 1, before the limits.
    currentRPM = Math::clamp((Math::abs(currentRearRPM) * settings.gearShiftRate + settings.minRPM) / (currentGear + 1),
                             settings.minRPM, settings.maxRPM);
    // Back throttle counts as reversing only once the wheels have nearly stopped; until then
    // applyBrakes treats it as braking. A car standing without throttle also counts, with a torque
    // of 0.
    reversing = motorInput <= 0 && currentRearRPM < 20;

    if (const auto engine = otherCarParts.engineAudio; engine && !vehicleDestroyed) {
        // Back throttle is negative, so its size is used to let the engine be heard in reverse as
        // well.
        const float throttle = reversing ? Math::abs(motorInput) : motorInput;
        engine->setVolume(DrivingEffects::approach(engine->volume(), Math::clamp(throttle, 0.35f, 0.85f), 5, dt));
        const float pitch = DrivingEffects::enginePitch(currentRPM, settings.minRPM, settings.maxRPM);
        engine->setPitch(DrivingEffects::approach(engine->pitch(), pitch, 5, dt));
    }

    float torque = 0;
    // Forward torque stops above the top speed, above a wheel sum of 6000, or under gravity
    // control. Half the sum is the mean for two powered wheels.
    const bool cut = currentSpeed > vehicleControllerSettings.maxForwardSpeed ||
                     Math::abs(currentRearRPM * 0.5f) > 3000 || usingGravityControl;
    if (!cut && !reversing) {
        float factor = 1;
        // The curve is read at the car's speed, not at its rpm, and is the only way the gear
        // affects torque.
        if (settings.useCurves && gearListCount > 0) factor = gearsList[gear]->engineTorqueCurve.evaluate(currentSpeed);
        torque = factor * boostInput * settings.engineTorque * Math::clamp01(motorInput);
    }
    if (reversing) {
        // The throttle is zero or negative here, so the torque drives the wheels backward.
        torque = currentSpeed < settings.maxBackWardSpeed &&
                         Math::abs(currentRearRPM * 0.5f) < settings.rearEngineTorque + 500
                     ? motorInput * settings.rearEngineTorque
                     : 0;
    }
    // Each powered wheel gets the full value rather than a share, so more powered wheels mean more
    // total drive. Writing 0 also ends the torque of an earlier step.
    for (i = 0; i < wheelsListCount; i++)
        if (wheelsList[i] && wheelsList[i]->powered && wheelsList[i]->wheelCollider)
            wheelsList[i]->wheelCollider->motorTorque = torque;

    // A car without a driver gets no drive and a light brake in place of what applyBrakes set. An
    // external brake or autobrake is exempt, or its stronger torque would be lost here.
    if (!driving && !externalBrakeActive && !autobrakeActive) {
        for (i = 0; i < wheelsListCount; i++) {
            if (!wheelsList[i] || !wheelsList[i]->wheelCollider) continue;
            wheelsList[i]->wheelCollider->motorTorque = 0;
            wheelsList[i]->wheelCollider->brakeTorque = settings.brake / 10;
        }
    }
}

// Lays marks and runs particles for slipping wheels. The value returned for a mark is kept on the
// wheel and handed back with the next one, which links a wheel's marks together.
void carController::updateSkidMarks(float dt)
{
    WheelHit skidHit;
    const Vec3 velocity = mainRigidbody->velocity();
    const float bodySpeed = velocity.length();
    for (i = 0; i < wheelsListCount; i++) {
        const auto& wheel = wheelsList[i];
        if (!wheel || !wheel->wheelCollider) continue;
        wheel->wheelCollider->getGroundHit(skidHit);
        wheel->wheelSlipAmountSideways = Math::abs(skidHit.sidewaysSlip);
        wheel->wheelSlipAmountForward = Math::abs(skidHit.forwardSlip);

        const bool slipping = wheel->wheelSlipAmountSideways > 0.25f || wheel->wheelSlipAmountForward > 0.5f;
        // This is plain velocity, not the tripled speed, and a mark also needs a surface under the
        // wheel.
        if (slipping && bodySpeed > 1 && skidMarksManager && skidHit.collider) {
            // The point is moved ahead by two steps of travel: 0.8 units at 20 a second and 0.02
            // s. A forward slip of 0.5 and a sideways slip of 0.3 give a strength of 0.35.
            wheel->lastSkidmark = skidMarksManager->AddSkidMark(
                skidHit.point + velocity * 2 * dt, skidHit.normal,
                wheel->wheelSlipAmountForward / 2.5f + wheel->wheelSlipAmountSideways * 0.5f, wheel->lastSkidmark);
        } else {
            // Forgets the previous mark, so the next slide does not carry on from where this one
            // ended.
            wheel->lastSkidmark = -1;
        }

        if (wheel->hasParticles && wheel->wheelParticleSystem) {
            currentParticleSystem = wheel->wheelParticleSystem;
            // Particles follow the slip alone, so they can play where no mark is laid. Checking
            // the playing state avoids restarting them on each step.
            if (slipping) {
                if (!currentParticleSystem->isPlaying()) currentParticleSystem->play();
            } else if (currentParticleSystem->isPlaying()) {
                currentParticleSystem->stop();
            }
        }
    }
}

void carController::updateExhausts()
{
    // The normal exhaust shows below 10 whatever the throttle, the heavy one above 10 only under
    // forward throttle; at exactly 10 neither does.
    DrivingEffects::playOrStop(otherCarParts.normalExhaust, isTurnedOn && currentSpeed < 10);
    DrivingEffects::playOrStop(otherCarParts.heavyExhaust, isTurnedOn && currentSpeed > 10 && motorInput > 0.1f);
}

// Contacts

void carController::onCollisionStay(const Collision& collision)
{
    // Contact must be able to turn the body, so the freeze set by stabilizeInAir is lifted.
    // Zeroing the timer makes its 0.6 seconds count from the last contact.
    if (mainRigidbody) mainRigidbody->setFreezeRotation(false);
    colliding = true;
    timeToStabilize = 0;
}

void carController::onCollisionExit(const Collision& collision)
{
    colliding = false;
}

void carController::setCollisionDetected(const Collision& collision)
{
    DrivingEffects::playCrash(*this, otherCarParts.crashAudioElements, collision, collisionForceLimit);

    if (mainRigidbody) mainRigidbody->setFreezeRotation(false);
    colliding = true;
    timeToStabilize = 0;
}

// Overridden operations

void carController::startBrakeVehicleToStopCompletely()
{
    // Two flags are needed: the first selects full braking in applyBrakes, the second keeps
    // updateEngine from replacing it with the light brake of a car nobody drives.
    braking = true;
    externalBrakeActive = true;
}

void carController::endBrakeVehicleToStopCompletely()
{
    braking = false;
    externalBrakeActive = false;
}

void carController::changeVehicleState()
{
    vehicleController::changeVehicleState();
    if (interfaceInfo) interfaceInfo->enableOrDisableInterface(driving);
}

void carController::passengerGettingOnOff()
{
    vehicleBounceMovement(settings.horizontalLeanPassengerAmount, settings.verticalLeanPassengerAmount);
}

void carController::disableVehicle()
{
    auto& parts = otherCarParts;
    DrivingEffects::setEngineSounds(*this, parts, {.loop = false, .play = false});

    if (skidMarksManager) skidMarksManager->skidsEnabled = false;

    // From here on updateEngine leaves the engine's volume and pitch alone.
    vehicleDestroyed = true;
    // Passing false skips the engine's stopping sound.
    setTurnOffState(false);

    for (const auto& wheel : wheelsList)
        if (wheel && wheel->wheelParticleSystem) wheel->wheelParticleSystem->stop();
    DrivingEffects::playOrStop(parts.normalExhaust, false);
    DrivingEffects::playOrStop(parts.heavyExhaust, false);

    setEnabled(false);
    if (interfaceInfo) interfaceInfo->enableOrDisableInterface(false);
}

void carController::inputJump()
{
    if (!driving || usingGravityControl || !isTurnedOn || !vehicleControllerSettings.canJump) return;
    // On a waypoint the physics step does not run and would never use the pending flag, so the
    // jump off the rail is made right here.
    if (usingHoverBoardWaypoint) return DrivingEffects::jumpOffRail(*this);
    jumpInputPressed = true;
}

void carController::inputHoldOrReleaseJump(bool holdingButton)
{
    if (!usingHoverBoardWaypoint) vehicleController::inputHoldOrReleaseJump(holdingButton);
}

void carController::inputHoldOrReleaseTurbo(bool holdingButton)
{
    if (!usingHoverBoardWaypoint) vehicleController::inputHoldOrReleaseTurbo(holdingButton);
}

void carController::pressHorn()
{
    vehicleController::pressHorn();
    DrivingEffects::playOnce(*this, otherCarParts.hornAudioElement, 1);
}

void carController::setTurnOnState()
{
    DrivingEffects::setEngineSounds(*this, otherCarParts, {.loop = true, .play = true});
}

void carController::setTurnOffState(bool previouslyTurnedOn)
{
    vehicleController::setTurnOffState(previouslyTurnedOn);
    if (previouslyTurnedOn) DrivingEffects::playEngineStop(*this, otherCarParts);
    // Steering starts again from straight ahead instead of from its last position.
    steerInput = 0;
}

void carController::changeGravityControlUse(bool state)
{
    vehicleController::changeGravityControlUse(state);
    // Automatic shifting is suspended under gravity control, so first gear has to be selected
    // here.
    if (usingGravityControl) changeGear(0);
}

void carController::usingBoosting()
{
    if (otherCarParts.boostParticles) DrivingEffects::showBoost(boostingParticles, usingBoost);
}

// Routines

void carController::changeGear(int gear)
{
    // A change does not cut short the one under way: one that is asked for each frame still ends half a second after
    // it was first asked for.
    gearRoutine = startRoutine(changeGearRoutine(gear));
}

Routine carController::changeGearRoutine(int gear)
{
    return DrivingEffects::shiftGear(*this, gear);
}

void carController::rotateVehicle()
{
    restart(rotatingRoutine, rotateVehicleRoutine());
}

Routine carController::rotateVehicleRoutine()
{
    // This is a plain function that hands on another routine, so the timer is reset as soon as it
    // is called and not when the routine first runs.
    timeToStabilize = 0;
    return DrivingEffects::turnUpright(*this);
}

void carController::vehicleBounceMovement(float horizontalLeanAmount, float verticalLeanAmount)
{
    if (!bounceVehicleOnPassengerGettingOnOff) return;
    restart(bounceRoutine, vehicleBounceRoutine(horizontalLeanAmount, verticalLeanAmount));
}

// Tips the chassis when someone gets on or off. The leans are stored in the same fields
// updateChassis uses, so once the flag is cleared it eases the body back from this pose.
Routine carController::vehicleBounceRoutine(float horizontalLeanAmount, float verticalLeanAmount)
{
    const auto chassis = otherCarParts.chassis;
    // Leaving before the flag is set matters: otherwise it would stay on and updateChassis would
    // not run again.
    if (!chassis) co_return;

    bouncingVehicle = true;
    horizontalLean = Math::clamp(horizontalLeanAmount, -settings.chassisLeanLimit, settings.chassisLeanLimit);
    verticalLean = Math::clamp(verticalLeanAmount, -settings.chassisLeanLimit, settings.chassisLeanLimit);

    const Quat local = chassis->transform()->localRotation();
    const Vec3 target = Quat::euler(local.x + verticalLean, local.y, local.z + horizontalLean).eulerAngles();
    float t = 0;
    // A speed of 0 would never reach the target: it then bounces at once.
    const float speed = settings.leanPassengerSpeed > 0 ? settings.leanPassengerSpeed : Math::infinity;
    // Ends when the target is reached or the blend is complete; a speed of 4 takes at most about a
    // quarter of a second. Each blend starts from the pose just reached, so the movement is
    // quicker than a linear one.
    while ((chassis->transform()->localEulerAngles() - target).lengthSquared() >= 1e-10f && t < 1) {
        t += Time::delta() * speed;
        chassis->transform()->setLocalRotation(
            Quat::slerp(chassis->transform()->localRotation(), Quat::euler(target), t));
        co_await Wait::nextFrame();
    }
    bouncingVehicle = false;
}

// Settings changed by designer-wired events

void carController::useVehicleJumpPlatform(Vec3 direction)
{
    // An impulse times the mass changes the velocity by exactly the given vector, whatever the car
    // weighs. The parable variant gets the same result from its force mode.
    if (mainRigidbody) mainRigidbody->addForce(direction * mainRigidbody->mass(), ForceMode::impulse);
}

void carController::useJumpPlatformParable(Vec3 direction)
{
    if (mainRigidbody) mainRigidbody->addForce(direction, ForceMode::velocityChange);
}

void carController::setNewJumpPower(float value)
{
    // Takes a value in hundreds, so 5 becomes 500, whereas setJumpPower stores its value unscaled.
    vehicleControllerSettings.jumpPower = value * 100;
}

void carController::setJumpPower(float value)
{
    vehicleControllerSettings.jumpPower = value;
}

void carController::setOriginalJumpPower()
{
    // Returns to the power read in onStart, undoing either setter.
    vehicleControllerSettings.jumpPower = originalJumpPower;
}

void carController::setMaxSpeed(float value)
{
    // Compared with the tripled speed: 90 stands for 30 units a second.
    vehicleControllerSettings.maxForwardSpeed = value;
}

void carController::setMaxAcceleration(float value)
{
    // What changes is the torque factor that updateEngine multiplies by throttle, boost and curve.
    settings.engineTorque = value;
}

void carController::setMaxBrakePower(float value)
{
    // Scales all brake levels together, from full braking to coasting and the light brake of a car
    // without a driver.
    settings.brake = value;
}

void carController::setMaxTurboPower(float value)
{
    vehicleControllerSettings.maxBoostMultiplier = value;
}

void carController::setCanJumpState(bool state)
{
    vehicleControllerSettings.canJump = state;
}

}
