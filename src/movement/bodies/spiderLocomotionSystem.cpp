#include "movement/bodies/spiderLocomotionSystem.h"

namespace Torvane {

namespace {

// The animator's locomotion states, as the creature's controllers number them.
constexpr int groundedState = 1;
constexpr int jumpState = 2;
constexpr int fallingState = 3;

// The feet that the probes stand for: round the body, half a metre out, and the middle.
constexpr Vec3 footProbes[] = {{0, 0, 0}, {0, 0, 0.5f}, {0, 0, -0.5f}, {0.5f, 0, 0}, {-0.5f, 0, 0}};

/// A surface steeper than this ahead is a wall to climb onto, degrees from the body's up.
constexpr float wallAngle = 50;

/// The probes start this far above its origin, along its up, so that a foot just inside a surface still finds it.
constexpr float probeLift = 1;

}

void spiderLocomotionSystem::onStart()
{
    if (!mainRigidbody) mainRigidbody = getComponent<Rigidbody>();
    if (mainRigidbody) mainRigidbody->setUseGravity(false);

    horizontalID = Animator::stringToHash(horizontalAnimatorName);
    verticalID = Animator::stringToHash(verticalAnimatorName);
    stateID = Animator::stringToHash(stateAnimatorName);
    groundedID = Animator::stringToHash(groundedStateAnimatorName);
    movementID = Animator::stringToHash(movementAnimatorName);
    groundNormal = transform()->up();
}

// What the rider's body asks

void spiderLocomotionSystem::setGroundcheck(bool state)
{
    if (groundCheckEnabled == state) return;
    groundCheckEnabled = state;
    if (!state && grounded) leaveGround();
}

void spiderLocomotionSystem::walk(Vec3 direction)
{
    desiredVelocity = Vec3::clampLength(direction, 1) * walkSpeed;
    running = false;
}

void spiderLocomotionSystem::run(Vec3 direction)
{
    desiredVelocity = Vec3::clampLength(direction, 1) * runSpeed;
    running = true;
}

void spiderLocomotionSystem::turn(Vec3 goalForward)
{
    constexpr float noGoal = 1e-4f;

    Transform& body = *transform();
    const float deltaTime = Time::delta();
    const Vec3 up = body.up();
    const Vec3 goal = Vec3::projectOnPlane(goalForward, up);
    if (goal.lengthSquared() < noGoal || deltaTime <= 0) {
        turnRate = 0;
        return;
    }

    const float angle = Vec3::signedAngle(body.forward(), goal, up);
    const float step = Math::clamp(angle, -turnSpeed * deltaTime, turnSpeed * deltaTime);
    body.setRotation(Quat::angleAxis(step, up) * body.rotation());
    turnRate = step / deltaTime;
}

Vec3 spiderLocomotionSystem::getCamTargetPosition() const
{
    return cameraTarget ? cameraTarget->position() : Vec3::zero;
}

Quat spiderLocomotionSystem::getCamTargetRotation() const
{
    return cameraTarget ? cameraTarget->rotation() : Quat::identity;
}

void spiderLocomotionSystem::setTargetPosition(Vec3 position)
{
    if (cameraTarget) cameraTarget->setPosition(position);
}

void spiderLocomotionSystem::setTargetRotation(Quat rotation)
{
    if (cameraTarget) cameraTarget->setRotation(rotation);
}

// Each physics step

void spiderLocomotionSystem::onPhysicsStep()
{
    if (!mainRigidbody) return;

    const float deltaTime = Time::delta();
    Vec3 normal;
    float distance = 0;
    const bool wasGrounded = grounded;
    grounded = groundCheckEnabled && probeSurface(normal, distance);

    if (grounded) {
        lastTimeGrounded = Time::now();
        holdOnSurface(normal, distance, deltaTime);
    } else {
        fall(deltaTime);
    }

    if (grounded)
        currentState = groundedState;
    else if (wasGrounded && currentState == groundedState)
        currentState = fallingState;
    updateAnimator();
}

bool spiderLocomotionSystem::probeSurface(Vec3& normal, float& distance) const
{
    const Transform& body = *transform();
    const Vec3 up = body.up();
    const float reach = probeLift + bodyHeight + legReach;

    Vec3 normals;
    int hits = 0;
    distance = reach;
    for (const Vec3 foot : footProbes) {
        RaycastHit hit;
        const Vec3 origin = body.transformPoint(foot) + up * probeLift;
        if (!Physics::raycast(origin, -up, hit, reach, groundLayer)) continue;
        normals += hit.normal;
        distance = Math::min(distance, hit.distance - probeLift);
        ++hits;
    }

    // A wall ahead, in the way it walks, is taken as the ground from here on: the spider walks up it. Ahead is
    // measured in its own plane, so that a walk already turned up the wall still looks at the wall.
    const Vec3 walkAhead = Vec3::projectOnPlane(desiredVelocity, up);
    const Vec3 ahead = walkAhead.lengthSquared() > Math::epsilon ? walkAhead.normalized() : body.forward();
    RaycastHit wall;
    if (hits > 0 &&
        Physics::raycast(body.position() + up * probeLift * 0.5f, ahead, wall, wallProbeDistance, groundLayer) &&
        Vec3::angle(up, wall.normal) > wallAngle) {
        normals = wall.normal;
        distance = Math::min(distance, wall.distance - probeLift * 0.5f);
    }

    if (hits == 0) return false;
    normal = normals.normalized();
    return normal.lengthSquared() > 0;
}

void spiderLocomotionSystem::holdOnSurface(Vec3 normal, float distance, float deltaTime)
{
    standOn(normal, deltaTime);
    groundNormal = normal;

    // Along the surface toward the walk, and along the normal toward its height over it. The part of the walk that
    // presses into the surface, as into a wall met, goes on up it, the way the spider's up leans along it: left out,
    // a walk straight at a wall would leave nothing along it but rounding, which slid the spider sideways.
    const Vec3 velocity = mainRigidbody->velocity();
    const Vec3 along = Vec3::projectOnPlane(velocity, normal);
    Vec3 goal = Vec3::projectOnPlane(desiredVelocity, normal);
    if (const float into = -Vec3::dot(desiredVelocity, normal); into > 0)
        goal += Vec3::projectOnPlane(transform()->up(), normal).normalized() * into;
    goal = goal.normalized() * desiredVelocity.length();
    const Vec3 moved = Vec3::moveTowards(along, goal, acceleration * deltaTime);
    const Vec3 settle = normal * ((bodyHeight - distance) * heightAdjustSpeed);
    mainRigidbody->setVelocity(moved + settle);
}

void spiderLocomotionSystem::fall(float deltaTime)
{
    mainRigidbody->setVelocity(mainRigidbody->velocity() + Vec3::down * (gravity * deltaTime));
    // In the air it rights itself, so that it lands on its feet.
    standOn(Vec3::up, deltaTime);
    groundNormal = Vec3::up;
}

void spiderLocomotionSystem::standOn(Vec3 normal, float deltaTime)
{
    Transform& body = *transform();
    const Quat onSurface = Quat::fromTo(body.up(), normal) * body.rotation();
    body.setRotation(Quat::slerp(body.rotation(), onSurface, Math::clamp01(surfaceAlignSpeed * deltaTime)));
    mainRigidbody->setAngularVelocity(Vec3::zero);
}

void spiderLocomotionSystem::leaveGround()
{
    if (!mainRigidbody) return;
    mainRigidbody->setVelocity(mainRigidbody->velocity() + transform()->up() * jumpSpeed);
    grounded = false;
    currentState = jumpState;
}

void spiderLocomotionSystem::updateAnimator()
{
    if (!mainAnimator) return;

    // 1 at a walk and 2 at a run, as the creature's locomotion tree has them.
    const float speed = Vec3::projectOnPlane(mainRigidbody->velocity(), transform()->up()).length();
    const float pace = speed <= walkSpeed || runSpeed <= walkSpeed ? (walkSpeed > 0 ? speed / walkSpeed : 0)
                                                                   : 1 + (speed - walkSpeed) / (runSpeed - walkSpeed);
    const float deltaTime = Time::delta();
    constexpr float damping = 0.1f;
    mainAnimator->setFloat(verticalID, Math::min(pace, 2.0f), damping, deltaTime);
    mainAnimator->setFloat(horizontalID, Math::clamp(turnRate / turnSpeed, -1.0f, 1.0f), damping, deltaTime);
    mainAnimator->setBool(groundedID, grounded);
    mainAnimator->setBool(movementID, desiredVelocity.lengthSquared() > 0);
    mainAnimator->setInteger(stateID, currentState);
}

}
