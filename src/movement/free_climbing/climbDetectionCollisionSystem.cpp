/*
 * Carries the climb probe through a repeating cycle. Collision callbacks add contacts to counts
 * and summed normals; the next physics step turns these into one contact normal and a velocity,
 * copies the climb contacts to the free climber and clears the sums. A routine resumed after each
 * step then reads the input and rolls the visual ball. Clearing comes last in the step, so the
 * coming simulation counts from zero while copies of the old normals remain for the ball. Nothing
 * is driven until climb detection is switched on, which also sets the angle limits.
 */
#include "movement/free_climbing/climbDetectionCollisionSystem.h"

#include "character/controller/playerController.h"
#include "movement/free_climbing/freeClimbSystem.h"

namespace Torvane {

namespace {

/// A contact whose normal leans below level by more than this is no steep contact.
constexpr float steepFloor = -0.01f;
/// The share of the climbing acceleration that presses the probe into its wall.
constexpr float pressShare = 0.9f;
/// Below this squared speed a probe on the ground rests instead of sliding.
constexpr float restingSpeedSquared = 0.01f;
/// Metres of travel below which the ball does not roll.
constexpr float leastRoll = 0.001f;

float cosineOf(float degrees)
{
    return Math::cos(degrees * Math::degToRad);
}

}

// ---- Switching ----

void climbDetectionCollisionSystem::enableOrDisableClimbDetection(bool state)
{
    climbDetectionActive = state;
    // A pretended ground contact makes the first physics step count as grounded, before any
    // collision has been reported.
    groundContactCount = 1;
    mainRigidbody->setKinematic(!state);
    mainCollider->setEnabled(state);

    if (state) {
        // The limits are compared as cosines, so a smaller angle means a larger number: 25 degrees
        // gives about 0.906, 50 about 0.643 and 140 about -0.766. They are worked out at each
        // switch on, so an angle changed during a climb takes effect with the next one.
        minGroundDotProduct = cosineOf(maxGroundAngle);
        minStairsDotProduct = cosineOf(maxStairsAngle);
        minClimbDotProduct = cosineOf(maxClimbAngle);
        Physics::ignoreCollision(mainCollider, mainPlayerCollider, true);
        mainFreeClimbSystem->mainPlayerController->setIgnoreCollisionOnExternalColliderOnlyWithExtraColliderList(
            mainCollider, true);
        // The probe starts at the offset from the climber's collider; the climb's first placement then puts it where
        // the climber hangs from it.
        const Ref<Transform> playerBody = mainPlayerCollider->transform();
        transform()->setPosition(playerBody->position() +
                                 offsetAlong(playerBody, mainFreeClimbSystem->climbDetectionCollisionPositionOffset));
    }

    // Only the probe touches the wall while it climbs.
    mainPlayerCollider->setTrigger(state);

    if (state)
        restart(updateCoroutine, runAfterEachPhysicsStep());
    else
        stopUpdateSystemCoroutine();
}

void climbDetectionCollisionSystem::stopUpdateSystemCoroutine()
{
    stopRoutine(updateCoroutine);
}

Vec3 climbDetectionCollisionSystem::offsetAlong(Ref<Transform> frame, Vec3 offset) const
{
    // The offset is measured along the frame's own axes, not the world's: (0, 1, -0.5) is one
    // metre up the frame and half a metre behind it, however the frame is turned.
    return frame->right() * offset.x + frame->up() * offset.y + frame->forward() * offset.z;
}

void climbDetectionCollisionSystem::updateObjectPosition(Vec3 newPosition)
{
    transform()->setPosition(newPosition);
}

void climbDetectionCollisionSystem::setNewParent(Ref<Transform> newParent)
{
    transform()->setParent(newParent);
}

Vec3 climbDetectionCollisionSystem::getMainRigidbodyPosition() const
{
    return mainRigidbody->position();
}

Vec3 climbDetectionCollisionSystem::getMainRigidbodyVelocity() const
{
    return mainRigidbody->velocity();
}

float climbDetectionCollisionSystem::getMinDot(int layer) const
{
    // Stairs layers get their own limit. With the default angles a contact tilted 40 degrees
    // (cosine 0.766) is ground on stairs, but steep elsewhere.
    return stairsMask.contains(layer) ? minStairsDotProduct : minGroundDotProduct;
}

Vec3 climbDetectionCollisionSystem::projectDirectionOnPlane(Vec3 direction, Vec3 normal) const
{
    return (direction - normal * Vec3::dot(direction, normal)).normalized();
}

// ---- Contacts ----

void climbDetectionCollisionSystem::EvaluateCollision(const Collision& collision)
{
    const int layer = collision.object()->layer();
    const float minDot = getMinDot(layer);
    for (const ContactPoint& contact : collision.contacts) {
        const Vec3 normal = contact.normal;
        const float upDot = Vec3::dot(upAxis, normal);
        // The dot product is the cosine of the contact's tilt from gravity's up. With a limit of
        // 0.906, a floor tilted 20 degrees (0.94) is ground and goes no further, so it cannot also
        // count as steep or climbable.
        if (upDot >= minDot) {
            groundContactCount++;
            // Normals are summed here and made unit length later, in fixedUpdateSphereState(), so
            // several contacts blend into one direction.
            contactNormal += normal;
            connectedBody = collision.rigidbody;
            continue;
        }

        if (upDot > steepFloor) {
            steepContactCount++;
            steepNormal += normal;
            // Ground has the first claim on the body to ride; a steep contact names one only while
            // no ground contact has been counted.
            if (groundContactCount == 0) connectedBody = collision.rigidbody;
        }
        // A wall counts as steep and as climbable at once; an overhang only as climbable.
        if (climbDetectionActive && upDot >= minClimbDotProduct && climbMask.contains(layer)) {
            climbContactCount++;
            climbNormal += normal;
            // Unlike the sums, this one is not reset by clearState(), so it still gives the last
            // wall's direction after contact is lost.
            lastClimbNormal = normal;
            connectedBody = collision.rigidbody;
        }
    }
}

// ---- The physics step ----

void climbDetectionCollisionSystem::onPhysicsStep()
{
    if (!climbDetectionActive) return;

    // Taken first, because the checks, the drive and the pull below all measure against this axis.
    upAxis = mainFreeClimbSystem->getCurrentNormal();
    fixedUpdateSphereState();
    adjustVelocity();

    const float deltaTime = Time::physicsStep();
    const Vec3 gravity = -upAxis;
    if (climbContactCount > 0) {
        // Presses the probe into the wall so that the contact lasts into the next step. At 40 m/s²
        // and a step of 0.02 s this adds 0.9 * 40 * 0.02 = 0.72 m/s towards the wall.
        velocity -= contactNormal * (pressShare * maxClimbAcceleration * deltaTime);
    } else if (groundContactCount > 0 && velocity.lengthSquared() < restingSpeedSquared) {
        // Adds just the part of the pull that goes into the ground. On a 20 degree slope that is
        // 0.94 of it; the 0.34 that points downhill is left out, so a resting probe does not creep
        // down.
        velocity += contactNormal * (Vec3::dot(gravity, contactNormal) * deltaTime);
    } else if (climbDetectionActive && groundContactCount > 0) {
        velocity += (gravity - contactNormal * (pressShare * maxClimbAcceleration)) * deltaTime;
    } else {
        velocity += gravity * deltaTime;
    }

    mainRigidbody->setVelocity(velocity);
    freeClimbSystem& climber = *mainFreeClimbSystem;
    // Handed over before clearState(), which would leave the climber a count of zero and an empty
    // normal.
    climber.climbContactCount = climbContactCount;
    climber.contactNormal = contactNormal;
    climber.lastClimbNormal = lastClimbNormal;
    clearState();
}

void climbDetectionCollisionSystem::fixedUpdateSphereState()
{
    stepsSinceLastGrounded++;
    velocity = mainRigidbody->velocity();
    // The order decides which surface wins, since the first check that succeeds ends the chain.
    // Climbing goes first and replaces a ground normal by the wall's; the snap ray is cast only
    // without climb or ground contacts; steep contacts are the last resort.
    if (checkClimbing() || groundContactCount > 0 || snapToGround() || checkSteepContacts()) {
        stepsSinceLastGrounded = 0;
        // A single contact's normal already has unit length. The checks that set the normal
        // themselves also set the count to 1 and so skip this.
        if (groundContactCount > 1) contactNormal = contactNormal.normalized();
    } else {
        contactNormal = upAxis;
    }

    // A lighter body moved by physics is not ridden, as the probe itself could be what pushes it
    // along.
    if (connectedBody && (connectedBody->isKinematic() || connectedBody->mass() >= mainRigidbody->mass()))
        updateConnectionState();
}

bool climbDetectionCollisionSystem::checkClimbing()
{
    if (climbContactCount == 0) return false;
    if (climbContactCount > 1) {
        climbNormal = climbNormal.normalized();
        // In a crevice the walls' normals add up to something like ground: keep the last wall's.
        if (Vec3::dot(climbNormal, upAxis) >= minGroundDotProduct) climbNormal = lastClimbNormal;
    }
    // A climbed wall stands in for ground from here on, so adjustVelocity() works along its
    // surface.
    groundContactCount = 1;
    contactNormal = climbNormal;
    return true;
}

bool climbDetectionCollisionSystem::snapToGround()
{
    const float speed = velocity.length();
    // The counter has already gone up in this step, so it is 1 in the first step without contact
    // and 2 in the second. Snapping thus bridges a fresh loss of contact, and a probe that has
    // been in the air for longer is left to fall.
    if (stepsSinceLastGrounded > 1 || speed > maxSnapSpeed) return false;

    RaycastHit ground;
    if (!Physics::raycast(mainRigidbody->position(), -upAxis, ground, probeDistance, probeMask, Triggers::ignore))
        return false;
    if (Vec3::dot(upAxis, ground.normal) < getMinDot(ground.collider->object()->layer())) return false;

    groundContactCount = 1;
    contactNormal = ground.normal;
    const float away = Vec3::dot(velocity, ground.normal);
    // Only a velocity that leads off the ground is bent back along it, at unchanged speed. One
    // that already points into the ground would be slowed by the same treatment and is left alone.
    if (away > 0) velocity = (velocity - ground.normal * away).normalized() * speed;
    connectedBody = ground.rigidbody;
    return true;
}

bool climbDetectionCollisionSystem::checkSteepContacts()
{
    // One steep contact cannot hold the probe, but two facing slopes can: normals leaning 60
    // degrees from up to either side add up to straight up, which passes as ground.
    if (steepContactCount <= 1) return false;
    steepNormal = steepNormal.normalized();
    if (Vec3::dot(steepNormal, upAxis) < minGroundDotProduct) return false;

    steepContactCount = 0;
    groundContactCount = 1;
    contactNormal = steepNormal;
    return true;
}

void climbDetectionCollisionSystem::updateConnectionState()
{
    const Transform& connected = *connectedBody->transform();
    // The body's velocity is found from where the point remembered in the last step has moved to,
    // which covers turning as well. A point that moved 0.04 m in 0.02 s gives 2 m/s. On a newly
    // touched body there is no such point, and the velocity stays zero for this step.
    if (connectedBody == previousConnectedBody)
        connectionVelocity =
            (connected.transformPoint(connectionLocalPosition) - connectionWorldPosition) / Time::physicsStep();
    // Must follow the calculation above, which needs the old point.
    connectionWorldPosition = mainRigidbody->position();
    connectionLocalPosition = connected.inverseTransformPoint(connectionWorldPosition);
}

void climbDetectionCollisionSystem::adjustVelocity()
{
    const freeClimbSystem& climber = *mainFreeClimbSystem;
    const float climbSpeed = climber.turboActive ? maxBoostClimbSpeed : maxClimbSpeed;
    Vec3 xAxis = rightAxis;
    Vec3 zAxis = forwardAxis;
    float acceleration = groundContactCount > 0 ? maxAcceleration : maxAirAcceleration;
    float speed = groundContactCount > 0 && climbDetectionActive ? climbSpeed : maxSpeed;
    if (climbContactCount > 0) {
        // Along the wall and up it.
        xAxis = Vec3::cross(contactNormal, upAxis);
        zAxis = upAxis;
        acceleration = maxClimbAcceleration;
        speed = climbSpeed;
    }
    xAxis = projectDirectionOnPlane(xAxis, contactNormal);
    zAxis = projectDirectionOnPlane(zAxis, contactNormal);

    // Speeds are compared relative to the ridden body, so with no input the probe comes to rest on
    // it rather than in the world.
    const Vec3 relativeVelocity = velocity - connectionVelocity;
    Vec2 change{speed * moveInput.x - Vec3::dot(relativeVelocity, xAxis),
                speed * moveInput.z - Vec3::dot(relativeVelocity, zAxis)};
    const float largest = acceleration * Time::physicsStep();
    // Limits the change as a whole, so a diagonal gains no more than a straight line. At 40 m/s²
    // and a step of 0.02 s it is at most 0.8 m/s, and 4 m/s take five steps before the turbo
    // factor.
    if (change.length() > largest) change = change.normalized() * largest;
    velocity += (xAxis * change.x + zAxis * change.y) * climber.currentClimbTurboSpeed;
}

void climbDetectionCollisionSystem::clearState()
{
    lastContactNormal = contactNormal;
    lastSteepNormal = steepNormal;
    lastConnectionVelocity = connectionVelocity;
    groundContactCount = 0;
    steepContactCount = 0;
    climbContactCount = 0;
    contactNormal = Vec3::zero;
    steepNormal = Vec3::zero;
    climbNormal = Vec3::zero;
    connectionVelocity = Vec3::zero;
    // Passing the body on lets the next step tell a body it still touches from a new one.
    previousConnectedBody = connectedBody;
    connectedBody = nullptr;
}

// ---- After each physics step ----

Routine climbDetectionCollisionSystem::runAfterEachPhysicsStep()
{
    while (true) {
        updateSystem();
        co_await Wait::physicsStep();
    }
}

void climbDetectionCollisionSystem::updateSystem()
{
    const freeClimbSystem& climber = *mainFreeClimbSystem;
    // Full input on both axes would be 1.41 long; clamped, it becomes about 0.71 on each, so
    // diagonals are no faster.
    moveInput = Vec3::clampLength({climber.currentHorizontalMovement, 0, climber.currentVerticalMovement}, 1);
    rightAxis = projectDirectionOnPlane(mainCameraTransform->right(), upAxis);
    forwardAxis = projectDirectionOnPlane(mainCameraTransform->forward(), upAxis);
    updateSphereState();
}

void climbDetectionCollisionSystem::updateSphereState()
{
    if (!sphereTransform) return;
    Transform& sphere = *sphereTransform;

    // The contacts of the step just simulated are still counted here; they are cleared in the next one.
    Vec3 rollingNormal = lastContactNormal;
    float factor = 1;
    if (climbContactCount == 0 && groundContactCount == 0) {
        if (steepContactCount > 0) {
            rollingNormal = lastSteepNormal;
        } else {
            factor = sphereAirRotation;
        }
    }

    const float deltaTime = Time::delta();
    // The ridden body's velocity is taken off, so a ball carried by a platform does not roll. The
    // "last" copy is used because clearState() has already zeroed the current one.
    Vec3 movement = (mainRigidbody->velocity() - lastConnectionVelocity) * deltaTime;
    movement -= rollingNormal * Vec3::dot(movement, rollingNormal);
    const float distance = movement.length();

    Quat rotation = sphere.rotation();
    // A body touched in two steps running turns the ball with it, even when the ball does not
    // roll.
    if (connectedBody && connectedBody == previousConnectedBody)
        rotation = Quat::euler(connectedBody->angularVelocity() * (Math::radToDeg * deltaTime)) * rotation;
    // A ball of no size cannot roll.
    if (distance < leastRoll || sphereRadius <= 0) {
        sphere.setRotation(rotation);
        return;
    }

    const Vec3 axis = Vec3::cross(rollingNormal, movement).normalized();
    // Distance over radius is the roll in radians: 0.1 m on a 0.5 m ball is 0.2, or about 11.5
    // degrees, and half of that in the air at the default factor.
    const float degrees = factor * distance / sphereRadius * Math::radToDeg;
    rotation = Quat::euler(axis * degrees) * rotation;
    if (sphereAlignSpeed > 0) {
        // The ball's up as it stood before this roll.
        const Vec3 ballAxis = sphere.up();
        const float angle = Vec3::angle(ballAxis, axis);
        const float maxAngle = sphereAlignSpeed * distance;
        const Quat aligned = Quat::fromTo(ballAxis, axis) * rotation;
        // Turns at most sphereAlignSpeed degrees per metre. At 45 and 0.1 m the limit is 4.5
        // degrees, so an axis 90 degrees away is approached by 4.5 / 90 = 0.05 of the way. An
        // angle of zero takes the first choice and is never divided by.
        rotation = angle <= maxAngle ? aligned : Quat::slerpUnclamped(rotation, aligned, maxAngle / angle);
    }
    sphere.setRotation(rotation);
}

}
