/*
 * Runs the gravity power from input to landing. An activation lifts the character off the ground
 * or makes it hover, the next one flies it where the camera looks, and updateSearch casts a ray
 * each frame until landOn turns it to the surface met. A fast fall in changed gravity enters the
 * same search without the power, told apart by searchingNewSurfaceBelow. The phases are plain
 * flags that onUpdate and onPhysicsStep read, so whatever ends the power has to clear them
 * together, as clearPowerPhases does.
 */
#include "grab_gravity/gravity/gravitySystem.h"

#include "abilities/powers/otherPowers.h"
#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

namespace {

// Metres a second. Over the 0.75 s of liftDuration, a lift that meets no ceiling rises about 3 m.
constexpr float liftSpeed = 4;

}

bool gravitySystem::isFixedSurface(const Collider& collider)
{
    // A trigger has nothing solid to stand on, and a collider with a rigidbody can move under
    // physics.
    return !collider.isTrigger() && !collider.attachedRigidbody();
}

// ---- Input ----

bool gravitySystem::canUsePower() const
{
    // Guards the input paths and setGravityPowerState. Code that calls activateGravityPower or
    // changeOnTrigger directly goes past it.
    return !dead && !playerControllerManager->usingDevice && gravityPowerEnabled;
}

void gravitySystem::inputSetGravityPowerState(bool enablePower)
{
    if (gravityPowerInputEnabled) setGravityPowerState(enablePower);
}

void gravitySystem::setGravityPowerState(bool enablePower)
{
    if (!canUsePower()) return;

    if (enablePower)
        activateGravityPower();
    else
        deactivateGravityPower();
}

void gravitySystem::inputChangeGravitySpeed(bool increaseSpeed)
{
    if (canUsePower()) changeMovementVelocity(increaseSpeed);
}

// Works as a toggle: from the regular (0, 1, 0) the normal flips to (0, -1, 0), and from any
// changed normal it goes back to regular.
void gravitySystem::inputToggleReverseGravity()
{
    if (!canUsePower()) return;

    if (!isUsingRegularGravity()) {
        deactivateGravityPower();
        return;
    }
    changeGravityDirectionDirectly(-currentNormal, true);
    // The fall to the opposite side can soon pass the search speed. The pause keeps checkFastFall
    // from starting a search, and lasts until deactivateGravityPower runs through.
    if (pauseSearchNewSurfaceOnHighFallSpeedOnReverseGravityInput) searchNewSurfaceOnHighFallSpeedPaused = true;
}

// ---- Starting ----

void gravitySystem::activateGravityPower()
{
    gravityPowerActive = true;
    if (!liftToSearchEnabled) {
        changeOnTrigger(mainCameraTransform->forward(), mainCameraTransform->right());
        return;
    }

    setFlightColliders(true);
    playerControllerManager->setLastTimeFalling();
    recalculatingSurface = false;
    accelerating = false;
    changeColor(true);
    leaveSurface();
    setFlyingState(true);
    playerCameraManager->calibrateAccelerometer();
    if (stopAimModeWhenSearchingSurface) {
        checkKeepPower();
        checkKeepWeapons();
    }
    playerCameraManager->checkIfDropObjectIfNotPhysical(false);

    if (onGround) {
        lifting = true;
        // Set already during the lift, so that the next use after it starts the flight instead of
        // a second hover.
        choosingDirection = true;
    }
    // A use in the middle of a lift changes nothing more; updateLift goes over to hovering by
    // itself.
    if (lifting) return;

    if (choosingDirection) {
        hovering = false;
        choosingDirection = false;
        startFlight(mainCameraTransform->forward(), mainCameraTransform->right());
    } else {
        disableCameraShake();
        playerCameraManager->changeCameraFov(false);
        choosingDirection = true;
        startHovering();
    }
}

// Skips lifting and hovering. This is also the whole activation when liftToSearchEnabled is off.
void gravitySystem::changeOnTrigger(Vec3 dir, Vec3 right)
{
    leaveSurface();
    changeColor(true);
    playerControllerManager->gravityMultiplier = normalGravityMultiplier;
    setFlyingState(true);
    playerCameraManager->calibrateAccelerometer();
    startFlight(dir, right);
    gravityPowerActive = true;
}

// Lets go of the old surface first, since a character still parented to a moving object would be
// carried along by it.
void gravitySystem::leaveSurface()
{
    searchingNewSurfaceBelow = false;
    removeParent();
    circumnavigableSurfaceFound = false;
}

void gravitySystem::startHovering()
{
    hovering = true;
    searchingSurface = false;
    searchAround = false;
    if (canRotatePlayer()) rotateMeshPlayer();
}

