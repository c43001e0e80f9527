/*
 * Runs the hovercraft in two steps. The physics step applies torques and forces and refreshes
 * currentSpeed; the frame step turns engine power into effects and sound, eases the handlebars and
 * counts toward righting the craft. Ground contact is found at the end of a physics step, so
 * levelling in the next step and the jump input work with that stored result. Gravity control, a
 * jump in progress and riding a waypoint each switch off part of the physics step. The formulas
 * for lift, drive and steering come from HoverEngines, the shared effects from DrivingEffects.
 */
#include "vehicles/hovercraft/hoverCraftController.h"

#include "camera/vehicle/vehicleCameraController.h"
#include "vehicles/flying/flyingController.h"
#include "vehicles/internal/drivingEffects.h"
#include "vehicles/internal/hoverEngines.h"

namespace Torvane {

namespace {
constexpr float soundDistance = DrivingEffects::soundDistance;
}

float hoverCraftController::liftPower(float distance, float maxHeight, float exponent)
{
    return HoverEngines::liftPower(distance, maxHeight, exponent);
}

void hoverCraftController::InitializeAudioElements()
{
    DrivingEffects::bindEngineSounds(otherCarParts);
}

void hoverCraftController::onStart()
{
    // Counts empty slots too, while the loops over the list skip them.
    hoverEngineListCount = hoverEngineList.size();
    for (const auto& system : otherCarParts.boostingParticles)
        if (system && system->object()->activeSelf()) system->object()->setActive(false);
    for (const auto& engine : hoverEngineList) {
        if (!engine) continue;
        engine->hasTurbine = static_cast<bool>(engine->turbine);
        engine->hasParticles = static_cast<bool>(engine->ParticleSystem);
    }
    DrivingEffects::setEngineSounds(*this, otherCarParts, {.loop = true, .play = false});
    // Has to be stored before setNewJumpPower runs, or setOriginalJumpPower would bring back the
    // changed value.
    originalJumpPower = vehicleControllerSettings.jumpPower;
}

// Frame step

void hoverCraftController::vehicleUpdate()
{
    vehicleController::vehicleUpdate();
    const float dt = Time::delta();

    // The power returned here feeds the sound level, which in turn feeds the engine sound, so
    // these three calls keep their order.
    maxEnginePower = HoverEngines::updateEffects(hoverEngineList, dt);
    audioPower = HoverEngines::soundLevel(maxEnginePower, motorInput, audioEngineSpeed);
    HoverEngines::setEngineSound(otherCarParts.engineAudio, audioPower,
                                 {engineMinVolume, engineMaxVolume, minAudioPitch, maxAudioPitch});
    updateHandlebars(dt);
    updateFlip(dt);
}

// Smooths in two stages: the raw steering and throttle first, then the left and right targets
// computed from them. A change of input therefore reaches the bars gradually even when the targets
// jump.
void hoverCraftController::updateHandlebars(float dt)
{
    constexpr float rate = 10;
    steerInput = DrivingEffects::approach(steerInput, horizontalAxis, rate, dt);
    forwardInput = DrivingEffects::approach(forwardInput, motorInput, rate, dt);
    const Vec2 targets = flyingController::handlebarTargets(forwardInput, steerInput);
    leftInput = DrivingEffects::approach(leftInput, targets.x, rate, dt);
    rightInput = DrivingEffects::approach(rightInput, targets.y, rate, dt);

    auto turn = [&](Ref<Transform> handlebar, float input) {
        if (!handlebar) return;
        const Vec3 angles = handlebar->localEulerAngles();
        // Only the x angle is replaced; y and z keep the bar's mounting. With a limit of 20
        // degrees, an input of 0.5 gives 2 * 20 * 0.5 = 20 degrees.
        handlebar->setLocalEulerAngles({2 * settings.steerAngleLimit * input, angles.y, angles.z});
    };
    turn(otherCarParts.rightHandLebar, rightInput);
    turn(otherCarParts.leftHandLebar, leftInput);
}

void hoverCraftController::updateFlip(float dt)
{
    if (currentSpeed < 5 && Vec3::angle(currentNormal, transform()->up()) > 60 && !rotating) {
        resetTimer += dt;
        // The comparison is strict: with timeToFlip 2 and frames of 0.5 s, the sum of exactly 2
        // does not fire yet and 2.5 does. Clearing the timer makes the next attempt wait the full
        // time again.
        if (resetTimer > timeToFlip) {
            resetTimer = 0;
            rotateVehicle();
        }
    }
}

void hoverCraftController::rotateVehicle()
{
    restart(rotatingRoutine, rotateVehicleRoutine());
}

Routine hoverCraftController::rotateVehicleRoutine()
{
    co_await DrivingEffects::turnUpright(*this);
}

void hoverCraftController::updateCameraSteerState()
{
    // A look direction behind the craft counts as full steering to its side, so x = 0.2 with z =
    // -0.9 steers 1 rather than 0.2. Exactly straight back goes to the positive side.
    if (localLook.z < 0) localLook.x = localLook.x >= 0 ? 1 : -1;
    steering = Math::clamp(localLook.x, -1.0f, 1.0f);
    currentMinSteerInput = axisValues.y != 0 ? minSteerInputMoving : minSteerInputIdle;
    // The dead zone cuts off without rescaling: with a minimum of 0.4, a steering of 0.3 gives 0
    // and 0.5 stays 0.5.
    horizontalAxis = Math::abs(steering) > currentMinSteerInput ? steering : 0;
}

// Physics step

void hoverCraftController::onPhysicsStep()
{
    if (!mainRigidbody) return;
    const float dt = Time::delta();

    // Refreshed before the waypoint check, because updateFlip and getCurrentSpeed read it while
    // the craft rides a waypoint too. The rest of the step is skipped there, so anyOnGround and
    // the exhausts keep their last state.
    currentSpeed = mainRigidbody->velocity().length();
    if (usingHoverBoardWaypoint) return;

    // Stands outside the block below, so the craft can still be steered during a jump or under
    // gravity control.
    addSteeringTorque();

    if (!usingGravityControl && !jumpInputPressed) {
        const Vec3 local = transform()->inverseTransformDirection(mainRigidbody->velocity());
        const Vec3 damping = extraRigidbodyForce;
        // Multiplying by the mass makes the damping an acceleration that is the same for light and
        // heavy craft. A local velocity of (2, 0, 10) with damping (1, 0, 0.5) is slowed by (2, 0,
        // 5) m/s².
        mainRigidbody->addRelativeForce(Vec3(-local.x * damping.x, -local.y * damping.y, -local.z * damping.z) *
                                        mainRigidbody->mass());

        const Vec3 normal = HoverEngines::unitOrZero(currentNormal);
        // Both the index and currentEngine are members, so after the loop currentEngine still
        // refers to the last slot, which may be empty.
        for (i = 0; i < hoverEngineList.size(); i++) {
            currentEngine = hoverEngineList[i];
            if (!currentEngine) continue;
            if (currentEngine->mainEngine)
                updateMainEngineLevel(normal);
            else
                HoverEngines::lift(mainRigidbody, *currentEngine, normal, settings.layer);
        }

        if (braking || isBrakeActive()) {
            // The projection on the up axis leaves only the yaw rate, with its sign, so the torque
            // opposes the spin in either direction and leaves pitch and roll alone.
            const float spin = Vec3::dot(mainRigidbody->angularVelocity(), transform()->up());
            mainRigidbody->addRelativeTorque({0, -spin * brakingTorque, 0});
            for (const auto& engine : hoverEngineList)
                if (engine && engine->mainEngine)
                    mainRigidbody->setVelocity(Vec3::lerp(mainRigidbody->velocity(), Vec3::zero, Math::clamp01(dt)));
        } else {
            for (const auto& engine : hoverEngineList)
                if (engine && engine->mainEngine) propel(*engine, normal, dt);
        }
    }

    updateExhausts();
    checkGround();
}

void hoverCraftController::addSteeringTorque()
{
    mainRigidbody->addRelativeTorque(
        HoverEngines::steeringTorque(mainRigidbody, transform(), horizontalAxis,
                                     {maxSteeringTorque, steerBrakingTorque, rollOnTurns, rollOnTurnsTorque}));
}

// Reads the tilt from how far the surface normal leans along the craft's forward and right axes,
// and uses the degrees as torque. A normal leaning 0.5 to the right gives a roll of -30, which at
// a compensation of 10 makes -300 on the ground and -150 in the air. A zero normal gives no
// torque.
void hoverCraftController::updateMainEngineLevel(Vec3 normal)
{
    auto wrapped = [](float degrees) { return Math::deltaAngle(0, degrees); };
    const float pitch =
        wrapped(-Math::asin(Math::clamp(Vec3::dot(normal, transform()->forward()), -1.0f, 1.0f)) * Math::radToDeg);
    const float roll =
        wrapped(-Math::asin(Math::clamp(Vec3::dot(normal, transform()->right()), -1.0f, 1.0f)) * Math::radToDeg);
    const float rollTorque = roll * rollCompensationTorque * (anyOnGround ? 1 : 0.5f);
    mainRigidbody->addRelativeTorque({pitch, 0, rollTorque});
}

// Gets the signed speed along the bow, lets HoverEngines turn it and the throttle into an
// acceleration, and scales that by ground contact and boost. An engine without a transform has no
// ray origin and gives no push.
void hoverCraftController::propel(hoverEngineSettings& engine, Vec3 normal, float dt)
{
    if (!engine.engineTransform) return;
    const bool grounded = Physics::raycast(engine.engineTransform->position(), -transform()->up(), engine.hit,
                                           engine.maxHeight, settings.layer);
    const Vec3 forward = transform()->forward();
    const float v = Vec3::dot(mainRigidbody->velocity(), forward);

    HoverEngines::Drive drive;
    drive.maxSpeed = maxSpeed;
    drive.maxForwardAcceleration = maxForwardAcceleration;
    drive.maxReverseAcceleration = maxReverseAcceleration;
    drive.maxBrakingDeceleration = maxBrakingDeceleration;
    drive.autoBrakingDeceleration = autoBrakingDeceleration;
    drive.accelerationCurve = &accelerationCurve;
    drive.slopeReduction = verticalReduction;
    drive.maxSlopeAngle = maxPitchAngle;
    // The same z value already damps the body in onPhysicsStep, so changing it affects both
    // places.
    drive.forwardDrag = extraRigidbodyForce.z;

    const float push =
        HoverEngines::driveAcceleration(drive, v, motorInput, Vec3::dot(normal, forward), mainRigidbody->drag());
    const float share = grounded ? 1 : settings.inAirMovementMultiplier;
    // Acceleration mode leaves the mass out: a push of 20 with an air share of 0.5 and a
    // boostInput of 1 adds 10 m/s².
    mainRigidbody->addForce(forward * (push * share * boostInput), ForceMode::acceleration);
}

void hoverCraftController::updateExhausts()
{
    // The speed ranges overlap, so between 10 and 20 both exhausts play if the throttle is above
    // 0.1.
    DrivingEffects::playOrStop(otherCarParts.normalExhaust, isTurnedOn && currentSpeed < 20);
    DrivingEffects::playOrStop(otherCarParts.heavyExhaust, isTurnedOn && currentSpeed > 10 && motorInput > 0.1f);
}

void hoverCraftController::checkGround()
{
    anyOnGround = HoverEngines::checkGround(hoverEngineList, settings.layer);
}

// Overridden operations

void hoverCraftController::setCollisionDetected(const Collision& collision)
{
    DrivingEffects::playCrash(*this, otherCarParts.crashAudioElements, collision, collisionForceLimit);
}

void hoverCraftController::disableVehicle()
{
    DrivingEffects::setEngineSounds(*this, otherCarParts, {.loop = false, .play = false});
    // Passing false leaves out the engine stop sound.
    setTurnOffState(false);
    DrivingEffects::playOrStop(otherCarParts.normalExhaust, false);
    DrivingEffects::playOrStop(otherCarParts.heavyExhaust, false);
    setEnabled(false);
}

void hoverCraftController::inputJump()
{
    if (!driving || usingGravityControl || !isTurnedOn || !vehicleControllerSettings.canJump) return;
    if (anyOnGround && !jumpInputPressed) {
        startRoutine(jumpWindow());
        // The mass in the impulse cancels out, so jumpPower is the speed gained along the normal.
        if (mainRigidbody)
            mainRigidbody->addForce(currentNormal * (mainRigidbody->mass() * vehicleControllerSettings.jumpPower),
                                    ForceMode::impulse);
    }
    if (usingHoverBoardWaypoint) {
        startRoutine(jumpWindow());
        DrivingEffects::jumpOffRail(*this);
    }
}

// Hands on jumpInputPressed. While that flag is set, onPhysicsStep leaves out damping, lift,
// levelling, drive and brakes, and inputJump starts no second jump from the ground.
Routine hoverCraftController::jumpWindow()
{
    co_await HoverEngines::jumpWindow(jumpInputPressed);
}

void hoverCraftController::inputHoldOrReleaseTurbo(bool holdingButton)
{
    // Unlike the base, it needs no leave to boost.
    if (!driving || usingGravityControl || !isTurnedOn || usingHoverBoardWaypoint) return;
    const auto& shared = vehicleControllerSettings;
    usingBoost = holdingButton;
    if (mainVehicleCameraController)
        mainVehicleCameraController->usingBoost(holdingButton, shared.boostCameraShakeStateName,
                                                shared.useBoostCameraShake, shared.moveCameraAwayOnBoost);
    if (holdingButton) return;
    // Reads usingBoost, so the flag has to be updated before this call.
    usingBoosting();
    boostInput = 1;
}

void hoverCraftController::inputHorn()
{
    if (driving) DrivingEffects::playOnce(*this, otherCarParts.hornAudioElement, 1);
}

void hoverCraftController::setTurnOnState()
{
    DrivingEffects::setEngineSounds(*this, otherCarParts, {.loop = true, .play = true});
}

void hoverCraftController::setTurnOffState(bool previouslyTurnedOn)
{
    vehicleController::setTurnOffState(previouslyTurnedOn);
    if (previouslyTurnedOn) DrivingEffects::playEngineStop(*this, otherCarParts);
    steerInput = 0;
}

void hoverCraftController::usingBoosting()
{
    DrivingEffects::showBoost(otherCarParts.boostingParticles, usingBoost);
}

// The direction acts as a change of velocity, since the mass cancels out.
void hoverCraftController::useVehicleJumpPlatform(Vec3 direction)
{
    startRoutine(jumpWindow());
    if (mainRigidbody) mainRigidbody->addForce(direction * mainRigidbody->mass(), ForceMode::impulse);
}

// Also independent of mass, but starts no jump window, so damping and lift are not suspended by
// this call.
void hoverCraftController::useJumpPlatformParable(Vec3 direction)
{
    if (mainRigidbody) mainRigidbody->addForce(direction, ForceMode::velocityChange);
}

void hoverCraftController::setNewJumpPower(float newJumpPower)
{
    // The argument is scaled and the restored original is not: 3 is stored as 300.
    vehicleControllerSettings.jumpPower = newJumpPower * 100;
}

void hoverCraftController::setOriginalJumpPower()
{
    vehicleControllerSettings.jumpPower = originalJumpPower;
}

void hoverCraftController::setCanJumpState(bool state)
{
    vehicleControllerSettings.canJump = state;
}

}
