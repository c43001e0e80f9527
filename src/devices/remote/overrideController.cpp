/*
 * Moves the rolled body from a routine that runs while changeControllerState has control switched
 * on. Each pass tests the ground, turns the movement axis into a force along the camera's axes,
 * applies it, and brakes last. Jumps and dashes are only noted by their input methods, in one
 * shared pair of fields that the next pass spends, so of two between passes the later wins.
 * Collision damage runs beside this loop and does not ask whether control is on.
 */
#include "devices/remote/overrideController.h"

#include "damage/applying/applyDamage.h"
#include "devices/remote/overrideInputManager.h"
#include "grab_gravity/gravity/parentAssignedSystem.h"

namespace Torvane {

void overrideController::onStart()
{
    if (!mainRigidbody) mainRigidbody = getComponent<Rigidbody>();
}

void overrideController::changeControllerState(bool state)
{
    controllerEnabled = state;
    stopRoutine(controllerRoutine);
    braking = false;
    runActive = false;
    horizontalAxis = verticalAxis = 0;
    axisValues = Vec2::zero;
    moveInput = Vec3::zero;

    if (!mainRigidbody) mainRigidbody = getComponent<Rigidbody>();
    if (mainRigidbody) {
        mainRigidbody->setVelocity(Vec3::zero);
        // Without control the body is kinematic, so forces no longer move it. The input was
        // cleared above, so a new start does not push with the last axis.
        mainRigidbody->setKinematic(!controllerEnabled);
    }
    if (controllerEnabled) controllerRoutine = startRoutine(rollRoutine());
}

Routine overrideController::rollRoutine()
{
    while (controllerEnabled) {
        updateController();
        co_await Wait::realSeconds(0.0001f);
    }
}

void overrideController::updateController()
{
    checkGround();

    axisValues = overrideInput ? overrideInput->getCustomMovementAxis() : Vec2::zero;
    horizontalAxis = axisValues.x;
    verticalAxis = axisValues.y;
    moveInput = overrideCameraTransform ? verticalAxis * overrideCameraTransform->forward() +
                                              horizontalAxis * overrideCameraTransform->right()
                                        : Vec3::zero;
    forceToApply = moveInput * (onGround ? moveSpeedMultiplier : airControlAmount);

    if (!mainRigidbody) return;
    if (externalForceActivated) {
        mainRigidbody->addForce(externalForceValue);
        // The body counts as airborne at once, so another jump is refused until checkGround finds
        // the ground again.
        onGround = false;
        externalForceActivated = false;
        mainRigidbody->addForce(forceToApply);
    } else if (onGround) {
        applyGroundForce();
    } else {
        mainRigidbody->addForce(forceToApply);
    }
    applyBrake();
}

void overrideController::checkGround()
{
    if (!raycastPosition) {
        onGround = false;
        return;
    }
    onGround = Physics::raycast(raycastPosition->position(), -raycastPosition->up(), raycastDistance, layerMask);
    if (onGround) lastTimeOnGround = Time::now();
}

void overrideController::applyGroundForce()
{
    currentSpeed = mainRigidbody->velocity().length();
    if (runActive) forceToApply *= runSpeed;

    if (!useAngularVelocity) {
        mainRigidbody->addForce(forceToApply, ForceMode::velocityChange);
        return;
    }
    if (forceToApply == Vec3::zero) return;

    // Spin the body about the axis across the push, so that it rolls that way.
    const Vec3 cameraUp = overrideCameraTransform ? overrideCameraTransform->up() : Vec3::up;
    // A push along (0, 0, 1) with up (0, 1, 0) gives the axis (-1, 0, 0). The body's forward turns
    // towards it, and the spin below, set about minus that forward, comes out along (1, 0, 0). A
    // push straight along up gives no axis, and the rotation is left as it is.
    const Vec3 rollAxis = Vec3::cross(forceToApply, cameraUp);
    if (rollAxis.lengthSquared() > 0) {
        const Quat target = Quat::lookRotation(rollAxis, transform()->up());
        transform()->setRotation(
            Quat::lerp(transform()->rotation(), target, Time::delta() * angularVelocityRotationLerpSpeed));
    }
    mainRigidbody->setAngularVelocity(transform()->rotation() * Vec3(0, 0, -angularVelocityRotationSpeed));
    if (applyForceOnAngularVelocity)
        mainRigidbody->addForce(forceToApply * forceMultiplierOnAngularVelocity, ForceMode::velocityChange);
}

void overrideController::applyBrake()
{
    if (!braking) return;
    const Vec3 up = overrideCameraTransform ? overrideCameraTransform->up() : Vec3::up;
    const Vec3 velocity = mainRigidbody->velocity();
    const Vec3 upward = Vec3::project(velocity, up);
    // Only the part of the velocity across up fades, so a braked body still falls. With a brake
    // force of 5 and a delta of 0.02, one pass takes away a tenth of it.
    mainRigidbody->setVelocity(Vec3::lerp(velocity, upward, Math::clamp(Time::delta() * brakeForce, 0.0f, 1.0f)));
}

// ---- The object's actions ----

void overrideController::inputJump()
{
    if (!canJump || !onGround || Time::now() >= lastTimeOnGround + timeToJumpOnCollidingExit || !mainRigidbody) return;
    const Vec3 up = overrideCameraTransform ? overrideCameraTransform->up() : Vec3::up;
    // The mass cancels out: a body of 2 kg with a jump power of 300 gets 600 N, which over one
    // physics step of 0.02 s adds 6 m/s, the same as for a body of 20 kg.
    externalForceValue = up * mainRigidbody->mass() * jumpPower;
    externalForceActivated = true;
}

void overrideController::inputSetBrakeState(bool state)
{
    // Braking can begin only on the ground, but letting go is accepted in the air too, or a brake
    // held over an edge would stay on.
    if (state && !onGround) return;
    braking = state;
}

void overrideController::inputImpulse()
{
    if (!canImpulse || Time::now() <= lastTimeImpulse + impulseCoolDown || !mainRigidbody) return;

    lastTimeImpulse = Time::now();
    Vec3 direction = moveInput.length() > 1e-5f ? moveInput.normalized() : Vec3::zero;
    // Without input a dash goes where the camera parent faces. If that is not set either, the
    // force is zero, though the cooldown has already begun.
    if ((direction == Vec3::zero || direction.length() < 0.1f) && overrideCameraParentTransform)
        direction = overrideCameraParentTransform->forward();
    externalForceValue = direction * impulseForce * mainRigidbody->mass();
    externalForceActivated = true;
}

void overrideController::inputRunState(bool state)
{
    if (canRun) runActive = state;
}

// ---- Hard knocks ----

void overrideController::onCollisionEnter(const Collision& collision)
{
    if (!damageObjectsEnabled || collision.contacts.empty()) return;

    currentContact = collision.contacts.first();
    const float speed = collision.relativeVelocity.length();
    // The limit decides whether damage is dealt and is not subtracted from it: with a limit of 5
    // and a multiplier of 2, a speed of 8 deals 16 and a speed of 5 deals none.
    if (speed <= collisionForceLimit) return;

    applyDamage::checkHealth({
        .projectile = object(),
        .objectToDamage = collision.object(),
        .damageAmount = speed * damageObjectsMultiplier,
        .direction = currentContact.normal,
        .position = currentContact.point,
        .projectileOwner = object(),
        .damageConstant = false,
        .searchClosestWeakSpot = true,
        .ignoreShield = ignoreShield,
        .ignoreDamageInScreen = false,
        .damageCanBeBlocked = damageCanBeBlocked,
        .canActivateReactionSystemTemporally = canActivateReactionSystemTemporally,
        .damageReactionID = damageReactionID,
        .damageTypeID = damageTypeID,
    });
}

// ---- The object rolled ----

void overrideController::setControllerMesh(Ref<SceneObject> newControllerMesh)
{
    controllerMesh = newControllerMesh;
    if (!controllerMesh) return;
    controllerMesh->transform()->setParent(controllerMeshParent);
    auto assigned = controllerMesh->getComponent<parentAssignedSystem>();
    if (!assigned) assigned = controllerMesh->addComponent<parentAssignedSystem>();
    assigned->assignParent(object());
}

void overrideController::removeControllerMesh()
{
    if (!controllerMesh) return;
    controllerMesh->transform()->setParent(nullptr);
    if (const auto assigned = controllerMesh->getComponent<parentAssignedSystem>()) destroy(assigned);
}

}
