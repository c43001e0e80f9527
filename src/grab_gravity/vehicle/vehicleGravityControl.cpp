// The vehicle's down force, its ground ray, the gravity power, surface following and riding on objects.
#include "grab_gravity/vehicle/vehicleGravityControl.h"

#include "camera/vehicle/vehicleCameraController.h"
#include "grab_gravity/gravity/parentAssignedSystem.h"
#include "input/actions/inputActionManager.h"
#include "vehicles/controller/vehicleController.h"
#include "vehicles/manager/vehicleHUDManager.h"

namespace Torvane {

namespace {

constexpr float verticalSpeedLimit = 40;  ///< Of the in-air target velocity, along the vehicle's up.
// Seconds during which rotateVehicleToRaycastDirection refuses another call after an accepted one.
constexpr float raycastDirectionRepeatDelay = 0.5f;
constexpr std::string_view regularShake = "Regular Gravity Control";
constexpr std::string_view quickShake = "Quick Gravity Control";

// Keeps triggers and loose physics objects from being taken as ground to land on or align with.
// The ground ray in onPhysicsStep is less strict: it accepts bodies too.
bool isBareSurface(const RaycastHit& hit)
{
    return hit.collider && !hit.collider->isTrigger() && !hit.rigidbody;
}

}

// Start-up

void vehicleGravityControl::onStart()
{
    if (!mainVehicleController) mainVehicleController = getComponent<vehicleController>();
    mainVehicleControllerLocated = static_cast<bool>(mainVehicleController);
    setNormalOnController(currentNormal);
    if (vehicleCameraManager) vehicleCamera = vehicleCameraManager->transform();
    originalGravityForce = gravityForce;

    if (!startWithNewGravity) return;

    // Without useVehicleRotation the starting gravity is the fixed newGravityToStart; otherwise it
    // comes from how the vehicle stands in the scene.
    if (!useVehicleRotation) return setCustomNormal(newGravityToStart);

    currentUp = transform()->up();
    Vec3 normal = currentUp;
    RaycastHit hit;
    // The ray goes along the vehicle's own down, so a vehicle placed on a wall or ceiling finds
    // that surface. On a miss its own up serves as the normal.
    if (adjustRotationToSurfaceFound &&
        Physics::raycast(transform()->position(), -currentUp, hit, Math::infinity, settings.layer, Triggers::ignore))
        normal = hit.normal;
    if (currentUp != currentNormal) setCustomNormal(normal);
}

// Turns vehicle and camera at once, without the gradual turn of rotateToSurface, which suits
// start-up.
void vehicleGravityControl::setCustomNormal(Vec3 normal)
{
    transform()->setRotation(alignedRotation(transform(), normal));
    if (vehicleCamera) vehicleCamera->setRotation(alignedRotation(vehicleCamera, normal));
    currentNormal = normal;
    setNormalOnController(normal);
}

// Gives the target the new up while keeping its heading as far as possible. With right (1, 0, 0)
// and normal (0, 1, 0) the cross product yields forward (0, 0, 1).
Quat vehicleGravityControl::alignedRotation(Ref<Transform> target, Vec3 normal) const
{
    Vec3 forward = Vec3::cross(target->right(), normal);
    // When the target's right lies along the normal, as for a vehicle on its side, the cross
    // product is almost zero and gives no heading, so it is redone with world right.
    if (forward.lengthSquared() < 1e-8f) forward = Vec3::cross(Vec3::right, normal);
    return Quat::lookRotation(forward, normal);
}

// Each physics step

void vehicleGravityControl::onPhysicsStep()
{
    if (!mainRigidbody) return;

    const bool wasOnGround = OnGround;
    // During the power's flight the vehicle gets no down force and counts as airborne, even when
    // it touches something.
    if (powerActivated || gravityForcePaused) {
        OnGround = false;
    } else {
        const float mass = mainRigidbody->mass();
        // The mass factor makes the fall independent of weight: a gravityForce of 10 with a
        // multiplier of 2 accelerates a light and a heavy vehicle alike at 20 m/s².
        if (useGravity) mainRigidbody->addForce(-currentNormal * gravityForce * mass * settings.gravityMultiplier);

        // While falling in search of a surface the vehicle can still be steered, starting from the
        // velocity it already has.
        if (searchingNewSurfaceBelow) moveInTheAir(mainRigidbody->velocity(), 1, 1, -currentNormal);

        const Vec3 origin = settings.centerOfMass ? settings.centerOfMass->position() : transform()->position();
        RaycastHit hit;
        if (Physics::raycast(origin, -currentNormal, hit, settings.rayDistance, settings.layer)) {
            // A trigger counts as no ground but leaves currentObjectBelowVehicle as it was; a miss
            // clears it.
            OnGround = !hit.collider->isTrigger();
            if (OnGround) currentObjectBelowVehicle = hit.collider->object();
        } else {
            OnGround = false;
            currentObjectBelowVehicle = nullptr;
        }
    }

    // onGroundChecked limits this to the first grounded step after a time in the air. Surface
    // following resumes here if the power is active and there is something to follow.
    if (OnGround && !onGroundChecked) {
        onGroundChecked = true;
        stopCameraShake();
        recalculatingSurface = gravityPowerActive && (circumnavigableSurfaceFound || fatherDetected);
    } else if (!OnGround) {
        onGroundChecked = false;
    }
    if (wasOnGround != OnGround) onGroundOrOnAir(OnGround);
}

// Blends the body's velocity toward newVel plus the player's steering. Used both for the power's
// flight and for the fall in search of a surface; movementDirection is the direction along which
// excess speed is taken off.
void vehicleGravityControl::moveInTheAir(Vec3 newVel, float speedMultiplier, float massMultiplier,
                                         Vec3 movementDirection)
{
    if (!mainRigidbody) return;

    axisValues = actionManager ? actionManager->getPlayerMovementAxis() : Vec2::zero;
    horizontalAxis = axisValues.x;
    verticalAxis = axisValues.y;

    Vec3 input = forwardAxisCamera * verticalAxis + rightAxisCamera * horizontalAxis;
    // Full input on both axes has length 1.41 and is cut to 1, so diagonal steering is no faster.
    // Shorter input stays proportional.
    if (input.length() > 1) input = input.normalized();
    const float mass = mainRigidbody->mass();
    const float divider = settings.massDivider != 0 ? settings.massDivider : 1;
    if (input != Vec3::zero) newVel += input * (settings.speed * mass / divider * speedMultiplier);
    if (accelerating) newVel += forwardAxisMovement * (settings.accelerateSpeed * massMultiplier);

    const float upSpeed = Math::abs(transform()->inverseTransformDirection(newVel).y);
    // The difference is negative, so this pushes against the movement: falling at 50 m/s with
    // movementDirection pointing down, 10 m/s is taken off and 40 remains.
    if (upSpeed > verticalSpeedLimit) newVel += movementDirection * (verticalSpeedLimit - upSpeed);

    // A 0.02 s step closes 4 percent of the gap to the target velocity. The cap at 1 prevents
    // overshooting on very long steps.
    mainRigidbody->setVelocity(Vec3::lerp(mainRigidbody->velocity(), newVel, Math::min(1.0f, 2 * Time::delta())));
}

// Each frame

void vehicleGravityControl::onUpdate()
{
    // Comes before the other checks because a landing clears powerActivated and may start a turn,
    // which they then take into account.
    if (searchingSurface) searchSurface();
    if (!OnGround && !powerActivated) checkHighFallSpeed();
    if (!searchingSurface && recalculatingSurface && (circumnavigableSurfaceFound || fatherDetected)) followSurface();
    // Holds the vehicle in place while a turn runs. The rotation routines therefore bring back any
    // speed themselves when they finish.
    if (rotating && mainRigidbody) mainRigidbody->setVelocity(Vec3::zero);
    checkObjectsBelow();
}

// Looks for a landing surface in one of two ways: straight down during a long fall, or along the
// flight direction while the power is active, in which case it also moves the vehicle.
void vehicleGravityControl::searchSurface()
{
    if (pivot) {
        // The flight runs along the pivot's forward as it was at activation, so forward input is
        // mapped to the pivot's up and steers across the path rather than along it.
        forwardAxisCamera = pivot->up();
        rightAxisCamera = pivot->right();
    }

    if (searchingNewSurfaceBelow) {
        rayPosition = transform()->position();
        rayDirection = -currentNormal;
    } else if (powerActivated && mainRigidbody) {
        const float massFactor = mainRigidbody->mass() / (settings.massDivider != 0 ? settings.massDivider : 1);
        moveInTheAir(forwardAxisMovement * (settings.speed * gravityForce * massFactor), settings.speed, massFactor,
                     forwardAxisMovement);
        rayPosition = settings.centerOfMass ? settings.centerOfMass->position() : transform()->position();
        rayDirection = forwardAxisMovement;
    }

    RaycastHit hit;
    // The ray is as long as vehicleRadius, so a surface counts once it is that close. Otherwise
    // the search goes on next frame.
    if (!Physics::raycast(rayPosition, rayDirection, hit, settings.vehicleRadius, settings.layer)) return;
    if (!isBareSurface(hit)) return;

    searchingSurface = false;
    searchingNewSurfaceBelow = false;
    searchAround = false;
    // Lets onPhysicsStep apply gravity and test the ground again. gravityPowerActive stays true,
    // which keeps the altered gravity and surface following going after the landing.
    powerActivated = false;
    if (mainRigidbody) mainRigidbody->setVelocity(Vec3::zero);
    if (gravityCenterCollider) gravityCenterCollider->setEnabled(false);
    landOn(hit);
    // currentNormal still holds the old direction here; rotateToSurface replaces it. A surface
    // with the same normal needs no turn.
    if (hit.normal != currentNormal) restartRotation(hit.normal, 2);
    setGravityControlUseOnController(false);
    stopCameraShake();
}

// Reads the surface's tags: one marks it as followable, the other makes the vehicle ride on it as
// a child.
void vehicleGravityControl::landOn(const RaycastHit& hit)
{
    const Ref<SceneObject> surface = hit.collider->object();
    if (surface->hasTag(settings.tagForCircumnavigate)) circumnavigableSurfaceFound = true;
    if (surface->hasTag(settings.tagForMovingObjects)) addParent(surface);
}

void vehicleGravityControl::checkHighFallSpeed()
{
    if (!mainRigidbody) return;

    // Measured in the vehicle's own frame, so falling toward a wall counts as well. Downward speed
    // is negative, hence the negated limits below.
    const float downSpeed = transform()->inverseTransformDirection(mainRigidbody->velocity()).y;
    if (checkDownSpeedActive && shakeCameraOnHighFallSpeed && downSpeed < -minSpeedToShakeCamera)
        startCameraShake(regularShake);

    // Applies to altered gravity alone: a vehicle that has left its wall or ceiling and falls too
    // fast starts looking for a surface beneath it.
    if (searchNewSurfaceOnHighFallSpeed && downSpeed < -settings.velocityToSearch && !searchingNewSurfaceBelow &&
        currentNormal != regularGravity) {
        if (gravityCenterCollider) gravityCenterCollider->setEnabled(true);
        // Both flags are needed: searchingSurface makes onUpdate run searchSurface, and this one
        // selects the downward ray there and the steering in onPhysicsStep. powerActivated stays
        // off, so gravity keeps pulling.
        searchingNewSurfaceBelow = true;
        searchingSurface = true;
        recalculatingSurface = false;
        circumnavigableSurfaceFound = false;
        setGravityControlUseOnController(true);
    }
}

// Finds the surface to align with, blends currentNormal toward its normal and turns vehicle and
// camera accordingly. A ledge hit takes precedence over the ray straight down.
void vehicleGravityControl::followSurface()
{
    const Vec3 centre = settings.centerOfMass ? settings.centerOfMass->position() : transform()->position();
    surfaceFound = false;
    RaycastHit hit;
    // On the ground the ray reaches just past the one in onPhysicsStep; in the air it is 10 m
    // long, so the surface is still tracked through a jump.
    const float length = OnGround ? settings.rayDistance + 0.05f : 10.0f;
    if (Physics::raycast(centre, -currentNormal, hit, length, settings.layer)) {
        surfaceFound = true;
        currentSurfaceFound = hit;
        currentCircumnagivateRotationSpeed = circumnavigateRotationSpeed;
    }

    currentUp = transform()->up();
    if (checkSurfaceBelowLedge && gravityAdherenceRaycastParent && surfaceBelowRaycastTransform) {
        // Raised a little so that the ray below does not start on or inside the surface the
        // vehicle stands on.
        currentPosition = transform()->position() + currentUp * 0.1f;
        if (mainRigidbody) {
            // Turns the probe toward the direction of travel, so the ledge is looked for where the
            // vehicle is going: at velocity straight to its right the angle is 90 degrees.
            gravityAdherenceRaycastParentAngleRotation =
                Vec3::signedAngle(transform()->forward(), mainRigidbody->velocity(), currentUp);
            gravityAdherenceRaycastParent->setLocalRotation(
                Quat::euler(0, gravityAdherenceRaycastParentAngleRotation, 0));
        }
        // No ground within a metre below means the vehicle is past an edge; the second ray then
        // looks for the face beneath it.
        if (!Physics::raycast(currentPosition, -currentUp, 1, settings.layer)) {
            RaycastHit ledgeHit;
            if (Physics::raycast(surfaceBelowRaycastTransform->position(), surfaceBelowRaycastTransform->forward(),
                                 ledgeHit, surfaceBelowLedgeRaycastDistance, settings.layer)) {
                surfaceFound = true;
                currentSurfaceFound = ledgeHit;
                currentCircumnagivateRotationSpeed = belowLedgeRotationSpeed;
            }
        }
    }

    // Other hits leave surfaceNormal alone, so the blend below continues toward the last normal
    // accepted.
    if (surfaceFound && isBareSurface(currentSurfaceFound)) {
        const Ref<SceneObject> surface = currentSurfaceFound.collider->object();
        const bool followable = surface->hasTag(settings.tagForCircumnavigate);
        const bool moving = surface->hasTag(settings.tagForMovingObjects);
        if (followable || moving) {
            // With a centre point, up points from it to the vehicle: a point at the origin and a
            // vehicle at (0, 0, 5) give (0, 0, 1). This varies smoothly where a surface's flat
            // faces would give jumps.
            surfaceNormal = useCenterPointActive && currentCenterPoint
                                ? (centre - currentCenterPoint->position()).normalized()
                                : currentSurfaceFound.normal;
        }
        if (moving && !fatherDetected) addParent(surface);
    } else if (!surfaceFound && fatherDetected) {
        removeParent();
    }

    const float blend = currentCircumnagivateRotationSpeed * Time::delta();
    if (useLerpRotation) {
        currentNormal = Vec3::lerp(currentNormal, surfaceNormal, Math::min(1.0f, blend));
        if (Vec3::angle(previousNormalDetected, surfaceNormal) > minAngleDifferenceToAdhereToSurface) {
            previousNormalDetected = surfaceNormal;
            transform()->setRotation(
                Quat::lerp(transform()->rotation(), alignedRotation(transform(), currentNormal), blend));
            if (vehicleCamera)
                vehicleCamera->setRotation(
                    Quat::lerp(vehicleCamera->rotation(), alignedRotation(vehicleCamera, currentNormal), blend));
        }
    } else {
        currentNormal = Vec3::slerp(currentNormal, surfaceNormal, blend);
        // Compared with the normal at the last turn, so small changes add up: with a limit of 2
        // degrees and 0.5 degrees gained per frame, the vehicle turns on the fifth frame. The
        // camera below turns without this limit.
        if (Vec3::angle(currentNormal, previousNormalDetected) > minAngleDifferenceToAdhereToSurface) {
            previousNormalDetected = currentNormal;
            transform()->setRotation(
                Quat::slerp(transform()->rotation(), alignedRotation(transform(), currentNormal), blend));
        }
        if (vehicleCamera)
            vehicleCamera->setRotation(
                Quat::slerp(vehicleCamera->rotation(), alignedRotation(vehicleCamera, currentNormal), blend));
    }

    setNormalOnController(currentNormal);
}

// Lets the vehicle move onto a child part of the ridden object without being detached from it.
bool vehicleGravityControl::belongsToRiddenObject(Ref<SceneObject> obj) const
{
    return fatherDetected && obj && obj->transform()->isChildOf(fatherDetected->transform());
}

// Decides from the object under the vehicle whether to ride on it, let it go or follow its
// surface. Under regular gravity just riding matters; under altered gravity the result also sets
// recalculatingSurface.
void vehicleGravityControl::checkObjectsBelow()
{
    const Ref<SceneObject> below = currentObjectBelowVehicle;
    const bool regularState = (!gravityPowerActive && !circumnavigateCurrentSurfaceActive) || powerActivated;

    if (regularState) {
        if (rotating) circumnavigableSurfaceFound = false;
        // While the HUD manager reports the vehicle as a child of some parent, that link must not
        // be replaced or cut here.
        const bool heldByHub = HUDManager && HUDManager->isVehicletAsChildOfParent();
        if (!checkSurfaceBelowOnRegularState || gravityPowerActive || heldByHub) return;

        if (below) {
            if (below->hasTag(settings.tagForMovingObjects)) {
                // Remembering the last object avoids parenting again each frame while the vehicle
                // stays on it.
                if (below != previousSurfaceBelowVehicle) {
                    previousSurfaceBelowVehicle = below;
                    addParent(below);
                    lastTimeParentFound = Time::now();
                }
            } else if (fatherDetected && !belongsToRiddenObject(below)) {
                previousSurfaceBelowVehicle = nullptr;
                removeParent();
            }
        } else if (fatherDetected && Time::now() > lastTimeParentFound + timeToSetNullParentOnAir) {
            previousSurfaceBelowVehicle = nullptr;
            removeParent();
        }
        return;
    }

    if (below) {
        if (below->hasTag(settings.tagForCircumnavigate)) circumnavigableSurfaceFound = true;
        if (below->hasTag(settings.tagForMovingObjects)) {
            if (below != previousSurfaceBelowVehicle) {
                previousSurfaceBelowVehicle = below;
                addParent(below);
            }
        } else if (fatherDetected && !belongsToRiddenObject(below)) {
            removeParent();
        }
        // This takes effect in the next frame, because followSurface runs earlier in onUpdate.
        recalculatingSurface = circumnavigableSurfaceFound || fatherDetected;
    } else {
        previousSurfaceBelowVehicle = nullptr;
        if (rotating) circumnavigableSurfaceFound = false;
    }
}

// The gravity power

void vehicleGravityControl::activateGravityPower(Vec3 dir, Vec3 right)
{
    restart(colliderRoutine, activateCollider());

    searchingNewSurfaceBelow = false;
    // The flight has to be independent of the object ridden so far, whose motion would otherwise
    // carry the vehicle along.
    if (fatherDetected) removeParent();
    circumnavigableSurfaceFound = false;
    forwardAxisMovement = dir;
    rightAxisCamera = right;
    searchingSurface = true;
    // Allows setCollisionDetected to redirect the flight once.
    searchAround = true;
    gravityPowerActive = true;
    powerActivated = true;

    startCameraShake(regularShake);
    setGravityControlUseOnController(true);
}

Routine vehicleGravityControl::activateCollider()
{
    co_await Wait::seconds(0.2f);
    // The search may have ended during the wait, and with it the need for the collider, so the
    // flag is tested again.
    if (searchingSurface && gravityCenterCollider) gravityCenterCollider->setEnabled(true);
}

void vehicleGravityControl::deactivateGravityPower()
{
    const bool searching = searchingSurface || searchingNewSurfaceBelow || searchAround || powerActivated;
    // With no search under way and regular gravity in force there is nothing to undo, so repeated
    // calls have no effect.
    if (!searching && currentNormal == regularGravity) return;

    // Asks rotateToSurface to return the velocity after the turn, which would otherwise leave the
    // vehicle at rest in mid-air.
    conservateSpeed = true;
    if (gravityCenterCollider) gravityCenterCollider->setEnabled(false);
    accelerating = false;
    circumnavigableSurfaceFound = false;
    if (fatherDetected) removeParent();
    searchAround = false;
    powerActivated = false;
    recalculatingSurface = false;
    searchingSurface = false;
    searchingNewSurfaceBelow = false;

    if (currentNormal != regularGravity) restartRotation(regularGravity, 2);

    gravityPowerActive = false;
    setNormalOnController(regularGravity);
    stopCameraShake();
    setGravityControlUseOnController(false);
}

// Switching the control off on the ground leaves the present gravity in place; in the air the
// vehicle goes back to regular gravity at once.
void vehicleGravityControl::changeGravityControlState(bool state)
{
    gravityControlEnabled = state;
    if (state || OnGround) return;

    deactivateGravityPower();
    accelerating = false;
}

void vehicleGravityControl::inputEnableOrDisableGravityControl(bool state)
{
    if (!gravityControlEnabled || !settings.canUseGravityControl) return;

    if (!state) return deactivateGravityPower();
    // The flight direction is taken from the pivot's forward at this moment and is not updated
    // from it afterwards.
    if (pivot) activateGravityPower(pivot->forward(), pivot->right());
}

void vehicleGravityControl::inputIncreasOrDecreaseGravitySpeed(bool state)
{
    if (!gravityControlEnabled || !settings.canUseGravityControl) return;
    if (!searchingSurface && !gravityPowerActive) return;

    accelerating = state;
    startCameraShake(state ? quickShake : regularShake);
}

// Bends the power's flight toward the point of contact, so that the ray in searchSurface can reach
// the surface that was touched. The player, bodies and triggers are ignored.
void vehicleGravityControl::setCollisionDetected(const Collision& currentCollision)
{
    if (!searchingSurface || !searchAround) return;
    const Ref<SceneObject> other = currentCollision.object();
    if (!other || other->hasTag("Player") || currentCollision.rigidbody) return;
    if (!currentCollision.collider || currentCollision.collider->isTrigger()) return;
    if (currentCollision.contacts.empty()) return;

    const Vec3 centre = settings.centerOfMass ? settings.centerOfMass->position() : transform()->position();
    forwardAxisMovement = (currentCollision.contacts[0].point - centre).normalized();
    // Further contacts must not change the direction again before a new activation.
    searchAround = false;
}

// Turning to surfaces

void vehicleGravityControl::rotateVehicleToRaycastDirection(Vec3 raycastDirection)
{
    if (rotating) return;

    Log::info("ROTATE");
    // firstCallAccepted lets the first call through even in the opening half second, when the
    // zero-time difference would look like a repeat.
    if (firstCallAccepted && Time::now() < lastTimeRotateVehicleToRaycastDirection + raycastDirectionRepeatDelay)
        return;
    firstCallAccepted = true;
    // Stored before the ray is cast, so a call that finds no surface starts the delay as well.
    lastTimeRotateVehicleToRaycastDirection = Time::now();

    const Vec3 centre = settings.centerOfMass ? settings.centerOfMass->position() : transform()->position();
    RaycastHit hit;
    if (!Physics::raycast(centre, raycastDirection, hit, Math::infinity, settings.layer)) return;
    if (!isBareSurface(hit)) return;

    searchingNewSurfaceBelow = false;
    searchingSurface = false;
    searchAround = false;
    powerActivated = false;

    addPreviousVelocityMagnitude = true;
    if (mainRigidbody) {
        // Just the magnitude is kept, since the old direction has no meaning after the turn;
        // rotateToLandSurface applies it toward the new surface.
        const float speed = mainRigidbody->velocity().length();
        if (speed != 0) previousVelocityMagnitude = speed;
        mainRigidbody->setVelocity(Vec3::zero);
    }
    if (gravityCenterCollider) gravityCenterCollider->setEnabled(false);
    landOn(hit);
    setGravityControlUseOnController(false);
    stopCameraShake();

    rotateVehicleToLandSurface(hit.normal);
}

void vehicleGravityControl::rotateVehicleToLandSurface(Vec3 hitNormal)
{
    // A repeated request for the normal already being turned to must not start the turn over.
    if (rotating && hitNormal == currentNormal) return;
    restart(rotateRoutine, rotateToLandSurface(hitNormal));
}

// rotationSpeed is the share of the turn made per second, so 2 completes it in half a second.
void vehicleGravityControl::restartRotation(Vec3 normal, int rotationSpeed)
{
    restart(rotateRoutine, rotateToSurface(normal, rotationSpeed));
}

Routine vehicleGravityControl::rotateToSurface(Vec3 normal, int rotationSpeed)
{
    // Has to be read before rotating is set, since onUpdate zeroes the velocity from then on.
    if (mainRigidbody) previousVelocity = mainRigidbody->velocity();
    rotating = true;
    // Gravity and the downward rays use the new direction from the start, while the model is still
    // turning.
    currentNormal = normal;
    setNormalOnController(normal);

    // Start and end are fixed before the loop, so progress runs evenly between them. Recomputing
    // them each frame would change the pace of the turn.
    const Quat vehicleFrom = transform()->rotation();
    const Quat vehicleTo = alignedRotation(transform(), normal);
    const Quat cameraFrom = vehicleCamera ? vehicleCamera->rotation() : Quat::identity;
    const Quat cameraTo = vehicleCamera ? alignedRotation(vehicleCamera, normal) : Quat::identity;

    float progress = 0;
    while (progress < 1) {
        progress += Time::delta() * rotationSpeed;
        if (vehicleCamera) vehicleCamera->setRotation(Quat::slerp(cameraFrom, cameraTo, progress));
        transform()->setRotation(Quat::slerp(vehicleFrom, vehicleTo, progress));
        co_await Wait::nextFrame();
    }

    rotating = false;
    if (conservateSpeed && mainRigidbody) mainRigidbody->setVelocity(previousVelocity);
    conservateSpeed = false;
}

// Turns like rotateToSurface at a speed of 2, but ends by pushing the vehicle toward the surface
// instead of returning its old velocity.
Routine vehicleGravityControl::rotateToLandSurface(Vec3 hitNormal)
{
    rotating = true;
    currentNormal = hitNormal;
    setNormalOnController(hitNormal);

    const Quat vehicleFrom = transform()->rotation();
    const Quat vehicleTo = alignedRotation(transform(), hitNormal);
    const Quat cameraFrom = vehicleCamera ? vehicleCamera->rotation() : Quat::identity;
    const Quat cameraTo = vehicleCamera ? alignedRotation(vehicleCamera, hitNormal) : Quat::identity;

    float progress = 0;
    while (progress < 1) {
        progress += Time::delta() * 2;
        if (vehicleCamera) vehicleCamera->setRotation(Quat::slerp(cameraFrom, cameraTo, progress));
        transform()->setRotation(Quat::slerp(vehicleFrom, vehicleTo, progress));
        co_await Wait::nextFrame();
    }

    rotating = false;
    useGravity = true;
    if (addPreviousVelocityMagnitude && mainRigidbody) {
        // Minus the normal points into the surface: a vehicle that arrived at 12 m/s in whatever
        // direction now heads for it at 12 m/s.
        mainRigidbody->setVelocity(mainRigidbody->velocity() - currentNormal * previousVelocityMagnitude);
        addPreviousVelocityMagnitude = false;
    }
}

// followSurface reads both values; with the state on but no point given it falls back to the
// normal of the surface hit.
void vehicleGravityControl::setUseCenterPointActiveState(bool state, Ref<Transform> newCenterPoint)
{
    useCenterPointActive = state;
    currentCenterPoint = newCenterPoint;
}

// Riding on objects

void vehicleGravityControl::addParent(Ref<SceneObject> obj)
{
    if (!obj) return;

    // A surface may name another object to ride on, so fatherDetected can differ from the object
    // that was touched.
    const Ref<parentAssignedSystem> assigned = obj->getComponent<parentAssignedSystem>();
    fatherDetected = assigned ? assigned->getAssignedParent() : obj;
    setFatherDetectedAsParent();
}

void vehicleGravityControl::removeParent()
{
    // Cuts the links of vehicle and camera; clearing fatherDetected afterwards is what tells the
    // other methods that the ride is over.
    setNullParent();
    fatherDetected = nullptr;
}

void vehicleGravityControl::setFatherDetectedAsParent()
{
    const Ref<Transform> parent = fatherDetected ? fatherDetected->transform() : nullptr;
    transform()->setParent(parent);
    // The camera gets the same parent, or the view would lag behind a moving platform.
    if (vehicleCamera) vehicleCamera->setParent(parent);
}

void vehicleGravityControl::setNullParent()
{
    transform()->setParent(nullptr);
    if (vehicleCamera) vehicleCamera->setParent(nullptr);
}

// Calls out

void vehicleGravityControl::setNormalOnController(Vec3 normal)
{
    // The controller holds its own copy of the normal, so code that changes currentNormal has to
    // report it through here.
    if (mainVehicleController) mainVehicleController->setNormal(normal);
}

void vehicleGravityControl::setGravityControlUseOnController(bool state)
{
    if (mainVehicleController) mainVehicleController->changeGravityControlUse(state);
}

void vehicleGravityControl::startCameraShake(std::string_view shakeName)
{
    if (vehicleCameraManager) vehicleCameraManager->usingBoost(true, shakeName, true, true);
}

void vehicleGravityControl::stopCameraShake()
{
    if (vehicleCameraManager) vehicleCameraManager->usingBoost(false, "", true, true);
}

}
