/*
 * Turns helm, sail and wind into one push and one turn that the floating-body component receives
 * in every physics step it isn't riding a waypoint. The frame step reads the axes into the forward
 * input, the steering wheel and the sail angle. The physics step then works in a fixed order:
 * input forces first, wind forces next, which replace the input force while wind checking is on,
 * and last the smoothing and hand-over. Jump and brake buttons mostly set flags that the physics
 * step acts on, since only there is it known whether the boat is afloat and upright.
 */
#include "vehicles/boat/boatController.h"

#include "camera/vehicle/vehicleCameraController.h"
#include "devices/forces/windOnObjectState.h"
#include "devices/water/objectOnWater.h"
#include "grab_gravity/vehicle/vehicleGravityControl.h"
#include "vehicles/internal/drivingEffects.h"

namespace Torvane {

namespace {
/// `value` toward `target` by the fraction `rate` × `dt`, clamped; at once when the rate is 0 or less.
template <class T> T follow(T value, T target, float rate, float dt)
{
    // With rate 5 and a step of 0.02 s the value covers a tenth of the gap, so 0 toward 10 gives
    // 1. The clamp stops a large rate or a long step from overshooting the target.
    if (rate <= 0) return target;
    return value + (target - value) * Math::clamp01(dt * rate);
}
}

float boatController::sailEfficiency(float regularWindAngle, bool sailLookingRight, float clamp)
{
    // Exactly 90 degrees belongs to either side, and the way the sail is turned decides which.
    const bool ahead = regularWindAngle < 90 || (regularWindAngle == 90 && !sailLookingRight);
    // A sail without a reference angle catches the wind only from abeam and behind, as a tiny one would.
    if (clamp <= 0) return ahead ? 0.0f : 1.0f;
    // With a clamp of 60, an angle of 15 gives 45/60 = 0.75, 75 goes negative and is cut to 0, 90
    // on the far side gives 0.5, and 120 or more gives 1.
    const float k = ahead ? (clamp - regularWindAngle) / clamp : (regularWindAngle - clamp) / clamp;
    return Math::clamp01(k);
}

void boatController::onStart()
{
    // Must be saved before anything calls `setNewJumpPower`, because `setOriginalJumpPower`
    // restores this value.
    originalJumpPower = vehicleControllerSettings.jumpPower;
    if (mainVehicleCameraController) vehicleCameraTransform = mainVehicleCameraController->transform();
}

Vec3 boatController::surfaceNormal() const
{
    return mainVehicleGravityControl ? mainVehicleGravityControl->getCurrentNormal() : Vec3::up;
}

Vec3 boatController::cameraUp() const
{
    return vehicleCameraTransform ? vehicleCameraTransform->up() : Vec3::up;
}

// Frame step

void boatController::vehicleUpdate()
{
    vehicleController::vehicleUpdate();
    const float dt = Time::delta();

    forwardInput = verticalAxis;
    // Turning without throttle still gives a little headway. `rotationToApply` comes from the
    // latest physics step, so it is already 0 when the boat is tilted too far to steer.
    if (!checkWindState && rotationToApply != 0 && verticalAxis == 0) forwardInput = rotationExtraForwardMovement;
    moveInput = Vec3::clampLength(transform()->forward() * forwardInput, 1);

    if (const auto wheel = vehicleParts.SteeringWheel) {
        currentSteeringWheelZAxisAngle =
            Math::lerp(currentSteeringWheelZAxisAngle, -vehicleParts.steerAngleLimit * horizontalAxis,
                       Math::clamp01(dt * vehicleParts.steerRotationSpeed));
        // Near zero the wheel is left as it stands; otherwise only its z angle is replaced, and x
        // and y keep their values.
        if (Math::abs(currentSteeringWheelZAxisAngle) > 0.01f) {
            const Vec3 angles = wheel->localEulerAngles();
            wheel->setLocalEulerAngles({angles.x, angles.y, currentSteeringWheelZAxisAngle});
        }
    }

    if (checkWindState) {
        if (rawAxisValues.y > 0) currentSailYAxisAngle += sailRotationAmount;
        if (rawAxisValues.y < 0) currentSailYAxisAngle -= sailRotationAmount;
        // The same clamp is the reference angle in `sailEfficiency`, so changing it alters both
        // the sail's travel and its pull.
        currentSailYAxisAngle = Math::clamp(currentSailYAxisAngle, -sailRotationClamp, sailRotationClamp);
        if (sailTransform)
            sailTransform->setLocalRotation(Quat::slerp(sailTransform->localRotation(),
                                                        Quat::euler(0, currentSailYAxisAngle, 0),
                                                        Math::clamp01(dt * sailRotationSpeed)));
    }
}

// Physics step

void boatController::onPhysicsStep()
{
    // On a waypoint no force is computed or handed over, and the smoothed totals keep their last
    // values.
    if (usingHoverBoardWaypoint) return;
    const float dt = Time::delta();

    computeInputForces(dt);
    if (checkWindState) computeWindForces(dt);
    applyForces(dt);
}

void boatController::computeInputForces(float dt)
{
    forceToApply = Vec3::zero;
    // Without a water component the boat counts as airborne, so it gets air control and can't jump
    // or brake.
    anyOnGround = mainObjectOnWater && mainObjectOnWater->isObjectOnWaterActive();

    if (!checkWindState) {
        if (anyOnGround) {
            if (forwardInput > 0) forceToApply = moveInput * moveForwardSpeedMultiplier;
            // `moveInput` already points astern here, so a positive multiplier drives the boat
            // backwards.
            if (forwardInput < 0) forceToApply = moveInput * moveBackwardSpeedMultiplier;
        } else {
            forceToApply = moveInput * airControlAmount;
        }
    }

    normalAngle = Vec3::signedAngle(transform()->up(), surfaceNormal(), transform()->forward());
    // Past this roll the boat loses its input force, steering, boost, jump and brake until it
    // comes upright again.
    properlyOrientedUp = Math::abs(normalAngle) < maxAngleRangeForProperOrientationForces;

    // The righting push is a force along its own bow, astern while the roll is positive.
    const bool rightOnWater =
        anyOnGround && autoOrientateUpOnWater && Math::abs(normalAngle) > minAngleToAutoOrientateUpOnWater;
    const bool rightInAir =
        !anyOnGround && autoOrientateUpOnAir && Math::abs(normalAngle) > minAngleToAutoOrientateUpOnAir;
    if (mainRigidbody && (rightOnWater || rightInAir)) {
        const float amount = anyOnGround ? autoOrientateUpForceAmountOnWater : autoOrientateUpForceAmountOnAir;
        mainRigidbody->addRelativeForce({0, 0, normalAngle > 0 ? -amount : amount});
    }

    if (!properlyOrientedUp) forceToApply = Vec3::zero;

    if (anyOnGround && properlyOrientedUp) {
        // Boost scales the input force before the jump is added, so it doesn't raise the jump.
        if (usingBoost) forceToApply = forceToApply * boostInput;
        // A jump request waits until the boat is afloat and upright, then counts for one step.
        if (desiredJump) {
            if (mainRigidbody)
                forceToApply += cameraUp() * (mainRigidbody->mass() * vehicleControllerSettings.jumpPower);
            desiredJump = false;
        }
        if ((braking || isBrakeActive()) && mainRigidbody) {
            // Braking fades only the motion across the camera's up axis and keeps the part along
            // it, so rising and falling go on. With `brakeForce` 5 and a step of 0.02 s, a
            // sideways 10 becomes 9.
            const Vec3 velocity = mainRigidbody->velocity();
            const Vec3 vertical = Vec3::project(velocity, cameraUp());
            mainRigidbody->setVelocity(Vec3::lerp(velocity, vertical, Math::clamp01(dt * brakeForce)));
        }
    }

    rotationToApply = !properlyOrientedUp ? 0 : rollRotationReversed ? horizontalAxis : -horizontalAxis;
    if (externalRotationForcePointTransform)
        externalRotationForcePoint = externalRotationForcePointTransform->position();
}

void boatController::computeWindForces(float dt)
{
    const bool windActs = mainWindOnObjectState && mainWindOnObjectState->isWindDetected() &&
                          (!ignoreWindForcesIfNotDrivingBoat || driving);
    const Vec3 wind = windActs ? mainWindOnObjectState->getwindDirection() : Vec3::zero;
    const float force = windActs ? mainWindOnObjectState->getWindForce() : 0;

    if (windActs && sailActive && sailDirectionTransform) {
        const Vec3 facing = sailDirectionTransform->forward();
        windAngle = Vec3::signedAngle(wind, facing, sailDirectionTransform->up());
        // A sail turned to -30 degrees and read back as 330 counts as looking right.
        sailLookingRight = sailTransform && sailTransform->localEulerAngles().y >= 180;
        regularWindAngle = Vec3::angle(wind, facing);
        windAirSpeedMultiplier = sailEfficiency(regularWindAngle, sailLookingRight, sailRotationClamp);
        // The push follows the wind, not the bow; the sail's angle only sets how strong it is.
        forceToApply = wind * (windAirSpeedMultiplier * force * sailWindSpeedMultiplier);

        if (checkBoatOrientationOnWind) {
            boatAngleWithWind = Vec3::signedAngle(wind, transform()->forward(), transform()->up());
            const float a = Math::abs(boatAngleWithWind);
            if (a > maxAngleToReduceSpeedOnIncorrectWindDirection) {
                // With a multiplier of 0.5, an angle of 90 leaves 0.25 of the force and 180 leaves
                // 0.5.
                reducedSpeedOnIncorrectWindMultiplier = a / 180 * reduceSpeedOnIncorrectWindDirectionMultiplier;
                forceToApply = forceToApply * reducedSpeedOnIncorrectWindMultiplier;
            }
        }
    } else if (windActs && !sailActive && addWindForceIfSailNotActive) {
        forceToApply = wind * (force * windForceMultiplierIfSailNotActive);
    } else {
        // While wind checking is on, the forward input alone moves nothing: without usable wind
        // the target is zero and the smoothed force dies away.
        forceToApply = Vec3::zero;
    }

    if (showWindDirectionObject && sailActive && windDirectionTransform) {
        // A zero vector has no direction to look along, so the marker turns to world up when there
        // is no wind.
        const Vec3 look = windActs && wind.lengthSquared() > 0 ? wind : Vec3::up;
        windDirectionTransform->setRotation(Quat::slerp(windDirectionTransform->rotation(), Quat::lookRotation(look),
                                                        Math::clamp01(dt * windDirectionRotationSpeed)));
    }
}

void boatController::applyForces(float dt)
{
    totalForceToApply = follow(totalForceToApply, forceToApply, forwardMovementLerpSpeed, dt);
    if (mainObjectOnWater) mainObjectOnWater->updateExternalForces(totalForceToApply, true);

    totalRotationToApply = follow(totalRotationToApply, rotationToApply, rotationLerpSpeed, dt);
    // The scale is applied after smoothing, so leaving or reaching the water changes the turn rate
    // at once.
    const float degrees = totalRotationToApply * (anyOnGround ? rollRotationSpeed : airControlRotationAmount);
    if (mainObjectOnWater)
        mainObjectOnWater->updateExternalRotationForces(degrees, cameraUp(), externalRotationForcePoint);

    // This is the size of the smoothed force, not the body's velocity.
    currentSpeed = totalForceToApply.length();
}

// Overridden operations

void boatController::inputJump()
{
    if (!driving || usingGravityControl || !isTurnedOn || !vehicleControllerSettings.canJump) return;
    if (usingHoverBoardWaypoint) {
        // The jump is made here at once because the physics step, which handles the flag, returns
        // early on a waypoint.
        DrivingEffects::jumpOffRail(*this);
        return;
    }
    if (anyOnGround) desiredJump = true;
}

void boatController::inputHoldOrReleaseTurbo(bool holdingButton)
{
    if (usingHoverBoardWaypoint) return;
    vehicleController::inputHoldOrReleaseTurbo(holdingButton);
}

void boatController::inputHoldOrReleaseBrake(bool holdingButton)
{
    if (driving && !usingGravityControl && isTurnedOn && anyOnGround) braking = holdingButton;
}

void boatController::useVehicleJumpPlatform(Vec3 direction)
{
    // An impulse is divided by the mass, so multiplying by it first makes the velocity change
    // equal `direction` for a boat of any weight.
    if (mainRigidbody) mainRigidbody->addForce(direction * mainRigidbody->mass(), ForceMode::impulse);
}

void boatController::useJumpPlatformParable(Vec3 direction)
{
    if (mainRigidbody) mainRigidbody->addForce(direction, ForceMode::velocityChange);
}

void boatController::setNewJumpPower(float newJumpPower)
{
    // Callers pass a hundredth of the stored power: 5 is kept as 500. The value restored by
    // `setOriginalJumpPower` is not scaled.
    vehicleControllerSettings.jumpPower = newJumpPower * 100;
}

void boatController::setOriginalJumpPower()
{
    vehicleControllerSettings.jumpPower = originalJumpPower;
}

// Sailing and density

void boatController::inputToggleWindCheckState()
{
    if (driving) setWindCheckState(!checkWindState);
}

void boatController::setWindCheckState(bool state)
{
    // The state is stored before the event fires, so listeners already see the new one. The event
    // also fires when the state is set to what it was.
    checkWindState = state;
    checkEventOnWindStateChange(state);
}

void boatController::checkEventOnWindStateChange(bool state)
{
    if (state)
        eventOnActiveWindDetection();
    else
        eventOnDeactiveWindDetection();
}

void boatController::inputToggleSailActive()
{
    if (driving) setSailActiveState(!sailActive);
}

void boatController::setSailActiveState(bool state)
{
    sailActive = state;
    checkEventOnSailStateChange(state);
}

void boatController::checkEventOnSailStateChange(bool state)
{
    if (state)
        eventOnActiveSail();
    else
        eventOnDeactiveSail();
}

void boatController::inputIncreaseDensity()
{
    if (!driving || !changeDensityEnabled || !mainObjectOnWater) return;
    // The limit is tested before the step is added; at or past it, the press sets the density to
    // the limit itself.
    if (mainObjectOnWater->getDensity() < densityClampValues.y)
        mainObjectOnWater->addOrRemoveDensity(densityChangeAmount);
    else
        mainObjectOnWater->setNewDensity(densityClampValues.y);
}

void boatController::inputDecreaseDensity()
{
    if (!driving || !changeDensityEnabled || !mainObjectOnWater) return;
    // The mirror case: `x` is the lower bound and `y` the upper, so `x` must not exceed `y`.
    if (mainObjectOnWater->getDensity() > densityClampValues.x)
        mainObjectOnWater->addOrRemoveDensity(-densityChangeAmount);
    else
        mainObjectOnWater->setNewDensity(densityClampValues.x);
}

}