// Also opens the flight to one redirection by contact. When the mesh may turn, a flight along (1,
// 0, 0) gives it the up direction (-1, 0, 0).
void gravitySystem::startFlight(Vec3 direction, Vec3 right)
{
    enableCameraShake();
    searchingSurface = true;
    searchAround = true;
    gravityDirection = direction;
    rightAxis = right;
    if (!canRotatePlayer()) return;

    // Feet first.
    rotateMeshPlayer();
    checkRotateCharacter(-direction);
}

void gravitySystem::setFlyingState(bool state)
{
    playerControllerManager->setGravityPowerActiveState(state);
    playerCameraManager->horizontalCameraLimitActiveOnAir = !state;
    setPowerActivateState(state);
}

// The sphere and the capsule swap roles in one step: while the sphere is enabled the capsule is
// only a trigger, and the other way round.
void gravitySystem::setFlightColliders(bool state)
{
    gravityCenterCollider->setEnabled(state);
    playerCollider->setTrigger(state);
}

// The events fire on every call, not just on a change, so listeners must bear being told the same
// state twice.
void gravitySystem::setPowerActivateState(bool state)
{
    powerActivated = state;
    checkEventsOnUseGravityPowerStateChange(state);
}

void gravitySystem::checkEventsOnUseGravityPowerStateChange(bool state)
{
    if (useEventsOnUseGravityPowerStateChange)
        (state ? eventsOnUseGravityPowerStateEnabled : eventsOnUseGravityPowerStateDisabled)();
}

// ---- Lifting, flying and landing ----

void gravitySystem::updateLift()
{
    const Vec3 up = transform()->up();
    RaycastHit ceiling;
    // The sphere starts 1.5 m up and travels 0.5 m, so with its radius of 0.4 m it notices a
    // ceiling up to 2.4 m above the character's position. A hit ends the lift early.
    if (!Physics::sphereCast(transform()->position() + up * 1.5f, 0.4f, up, ceiling, 0.5f, layer)) {
        timer -= Time::delta();
        const Vec3 rise = Vec3::up * (liftSpeed * Time::delta());
        transform()->translate(rise);
        // The rig is moved separately by the same amount, to keep the camera at its distance.
        cameraRig()->translate(rise);
        if (timer >= 0) return;
    }

    lifting = false;
    // Refilled here for the next lift, also when a ceiling cut this one short.
    timer = liftDuration;
    startHovering();
}

// A fast fall looks only 0.6 m below the character. A flight looks from the camera pivot along its
// direction: in regular gravity as far as the pivot's distance plus 0.5 m, so 2.1 m for a pivot
// 1.6 m away, and otherwise 2 m.
void gravitySystem::updateSearch()
{
    const Vec3 position = transform()->position();
    Vec3 origin = position;
    Vec3 direction = -transform()->up();
    float reach = 0.6f;

    if (!searchingNewSurfaceBelow) {
        steerFlight();
        origin = pivotCameraTransform->position();
        direction = gravityDirection;
        reach = isUsingRegularGravity() ? Vec3::distance(origin, position) + 0.5f : 2;
    }

    RaycastHit hit;
    if (Physics::raycast(origin, direction, hit, reach, layer) && isFixedSurface(*hit.collider)) landOn(hit);
    if (canRotatePlayer()) rotateMeshPlayer();
}

// Speed grows with weight: a gravity force of -10, a mass of 2 and a searchSurfaceSpeed of 5 give
// 100 m/s, or 120 with the default acceleration. Steering acts at right angles to the flight, and
// the blend closes 4% of the gap in a 0.02 s frame.
void gravitySystem::steerFlight()
{
    const playerController& controller = *playerControllerManager;
    const float weight = Math::abs(controller.gravityForce) * mainRigidbody->mass();
    Vec3 target = gravityDirection * (weight * searchSurfaceSpeed);

    if (!controller.running) {
        const Vec3 steering = Vec3::cross(gravityDirection, rightAxis) * controller.verticalInput +
                              rightAxis * controller.horizontalInput;
        // Clamping keeps diagonal input from steering faster than a single axis.
        target += Vec3::clampLength(steering, 1) * airControlSpeed;
    }
    if (accelerating) target += gravityDirection * accelerateSpeed;

    mainRigidbody->setVelocity(Vec3::lerp(mainRigidbody->velocity(), target, 2 * Time::delta()));
}

void gravitySystem::onCollisionEnter(const Collision& collision)
{
    if (!searchingSurface || !turning || !searchAround || playerControllerManager->running) return;
    if (collision.object()->hasTag("Player") || !isFixedSurface(*collision.collider)) return;

    // Brushing past a surface is enough to head for it.
    gravityDirection = (collision.contacts.first().point - pivotCameraTransform->position()).normalized();
    // One redirection per flight: further contacts are ignored until startFlight allows it again.
    searchAround = false;
}

