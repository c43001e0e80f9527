/*
 * Drives a board in two rhythms. The physics step turns input into torques, spring lift and push,
 * and ends by finding out whether an engine is over ground, which decides whether the next jump is
 * allowed. The frame step turns engine power into effects and sound, and rights a board left lying
 * tilted. While the board rides a rail the physics step only measures speed, and during a jump or
 * under gravity control most of its forces pause.
 */
#include "vehicles/hoverboard/hoverBoardController.h"

#include "camera/vehicle/vehicleCameraController.h"
#include "vehicles/hoverboard/hoverBoardAnimationSystem.h"
#include "vehicles/internal/drivingEffects.h"
#include "vehicles/internal/hoverEngines.h"

namespace Torvane {

namespace {
constexpr float soundDistance = DrivingEffects::soundDistance;
}

void hoverBoardController::InitializeAudioElements()
{
    auto& parts = otherCarParts;
    // A clip or source is copied only where one is set, so values already held by the sound
    // element survive.
    if (parts.engineClip) parts.engineAudioElement.clip = parts.engineClip;
    if (parts.engineAudio) parts.engineAudioElement.audioSource = parts.engineAudio;
    DrivingEffects::bindCrashSounds(parts);
}

void hoverBoardController::onStart()
{
    hoverEngineListCount = hoverEngineList.size();
    for (const auto& system : otherCarParts.boostingParticles)
        if (system && system->object()->activeSelf()) system->object()->setActive(false);
    for (const auto& engine : hoverEngineList) {
        if (!engine) continue;
        // Records once which optional parts each engine has; a turbine or particle system assigned
        // later doesn't change these flags.
        engine->hasTurbine = static_cast<bool>(engine->turbine);
        engine->hasParticles = static_cast<bool>(engine->ParticleSystem);
    }
    const bool loop = true, play = false, stop = false;
    setAudioState(otherCarParts.engineAudioElement, soundDistance, 0, loop, play, stop);
    if (otherCarParts.gravityCenterCollider) otherCarParts.gravityCenterCollider->setEnabled(false);
    // The value that `setOriginalJumpPower` restores, so a jump power changed before this point
    // would count as the original.
    originalJumpPower = vehicleControllerSettings.jumpPower;
}

// Frame step

void hoverBoardController::vehicleUpdate()
{
    vehicleController::vehicleUpdate();
    const float dt = Time::delta();

    if (mainRigidbody) mainRigidbody->setCenterOfMass(settings.centerOfMassOffset);
    updateEngineEffects(dt);
    updateFlip(dt);
}

void hoverBoardController::updateEngineEffects(float dt)
{
    // The order matters: the power found here feeds the sound level, which in turn sets the volume
    // and pitch.
    maxEnginePower = HoverEngines::updateEffects(hoverEngineList, dt);
    audioPower = HoverEngines::soundLevel(maxEnginePower, motorInput, settings.audioEngineSpeed);
    HoverEngines::setEngineSound(
        otherCarParts.engineAudio, audioPower,
        {settings.engineMinVolume, settings.engineMaxVolume, settings.minAudioPitch, settings.maxAudioPitch});
}

// Counts the time spent slow and tilted more than 60 degrees from the surface normal. With
// `timeToFlip` at 2, a board tilted for 1.5 s that then slides at 6 m/s keeps its 1.5 s and goes
// on from there once slow again. Dropping to 60 degrees or less while slow starts the count over,
// and so does a turn already under way.
void hoverBoardController::updateFlip(float dt)
{
    constexpr float slowSpeed = 5, tiltedAngle = 60;
    // At speed the timer waits, neither counting nor starting again.
    if (currentSpeed >= slowSpeed) return;

    const Vec3 up = transform()->up();
    // A zero normal has no angle to anything; it counts as upright, so it can't trigger a flip.
    const bool measurable = std::sqrt(currentNormal.lengthSquared() * up.lengthSquared()) >= 1e-15f;
    const float angle = measurable ? Vec3::angle(currentNormal, up) : 0;
    if (angle > tiltedAngle && !rotating) {
        resetTimer += dt;
        if (resetTimer > settings.timeToFlip) {
            resetTimer = 0;
            rotateVehicle();
        }
        return;
    }
    resetTimer = 0;
}

void hoverBoardController::rotateVehicle()
{
    restart(rotatingRoutine, rotateVehicleRoutine());
}

Routine hoverBoardController::rotateVehicleRoutine()
{
    co_await DrivingEffects::turnUpright(*this);
}

void hoverBoardController::updateCameraSteerState()
{
    // With the camera looking behind the board, x shrinks again toward straight back, so it is
    // replaced by a full turn to that side. A look of x 0.2 with z -0.9 steers at 1; exactly
    // straight back also goes right.
    if (localLook.z < 0) localLook.x = localLook.x >= 0 ? 1 : -1;
    steering = Math::clamp(localLook.x, -1.0f, 1.0f);
    currentMinSteerInput = axisValues.y != 0 ? minSteerInputMoving : minSteerInputIdle;
    // The dead zone cuts off without rescaling: with 0.4, a steer of 0.4 gives 0 and 0.41 gives
    // 0.41.
    horizontalAxis = Math::abs(steering) > currentMinSteerInput ? steering : 0;
}

// Physics step

void hoverBoardController::onPhysicsStep()
{
    if (!mainRigidbody) return;
    const float dt = Time::delta();

    // Measured before the rail check, so the speed stays current on a rail.
    currentSpeed = mainRigidbody->velocity().length();
    if (usingHoverBoardWaypoint) return;

    addSteeringTorque();

    // During the jump window neither drag, springs, upright torque, push nor braking acts, so they
    // can't disturb the launch. Steering above and the ground check below still run.
    if (!usingGravityControl && !jumpInputPressed) {
        const Vec3 local = transform()->inverseTransformDirection(mainRigidbody->velocity());
        const Vec3 drag = settings.extraRigidbodyForce;
        // Drag is linear on each of the board's axes, and the mass factor makes the slowing the
        // same for any weight. With the default factors, 3 m/s sideways is slowed by 6 m/s² but 10
        // m/s forward by only 2, so the board resists slipping sideways and glides ahead.
        mainRigidbody->addRelativeForce(-Vec3(local.x * drag.x, local.y * drag.y, local.z * drag.z) *
                                        mainRigidbody->mass());

        // Must be set before the loop, since each spring call passes it on as the surface
        // direction.
        gravityForce = HoverEngines::unitOrZero(currentNormal);
        for (const auto& engine : hoverEngineList)
            if (engine && !engine->mainEngine) updateSpring(*engine);

        const Vec3 cameraUp = mainVehicleCameraController ? mainVehicleCameraController->transform()->up() : Vec3::up;
        // The torque grows with the sine of the tilt: at 30 degrees, with factors 1 and 2, it is
        // 0.5 * 2 = 1. It is 0 when level and also when exactly upside down. Without a camera the
        // world's up is used.
        mainRigidbody->addTorque(Vec3::cross(transform()->up(), cameraUp) * (stabilityForce * stabilitySpeed));

        if (braking || isBrakeActive()) {
            // The fade runs once for each main engine. In a 0.02 s step one engine takes 10 m/s to
            // 9.8, two take it to about 9.6, and a board with none isn't slowed here.
            for (const auto& engine : hoverEngineList)
                if (engine && engine->mainEngine)
                    mainRigidbody->setVelocity(Vec3::lerp(mainRigidbody->velocity(), Vec3::zero, Math::clamp01(dt)));
        } else {
            // `propel` reads both directions from these fields, so they must be refreshed before
            // the loop.
            transformForward = transform()->forward();
            transformUp = transform()->up();
            for (const auto& engine : hoverEngineList)
                if (engine && engine->mainEngine) propel(*engine, dt);
        }
    }

    // Runs under gravity control and in the jump window too, so `inputJump` has a result from the
    // latest step off the rails.
    checkGround();
}

void hoverBoardController::addSteeringTorque()
{
    // The four braced settings are matched by position; swapping two of them would still compile.
    const Vec3 torque = HoverEngines::steeringTorque(
        mainRigidbody, transform(), horizontalAxis,
        {settings.steeringTorque, settings.brakingTorque, settings.rollOnTurns, settings.rollOnTurnsTorque});
    mainRigidbody->addRelativeTorque(torque);
}

void hoverBoardController::updateSpring(hoverEngineSettings& engine)
{
    HoverEngines::lift(mainRigidbody, engine, gravityForce, settings.layer);
}

// Adds one main engine's push along the board's forward. Each main engine adds its own, so two of
// them double the acceleration.
void hoverBoardController::propel(hoverEngineSettings& engine, float dt)
{
    if (!engine.engineTransform) return;
    RaycastHit hit;
    const bool grounded =
        Physics::raycast(engine.engineTransform->position(), -transformUp, hit, engine.maxHeight, settings.layer);
    gravityForce = HoverEngines::unitOrZero(currentNormal);
    // Signed, unlike `currentSpeed`: negative when the board moves backwards, which lets the drive
    // tell pushing from braking.
    const float s = Vec3::dot(mainRigidbody->velocity(), transformForward);

    HoverEngines::Drive drive;
    drive.maxSpeed = settings.maxSpeed;
    drive.maxForwardAcceleration = settings.maxForwardAcceleration;
    drive.maxReverseAcceleration = settings.maxReverseAcceleration;
    drive.maxBrakingDeceleration = settings.maxBrakingDeceleration;
    drive.autoBrakingDeceleration = settings.autoBrakingDeceleration;
    drive.accelerationCurve = &settings.accelerationCurve;
    drive.slopeReduction = settings.maxSurfaceVerticalReduction;
    drive.maxSlopeAngle = settings.maxSurfaceAngle;
    drive.forwardDrag = settings.extraRigidbodyForce.z;

    // The dot product is 0 when the board lies along the surface and moves away from 0 as its nose
    // points out of or into it.
    const float push = HoverEngines::driveAcceleration(drive, s, motorInput, Vec3::dot(transformForward, gravityForce),
                                                       mainRigidbody->drag());
    // Off the ground only a share of the push remains: with a multiplier of 0.5, 20 m/s² becomes
    // 10, and the default 0 leaves none. The acceleration mode makes the result independent of
    // mass.
    const float share = grounded ? 1 : settings.inAirMovementMultiplier;
    mainRigidbody->addForce(transformForward * (push * boostInput * share), ForceMode::acceleration);
}

void hoverBoardController::checkGround()
{
    anyOnGround = HoverEngines::checkGround(hoverEngineList, settings.layer);
}

// Overridden operations

void hoverBoardController::setCollisionDetected(const Collision& collision)
{
    DrivingEffects::playCrash(*this, otherCarParts.crashAudioElements, collision, collisionForceLimit);
}

void hoverBoardController::changeVehicleState()
{
    // The base runs first; the collider and the rider's animation then follow the value that
    // `driving` has after it.
    vehicleController::changeVehicleState();
    if (otherCarParts.gravityCenterCollider) otherCarParts.gravityCenterCollider->setEnabled(driving);
    if (mainHoverBoardAnimationSystem) mainHoverBoardAnimationSystem->changeVehicleState(driving);
}

void hoverBoardController::disableVehicle()
{
    const bool loop = false, play = false, stop = false;
    setAudioState(otherCarParts.engineAudioElement, soundDistance, 0, loop, play, stop);
    // Passing false runs the base's part only and returns before the sound change there, as the
    // sound was already set above.
    setTurnOffState(false);
    if (otherCarParts.gravityCenterCollider) otherCarParts.gravityCenterCollider->setEnabled(false);
    setEnabled(false);
    if (mainHoverBoardAnimationSystem) mainHoverBoardAnimationSystem->changeVehicleState(false);
}

void hoverBoardController::inputJump()
{
    if (!driving || usingGravityControl || !isTurnedOn || !vehicleControllerSettings.canJump) return;
    if (anyOnGround && !jumpInputPressed) {
        startRoutine(jumpWindow());
        // The mass factor makes `jumpPower` a change of speed: with a unit normal, 80 kg and a
        // power of 10 give an impulse of 800 and so 10 m/s, whatever the weight.
        if (mainRigidbody)
            mainRigidbody->addForce(currentNormal * (mainRigidbody->mass() * vehicleControllerSettings.jumpPower),
                                    ForceMode::impulse);
    }
    if (usingHoverBoardWaypoint) {
        startRoutine(jumpWindow());
        DrivingEffects::jumpOffRail(*this);
    }
}

Routine hoverBoardController::jumpWindow()
{
    co_await HoverEngines::jumpWindow(jumpInputPressed);
}

void hoverBoardController::inputHoldOrReleaseTurbo(bool holdingButton)
{
    if (usingHoverBoardWaypoint) return;
    vehicleController::inputHoldOrReleaseTurbo(holdingButton);
}

void hoverBoardController::setTurnOnState()
{
    const bool loop = true, play = true, stop = false;
    setAudioState(otherCarParts.engineAudioElement, soundDistance, 0, loop, play, stop);
}

void hoverBoardController::setTurnOffState(bool previouslyTurnedOn)
{
    vehicleController::setTurnOffState(previouslyTurnedOn);
    // The engine sound is stopped only if the engine had been running; the base's part runs either
    // way.
    if (!previouslyTurnedOn) return;
    const bool loop = false, play = false, stop = true;
    setAudioState(otherCarParts.engineAudioElement, soundDistance, 0, loop, play, stop);
}

void hoverBoardController::usingBoosting()
{
    DrivingEffects::showBoost(otherCarParts.boostingParticles, usingBoost);
}

// Adds `direction` to the velocity in m/s, since the mass in the impulse cancels out, and opens
// the jump window so that springs and drag don't act on the launch.
void hoverBoardController::useVehicleJumpPlatform(Vec3 direction)
{
    startRoutine(jumpWindow());
    if (mainRigidbody) mainRigidbody->addForce(direction * mainRigidbody->mass(), ForceMode::impulse);
}

// Gives the same change of velocity as `useVehicleJumpPlatform` but opens no jump window, so drag,
// springs and push go on acting during the flight.
void hoverBoardController::useJumpPlatformParable(Vec3 direction)
{
    if (mainRigidbody) mainRigidbody->addForce(direction, ForceMode::velocityChange);
}

void hoverBoardController::setNewJumpPower(float newJumpPower)
{
    vehicleControllerSettings.jumpPower = newJumpPower;
}

// Returns to the power recorded at the start, not to the previous one: after 10, then 20, then 30,
// this gives 10.
void hoverBoardController::setOriginalJumpPower()
{
    vehicleControllerSettings.jumpPower = originalJumpPower;
}

void hoverBoardController::setCanJumpState(bool state)
{
    vehicleControllerSettings.canJump = state;
}

}
