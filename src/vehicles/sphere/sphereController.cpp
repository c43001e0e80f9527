/*
 * Rolls a ball by computing its velocity from input, contacts, water and gravity. Collision and
 * trigger callbacks add up contact counts, normal sums and submergence; the next physics step
 * settles them into one contact normal, changes `velocity` along it, writes that to the body and
 * clears the sums for the following callbacks. The frame step supplies the input and its axes and
 * turns the visible ball, relying on the `last...` copies because the physics step has already
 * zeroed the originals. Input handlers for jumping and climbing record wishes that the physics
 * step acts on.
 */
#include "vehicles/sphere/sphereController.h"

#include "camera/vehicle/vehicleCameraController.h"
#include "grab_gravity/vehicle/vehicleGravityControl.h"
#include "vehicles/internal/drivingEffects.h"

namespace Torvane {

namespace {
constexpr float tinyLength = 0.00001f;
/// A contact whose normal points this little below the surface's plane still counts as steep.
constexpr float steepSlack = -0.01f;
/// Below this distance rolled, in metres, the ball does not turn.
constexpr float stillDistance = 0.001f;
}

// Returns a unit vector, or zero when the direction runs almost along the normal. With normal (0,
// 1, 0), (0, 0.6, 0.8) becomes (0, 0, 1).
Vec3 sphereController::projectDirectionOnPlane(Vec3 direction, Vec3 normal)
{
    const Vec3 v = direction - normal * Vec3::dot(direction, normal);
    return v.length() < tinyLength ? Vec3::zero : v.normalized();
}

void sphereController::onCreate()
{
    vehicleController::onCreate();
    onValidate();
}

void sphereController::onValidate()
{
    // Slopes are compared by the cosine of their angle from up, so steeper means smaller: 25°
    // gives 0.906, 50° gives 0.643 and 140° gives -0.766, which lets overhangs be climbed.
    minGroundDotProduct = Math::cos(maxGroundAngle * Math::degToRad);
    minStairsDotProduct = Math::cos(maxStairsAngle * Math::degToRad);
    minClimbDotProduct = Math::cos(maxClimbAngle * Math::degToRad);
}

void sphereController::onStart()
{
    originalJumpPower = vehicleControllerSettings.jumpPower;
    if (mainVehicleCameraController) vehicleCameraTransform = mainVehicleCameraController->transform();
}

float sphereController::getMinDot(int layer) const
{
    // While `stairsMask` holds all layers, its default, the stairs limit applies to every surface
    // tested here.
    return stairsMask.contains(layer) ? minStairsDotProduct : minGroundDotProduct;
}

// Frame step

void sphereController::vehicleUpdate()
{
    vehicleController::vehicleUpdate();

    // Clamping the length keeps diagonal input from being faster: (1, 0, 1) becomes about (0.71,
    // 0, 0.71).
    moveInput = Vec3::clampLength({horizontalAxis, 0, verticalAxis}, 1);
    if (const auto camera = settings.vehicleCamera) {
        rightAxis = projectDirectionOnPlane(camera->transform()->right(), upAxis);
        forwardAxis = projectDirectionOnPlane(camera->transform()->forward(), upAxis);
    }
    if (isSwimmingActive()) setDesiresClimbingState(false);
    updateBallRotation(Time::delta());
}

void sphereController::updateBallRotation(float dt)
{
    if (!sphereTransform || !mainRigidbody) return;

    float factor = 1;
    Vec3 normal = lastContactNormal;
    // The empty branches keep factor 1 and the last contact normal; while climbing, that normal is
    // the wall's. Their place in the chain matters, since a wall contact can count as steep too.
    if (isClimbingActive()) {
    } else if (isSwimmingActive()) {
        factor = sphereSwimRotation;
    } else if (groundContactCount > 0) {
    } else if (steepContactCount > 0) {
        normal = lastSteepNormal;
    } else {
        factor = sphereAirRotation;
    }

    // Movement is measured against the body underneath, so a ball resting on a moving platform
    // does not appear to roll.
    Vec3 movement = (mainRigidbody->velocity() - lastConnectionVelocity) * dt;
    movement -= normal * Vec3::dot(movement, normal);
    const float distance = movement.length();

    Quat rotation = sphereTransform->localRotation();
    // The same body in two successive steps carries the ball round with its own spin, and that
    // turn is stored even if the ball does not roll.
    if (connectedBody && connectedBody == previousConnectedBody) {
        rotation = Quat::euler(connectedBody->angularVelocity() * (Math::radToDeg * dt)) * rotation;
        if (distance < stillDistance) {
            sphereTransform->setLocalRotation(rotation);
            return;
        }
    }
    if (distance < stillDistance || sphereRadius <= 0) return;

    const Vec3 axis = Vec3::cross(normal, movement).normalized();
    // Distance over radius is the angle in radians, converted here to degrees: 0.1 m on a radius
    // of 0.5 is 0.2 rad, about 11.5°.
    const float angle = factor * distance * 57.2957764f / sphereRadius;
    // The axis scaled by the angle is taken as Euler angles, not as a turn about the axis.
    rotation = Quat::euler(axis * angle) * rotation;

    if (sphereAlignSpeed > 0) {
        // The ball's up as it stands, before this frame's roll.
        const Vec3 ballUp = sphereTransform->up();
        // Rounding can push the dot product just past 1, where acos gives NaN.
        const float dot = Math::clamp(Vec3::dot(ballUp, axis), -1.0f, 1.0f);
        const float between = std::acos(dot) * Math::radToDeg;
        const Quat aligned = Quat::fromTo(ballUp, axis) * rotation;
        // The limit grows with distance: at 45° per metre, 0.1 m allows 4.5°, so a gap of 90° is
        // closed by a twentieth. A gap of 0 takes the `aligned` branch and avoids the division.
        const float maxAngle = sphereAlignSpeed * distance;
        rotation = maxAngle >= between ? aligned : Quat::slerpUnclamped(rotation, aligned, maxAngle / between);
    }
    sphereTransform->setLocalRotation(rotation);
}

// Physics step

void sphereController::onPhysicsStep()
{
    // Kept apart from the contact count, which clearState zeroes, so that input handlers running
    // between steps can still tell whether the ball was on the ground.
    anyOnGround = groundContactCount > 0;
    if (usingHoverBoardWaypoint || !mainRigidbody) return;
    const float dt = Time::delta();

    upAxis = mainVehicleGravityControl ? mainVehicleGravityControl->getCurrentNormal() : Vec3::up;
    const float gravityStrength = mainVehicleGravityControl ? mainVehicleGravityControl->gravityForce : 9.8f;
    const Vec3 gravity = -upAxis * gravityStrength;

    // updateState comes first because it loads `velocity` from the body and settles
    // `contactNormal`, which the calls below build on. Jump and gravity follow the input's change,
    // so its acceleration limit does not cut them.
    updateState(dt);
    if (submergence > 0) velocity = velocity * (1 - submergence * waterDrag * dt);
    adjustVelocity(dt);
    if (desiredJump) {
        desiredJump = false;
        jump(gravity);
    }
    applyGravity(gravity, dt);
    mainRigidbody->setVelocity(velocity);

    // Braking keeps the part of the velocity along the camera's up and damps the rest. With
    // `brakeForce` 5 and a step of 0.02 s, a tenth is lost per step. It has to precede clearState,
    // which drops the climb contacts tested here.
    if ((anyOnGround || isClimbingActive()) && (braking || isBrakeActive())) {
        const Vec3 current = mainRigidbody->velocity();
        const Vec3 cameraUp = vehicleCameraTransform ? vehicleCameraTransform->up() : Vec3::up;
        const float up =
            vehicleCameraTransform ? vehicleCameraTransform->inverseTransformDirection(current).y : current.y;
        mainRigidbody->setVelocity(Vec3::lerp(current, cameraUp * up, Math::clamp01(dt * settings.brakeForce)));
    }

    clearState();
    currentSpeed = mainRigidbody->velocity().length();
}

void sphereController::updateState(float dt)
{
    stepsSinceLastGrounded++;
    stepsSinceLastJump++;
    velocity = mainRigidbody->velocity();

    bool grounded = false;
    if (isClimbingActive()) {
        if (climbContactCount > 1) {
            // Walls on two sides can average to something as flat as ground: (0.8, 0.6, 0) and
            // (-0.8, 0.6, 0) give straight up. The last single wall normal is used then, so the
            // ball still has a wall to climb.
            climbNormal = climbNormal.normalized();
            if (Vec3::dot(upAxis, climbNormal) >= minGroundDotProduct) climbNormal = lastClimbNormal;
        }
        // A climbed wall stands in for ground from here on, so jump pushes off along its normal.
        groundContactCount = 1;
        contactNormal = climbNormal;
        grounded = true;
    } else if (isSwimmingActive()) {
        groundContactCount = 0;
        contactNormal = upAxis;
        grounded = true;
    } else {
        // Evaluated left to right: the snap ray is cast only without ground contacts, and steep
        // contacts are combined only if the snap fails too.
        grounded = groundContactCount > 0 || snapToGround() || checkSteepContacts();
    }

    if (grounded) {
        stepsSinceLastGrounded = 0;
        // In the step right after a jump the take-off contact may still be reported; resetting the
        // phase then would forget that jump.
        if (stepsSinceLastJump > 1) jumpPhase = 0;
        if (groundContactCount > 1) contactNormal = contactNormal.normalized();
    } else {
        contactNormal = upAxis;
    }

    // Lighter non-kinematic bodies are not followed, as the ball pushes them rather than riding
    // them. The ball's position is stored in the body's space and compared one step later, which
    // includes the body's rotation: 0.1 m in 0.02 s gives 5 m/s. The first step on a body just
    // records the point.
    if (connectedBody && (connectedBody->isKinematic() || connectedBody->mass() >= mainRigidbody->mass())) {
        const auto connected = connectedBody->transform();
        if (connectedBody == previousConnectedBody && dt > 0)
            connectionVelocity = (connected->transformPoint(connectionLocalPosition) - connectionWorldPosition) / dt;
        connectionWorldPosition = mainRigidbody->position();
        connectionLocalPosition = connected->inverseTransformPoint(connectionWorldPosition);
    }
}

bool sphereController::snapToGround()
{
    // The counter was raised earlier in this step, so 1 means grounded in the previous step:
    // snapping is tried just as contact is lost. The jump condition keeps a fresh jump from being
    // pulled back down.
    if (stepsSinceLastGrounded > 1 || stepsSinceLastJump <= 2 || submergence > 0) return false;
    const float speed = velocity.length();
    if (speed > maxSnapSpeed) return false;

    RaycastHit hit;
    if (!Physics::raycast(mainRigidbody->position(), -upAxis, hit, probeDistance, probeMask, Triggers::ignore))
        return false;
    const int layer = hit.collider ? hit.collider->object()->layer() : Layers::defaultLayer;
    if (Vec3::dot(upAxis, hit.normal) < getMinDot(layer)) return false;

    groundContactCount = 1;
    contactNormal = hit.normal;
    // Redirects motion that leaves the surface without losing speed: (4, 3, 0) over flat ground
    // becomes (5, 0, 0). Motion already heading into the surface is left alone.
    if (Vec3::dot(velocity, hit.normal) > 0)
        velocity = (velocity - hit.normal * Vec3::dot(velocity, hit.normal)).normalized() * speed;
    connectedBody = hit.rigidbody;
    return true;
}

// Lets a ball wedged in a crevice count as grounded: several steep normals may add up to one
// within the ground limit. The steep count is zeroed because those contacts now serve as ground.
bool sphereController::checkSteepContacts()
{
    if (steepContactCount <= 1) return false;
    steepNormal = steepNormal.normalized();
    if (Vec3::dot(upAxis, steepNormal) < minGroundDotProduct) return false;
    steepContactCount = 0;
    groundContactCount = 1;
    contactNormal = steepNormal;
    return true;
}

void sphereController::adjustVelocity(float dt)
{
    float acceleration, speed;
    Vec3 xAxis, zAxis;
    if (isClimbingActive()) {
        acceleration = maxClimbAcceleration;
        speed = usingBoost ? maxBoostClimbSpeed : maxClimbSpeed;
        // On a wall, sideways input runs along it and forward input goes up, whatever the camera's
        // direction.
        xAxis = Vec3::cross(contactNormal, upAxis);
        zAxis = upAxis;
    } else {
        speed = maxSpeed * boostInput;
        acceleration = groundContactCount > 0 ? maxAcceleration : maxAirAcceleration;
        xAxis = rightAxis;
        zAxis = forwardAxis;
        if (submergence > 0) {
            // Blends from ground or air values to swimming ones by depth. Submergence 0.25 with
            // threshold 0.5 gives a share of 0.5, so an acceleration of 10 and a swim value of 5
            // make 7.5.
            const float share = swimThreshold > 0 ? std::min(submergence / swimThreshold, 1.0f) : 1.0f;
            acceleration += share * (maxSwimAcceleration - acceleration);
            speed += share * (maxSwimSpeed - speed);
        } else if (groundContactCount > 0 && desiresClimbing) {
            speed = usingBoost ? maxBoostClimbSpeed : maxClimbSpeed;
        }
    }

    xAxis = projectDirectionOnPlane(xAxis, contactNormal);
    zAxis = projectDirectionOnPlane(zAxis, contactNormal);
    const Vec3 relative = velocity - connectionVelocity;
    const bool swimming = isSwimmingActive();

    Vec3 change(moveInput.x * speed - Vec3::dot(relative, xAxis),
                swimming ? moveInput.y * speed - Vec3::dot(relative, upAxis) : 0,
                moveInput.z * speed - Vec3::dot(relative, zAxis));
    // Clamped as one vector, so the correction keeps its direction: an acceleration of 10 over
    // 0.02 s changes the speed by at most 0.2 m/s before the boost factor. vehicleUpdate sets
    // `moveInput.y` to 0, so the vertical part for swimming just damps rising and sinking.
    change = Vec3::clampLength(change, acceleration * dt);

    velocity += (xAxis * change.x + zAxis * change.z) * boostInput;
    if (swimming) velocity += upAxis * change.y;
}

void sphereController::jump(Vec3 gravity)
{
    Vec3 direction;
    if (groundContactCount > 0) {
        direction = contactNormal;
    } else if (steepContactCount > 0) {
        direction = steepNormal;
        jumpPhase = 0;
    } else if (maxAirJumps > 0 && jumpPhase <= maxAirJumps) {
        // Rolling off an edge uses up the ground jump. With `maxAirJumps` 1, the phase goes from 0
        // to 1 and then to 2 after the jump, so a second one is refused.
        if (jumpPhase == 0) jumpPhase = 1;
        direction = contactNormal;
    } else {
        return;
    }

    stepsSinceLastJump = 0;
    jumpPhase++;
    // The speed that reaches a height of `jumpPower` under this gravity when going straight up: 2
    // m at 9.8 m/s² needs about 6.26 m/s.
    float jumpSpeed = std::sqrt(2 * gravity.length() * std::max(vehicleControllerSettings.jumpPower, 0.0f));
    if (insideWater()) jumpSpeed *= std::max(0.0f, 1 - (swimThreshold > 0 ? submergence / swimThreshold : 1));
    // Adding up gives jumps off walls some lift: a normal of (1, 0, 0) becomes about (0.71, 0.71,
    // 0).
    const Vec3 sum = direction + upAxis;
    direction = sum.length() < tinyLength ? Vec3::zero : sum.normalized();
    const float along = Vec3::dot(velocity, direction);
    // Speed already held along the jump counts towards it, so repeated jumps do not pile up: at 2
    // m/s, a 6.26 m/s jump adds 4.26.
    if (along > 0) jumpSpeed = std::max(jumpSpeed - along, 0.0f);
    velocity += direction * jumpSpeed;
}

void sphereController::applyGravity(Vec3 gravity, float dt)
{
    if (isClimbingActive()) {
        velocity -= contactNormal * (maxClimbAcceleration * 0.9f * dt);
    } else if (insideWater()) {
        // With buoyancy 1, half under leaves half of gravity and fully under leaves none; a larger
        // buoyancy makes the ball rise.
        velocity += gravity * ((1 - buoyancy * submergence) * dt);
    } else if (groundContactCount > 0 && velocity.lengthSquared() < 0.01f) {
        // Below 0.1 m/s gravity's part along the slope is left out, so a resting ball does not
        // creep downhill.
        velocity += contactNormal * (Vec3::dot(contactNormal, gravity) * dt);
    } else {
        Vec3 pull = gravity;
        if (desiresClimbing && groundContactCount > 0) pull -= contactNormal * (maxClimbAcceleration * 0.9f);
        velocity += pull * dt;
    }
}

// Runs at the end of the step, after the last use of the contacts. The copies serve
// updateBallRotation, and submergence has to be reported again by the triggers to stay above 0.
void sphereController::clearState()
{
    lastContactNormal = contactNormal;
    lastSteepNormal = steepNormal;
    lastConnectionVelocity = connectionVelocity;
    groundContactCount = steepContactCount = climbContactCount = 0;
    contactNormal = steepNormal = climbNormal = Vec3::zero;
    connectionVelocity = Vec3::zero;
    previousConnectedBody = connectedBody;
    connectedBody = nullptr;
    submergence = 0;
}

// Contacts

void sphereController::onCollisionEnter(const Collision& collision)
{
    evaluateCollision(collision);
}

void sphereController::onCollisionStay(const Collision& collision)
{
    evaluateCollision(collision);
}

void sphereController::evaluateCollision(const Collision& collision)
{
    if (isSwimmingActive()) return;
    const int layer = collision.collider ? collision.collider->object()->layer() : Layers::defaultLayer;
    const float minDot = getMinDot(layer);
    for (const auto& contact : collision.contacts) {
        const Vec3 normal = contact.normal;
        const float upDot = Vec3::dot(upAxis, normal);
        if (upDot >= minDot) {
            groundContactCount++;
            contactNormal += normal;
            connectedBody = collision.rigidbody;
            continue;
        }
        // A vertical wall has a dot product of 0 and may count as both steep and climbable; an
        // overhang at -0.5 can be climbable only. Ground contacts never reach this point, and a
        // steep contact does not replace the body of ground already found.
        if (upDot > steepSlack) {
            steepContactCount++;
            steepNormal += normal;
            if (groundContactCount == 0) connectedBody = collision.rigidbody;
        }
        if (desiresClimbing && upDot >= minClimbDotProduct && climbMask.contains(layer)) {
            climbContactCount++;
            climbNormal += normal;
            lastClimbNormal = normal;
            connectedBody = collision.rigidbody;
        }
    }
}

void sphereController::onTriggerEnter(Ref<Collider> other)
{
    evaluateSubmergence(other);
}

void sphereController::onTriggerStay(Ref<Collider> other)
{
    evaluateSubmergence(other);
}

void sphereController::evaluateSubmergence(Ref<Collider> other)
{
    if (!other || !waterMask.contains(other->object()->layer()) || !mainRigidbody) return;
    const Vec3 origin = mainRigidbody->position() + upAxis * submergenceOffset;
    RaycastHit hit;
    // The ray is a metre longer than the range because a miss is read as fully under. A surface
    // 1.1 m down with a range of 1 gives -0.1, which counts as dry; at 0.25 m it gives 0.75.
    const bool found = Physics::raycast(origin, -upAxis, hit, submergenceRange + 1, waterMask, Triggers::hit);
    submergence = found && submergenceRange > 0 ? 1 - hit.distance / submergenceRange : 1;
    if (isSwimmingActive()) connectedBody = other->attachedRigidbody();
}

// Overridden operations

void sphereController::changeVehicleState()
{
    vehicleController::changeVehicleState();
    setDesiresClimbingState(false);
}

void sphereController::inputJump()
{
    if (!driving || usingGravityControl || !isTurnedOn || !vehicleControllerSettings.canJump) return;
    if (usingHoverBoardWaypoint) {
        DrivingEffects::jumpOffRail(*this);
        return;
    }
    if (isSwimmingActive()) return;
    if (desiresClimbing ? !isClimbingActive() : !anyOnGround) return;
    // Ends the climb wish but leaves the climb contacts, so the coming physics step still pushes
    // the ball off the wall.
    setDesiresClimbingState(false);
    desiredJump = true;
}

void sphereController::inputHoldOrReleaseTurbo(bool holdingButton)
{
    if (usingHoverBoardWaypoint) return;
    vehicleController::inputHoldOrReleaseTurbo(holdingButton);
}

void sphereController::inputHoldOrReleaseBrake(bool holdingButton)
{
    if (driving && !usingGravityControl && isTurnedOn && anyOnGround) braking = holdingButton;
}

void sphereController::inputSetClimbState(bool state)
{
    if (!driving || usingGravityControl || !isTurnedOn || !useClimbEnabled || isSwimmingActive()) return;
    setDesiresClimbingState(state);
    if (state && usingBoost && mainVehicleCameraController) {
        const auto& shared = vehicleControllerSettings;
        mainVehicleCameraController->usingBoost(false, shared.boostCameraShakeStateName, shared.useBoostCameraShake,
                                                shared.moveCameraAwayOnBoost);
    }
}

void sphereController::inputToggleClimbState()
{
    if (driving && !usingGravityControl && isTurnedOn) inputSetClimbState(!desiresClimbing);
}

// Gravity control is paused by the climb wish, not by actual wall contact. Setting
// `desiresClimbing` directly would leave the two out of step.
void sphereController::setDesiresClimbingState(bool state)
{
    desiresClimbing = state;
    if (mainVehicleGravityControl) mainVehicleGravityControl->gravityForcePaused = state;
}

void sphereController::useVehicleJumpPlatform(Vec3 direction)
{
    // Multiplying by the mass cancels the impulse's division by it, so the velocity changes by
    // `direction` whatever the ball weighs, as in useJumpPlatformParable.
    if (mainRigidbody) mainRigidbody->addForce(direction * mainRigidbody->mass(), ForceMode::impulse);
}

void sphereController::useJumpPlatformParable(Vec3 direction)
{
    if (mainRigidbody) mainRigidbody->addForce(direction, ForceMode::velocityChange);
}

void sphereController::setNewJumpPower(float newJumpPower)
{
    vehicleControllerSettings.jumpPower = newJumpPower * 100;
}

void sphereController::setOriginalJumpPower()
{
    vehicleControllerSettings.jumpPower = originalJumpPower;
}

}