void gravitySystem::landOn(const RaycastHit& hit)
{
    setFlyingState(false);
    // Comes before the surface is recorded and the turn begins, so that both start with the search
    // flags down, the body at rest and the capsule solid.
    endSearch();

    if (hit.collider->hasTag(tagForCircumnavigate)) circumnavigableSurfaceFound = true;
    if (hit.collider->hasTag(tagForMovingObjects)) addParent(hit.collider->object());

    if (hit.normal != currentNormal) checkRotateToSurface(hit.normal, rotateToSurfaceSpeed);
    // Only a landing on regular ground fades the colour back; on any other surface it stays as it
    // is.
    if (hit.normal == regularGravity) changeColor(false);
}

void gravitySystem::endSearch()
{
    searchingSurface = false;
    searchingNewSurfaceBelow = false;
    searchAround = false;
    mainRigidbody->setVelocity(Vec3::zero);
    setFlightColliders(false);
    playerCameraManager->changeCameraFov(false);
}

void gravitySystem::checkFastFall()
{
    const playerController& controller = *playerControllerManager;
    // Weightless, grounded and power-driven states have their own handling, and a search already
    // running must not be started again.
    if (isWeightless() || onGround || searchingNewSurfaceBelow || choosingDirection || powerActivated) return;
    if (controller.flyModeActive || controller.swimModeActive || controller.pauseCameraShakeFromGravityActive) return;

    // Measured along the character's own down. With up at (1, 0, 0) and a velocity of (-16, 0, 0),
    // the local y is -16 and the fall speed 16, which passes the default limit of 15.
    const float fallSpeed = -transform()->inverseTransformDirection(mainRigidbody->velocity()).y;
    if (shakeCameraOnHighFallSpeed && fallSpeed > minSpeedToShakeCamera && !controller.slowFallExternallyActive) {
        enableCameraShake();
        if (!carriesWeapon()) rotateMeshPlayer();
    }

    const bool maySearch = searchNewSurfaceOnHighFallSpeed && !searchNewSurfaceOnHighFallSpeedPaused;
    // In regular gravity a fast fall shakes the camera but starts no search, as the ground below
    // needs no new normal.
    if (maySearch && fallSpeed > minSpeedToSearchNewSurface && !isUsingRegularGravity()) {
        searchingNewSurfaceBelow = true;
        recalculatingSurface = false;
        searchingSurface = true;
        circumnavigableSurfaceFound = false;
    }
}

void gravitySystem::changeMovementVelocity(bool value)
{
    if (choosingDirection) return;
    // Without the power, only a fall in changed gravity can be sped up.
    if (!powerActivated && (playerControllerManager->playerOnGround || isUsingRegularGravity())) return;

    accelerating = value;
    playerCameraManager->changeCameraFov(value);
    playerControllerManager->gravityMultiplier = value ? highGravityMultiplier : normalGravityMultiplier;
    // Switching off goes through whatever the setting says, so a shake begun earlier ends even if
    // the setting has been turned off since.
    if (!value || playerCameraManager->settings.enableShakeCamera) playerCameraManager->accelerateShake(value);
}

// ---- Tumbling and bobbing ----

void gravitySystem::rotateMeshPlayer()
{
    // Keeps the axis of a tumble in progress, because callers ask for one on every frame.
    if (turning) return;

    turning = true;
    for (int axis = 0; axis < 3; ++axis) turnDirection[axis] = static_cast<float>(Random::range(-1, 1));
    // The whole-number draws may all be zero, which would leave no axis to turn about.
    if (turnDirection == Vec3::zero) turnDirection.x = 1;
}

void gravitySystem::onPhysicsStep()
{
    if (turning) {
        if (randomRotationOnAirEnabled || powerActivated)
            gravityCenter->rotate(turnDirection * (rotateAmount * Time::delta()));
        // Taking out a weapon or aiming in mid-air ends the tumble and puts the mesh back to rest.
        if (isUpperBodyBusy()) {
            turning = false;
            checkRotateCharacter(Vec3::zero);
        }
    }

    if (hovering) {
        const Vec3 position = mainRigidbody->position();
        const Vec3 bob = transform()->up() * (hoverAmount * Math::sin(Time::now() * hoverSpeed));
        // The step is capped at hoverSmooth metres a second: with 0.5 and a step of 0.02 s, the
        // body moves at most 0.01 m, however large hoverAmount is.
        mainRigidbody->movePosition(Vec3::moveTowards(position, position + bob, hoverSmooth * Time::delta()));
    }
}

// ---- Ending ----

void gravitySystem::deactivateGravityPower()
{
    // With regular gravity and neither aiming nor search there is nothing to undo, and going on
    // would fire the events and fade the colour for no reason.
    if (!choosingDirection && !searchingSurface && isUsingRegularGravity()) return;
    if (playerControllerManager->usingDevice) return;

    clearPowerPhases();
    changeColor(false);

    if (!isUsingRegularGravity()) {
        // Has to come before the turn, during which onUpdate holds the velocity at zero unless the
        // character runs.
        if (preserveVelocityWhenDisableGravityPower) keepVelocityAcrossTurn(1);
        checkRotateToSurface(regularGravity, rotateToRegularGravitySpeed);
    }
    checkRotateCharacter(regularGravity);

    setFlyingState(false);
    playerControllerManager->setCurrentNormalCharacter(regularGravity);
    gravityPowerActive = false;
    currentSetGravityManager = nullptr;
    searchNewSurfaceOnHighFallSpeedPaused = false;
}

// Unlike deactivateGravityPower this starts no turn. The identity rotation is set at once and
// drops the heading too.
void gravitySystem::stopGravityPower()
{
    clearPowerPhases();
    setFlyingState(false);
    transform()->setRotation(Quat::identity);
    gravityCenter->setLocalRotation(Quat::identity);
    mainRigidbody->setVelocity(Vec3::zero);
    gravityPowerActive = false;
}

// Ends aiming, a flight or a fast fall's search, but leaves alone a character that already stands
// on a changed surface.
void gravitySystem::disableGravityPowerIfOnAir()
{
    if (choosingDirection || searchingSurface) deactivateGravityPower();
}

// Leaves the normal and powerActivated to the callers, which differ in how they end the turn.
void gravitySystem::clearPowerPhases()
{
    setFlightColliders(false);
    playerControllerManager->setLastTimeFalling();
    playerControllerManager->gravityMultiplier = normalGravityMultiplier;
    circumnavigableSurfaceFound = false;
    removeParent();

    accelerating = false;
    choosingDirection = false;
    hovering = false;
    turning = false;
    searchAround = false;
    lifting = false;
    recalculatingSurface = false;
    searchingSurface = false;
    // A lift broken off halfway would otherwise shorten the next one.
    timer = liftDuration;

    disableCameraShake();
    playerCameraManager->changeCameraFov(false);
}

// ---- Changing the direction on the spot ----

void gravitySystem::changeGravityDirectionDirectly(Vec3 normal, bool preserveVelocity)
{
    // A request during a turn is dropped, not queued.
    if (rotating) return;

    setFlyingState(false);
    // Must precede endSearch, which sets the body's velocity to zero.
    if (preserveVelocity) keepVelocityAcrossTurn(2);
    endSearch();

    if (normal != currentNormal) checkRotateToSurface(normal, rotateToSurfaceSpeed);
    changeColor(normal != regularGravity);
}

void gravitySystem::changeGravityDirectionDirectlyInvertedValue(Vec3 down, bool preserveVelocity)
{
    changeGravityDirectionDirectly(-down, preserveVelocity);
}

// ---- The camera, weapons and powers ----

void gravitySystem::enableCameraShake()
{
    if (cameraShakeCanBeUsed) playerCameraManager->startShakeCamera();
}

void gravitySystem::disableCameraShake()
{
    if (cameraShakeCanBeUsed) playerCameraManager->stopShakeCamera();
}

void gravitySystem::setCameraShakeCanBeUsedState(bool state)
{
    cameraShakeCanBeUsed = state;
    // Calls the camera directly, because disableCameraShake does nothing once the flag is off.
    if (!state) playerCameraManager->stopShakeCamera();
}

// The weapons manager is an optional link; a character without one counts as unarmed.
bool gravitySystem::carriesWeapon() const
{
    return weaponsManager && weaponsManager->carryingWeaponInThirdPerson;
}

bool gravitySystem::isUpperBodyBusy() const
{
    return carriesWeapon() || (powers && powers->aimingInThirdPerson);
}

// With stopAimModeWhenSearchingSurface on, a busy upper body does not prevent a tumble from
// starting, though onPhysicsStep still ends it while weapons or aiming last.
bool gravitySystem::canRotatePlayer() const
{
    return stopAimModeWhenSearchingSurface || !isUpperBodyBusy();
}

void gravitySystem::checkKeepPower()
{
    if (powers && powers->aimingInThirdPerson) powers->deactivateAimMode();
}

void gravitySystem::checkKeepWeapons()
{
    if (weaponsManager && (weaponsManager->aimingInThirdPerson || carriesWeapon()))
        weaponsManager->checkIfKeepSingleOrDualWeapon();
}

}
